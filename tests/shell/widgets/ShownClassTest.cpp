// One class on show: on a school of two departments, whichever way the user reached a class (the
// end of a whole-school run, complete, stopped or failed; 放弃保存; the framework dialog's OK; the
// 班 tab after 师), the choosers, the class tree, the head-teacher label, the grid and the plan
// list name one class, and an edit saved with 保存更新 changes that class's rows and no others.
#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/SharedTexts.h"
#include "school/store/TimetableRows.h"
#include "setup/widgets/framework/FrameworkDlg.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/RunProgressDlg.h"
#include "shell/widgets/commands/SchedulingCommands.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"
#include "tests/support/TreeMouse.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/PlanList.h"
#include "view/core/ViewTexts.h"

#include <QComboBox>
#include <QListWidget>
#include <QProgressBar>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Ordinals of the doubled school: 初^一 1-4, 初^二 5-8, 初^三 9-11, 高^一 12-15, 高^二 16-19, 高^三 20-22.
constexpr int Periods = 7;
constexpr int Days = 5;

// 高^二.3's 音乐 goes to a teacher who may teach at no time of the week: the class cannot be completed.
void BlockSeniorSecondThree(CDatabase& db)
{
    const QString key = QStringLiteral("高^二");
    QString member = db.Query(QStringLiteral("SELECT GradeMember FROM GradeSet WHERE GradeName=?"), {key}).value(0).value(0).toString();
    const int three = int(member.indexOf(QStringLiteral("(3)")));
    const int music = int(member.indexOf(QStringLiteral("音乐_1="), three));
    ASSERT_GT(three, 0);
    ASSERT_GT(music, three);
    const int end = int(member.indexOf(QLatin1Char(','), music));
    member.replace(music, end - music, QStringLiteral("音乐_1=禁乙"));
    db.Execute(QStringLiteral("UPDATE GradeSet SET GradeMember=? WHERE GradeName=?"), {member, key});
    QStringList cells;
    for (int p = 1; p <= Periods; ++p)
        for (int d = 1; d <= Days; ++d)
            cells << QStringLiteral("%1%2").arg(p).arg(d);
    db.Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos) VALUES ('禁乙', '(1) 高^二.3>音乐_1', ?)"),
               {cells.join(QLatin1Char(','))});
}

QList<TimetableRow> Rows(DemoFrame& f)
{
    return TimetableRows::ReadAll(f.app.Database());
}

// The plain name of the class the window's choosers name.
QString ChoosersName(DemoFrame& f)
{
    const CCourseView* v = f.view();
    return v->DepartmentCombo()->currentText() + QLatin1Char('^') + v->GradeCombo()->currentText() + QLatin1Char('.')
           + QString::number(v->ClassCombo()->currentIndex() + 1);
}

// The first timetable row of a class, counted over the stored grades.
int FirstRowOf(DemoFrame& f, const QString& plainName)
{
    const QString key = plainName.section(QLatin1Char('.'), 0, 0);
    int before = 0;
    for (const DbRow& g : f.app.Database().Query(QStringLiteral("SELECT GradeName, ClassNum FROM GradeSet ORDER BY id"))) {
        if (g.value(0).toString() == key)
            return (before + plainName.section(QLatin1Char('.'), 1).toInt() - 1) * Periods;
        before += g.value(1).toInt();
    }
    ADD_FAILURE() << "no grade " << key.toStdString();
    return 0;
}

QTreeWidget* ClassTree(DemoFrame& f)
{
    return f.frame->LeftPane()->Tree(CPppView::ClassTab);
}

