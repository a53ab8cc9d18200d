#include "setup/core/framework/SubjectUseText.h"

#include "setup/core/framework/FrameworkTexts.h"

namespace SubjectUseText {

QString Lines(const SubjectUses::Uses& uses)
{
    QString lines;
    if (!uses.grades.isEmpty())
        lines += FrameworkTexts::SubjectInGrades.arg(uses.grades.join(FrameworkTexts::ListSeparator));
    // The week plans are built from the grades' assignments: they are worth a line only when no
    // grade explains them (a plan left behind by an older program).
    if (uses.grades.isEmpty() && !uses.teachers.isEmpty())
        lines += FrameworkTexts::SubjectInWeekPlans.arg(uses.teachers.join(FrameworkTexts::ListSeparator));
    if (uses.placed > 0)
        lines += FrameworkTexts::SubjectPlaced.arg(uses.placed);
    return lines;
}

QString GoneInUse(const QList<QPair<QString, SubjectUses::Uses>>& names)
{
    QString text = FrameworkTexts::GoneInUseHead;
    for (const auto& [name, uses] : names)
        text += FrameworkTexts::GoneInUseName.arg(name) + Lines(uses);
    return text + FrameworkTexts::GoneInUseTail;
}

} // namespace SubjectUseText
