// Offscreen, on a school of two departments: a class's teacher replaced in the teacher wizard
// takes the class's placed lessons where he is free, and the window shows the result at once;
// a teacher renamed there is the one the batch output lists for his changed lessons.
#include "school/formats/CellDescriptor.h"
#include "school/store/TimetableRows.h"
#include "setup/core/teachers/TeacherTexts.h"
#include "setup/widgets/teachers/AssignmentsPage.h"
#include "setup/widgets/teachers/RosterPage.h"
#include "setup/widgets/teachers/TeacherWizardDlg.h"
#include "school/formats/TextHelpers.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainWiring.h"
#include "shell/widgets/PppView.h"
#include "tests/support/ChangedToday.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/StaleNames.h"
#include "tests/support/GridMouse.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/ViewEditing.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>

namespace {
constexpr int Periods = 7;
// The rows of 初^一.1 (ordinal 1) and 初^一.3 (ordinal 3).
constexpr int FirstOne = 0;
constexpr int FirstThree = 2 * Periods;

void Put(CDatabase& db, int row, int day, const QString& text)
{
    static const char* const columns[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    db.Execute(QStringLiteral("UPDATE Wendrix SET %1=? WHERE id=(SELECT id FROM Wendrix ORDER BY id LIMIT 1 OFFSET ?)")
                   .arg(QLatin1String(columns[day - 1])),
               {text, row});
}

// 陈建国 teaches 初^一.3 at the first of 初^一.1's 语文 lessons (Tuesday, period 1); then the
// school gets its senior department (王丽华乙, 陈建国乙 and their classes).
void BusyAndDoubled(CDatabase& db)
{
    Put(db, FirstThree, 2, QStringLiteral("语文_陈建国"));
    twodept::Double(db);
}

// Whether name is in a lesson of another class than 初^一.1 at row offset period - 1 and day.
bool TeachesElsewhere(const QList<TimetableRow>& rows, int period, int day, const QString& name)
{
    for (int r = period - 1; r < rows.size(); r += Periods)
        if (r != FirstOne + period - 1
            && LessonTeacherNames(SplitCellDescriptor(rows[r].day[size_t(day - 1)]).teacher).contains(name))
            return true;
    return false;
}
// Opens the teacher wizard with 教师 分配 and hands it to act once it is up; false when it never came.
bool InWizard(DemoFrame& f, const std::function<void(CTeacherWizardDlg*)>& act)
{
    return InModal(f, CommandId::AssignTeachers, act);
}

// Deletes name on the wizard's roster page (是 to its question) and finishes the wizard.
bool DeleteInWizard(DemoFrame& f, const QString& name)
{
    return InWizard(f, [&](CTeacherWizardDlg* dlg) {
        const QList<QListWidgetItem*> found = dlg->rosterPage()->list()->findItems(name, Qt::MatchExactly);
        if (found.size() != 1) {
            dlg->reject();
            return;
        }
        dlg->rosterPage()->list()->setCurrentItem(found.first());
        f.prompts.answers = {true};
        dlg->rosterPage()->deleteButton()->click();
        dlg->nextButton()->click();
        dlg->nextButton()->click();
        dlg->finishButton()->click();
    });
}
} // namespace

TEST(TeacherReplace, TheNewTeacherTakesThePlacedLessonsWhereHeIsFree)
{
    DemoFrame f(BusyAndDoubled);
    f.frame->m_askPassword = [] { return true; };
    f.frame->SetPreTermMode(1);
    f.view()->SetEditMode(true);
    f.frame->RefreshCommandStates();
    ASSERT_EQ(f.model().GetShownClassOrdinal(), 1);
    const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());