// The user's pick of a chooser entry.
void Pick(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The items of the class's part of its grade's stored assignment text, as "subject=teacher".
QStringList PlannedLessons(DemoFrame& f, const QString& plainName)
{
    const QString key = plainName.section(QLatin1Char('.'), 0, 0);
    const int number = plainName.section(QLatin1Char('.'), 1).toInt();
    const DbRow grade = f.app.Database()
                            .Query(QStringLiteral("SELECT GradeMember, ClassNum FROM GradeSet WHERE GradeName=?"), {key})
                            .value(0);
    const QStringList parts = SplitGradeAssignment(grade.value(0).toString(), grade.value(1).toInt(), MissingClassPart::Empty);
    QStringList lessons;
    for (const QString& item : PlanLines::SplitClassPart(parts.value(number - 1)))
        lessons << item.section(QLatin1Char('_'), 0, 0) + QLatin1Char('=') + item.section(QLatin1Char('='), 1);
    return lessons;
}

// The window names one class, and shows its week: the stored one, or while unsaved a week of the
// class's own lessons. Gives that class's plain name.
QString ExpectOneClassOnShow(DemoFrame& f)
{
    const QString name = ChoosersName(f);
    CCourseModel& m = f.model();
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::Class);
    EXPECT_EQ(m.GetViewMode(), ViewMode::Class);

    QTreeWidgetItem* item = ClassTree(f)->currentItem();
    EXPECT_TRUE(item && item->parent()) << "the class tree has no class chosen";
    if (item && item->parent()) {
        EXPECT_EQ(item->parent()->text(0) + QLatin1Char('.') + QString::number(item->parent()->indexOfChild(item) + 1), name);
    }

    const QString head = f.app.Database()
                             .Query(QStringLiteral("SELECT TeacherName FROM TeacherPlan WHERE TeacherName<>'' AND Manager=? ORDER BY id"),
                                    {name})
                             .value(0)
                             .value(0)
                             .toString();
    EXPECT_EQ(f.view()->HeadTeacherButton()->text(), head.isEmpty() ? HeadTeacherUnknownText : QStringLiteral("班主任： ") + head);

    // The grid shows the model's week, by its subjects.
    EXPECT_EQ(f.lessonCounts().second, 0);
    const QStringList planned = PlannedLessons(f, name);
    const int first = FirstRowOf(f, name);
    const QList<TimetableRow> rows = Rows(f);
    EXPECT_EQ(rows.value(first).memo, name);
    EXPECT_EQ(m.State().recordOffset, first) << "the week on show is another class's";
    for (int p = 1; p <= Periods; ++p)
        for (int d = 1; d <= Days; ++d) {
            const QString cell = m.Cell(p, d);
            if (!m.IsDirty()) {
                EXPECT_EQ(cell, rows.value(first + p - 1).day[size_t(d - 1)]) << p << "," << d;
            } else if (!cell.isEmpty()) {
                const LessonParts parts = SplitCellDescriptor(ExtractDescriptorPart(cell, PartLesson));
                EXPECT_TRUE(planned.contains(parts.subject + QLatin1Char('=') + parts.teacher))
                    << name.toStdString() << " does not plan " << cell.toStdString();
            }
        }
    // Every line the plan list offers is one of the class's lessons.
    const QListWidget* list = f.view()->PlanList();
    for (int i = 2; i < list->count(); ++i) {
        const QString line = list->item(i)->text();
        EXPECT_TRUE(planned.contains(line.section(QLatin1Char('_'), 0, 0) + QLatin1Char('=') + line.section(QLatin1Char('='), 1)))
            << name.toStdString() << " does not plan " << line.toStdString();
    }
    return name;
}

