// 开始自动排课 on a complete class with an unsaved swap: whatever the save question and the
// question whether to clear the class are answered, the week on show is unsaved exactly when it
// differs from the stored rows, and 保存更新, 放弃保存 and the left pane's tabs say the same.
#include "scheduling/core/SchedulingTexts.h"
#include "school/store/TimetableRows.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"
#include "view/core/ViewTexts.h"

#include <QAction>
#include <QTreeWidget>

namespace {

bool ShownWeekIsStored(DemoFrame& f)
{
    const CCourseModel& m = f.model();
    const QList<TimetableRow> rows = TimetableRows::ReadAll(f.app.Database());
    const int first = m.GetClassRecordOffset();
    for (int p = 1; p <= m.State().periodsPerDay; ++p)
        for (int d = 1; d <= m.State().days; ++d)
            if (m.Cell(p, d) != rows.value(first + p - 1).day[size_t(d - 1)])
                return false;
    return true;
}

} // namespace

TEST(RunStartWindow, EveryAnswerLeavesTheUnsavedStateAsTheWeekOnShow)
{
    struct Case { bool save, clear; };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "save " << c.save << ", clear " << c.clear);
        DemoFrame f;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
        classes->setCurrentItem(classes->topLevelItem(0)->child(0)->child(0));
        CCourseModel& m = f.model();
        ASSERT_EQ(m.GetClassPlainName(m.GetShownClassOrdinal()), QStringLiteral("初^一.1"));

        // Swap two lessons of Monday by hand.
        const QString first = m.Cell(1, 1), second = m.Cell(2, 1);
        ASSERT_NE(first, second);
        m.SetCellByHand(1, 1, second);
        m.SetCellByHand(2, 1, first);
        f.frame->RefreshCommandStates();
        ASSERT_TRUE(m.IsDirty());
        ASSERT_TRUE(f.frame->Action(CommandId::Save)->isEnabled());
        ASSERT_FALSE(f.frame->LeftPane()->TabSwitchingEnabled());

        f.prompts.shown.clear();
        f.prompts.answers = {c.save, c.clear};
        f.command(CommandId::AutoSchedule);
        ASSERT_GE(f.prompts.shown.size(), 2);
        EXPECT_EQ(f.prompts.shown[0].text, ViewTexts::SaveChangesQuestion);
        EXPECT_EQ(f.prompts.shown[1].text, SchedulingTexts::ClassCompleteQuestion);
        if (!c.clear) {
            EXPECT_EQ(m.Cell(1, 1), c.save ? second : first);
        }

        const bool unsaved = !ShownWeekIsStored(f);
        EXPECT_EQ(unsaved, c.clear);
        EXPECT_EQ(m.IsDirty(), unsaved);
        EXPECT_EQ(f.frame->Action(CommandId::Save)->isEnabled(), unsaved);
        EXPECT_EQ(f.frame->Action(CommandId::Discard)->isEnabled(), unsaved);
        EXPECT_EQ(f.frame->LeftPane()->TabSwitchingEnabled(), !unsaved);
    }
}