    const bool came = InWizard(f, [](CTeacherWizardDlg* dlg) {
        dlg->nextButton()->click();
        dlg->nextButton()->click();
        CAssignmentsPage* page = dlg->assignmentsPage();
        ASSERT_EQ(page->gradeChooser()->currentText(), QStringLiteral("初^一"));
        page->classList()->setCurrentRow(1);
        ASSERT_TRUE(page->itemList()->item(0)->text().startsWith(QStringLiteral("语文_6=王丽华")));
        page->itemList()->setCurrentRow(0);
        page->candidateChooser()->setCurrentIndex(1);
        emit page->candidateChooser()->activated(1);
        const QList<QListWidgetItem*> found = page->candidateList()->findItems(QStringLiteral("陈建国"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        emit page->candidateList()->itemDoubleClicked(found.first());
        dlg->finishButton()->click();
    });
    ASSERT_TRUE(came);

    // Each of the class's 语文 lessons went to 陈建国 where he teaches no other class then, and
    // back to the plan list where he does; no other lesson changed.
    const QList<TimetableRow> rows = TimetableRows::ReadAll(f.app.Database());
    int carried = 0, emptied = 0;
    for (int p = 1; p <= Periods; ++p)
        for (int d = 1; d <= 5; ++d) {
            const QString was = before[FirstOne + p - 1].day[size_t(d - 1)];
            const QString now = rows[FirstOne + p - 1].day[size_t(d - 1)];
            if (was != QStringLiteral("语文_王丽华")) {
                EXPECT_EQ(now, was) << p << "," << d;
            } else if (TeachesElsewhere(before, p, d, QStringLiteral("陈建国"))) {
                EXPECT_EQ(now, QString()) << p << "," << d;
                ++emptied;
            } else {
                EXPECT_EQ(now, QStringLiteral("语文_陈建国")) << p << "," << d;
                ++carried;
            }
        }
    EXPECT_EQ(carried + emptied, 6);
    EXPECT_GE(emptied, 1);
    EXPECT_EQ(rows[FirstOne].day[1], QString());
    for (int r = Periods; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].day, before[r].day) << r;
    bool told = false;
    for (const auto& shown : f.prompts.shown)
        told |= shown.text == TeacherTexts::LessonsReplaced.arg(carried).arg(emptied);
    EXPECT_TRUE(told);

    // A run reads the grade's new assignment.
    EXPECT_TRUE(f.model().State().gradeMembers.value(0).contains(QStringLiteral("(1)语文_6=陈建国,")));
    // The class on show has the new week, and its plan list offers the one lesson given back.
    EXPECT_EQ(f.model().GetShownClassOrdinal(), 1);
    for (int p = 1; p <= Periods; ++p)
        for (int d = 1; d <= 5; ++d)
            EXPECT_EQ(f.model().Cell(p, d), rows[FirstOne + p - 1].day[size_t(d - 1)]) << p << "," << d;
    QStringList lines;
    for (int i = 0; i < f.view()->PlanList()->count(); ++i)
        lines << f.view()->PlanList()->item(i)->text();
    EXPECT_TRUE(lines.contains(QStringLiteral("语文_%1=陈建国").arg(emptied))) << lines.join(' ').toStdString();
    EXPECT_FALSE(lines.join(' ').contains(QStringLiteral("王丽华"))) << lines.join(' ').toStdString();
    EXPECT_EQ(stalenames::Stale(f.app.Database()).join(QLatin1Char('\n')).toStdString(), "");
}

namespace {
// Every text of the tree's items, at any depth.
QStringList TreeTexts(const QTreeWidget* tree)
{
    QStringList texts;
    QList<const QTreeWidgetItem*> open;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        open << tree->topLevelItem(i);
    for (int guard = 0; !open.isEmpty() && guard < 100000; ++guard) {
        const QTreeWidgetItem* item = open.takeFirst();
        texts << item->text(0);
        for (int c = 0; c < item->childCount(); ++c)
            open << item->child(c);
    }
    return texts;
}
} // namespace

// A deleted teacher: the question counts his placed lessons, Finish gives them back to the plan
// list, and the window's teacher tree and the grades a run reads no longer name him.
TEST(TeacherReplace, ADeletedTeachersLessonsGoBackAndTheViewForgetsHim)
{
    DemoFrame f([](CDatabase& db) { twodept::Double(db); });
    f.frame->m_askPassword = [] { return true; };
    const QString name = QStringLiteral("黄志明");
    int placed = 0;
    for (const TimetableRow& row : TimetableRows::ReadAll(f.app.Database()))
        for (const QString& day : row.day)
            placed += SplitCellDescriptor(day).teacher == name ? 1 : 0;
    ASSERT_GT(placed, 0);
    ASSERT_TRUE(TreeTexts(f.frame->LeftPane()->Tree(CPppView::TeacherTab)).contains(name));

    ASSERT_TRUE(DeleteInWizard(f, name));

    bool asked = false;
    for (const auto& shown : f.prompts.shown)
        asked |= shown.kind == QStringLiteral("yesno")
                 && shown.text == TeacherTexts::DeleteAskBefore + name + TeacherTexts::DeleteAskAfter + TeacherTexts::DeletePlaced.arg(placed);
    EXPECT_TRUE(asked);
    // A memo of daily management may record him: the lessons do not name him.
    for (const TimetableRow& row : TimetableRows::ReadAll(f.app.Database()))
        for (const QString& day : row.day) {
            const QString lesson = ExtractDescriptorPart(day, PartLesson);
            EXPECT_FALSE(lesson.contains(name) && !lesson.contains(name + QStringLiteral("乙"))) << day.toStdString();
        }
    EXPECT_FALSE(TreeTexts(f.frame->LeftPane()->Tree(CPppView::TeacherTab)).contains(name));
    for (const QString& text : f.model().State().gradeMembers)
        EXPECT_EQ(text.count(name), text.count(name + QStringLiteral("乙"))) << text.toStdString();
    EXPECT_TRUE(f.model().State().gradeMembers.value(0).contains(QStringLiteral("(1)语文_6=王丽华,")));
    // No table names him, nor anything else the school lacks.
    EXPECT_EQ(stalenames::Stale(f.app.Database()).join(QLatin1Char('\n')).toStdString(), "");
}

// The teacher on show deleted in the wizard: the teacher view moves to a teacher of the roster,
// named by the chooser, and shows that teacher's week.
TEST(TeacherReplace, ADeletedTeacherOnShowGivesWayToOneOfTheRoster)
{
    DemoFrame f([](CDatabase& db) { twodept::Double(db); });
    f.frame->m_askPassword = [] { return true; };
    f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::TeacherTab);
    const QString name = QStringLiteral("黄志明");
    QComboBox* chooser = f.view()->TeacherCombo();
    const int index = chooser->findText(name);
    ASSERT_GE(index, 0);
    chooser->setCurrentIndex(index);
    emit chooser->activated(index);
    ASSERT_EQ(f.model().State().currentTeacher, name);