// Empties one lesson of the week on show by mouse (places the first plan line into an empty
// cell when the week has none), saves with 保存更新, and checks that only the rows of the named
// class changed, and these to the week on show.
void ExpectAnEditSavesTheClassOnShowOnly(DemoFrame& f, const QString& name)
{
    CCourseModel& m = f.model();
    int period = 0, day = 0;
    for (int p = 1; p <= Periods && !period; ++p)
        for (int d = 1; d <= Days && !period; ++d)
            if (!m.Cell(p, d).isEmpty() && !m.Cell(p, d).contains(QLatin1Char('(')))
                period = p, day = d;
    const bool placing = period == 0;
    if (placing) {
        period = 2;
        day = 3;
    }
    const QList<TimetableRow> before = Rows(f);
    m.SetMouseMode(0);
    ASSERT_GT(f.view()->PlanList()->count(), placing ? 2 : 1);
    f.view()->PlanList()->setCurrentRow(placing ? 2 : 1);   // a lesson of the class, or "-" to empty
    GridMouse{*f.view()}.click(period, day);
    ASSERT_NE(m.Cell(period, day).isEmpty(), placing) << name.toStdString();
    ASSERT_TRUE(m.IsDirty());
    f.command(CommandId::Save);
    EXPECT_FALSE(m.IsDirty());

    const QList<TimetableRow> after = Rows(f);
    ASSERT_EQ(after.size(), before.size());
    const int first = FirstRowOf(f, name);
    EXPECT_EQ(after[first].memo, name);
    for (int r = 0; r < after.size(); ++r) {
        const bool own = r >= first && r < first + Periods;
        for (int d = 0; d < 7; ++d) {
            if (own && d < Days)
                EXPECT_EQ(after[r].day[size_t(d)], m.Cell(r - first + 1, d + 1)) << "row " << r;
            else
                EXPECT_EQ(after[r].day[size_t(d)], before[r].day[size_t(d)]) << "row " << r << " of another class";
        }
    }
}

// The doubled school in edit mode, pre-term, every week empty so that a run has the whole school
// to fill.
struct ShownFrame {
    DemoFrame f;
    ShownFrame(bool large, bool customNames, bool blocked)
        : f([=](CDatabase& db) {
              if (large)
                  twodept::Make144(db);
              else
                  twodept::Double(db);
              if (customNames)
                  twodept::NameClasses(db);
              if (blocked)
                  BlockSeniorSecondThree(db);
              db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', Thursday='', Friday='',"
                                        " Saturday='', Sunday=''"));
          })
    {
        f.prompts.defaultAnswer = true;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        f.frame->RefreshCommandStates();
        f.wiring->Scheduling().SetProgressTiming({0, 0});
    }
    void chooseInTree(int grade, int cls)
    {
        QTreeWidgetItem* root = ClassTree(f)->topLevelItem(0);
        ClassTree(f)->setCurrentItem(grade < 0 ? root : cls < 0 ? root->child(grade) : root->child(grade)->child(cls));
    }
    // A whole-school run; with stopAfter > 0, "停止" once that many classes are done.
    void runSchool(int stopAfter)
    {
        chooseInTree(-1, -1);
        ASSERT_EQ(f.model().GetScopeLevel(), ScopeLevel::School);
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CRunProgressDlg*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible() && stopAfter > 0 && dialog->StopButton()->isEnabled()
                && dialog->Bar()->value() >= stopAfter)
                dialog->StopButton()->click();
        });
        watcher.start();
        f.command(CommandId::AutoSchedule);
        watcher.stop();
    }
    void okOnTheFrameworkDialog()
    {
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<FrameworkDlg*>(QApplication::activeModalWidget()))
                dialog->OkButton()->click();
        });
        f.command(CommandId::EditFramework);
    }
    void chooseTab(int tab) { f.frame->LeftPane()->tabBar()->setCurrentIndex(tab); }
};

enum class Way { Complete, Stopped, StoppedThenDiscarded, Failed, FrameworkOk, ClassTabAfterTeacher };

struct Case {
    const char* name;
    Way way;
    int stopAfter;   // classes done when "停止" is pressed
    int grade;       // grade position of the class that ends on show
    int treeClass;   // the class chosen in the tree before the framework dialog or the tabs
};

