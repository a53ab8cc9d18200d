// A class run on the main window that clears a complete class and then fails: the stored week
// stays as it was, the window shows the cleared week unsaved, and both ways back (放弃保存, or
// 否 to the save question when another class is chosen) bring the stored week back.
#include "scheduling/core/SchedulingTexts.h"
#include "school/store/TimetableRows.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"
#include "view/core/ViewTexts.h"

#include <QTreeWidget>

namespace {

QList<QStringList> StoredRows(CDatabase& db, int first, int count)
{
    QList<QStringList> rows;
    const QList<TimetableRow> all = TimetableRows::ReadAll(db);
    for (int i = first; i < first + count && i < all.size(); ++i)
        rows << (QStringList(all[i].day.begin(), all[i].day.end()) << all[i].memo);
    return rows;
}

// 王丽华, who teaches 语文 in 初^一.1, may teach in no cell of the week.
void ForbidEveryCell(CDatabase& db)
{
    QStringList cells;
    for (int p = 1; p <= 7; ++p)
        for (int d = 1; d <= 5; ++d)
            cells << QStringLiteral("%1%2").arg(p).arg(d);
    db.Execute(QStringLiteral("UPDATE TeacherPlan SET DisablePos=? WHERE TeacherName='王丽华'"), {cells.join(QLatin1Char(','))});
}

bool Shown(const ScriptedPrompts& prompts, const QString& text)
{
    for (const ScriptedPrompts::Shown& s : prompts.shown)
        if (s.text == text)
            return true;
    return false;
}

} // namespace

TEST(FailedRunWindow, AClearedClassWhoseRunFailsComesBackFromTheStoredWeek)
{
    enum class WayBack { Discard, OtherClassNo };
    for (WayBack way : {WayBack::Discard, WayBack::OtherClassNo}) {
        SCOPED_TRACE(int(way));
        DemoFrame f(ForbidEveryCell);
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        f.frame->RefreshCommandStates();
        QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
        QTreeWidgetItem* grade = classes->topLevelItem(0)->child(0);
        ASSERT_NE(grade, nullptr);
        classes->setCurrentItem(grade->child(0));
        ASSERT_EQ(f.model().GetClassPlainName(f.model().GetShownClassOrdinal()), QStringLiteral("初^一.1"));
        const QList<QStringList> stored = StoredRows(f.app.Database(), 0, 7);
        ASSERT_EQ(f.lessonCounts(), std::make_pair(31, 0));

        f.prompts.defaultAnswer = true;   // 是: clear and schedule again
        f.command(CommandId::AutoSchedule);
        EXPECT_TRUE(Shown(f.prompts, SchedulingTexts::ClassCompleteQuestion));
        EXPECT_TRUE(Shown(f.prompts, SchedulingTexts::DoublePeriodFailed));
        EXPECT_EQ(StoredRows(f.app.Database(), 0, 7), stored);
        EXPECT_EQ(f.lessonCounts(), std::make_pair(0, 0));
        EXPECT_TRUE(f.model().IsDirty());

        f.prompts.shown.clear();
        if (way == WayBack::Discard) {
            f.command(CommandId::Discard);
        } else {
            f.prompts.defaultAnswer = false;   // 否: the new week is dropped
            classes->setCurrentItem(grade->child(1));
            EXPECT_TRUE(Shown(f.prompts, ViewTexts::SaveChangesQuestion));
            classes->setCurrentItem(grade->child(0));
        }
        EXPECT_EQ(StoredRows(f.app.Database(), 0, 7), stored);
        EXPECT_EQ(f.lessonCounts(), std::make_pair(31, 0));
        EXPECT_FALSE(f.model().IsDirty());
    }
}

// A grade run on the main window whose classes all complete but whose save fails: the stored rows
// stay, and the class the window names holds its own stored week, not the last class of the run.
TEST(FailedRunWindow, AGradeRunWhoseSaveFailsShowsTheNamedClassAsStored)
{
    DemoFrame f([](CDatabase& db) {
        db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='' WHERE id=1"));   // 初^一.1 lacks a lesson
    });
    f.frame->SetPreTermMode(1);
    f.view()->SetEditMode(true);
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    classes->setCurrentItem(classes->topLevelItem(0)->child(0));
    ASSERT_EQ(f.model().GetScopeLevel(), ScopeLevel::Grade);
    const int P = f.model().State().periodsPerDay;
    const QList<QStringList> stored = StoredRows(f.app.Database(), 0, 4 * P);
    ASSERT_TRUE(stored[0][0].isEmpty());

    f.prompts.defaultAnswer = true;
    f.app.Database().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
    f.command(CommandId::AutoSchedule);
    f.app.Database().setWriteHook({});
    bool told = false;
    for (const ScriptedPrompts::Shown& s : f.prompts.shown)
        told |= s.text.contains(QStringLiteral("磁盘已满"));
    EXPECT_TRUE(told) << "the failed save is reported";
    EXPECT_EQ(StoredRows(f.app.Database(), 0, 4 * P), stored);

    const int shown = f.model().GetShownClassOrdinal();
    ASSERT_GE(shown, 1);
    ASSERT_LE(shown, 4);
    const QList<QStringList> own = StoredRows(f.app.Database(), (shown - 1) * P, P);
    for (int p = 1; p <= P; ++p)
        for (int d = 1; d <= f.model().State().days; ++d)
            EXPECT_EQ(f.model().Cell(p, d), own[p - 1][d - 1]) << "class " << shown << ", period " << p << ", day " << d;
    EXPECT_FALSE(f.model().IsDirty());
}