    ASSERT_TRUE(DeleteInWizard(f, name));

    const QString shown = f.model().State().currentTeacher;
    EXPECT_EQ(f.model().GetViewMode(), ViewMode::Teacher);
    EXPECT_NE(shown, name);
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(chooser->currentText(), shown);
    EXPECT_EQ(chooser->findText(name), -1);
    for (int p = 1; p <= Periods; ++p)
        for (int d = 1; d <= 5; ++d)
            EXPECT_FALSE(LessonTeacherNames(SplitCellDescriptor(f.model().Cell(p, d)).teacher).contains(name));
}

// Daily management: a deleted teacher's lessons (白雪梅 teaches 音乐 across the demonstration
// school) leave the week with the day and the lesson they were, so the batch output finds every
// class whose week changed.
TEST(TeacherReplace, ADeletedTeachersLessonsAreDatedInDailyManagement)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    f.command(CommandId::Daily);
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    const QString name = QStringLiteral("白雪梅");
    const int periods = f.model().State().periodsPerDay;
    const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());
    QStringList classes;
    for (int r = 0; r < before.size(); ++r)
        for (const QString& day : before[r].day)
            if (LessonTeacherNames(SplitCellDescriptor(day).teacher).contains(name)) {
                const QString cls = f.model().GetClassPlainName(r / periods + 1);
                if (!classes.contains(cls))
                    classes << cls;
            }
    ASSERT_GT(classes.size(), 1);
    const QString dayBefore = ChangeDay(false, QDate::currentDate());

    ASSERT_TRUE(DeleteInWizard(f, name));

    const QString dayAfter = ChangeDay(false, QDate::currentDate());
    const QList<TimetableRow> rows = TimetableRows::ReadAll(f.app.Database());
    ASSERT_EQ(rows.size(), before.size());
    int dated = 0;
    for (int r = 0; r < rows.size(); ++r)
        for (size_t d = 0; d < 7; ++d) {
            const QString& was = before[r].day[d];
            const QString& now = rows[r].day[d];
            if (!LessonTeacherNames(SplitCellDescriptor(was).teacher).contains(name)) {
                EXPECT_EQ(now, was) << r << "," << d;
                continue;
            }
            ++dated;
            const CellMemo memo = ReadCellMemo(now);
            EXPECT_EQ(ExtractDescriptorPart(now, PartLesson), QStringLiteral("-")) << now.toStdString();
            EXPECT_TRUE(memo.changeDate == dayBefore || memo.changeDate == dayAfter) << now.toStdString();
            EXPECT_EQ(memo.previousLesson, ExtractDescriptorPart(was, PartLesson)) << now.toStdString();
        }
    EXPECT_GE(dated, classes.size());

    EXPECT_EQ(ChangedToday(f), classes);
}

