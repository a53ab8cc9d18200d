/*
 * Tests FrameworkDlg, the three-tab dialog for school type and grades, subjects per grade and
 * daily periods, over the FrameworkSchool fakes: a temporary database, a scripted host and
 * scripted prompts. The flag passed to the constructor picks the editable form or the browse form,
 * and the host's marker and preTerm decide whether the first run can be cancelled and which
 * controls are locked. A type change needs two OK clicks: the first switches to the grade-subjects
 * tab and shows a prompt, the second saves. PeriodsPage is tested alone for its delayed preview,
 * and FrameworkCommandDlg runs the whole dialog through its runDialog hook and hands the results
 * to a follow-up fake before the saved framework is read back through CCourseModel.
 */
#include "tests/support/FrameworkFakes.h"

#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/lists/NameFileTexts.h"
#include "setup/widgets/framework/FrameworkCommandDlg.h"
#include "setup/widgets/framework/FrameworkDlg.h"
#include "setup/widgets/framework/GradeSubjectsPage.h"
#include "setup/widgets/framework/PeriodsPage.h"
#include "setup/widgets/framework/SubjectGradePage.h"
#include "view/core/CourseModel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QEventLoop>
#include <QTimer>
#include <QToolButton>
#include <QLineEdit>
#include <QAction>

namespace {

// Each school keeps its department file inside its own temporary folder.
QString Departments(FrameworkSchool& school)
{
    return school.temp.file(QStringLiteral("major.txt"));
}

TEST(FrameworkDlg, BrowseFormSavesNothing)
{
    FrameworkSchool school;
    // The browse form: OK is disabled, accept leaves the dialog open and nothing is applied; only
    // the close button ends it.
    FrameworkDlg dlg(school.temp.db, school.host, school.prompts, false, Departments(school));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("课表基本框架 浏览"));
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    EXPECT_EQ(dlg.CancelButton()->text(), QStringLiteral("关闭"));
    EXPECT_TRUE(dlg.CancelButton()->isEnabled());
    EXPECT_FALSE(dlg.SubjectPage()->TypeBox()->isEnabled());
    EXPECT_FALSE(dlg.SubjectPage()->UpButton()->isEnabled());
    EXPECT_FALSE(dlg.PeriodPage()->MorningBox()->isEnabled());
    EXPECT_FALSE(dlg.PeriodPage()->WeekendBox()->isEnabled());
    dlg.show();
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(school.host.applied, 0);
    dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
}

TEST(FrameworkDlg, TheFirstRunCannotBeCancelled)
{
    FrameworkSchool school;
    // With the first-run flag set, the marker alone decides whether Cancel is allowed: this one
    // forbids it and the one given before `later` allows it.
    school.host.marker = QStringLiteral("120240101");
    FrameworkDlg dlg(school.temp.db, school.host, school.prompts, true, Departments(school));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("课表基本框架 设置"));
    EXPECT_FALSE(dlg.CancelButton()->isEnabled());
    dlg.show();
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    school.host.marker = QStringLiteral("220240101");
    FrameworkDlg later(school.temp.db, school.host, school.prompts, true, Departments(school));
    EXPECT_TRUE(later.CancelButton()->isEnabled());
}

TEST(FrameworkDlg, TabsAndDailyManagementLocks)
{
    FrameworkSchool school;
    // With preTerm 0 the type, deleting, importing and the grade-subject lists are locked, while
    // adding subjects, the count buttons and the periods stay open.
    school.host.preTerm = 0;
    FrameworkDlg dlg(school.temp.db, school.host, school.prompts, true, Departments(school));
    ASSERT_EQ(dlg.Tabs()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dlg.Tabs()->tabText(i), FrameworkTexts::TabTexts[i]);
    SubjectGradePage* page = dlg.SubjectPage();
    EXPECT_FALSE(page->TypeBox()->isEnabled());
    EXPECT_FALSE(page->DeleteButton()->isEnabled());
    EXPECT_FALSE(page->ImportAction()->isEnabled());
    EXPECT_TRUE(page->AddButton()->isEnabled());
    EXPECT_TRUE(page->UpButton()->isEnabled());
    EXPECT_FALSE(dlg.GradeSubjectPage()->AvailableList()->isEnabled());
    EXPECT_FALSE(dlg.GradeSubjectPage()->LessonsUpButton()->isEnabled());
    EXPECT_TRUE(dlg.PeriodPage()->MorningBox()->isEnabled());

    // The grade and count lists move together.
    page->CountList()->setCurrentRow(2);
    EXPECT_EQ(page->GradeList()->currentRow(), 2);
    EXPECT_EQ(page->TotalLabel()->text(), QStringLiteral("12"));
    page->DownButton()->click();
    EXPECT_EQ(page->CountList()->item(2)->text(), QStringLiteral("3"));
    EXPECT_EQ(page->TotalLabel()->text(), QStringLiteral("11"));
}