void Reach(ShownFrame& s, const Case& c)
{
    DemoFrame& f = s.f;
    switch (c.way) {
    case Way::Complete:
    case Way::Stopped:
    case Way::StoppedThenDiscarded:
    case Way::Failed:
        s.runSchool(c.stopAfter);
        if (c.way == Way::StoppedThenDiscarded) {
            ASSERT_TRUE(f.model().IsDirty());
            f.command(CommandId::Discard);
        }
        break;
    case Way::FrameworkOk:
        s.chooseInTree(c.grade, c.treeClass);
        s.okOnTheFrameworkDialog();
        break;
    case Way::ClassTabAfterTeacher:
        s.chooseInTree(c.grade, c.treeClass);
        ClassTree(f)->setCurrentItem(nullptr);
        s.chooseTab(CPppView::TeacherTab);
        ASSERT_EQ(f.model().GetViewMode(), ViewMode::Teacher);
        s.chooseTab(CPppView::ClassTab);
        break;
    }
    EXPECT_EQ(f.model().GradeIndex(), c.grade);
    if (c.way == Way::Stopped || c.way == Way::Failed) {
        EXPECT_TRUE(f.model().IsDirty()) << "the run's week of the class is on show, unsaved";
    }
}

} // namespace

TEST(ShownClass, EveryWayToAClassShowsAndSavesThatClass)
{
    const Case cases[] = {
        {"complete", Way::Complete, 0, 5, 0},
        {"stopped in 初^二", Way::Stopped, 5, 1, 0},
        {"stopped in 初^三, discarded", Way::StoppedThenDiscarded, 9, 2, 0},
        {"stopped in 高^二, discarded", Way::StoppedThenDiscarded, 16, 4, 0},
        {"stopped in 高^三", Way::Stopped, 20, 5, 0},
        {"failed in 高^二.3", Way::Failed, 0, 4, 0},
        {"framework OK with nothing changed", Way::FrameworkOk, 0, 5, 2},
        {"班 after 师 with no class chosen in the tree", Way::ClassTabAfterTeacher, 0, 4, 1},
    };
    for (const bool customNames : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (customNames ? ", custom class names" : ""));
            const bool failed = c.way == Way::Failed;
            // A class that cannot be completed costs every trial of the run: it is tried once. The
            // names change nothing of how a run ends; 放弃保存 is tried after the stopped runs.
            if (failed && customNames)
                continue;
            ShownFrame s(false, customNames, failed);
            DemoFrame& f = s.f;
            ASSERT_EQ(f.model().State().totalClassCount, 22);
            ASSERT_EQ(f.model().State().departmentCount, 2);
            Reach(s, c);
            const QString name = ExpectOneClassOnShow(f);
            if (failed) {
                EXPECT_EQ(name, QStringLiteral("高^二.3"));
            }
            ExpectAnEditSavesTheClassOnShowOnly(f, name);
            ExpectOneClassOnShow(f);
        }
    }
}

// A reload of the class tree while the teacher view is on show (the framework dialog's OK) leaves
// the teacher on show, and the class view comes back on the class it showed before.
TEST(ShownClass, TheFrameworkDialogsOkInTheTeacherViewKeepsTheTeacherAndTheClass)
{
    ShownFrame s(false, false, false);
    DemoFrame& f = s.f;
    s.chooseInTree(4, 2);
    ASSERT_EQ(ChoosersName(f), QStringLiteral("高^二.3"));
    s.chooseTab(CPppView::TeacherTab);
    ASSERT_EQ(f.model().GetViewMode(), ViewMode::Teacher);
    s.okOnTheFrameworkDialog();
    EXPECT_EQ(f.model().GetViewMode(), ViewMode::Teacher);
    EXPECT_EQ(f.model().State().shownWeek, WeekKind::Teacher);
    EXPECT_EQ(f.frame->LeftPane()->currentIndex(), int(CPppView::TeacherTab));
    s.chooseTab(CPppView::ClassTab);
    EXPECT_EQ(ExpectOneClassOnShow(f), QStringLiteral("高^二.3"));
}