// Daily management: a lesson of 王丽华 given to 孙伟 for the day, then 王丽华 renamed 甘新 in the
// wizard. The memo keeps 王丽华; the changed-teacher list names 甘新, and the batch writes his file.
TEST(TeacherReplace, ARenamedTeachersChangedLessonsAreListedUnderHisNewName)
{
    DemoFrame f([](CDatabase& db) { twodept::Double(db); });
    f.frame->m_askPassword = [] { return true; };
    f.wiring->Output().m_open = [](const QString&) { return true; };
    f.command(CommandId::Daily);
    ASSERT_EQ(f.frame->PreTermMode(), 0);
    f.view()->SetEditMode(true);
    ASSERT_EQ(f.model().GetShownClassOrdinal(), 1);
    const QString old = QStringLiteral("王丽华"), renamed = QStringLiteral("甘新");
    int period = 0, day = 0;
    for (int p = 1; p <= Periods && period == 0; ++p)
        for (int d = 1; d <= 5 && period == 0; ++d)
            if (SplitCellDescriptor(f.model().Cell(p, d)).teacher == old) {
                period = p;
                day = d;
            }
    ASSERT_GT(period, 0);

    CEditGridCellDlg::DeferredStepMs = 0;
    GridMouse{*f.view()}.move(period, day);
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->TeacherField()->setText(QStringLiteral("孙伟"));
        dlg->OkButton()->click();
        if (dlg->isVisible())
            dlg->reject();
    });
    f.view()->Editing()->EditCell();
    f.prompts.answers = {true};
    f.command(CommandId::Save);
    const QString stored = TimetableRows::ReadAll(f.app.Database())[FirstOne + period - 1].day[size_t(day - 1)];
    ASSERT_TRUE(ReadCellMemo(stored).previousLesson.contains(old)) << stored.toStdString();

    ASSERT_TRUE(InWizard(f, [&](CTeacherWizardDlg* dlg) {
        const QList<QListWidgetItem*> found = dlg->rosterPage()->list()->findItems(old, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dlg->rosterPage()->list()->setCurrentItem(found.first());
        dlg->rosterPage()->edit()->setText(renamed);
        f.prompts.answers = {true};
        dlg->rosterPage()->confirmButton()->click();
        dlg->nextButton()->click();
        dlg->nextButton()->click();
        dlg->finishButton()->click();
    }));
    ASSERT_EQ(TimetableRows::ReadAll(f.app.Database())[FirstOne + period - 1].day[size_t(day - 1)], stored);
    EXPECT_EQ(stalenames::Stale(f.app.Database()).join(QLatin1Char('\n')).toStdString(), "");

    f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::TeacherTab);
    ASSERT_EQ(f.model().GetViewMode(), ViewMode::Teacher);
    const QString folder = f.dir.filePath(QStringLiteral("batch"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList members;
    const qsizetype shownBefore = f.prompts.shown.size();
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<CShowChangedMemberDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->ChangedRadio()->click();
        dlg->FindButton()->click();
        members = dlg->Members();
        QTimer::singleShot(0, [&] {
            auto* pick = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pick, nullptr);
            pick->setDirectory(folder);
            pick->selectFile(folder);
            static_cast<QDialog*>(pick)->accept();
        });
        dlg->TxtButton()->click();
        dlg->reject();
    });
    f.command(CommandId::BatchOutput);

    EXPECT_TRUE(members.contains(renamed)) << members.join(' ').toStdString();
    EXPECT_TRUE(members.contains(QStringLiteral("孙伟"))) << members.join(' ').toStdString();
    EXPECT_FALSE(members.contains(old));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")});
    EXPECT_EQ(files.size(), members.size()) << files.join(' ').toStdString();
    EXPECT_EQ(files.filter(renamed).size(), 1) << files.join(' ').toStdString();
    for (qsizetype i = shownBefore; i < f.prompts.shown.size(); ++i)
        EXPECT_FALSE(f.prompts.shown[i].text.contains(QStringLiteral("无法显示"))) << f.prompts.shown[i].text.toStdString();
}