// Binary bytes chosen as a subject list: no subject is added and the message names the file.
TEST(FrameworkDlg, ABinarySubjectListAddsNoSubject)
{
    FrameworkSchool school;
    FrameworkDlg dlg(school.temp.db, school.host, school.prompts, true, Departments(school));
    SubjectGradePage* page = dlg.SubjectPage();
    ASSERT_TRUE(page->ImportAction()->isEnabled());
    const int subjects = page->SubjectList()->count();
    const QString path = school.temp.file(QStringLiteral("binary.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is passed explicitly so the embedded zero bytes are written instead of ending the
    // literal.
    const QByteArray bytes("g\n\0\x01\xFF\x80\x90\nW\n\xC3\0\n", 13);
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    // The scripted prompts answer the file chooser with this path.
    school.prompts.files = {path};
    page->ImportAction()->trigger();
    EXPECT_EQ(page->SubjectList()->count(), subjects);
    ASSERT_FALSE(school.prompts.shown.isEmpty());
    // The message shows the path with native separators.
    EXPECT_EQ(school.prompts.shown.last().text, NameFileTexts::NotANameList.arg(QDir::toNativeSeparators(path)));
}

TEST(FrameworkDlg, ATypeChangeLeadsToTheGradeSubjectsAndASecondOkSaves)
{
    FrameworkSchool school;
    FrameworkDlg dlg(school.temp.db, school.host, school.prompts, true, Departments(school));
    dlg.show();
    QComboBox* type = dlg.SubjectPage()->TypeBox();
    // Type 3 brings six grades whose counts total 36.
    type->setCurrentIndex(3);
    emit type->activated(3);
    EXPECT_EQ(dlg.SubjectPage()->GradeList()->count(), 6);
    EXPECT_EQ(dlg.SubjectPage()->TotalLabel()->text(), QStringLiteral("36"));

    // The first OK keeps the dialog open, switches to the grade-subjects tab and shows the
    // GradesReplaced prompt once.
    dlg.OkButton()->click();
    ASSERT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.Tabs()->currentIndex(), 2);
    ASSERT_EQ(school.prompts.shown.size(), 1);
    EXPECT_EQ(school.prompts.shown[0].text, FrameworkTexts::GradesReplaced);
    GradeSubjectsPage* grades = dlg.GradeSubjectPage();
    EXPECT_EQ(grades->GradeBox()->count(), 6);
    EXPECT_EQ(grades->GradeBox()->itemText(5), QStringLiteral("高^三"));

    // The second OK saves and closes; the new sixth grade "高^三" and type 3 are read back from the
    // database.
    dlg.OkButton()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Results(), (FrameworkResults{false, 0, true, true}));
    EXPECT_EQ(school.Grades()[5].name, QStringLiteral("高^三"));
    EXPECT_EQ(SettingsStore::ReadFramework(school.temp.db).schoolType, 3);
}

TEST(FrameworkDlg, GradeSubjectsAreEditedByDoubleClickAndButtons)
{
    FrameworkSchool school;
    FrameworkDlg dlg(school.temp.db, school.host, school.prompts, true, Departments(school));
    dlg.Tabs()->setCurrentIndex(2);
    GradeSubjectsPage* page = dlg.GradeSubjectPage();
    ASSERT_EQ(page->ValidTable()->rowCount(), 2);
    EXPECT_EQ(page->TotalLabel()->text(), QStringLiteral("9"));
    // Double-clicking the first available subject appends "音乐" with 4 lessons as row 2; it is then
    // moved to row 1 and lowered to 3 lessons.
    page->AvailableList()->setCurrentRow(0);
    emit page->AvailableList()->itemDoubleClicked(page->AvailableList()->currentItem());
    ASSERT_EQ(page->ValidTable()->rowCount(), 3);
    EXPECT_EQ(page->ValidTable()->item(2, 0)->text(), QStringLiteral("音乐"));
    EXPECT_EQ(page->ValidTable()->item(2, 1)->text(), QStringLiteral("4"));
    page->MoveUpButton()->click();
    EXPECT_EQ(page->ValidTable()->item(1, 0)->text(), QStringLiteral("音乐"));
    page->LessonsDownButton()->click();
    EXPECT_EQ(page->ValidTable()->item(1, 1)->text(), QStringLiteral("3"));
    // Switching to grade 2 shows its own table, where "英语" is raised to 4 lessons.
    page->GradeBox()->setCurrentIndex(2);
    emit page->GradeBox()->activated(2);
    EXPECT_EQ(page->ValidTable()->item(0, 0)->text(), QStringLiteral("英语"));
    page->LessonsUpButton()->click();
    EXPECT_EQ(page->ValidTable()->item(0, 1)->text(), QStringLiteral("4"));

    dlg.OkButton()->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // Each grade keeps its own edits in table order: grade 0 has "音乐" second with 3 lessons, grade
    // 2 has "英语" with 4.
    EXPECT_EQ(school.Grades()[0].object, QStringLiteral("语文_5-2.3^s,音乐_3-0,数学_4-0"));
    EXPECT_EQ(school.Grades()[2].object, QStringLiteral("英语_4-1.s^s"));
    EXPECT_TRUE(dlg.Results().gradeSubjectsChanged);
}