// The three choosers, picked as the user picks them after a run that ended in the other
// department: each pick shows the class it names, and the save writes that class.
TEST(ShownClass, ChooserPicksAfterARunInTheOtherDepartment)
{
    ShownFrame s(false, false, false);
    DemoFrame& f = s.f;
    s.runSchool(0);
    ASSERT_EQ(ExpectOneClassOnShow(f), QStringLiteral("高^三.3"));
    QComboBox* department = f.view()->DepartmentCombo();
    Pick(department, department->findText(QStringLiteral("初")));
    EXPECT_EQ(ExpectOneClassOnShow(f), QStringLiteral("初^一.1"));
    Pick(f.view()->GradeCombo(), 2);
    EXPECT_EQ(ExpectOneClassOnShow(f), QStringLiteral("初^三.1"));
    Pick(f.view()->ClassCombo(), 2);
    EXPECT_EQ(ExpectOneClassOnShow(f), QStringLiteral("初^三.3"));
    ExpectAnEditSavesTheClassOnShowOnly(f, QStringLiteral("初^三.3"));
}

// 高^一.1 picked with the department chooser, 初^一.2 clicked in the class tree, 高 picked again:
// the tree goes with the choosers, and the next click on 初^一.2 shows it.
TEST(ShownClass, TheClassTreeFollowsTheChoosers)
{
    ShownFrame s(false, false, false);
    DemoFrame& f = s.f;
    QComboBox* department = f.view()->DepartmentCombo();
    QTreeWidgetItem* other = ClassTree(f)->topLevelItem(0)->child(0)->child(1);
    for (int round = 0; round < 2; ++round) {
        Pick(department, department->findText(QStringLiteral("高")));
        EXPECT_EQ(ExpectOneClassOnShow(f), QStringLiteral("高^一.1"));
        ClickTreeItem(ClassTree(f), other);
        EXPECT_EQ(ExpectOneClassOnShow(f), QStringLiteral("初^一.2"));
    }
}

// The school of the reports: six grades of 24 classes in two departments.
TEST(ShownClass, OnAHundredAndFortyFourClasses)
{
    const Case cases[] = {
        {"complete", Way::Complete, 0, 5, 0},
        {"stopped in 初^三, discarded", Way::StoppedThenDiscarded, 50, 2, 0},
        {"stopped in 高^二", Way::Stopped, 100, 4, 0},
        {"framework OK on 高^三.4", Way::FrameworkOk, 0, 5, 3},
        {"班 after 师 on 高^二.7", Way::ClassTabAfterTeacher, 0, 4, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownFrame s(true, false, false);
        DemoFrame& f = s.f;
        ASSERT_EQ(f.model().State().totalClassCount, 144);
        Reach(s, c);
        const QString name = ExpectOneClassOnShow(f);
        if (c.way == Way::Complete) {
            EXPECT_EQ(name, QStringLiteral("高^三.24"));
            // Every class was filled and saved.
            int lessons = 0, planned = 0;
            for (const TimetableRow& r : Rows(f))
                for (int d = 0; d < Days; ++d)
                    lessons += r.day[size_t(d)].isEmpty() ? 0 : 1;
            for (const DbRow& g : f.app.Database().Query(QStringLiteral("SELECT GradeMember, ClassNum FROM GradeSet")))
                for (const QString& part : SplitGradeAssignment(g.value(0).toString(), g.value(1).toInt(), MissingClassPart::Empty))
                    for (const QString& item : PlanLines::SplitClassPart(part))
                        planned += item.section(QLatin1Char('_'), 1).section(QLatin1Char('='), 0, 0).toInt();
            EXPECT_GT(planned, 144 * 30);
            EXPECT_EQ(lessons, planned);
        }
        ExpectAnEditSavesTheClassOnShowOnly(f, name);
        ExpectOneClassOnShow(f);
    }
}
