/*
 * Checks the periods page's values at the dialog's OK and builds the text grid of the day's
 * preview. Apply refuses an empty day, or one FrameworkRules rejects, with a warning. Otherwise it
 * grades the change so the caller knows whether the number of periods a day moved.
 */
#include "setup/core/framework/PeriodLayout.h"

#include "platform/core/Prompts.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "view/core/FrameworkRules.h"

namespace PeriodLayout {

Outcome Apply(const PeriodValues& old, const PeriodValues& now, IPrompts& prompts)
{
    if (now.Total() == 0) {
        prompts.Message(FrameworkTexts::NoPeriods, HintCaption, IPrompts::Icon::Warning);
        return {};
    }
    if (!FrameworkRules::IsValid(now.morning, now.afternoon, now.evening, now.weekendMode)) {
        prompts.Message(FrameworkTexts::TooManyPeriods, HintCaption, IPrompts::Icon::Warning);
        return {};
    }
    // Equal means all four fields match, weekend mode included.
    if (now == old)
        return {true, 0};
    // Example: going from 4+2+0 to 4+2+1 gives 2, while going from 4+2+0 to 3+3+0, or changing
    // only the weekend mode, gives 1.
    return {true, now.Total() != old.Total() ? 2 : 1};
}

QList<QStringList> Preview(const PeriodValues& values)
{
    const int rows = values.Total() + 1;
    const int cols = values.weekendMode + 7;
    QList<QStringList> cells(rows, QStringList(cols));
    // The bound on the header list keeps a wider week from reading past it, and any extra header
    // cells stay empty.
    for (int c = 0; c < cols && c < FrameworkTexts::PreviewHeaders.size(); ++c)
        cells[0][c] = FrameworkTexts::PreviewHeaders[c];
    const int sections[3] = {values.morning, values.afternoon, values.evening};
    const QString names[3] = {FrameworkTexts::Morning, FrameworkTexts::Afternoon, FrameworkTexts::Evening};
    int row = 1;
    for (int s = 0; s < 3; ++s) {
        for (int p = 1; p <= sections[s]; ++p, ++row) {
            if (p == 1)
                cells[row][0] = names[s];
            cells[row][1] = QString::number(p);
        }
    }
    return cells;
}

} // namespace PeriodLayout