TEST(PeriodsPage, ThePreviewFollowsHalfASecondLater)
{
    // Four morning, three afternoon and no evening periods give an 8 by 8 preview with the
    // afternoon label on row 5.
    PeriodsPage page({4, 3, 0, 1}, true);
    EXPECT_EQ(page.Preview()->rowCount(), 8);
    EXPECT_EQ(page.Preview()->columnCount(), 8);
    EXPECT_EQ(page.Preview()->item(5, 0)->text(), QStringLiteral("下午"));
    // The values change at once, giving 54 weekly cells, but the preview keeps 8 rows until the
    // 500 ms timer fires.
    page.EveningBox()->setValue(2);
    EXPECT_EQ(page.Preview()->rowCount(), 8);
    EXPECT_TRUE(page.PreviewTimer()->isActive());
    EXPECT_EQ(page.PreviewTimer()->interval(), 500);
    EXPECT_EQ(page.Values().WeeklyCells(), 54);
    QEventLoop loop;
    // Queued, so the loop quits only after the timeout has been delivered and the preview rebuilt
    // to 10 rows with the evening label on row 8.
    QObject::connect(page.PreviewTimer(), &QTimer::timeout, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
    EXPECT_EQ(page.Preview()->rowCount(), 10);
    EXPECT_EQ(page.Preview()->item(8, 0)->text(), QStringLiteral("晚上"));
}

// A new school set up end to end on an empty database, as after the demonstration data
// were cleared: the first run opens on the defaults of the stored type.
TEST(FrameworkCommandDlg, TheFirstRunSetsUpANewSchool)
{
    TempDatabase temp;
    ScriptedPrompts prompts;
    FakeFrameworkHost host;
    // These numbers are stored in the database below as the starting framework.
    host.numbers = {4, 2, 0, 0, 0, 0, 0};
    host.marker = QStringLiteral("1");
    host.preTerm = 2;
    SettingsStore::SaveFrameworkNumbers(temp.db, host.numbers);
    FakeFollowUp followUp;
    FrameworkCommandDlg command(temp.db, host, followUp, prompts, temp.file(QStringLiteral("major.txt")));
    // Stands in for the modal run: Cancel is disabled on the first run, so reject does nothing,
    // the first accept only moves to the grade-subjects tab after the type change, and the second
    // accept saves.
    command.runDialog = [&](QDialog& d) {
        auto& dlg = static_cast<FrameworkDlg&>(d);
        EXPECT_FALSE(dlg.CancelButton()->isEnabled());
        SubjectGradePage* page = dlg.SubjectPage();
        EXPECT_EQ(page->SubjectList()->count(), 15);
        page->TypeBox()->setCurrentIndex(3);
        emit page->TypeBox()->activated(3);
        page->NameEdit()->setText(QStringLiteral("书法"));
        page->AddButton()->click();
        // Down lowers the first grade's class count; the class counts read back below come from
        // the type 3 defaults with this change.
        page->GradeList()->setCurrentRow(0);
        page->DownButton()->click();
        dlg.PeriodPage()->MorningBox()->setValue(4);
        dlg.PeriodPage()->AfternoonBox()->setValue(3);
        dlg.PeriodPage()->WeekendBox()->setCurrentIndex(1);
        dlg.reject();
        dlg.accept();
        dlg.accept();
        return dlg.result();
    };
    ASSERT_TRUE(command.Run());
    ASSERT_EQ(followUp.calls.size(), 1);
    // One follow-up call carries the results and the period count before the change.
    EXPECT_EQ(followUp.calls[0].results, (FrameworkResults{false, 2, true, true}));
    EXPECT_EQ(followUp.calls[0].oldPeriods, 6);

    // Reading the framework back through the course model confirms what was saved: type 3, 7
    // periods a day, 6 days, six grades and the added "书法" among 20 subjects.
    CCourseModel model;
    model.Attach({&temp.db, &prompts, nullptr, nullptr, nullptr});
    ASSERT_TRUE(model.LoadFramework());
    const CourseModelState& state = model.State();
    EXPECT_EQ(state.schoolType, 3);
    EXPECT_EQ(state.periodsPerDay, 7);
    EXPECT_EQ(state.days, 6);
    EXPECT_EQ(model.GradeCount(), 6);
    EXPECT_EQ(state.gradeKeys.first(), QStringLiteral("初^一"));
    EXPECT_EQ(model.ClassCountOf(0), 5);
    EXPECT_EQ(state.totalClassCount, 35);
    EXPECT_EQ(state.subjects.size(), 20);
    EXPECT_EQ(state.subjects[18], QStringLiteral("书法"));
    EXPECT_EQ(host.numbers.weekendMode, 1);
}

} // namespace
