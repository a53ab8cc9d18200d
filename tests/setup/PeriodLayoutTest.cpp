/*
 * Checks PeriodLayout against tables of PeriodValues. Apply compares an old and a new layout
 * through ScriptedPrompts and reports whether it was accepted, a change result and any message it
 * showed. Preview builds the header and rows of a one-week grid. The preview cases show the first
 * three values as morning, afternoon and evening periods, and the fourth as days added after five
 * weekdays.
 */
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/PeriodLayout.h"

#include "platform/core/Prompts.h"

#include <gtest/gtest.h>

namespace {

TEST(PeriodLayout, ChangeResultsAndVetoes)
{
    struct Case {
        const char* what;
        PeriodValues old, now;
        bool accepted;
        // Expected change result. The table gives 0 for no change and 1 where the daily total
        // stays the same (4+3 against 4+2+1). It gives 2 where the total differs. It is checked
        // only when the layout is accepted.
        int result;
        QString shown;
    };
    // Fewer periods ask nothing here: the dialog's OK asks about the lessons they hold.
    const QList<Case> cases = {
        {"unchanged", {4, 3, 0, 1}, {4, 3, 0, 1}, true, 0, {}},
        {"weekend only", {4, 3, 0, 0}, {4, 3, 0, 1}, true, 1, {}},
        {"same total", {4, 3, 0, 0}, {4, 2, 1, 0}, true, 1, {}},
        {"more periods", {4, 3, 0, 0}, {4, 3, 1, 0}, true, 2, {}},
        {"fewer periods", {4, 3, 0, 0}, {4, 2, 0, 0}, true, 2, {}},
        {"15 a day", {4, 3, 0, 0}, {8, 6, 1, 0}, false, 0, FrameworkTexts::TooManyPeriods},
        {"14 a day", {4, 3, 0, 0}, {8, 6, 0, 0}, true, 2, {}},
        {"none", {4, 3, 0, 0}, {0, 0, 0, 0}, false, 0, FrameworkTexts::NoPeriods},
    };
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        const PeriodLayout::Outcome out = PeriodLayout::Apply(c.old, c.now, prompts);
        EXPECT_EQ(out.accepted, c.accepted) << c.what;
        if (out.accepted) {
            EXPECT_EQ(out.changeResult, c.result) << c.what;
        }
        EXPECT_EQ(prompts.shown.isEmpty() ? QString() : prompts.shown[0].text, c.shown) << c.what;
    }
}

TEST(PeriodLayout, PreviewOfADay)
{
    const PeriodValues values{4, 3, 0, 1};
    // Seven periods a day over six days: (4+3+0) × 6 = 42.
    EXPECT_EQ(values.WeeklyCells(), 42);
    const QList<QStringList> cells = PeriodLayout::Preview(values);
    // One header row plus one row per period: 1 + 4 + 3 = 8.
    ASSERT_EQ(cells.size(), 8);
    EXPECT_EQ(cells[0], (QStringList{"时段", "节次", "一", "二", "三", "四", "五", "六"}));
    QStringList numbers, sections;
    for (int r = 1; r < 8; ++r) {
        numbers << cells[r][1];
        sections << cells[r][0];
    }
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "1", "2", "3"}));
    EXPECT_EQ(sections, (QStringList{"上午", "", "", "", "下午", "", ""}));
    const QList<QStringList> evening = PeriodLayout::Preview({0, 2, 2, 2});
    EXPECT_EQ(evening[1][0], QStringLiteral("下午"));
    EXPECT_EQ(evening[3][0], QStringLiteral("晚上"));
    // Two label columns come before the days, and a fourth value of 2 gives seven days, so 2 + 7 =
    // 9.
    EXPECT_EQ(evening[0].size(), 9);
    // 8 + 6 = 14 periods is the most Apply accepts, and it gives 15 rows with the header.
    EXPECT_EQ(PeriodLayout::Preview({8, 6, 0, 0}).size(), 15);
}

} // namespace
