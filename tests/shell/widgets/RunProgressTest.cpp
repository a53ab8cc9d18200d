// A long grade run on the main window shows its progress dialog, and "停止" ends it as a class
// that cannot be completed would.
#include "scheduling/core/SchedulingTexts.h"
#include "school/store/TimetableRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/RunProgressDlg.h"
#include "shell/widgets/commands/SchedulingCommands.h"
#include "tests/support/DemoFrame.h"

#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

// The stored rows of a class, period by period: the seven days, then the memo.
QList<QStringList> StoredWeek(CDatabase& db, int ordinal, int periods)
{
    QList<QStringList> rows;
    for (int p = 0; p < periods; ++p) {
        TimetableRow row;
        EXPECT_TRUE(TimetableRows::ReadAt(db, (ordinal - 1) * periods + p, &row));
        rows << (QStringList(row.day.begin(), row.day.end()) << row.memo);
    }
    return rows;
}

int Lessons(const QList<QStringList>& rows, int days)
{
    int n = 0;
    for (const QStringList& row : rows)
        for (int d = 0; d < days; ++d)
            n += row[d].isEmpty() ? 0 : 1;
    return n;
}

} // namespace

TEST(RunProgress, StopOnTheDialogSavesTheCompletedClassesAndShowsTheStoppedOne)
{
    DemoFrame f;
    f.prompts.defaultAnswer = true;
    f.frame->SetPreTermMode(1);
    f.view()->SetEditMode(true);
    f.frame->RefreshCommandStates();
    CCourseModel& m = f.model();
    CDatabase& db = f.app.Database();
    // The demonstration weeks are complete, which a run leaves as they are: start from none.
    db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', Thursday='', Friday='', "
                              "Saturday='', Sunday=''"));
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    QTreeWidgetItem* grade = classes->topLevelItem(0)->child(1);
    ASSERT_NE(grade, nullptr);
    classes->setCurrentItem(grade);
    ASSERT_EQ(m.GetScopeLevel(), ScopeLevel::Grade);
    ASSERT_GE(grade->childCount(), 2);

    // The ordinals of the grade's first two classes, from the first class's tree item.
    classes->setCurrentItem(grade->child(0));
    const int firstOrdinal = m.GetShownClassOrdinal();
    ASSERT_GT(firstOrdinal, 0);
    classes->setCurrentItem(grade);
    ASSERT_EQ(m.GetScopeLevel(), ScopeLevel::Grade);
    const int periods = m.State().periodsPerDay;
    const int days = m.State().days;
    const QList<QStringList> firstBefore = StoredWeek(db, firstOrdinal, periods);
    const QList<QStringList> secondBefore = StoredWeek(db, firstOrdinal + 1, periods);
    // Texts, not items: the run may rebuild the tree.
    const QString gradeText = grade->text(0);
    const QString secondText = grade->child(1)->text(0);
    const int classCount = grade->childCount();

    // Shown at the first report; "停止" once the first class is done.
    f.wiring->Scheduling().SetProgressTiming({0, 0});
    QString title, stopText, label;
    int dialogs = 0;
    QTimer presser;
    presser.setInterval(0);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CRunProgressDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->StopButton()->isEnabled())
            return;
        ++dialogs;
        if (dialog->Bar()->value() < 1)
            return;
        title = dialog->windowTitle();
        stopText = dialog->StopButton()->text();
        label = dialog->Label()->text();
        dialog->StopButton()->click();
    });
    presser.start();
    f.prompts.shown.clear();
    f.command(CommandId::AutoSchedule);
    presser.stop();

    EXPECT_GT(dialogs, 1);
    EXPECT_EQ(title, ShellTexts::RunProgressCaption);
    EXPECT_EQ(stopText, QStringLiteral("停止"));
    EXPECT_TRUE(label.startsWith(QStringLiteral("正在排课：")) && label.contains(QStringLiteral("第 2 / %1 个班级，第 1 轮").arg(classCount)))
        << label.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(f.frame->cursor().shape(), Qt::WaitCursor);

    // The stop was said, not a failure.
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.last().text, SchedulingTexts::RunStoppedMessage);
    for (const auto& shown : f.prompts.shown)
        EXPECT_NE(shown.text, SchedulingTexts::ClassFailedWarning);

    // The first class is saved complete; the stopped one is stored as before, and on show unsaved.
    const QList<QStringList> firstAfter = StoredWeek(db, firstOrdinal, periods);
    EXPECT_GT(Lessons(firstAfter, days), Lessons(firstBefore, days));
    EXPECT_EQ(StoredWeek(db, firstOrdinal + 1, periods), secondBefore);
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::Class);
    EXPECT_EQ(m.GetShownClassOrdinal(), firstOrdinal + 1);
    EXPECT_NE(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_TRUE(m.ChangedInRun());
    EXPECT_EQ(m.State().checkMode, 0);
    // The tree follows the class on show.
    QTreeWidgetItem* current = classes->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(0), secondText);
    ASSERT_NE(current->parent(), nullptr);
    EXPECT_EQ(current->parent()->text(0), gradeText);
}
