/*
 * Drives the teacher wizard dialog and its pages against a filled test database. It checks which
 * buttons and lists are enabled per mode and step, that edits survive moving between steps, and
 * what Finish writes into the tables. Each test opens a CTeacherWizard first and only then builds
 * the dialog, or a page on one of the model's parts (roster, members, assignments), so the widgets
 * show what Open loaded. The prompts object scripts answers and picked files and records every
 * message shown, which the tests read back. A last test drives the period adjust dialog's range,
 * OK and Cancel through a timer that runs inside its modal loop.
 */
#include "tests/support/TeacherWizardFixture.h"
#include "tests/support/ListLines.h"

#include "setup/widgets/teachers/AssignmentsPage.h"
#include "setup/widgets/teachers/MembersPage.h"
#include "setup/widgets/teachers/PeriodAdjustDlg.h"
#include "setup/widgets/teachers/RosterPage.h"
#include "setup/widgets/teachers/TeacherWizardDlg.h"

#include "platform/core/DbErrorText.h"
#include "setup/core/lists/NameFileTexts.h"
#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/teachers/TeacherWizard.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QApplication>

#include <gtest/gtest.h>

namespace {
// The fixture's fill() runs before each test, so every wizard opens on the same data; the wizard
// member is built before SetUp but is opened only inside each test.
struct WizardDlg : ::testing::Test, TeacherWizardFixture {
    CTeacherWizard wizard{db(), host, prompts};
    void SetUp() override { fill(); }
};
} // namespace

TEST_F(WizardDlg, StartAtAssignmentsOpensAtTheLastStep)
{
    // The third flag opens straight at the assignments step. With the first flag false the pages
    // are in browse form, as the roster test below shows, so Next has nowhere to go, the candidate
    // list is off and Finish is the default button.
    ASSERT_TRUE(wizard.Open({false, 1, true}));
    CTeacherWizardDlg dlg(wizard, prompts);
    EXPECT_EQ(dlg.windowTitle(), TeacherTexts::AssignmentsBrowseCaption);
    EXPECT_FALSE(dlg.nextButton()->isEnabled());
    EXPECT_TRUE(dlg.backButton()->isEnabled());
    EXPECT_TRUE(dlg.finishButton()->isEnabled());
    EXPECT_TRUE(dlg.finishButton()->isDefault());
    EXPECT_FALSE(dlg.autoSaveBox()->isEnabled());
    EXPECT_TRUE(dlg.assignmentsPage()->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.assignmentsPage()->candidateList()->isEnabled());
}

TEST_F(WizardDlg, StepsCaptionsAndAMemberEditThatSurvivesBack)
{
    // Opened at the first step with editing on, Back and Finish stay off until the last step.
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    CTeacherWizardDlg dlg(wizard, prompts);
    EXPECT_EQ(dlg.windowTitle(), TeacherTexts::RosterCaption);
    EXPECT_FALSE(dlg.backButton()->isEnabled());
    EXPECT_FALSE(dlg.finishButton()->isEnabled());
    EXPECT_TRUE(dlg.autoSaveBox()->isEnabled());
    EXPECT_FALSE(dlg.autoSaveBox()->isChecked());
    // Enter reaches accept() also where Finish is not offered: the wizard stays open.
    dlg.accept();
    EXPECT_EQ(dlg.result(), 0);
    dlg.nextButton()->click();
    EXPECT_EQ(dlg.windowTitle(), TeacherTexts::MembersCaption);
    QListWidget* members = dlg.membersPage()->memberList();
    ASSERT_EQ(members->count(), 2);
    // Emitting the signal stands in for a real double-click; it removes the first member, so 2
    // lines become 1.
    emit members->itemDoubleClicked(members->item(0));
    EXPECT_EQ(members->count(), 1);
    // Back and then Next must show the same single line, C, so the removal is held by the wizard
    // and not only by the list widget.
    dlg.backButton()->click();
    dlg.nextButton()->click();
    ASSERT_EQ(members->count(), 1);
    EXPECT_EQ(members->item(0)->text(), QStringLiteral("C"));
    dlg.nextButton()->click();
    EXPECT_EQ(dlg.windowTitle(), TeacherTexts::AssignmentsCaption);
    EXPECT_TRUE(dlg.finishButton()->isEnabled());
    // Finish saves and accepts, and the first CourseSet row then holds only C.
    dlg.finishButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.ChangeCode(), 10);
    EXPECT_EQ(column("CourseSet", "ObjectMember").first(), QStringLiteral("C"));
}

// Another program holds the file: the wizard that cannot read it says what failed and does not
// open; a 完成 that cannot write says what failed and stays open with the change, and 完成 again,
// once the file is free, writes it.
TEST_F(WizardDlg, AFileHeldByAnotherProgramIsSaidWithWhatFailed)
{
    // With SQLite's busy timeout at zero, a locked file fails at once instead of waiting for the
    // other connection.
    db().Query(QStringLiteral("PRAGMA busy_timeout = 0"));
    CDatabase other;
    other.Open(db().path());
    // The second connection holds an exclusive transaction, so Open cannot read TeacherPlan; it
    // must show the load failure with the busy text and return false.
    other.Execute(QStringLiteral("BEGIN EXCLUSIVE"));
    other.Query(QStringLiteral("SELECT count(*) FROM TeacherPlan"));
    EXPECT_FALSE(wizard.Open({true, 1, false}));
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.last().text, TeacherTexts::LoadFailed.arg(DbErrorText::FileBusy));
    other.Execute(QStringLiteral("ROLLBACK"));

    // After the rollback the same wizard opens; the first teacher, A, is renamed Z and the dialog
    // walks on to the last step.
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    CTeacherWizardDlg dlg(wizard, prompts);
    dlg.rosterPage()->list()->setCurrentRow(0);
    dlg.rosterPage()->edit()->setText(QStringLiteral("Z"));
    dlg.rosterPage()->confirmButton()->click();
    dlg.nextButton()->click();
    dlg.nextButton()->click();
    // BEGIN IMMEDIATE still lets other connections read but not write, so Finish fails with the
    // busy text, the dialog is not accepted and the table still says A.
    other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    prompts.shown.clear();
    dlg.finishButton()->click();
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.last().text, TeacherTexts::SaveFailed.arg(DbErrorText::FileBusy));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(column("TeacherPlan", "TeacherName").first(), QStringLiteral("A"));
    other.Execute(QStringLiteral("ROLLBACK"));

    // Once the other transaction ends, a second Finish from the same open dialog writes Z, so the
    // failed save kept the edit.
    dlg.finishButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(column("TeacherPlan", "TeacherName").first(), QStringLiteral("Z"));
}

TEST_F(WizardDlg, RosterPageAddModeAndBrowseForm)
{
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    // The roster page alone, on the model's roster part; row 0, A, starts in its edit.
    CRosterPage page(wizard.roster, prompts);
    EXPECT_EQ(page.edit()->text(), QStringLiteral("A"));
    EXPECT_TRUE(page.deleteButton()->isEnabled());
    // Add mode relabels the confirm button and clears the selection, so the edit names a new
    // teacher.
    page.addBox()->setChecked(true);
    EXPECT_EQ(page.confirmButton()->text(), TeacherTexts::ConfirmAdd);
    EXPECT_TRUE(page.list()->selectedItems().isEmpty());
    // Six characters entered, four kept: the edit caps the length of a name.
    page.edit()->setText(QStringLiteral("张三李四王五"));
    EXPECT_EQ(page.edit()->text(), QStringLiteral("张三李四"));
    page.confirmButton()->click();
    // The four fixture teachers plus the new one make 5 lines, with the new one last at row 4.
    EXPECT_EQ(page.list()->count(), 5);
    EXPECT_EQ(page.list()->item(4)->text(), QStringLiteral("张三李四"));
    // The new line is selected and the edit emptied for the next name.
    EXPECT_EQ(page.list()->currentRow(), 4);
    EXPECT_EQ(page.list()->selectedItems(), QList<QListWidgetItem*>{page.list()->item(4)});
    EXPECT_TRUE(page.edit()->text().isEmpty());
    EXPECT_FALSE(page.deleteButton()->isEnabled());

    // A second wizard on the same database, opened with the first flag false, gives the browse
    // form where no roster or member control takes input.
    CTeacherWizard browse(db(), host, prompts);
    ASSERT_TRUE(browse.Open({false, 1, false}));
    CRosterPage browsePage(browse.roster, prompts);
    EXPECT_FALSE(browsePage.edit()->isEnabled());
    EXPECT_FALSE(browsePage.addBox()->isEnabled());
    EXPECT_FALSE(browsePage.fileButton()->isEnabled());
    EXPECT_FALSE(browsePage.deleteButton()->isEnabled());
    // The members page takes its candidate source as a callable; an empty list is enough here,
    // since only enabled states are checked.
    CMembersPage members(browse.members, [] { return QStringList(); });
    EXPECT_FALSE(members.memberList()->isEnabled());
    EXPECT_FALSE(members.candidateList()->isEnabled());
}

// Binary bytes chosen as a roster file: the page adds no teacher and names the file. Its short
// lines that are valid UTF-8 would read as names.
TEST_F(WizardDlg, ABinaryRosterFileAddsNoTeacher)
{
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    CRosterPage page(wizard.roster, prompts);
    const QString path = temp.file(QStringLiteral("binary.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The explicit length of 13 keeps the embedded zero bytes, which the char-pointer constructor
    // alone would stop at.
    const QByteArray bytes("g\n\0\x01\xFF\x80\x90\nW\n\xC3\0\n", 13);
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    // The scripted picker returns this path when the page's file button asks for a file.
    prompts.files = {path};
    page.fileButton()->click();
    // The list still holds the 4 fixture teachers and none from the file, and the roster is not
    // marked changed.
    EXPECT_EQ(page.list()->count(), 4);
    EXPECT_TRUE(page.list()->findItems(QStringLiteral("g"), Qt::MatchExactly).isEmpty());
    ASSERT_EQ(prompts.shown.last().kind, QStringLiteral("message"));
    // The message names the file with the platform's native separators.
    EXPECT_EQ(prompts.shown.last().text, NameFileTexts::NotANameList.arg(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(wizard.roster.changed);
}

// 删除教师 in daily management: the teacher leaves every member list, wherever he stood, and the
// member page shows no empty line, also for a row that an older deletion left with one.
TEST_F(WizardDlg, DeletingATeacherLeavesNoEmptyMember)
{
    // Two more subjects: one lists B among four teachers, the other has an empty entry between C
    // and D.
    addSubject(QStringLiteral("生物"), QStringLiteral("C,B,A,D"));
    addSubject(QStringLiteral("^旧组"), QStringLiteral("C,,D"));
    ASSERT_TRUE(wizard.Open({true, 0, false}));
    CTeacherWizardDlg dlg(wizard, prompts);
    QListWidget* roster = dlg.rosterPage()->list();
    roster->setCurrentRow(1);
    ASSERT_EQ(roster->currentItem()->text(), QStringLiteral("B"));
    // The scripted yes answers the delete confirmation.
    prompts.answers = {true};
    dlg.rosterPage()->deleteButton()->click();
    ASSERT_EQ(ListLines(roster), (QStringList{"A", "C", "D"}));

    dlg.nextButton()->click();
    QListWidget* entries = dlg.membersPage()->entryList();
    QListWidget* members = dlg.membersPage()->memberList();
    // B leaves each list while the others keep their order, and the older row's empty entry is no
    // longer shown.
    const QList<std::pair<QString, QStringList>> shown = {
        {"数学", {"D"}}, {"^小组", {"A"}}, {"生物", {"C", "A", "D"}}, {"^旧组", {"C", "D"}}};
    for (const auto& [entry, lines] : shown) {
        const QList<QListWidgetItem*> found = entries->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        entries->setCurrentItem(found.first());
        EXPECT_EQ(ListLines(members), lines) << entry.toStdString();
    }
    dlg.nextButton()->click();
    dlg.finishButton()->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    // The first four values come from the fixture rows, and the last two from the added subjects,
    // without B and without the empty entry.
    EXPECT_EQ(column("CourseSet", "ObjectMember"), (QStringList{"A,C", "D", "-", "A", "C,A,D", "C,D"}));
}

TEST_F(WizardDlg, AssignmentPageButtonsPerWholeGradeOrClass)
{
    // A grade of 12 classes with one assignment; the class list opens with a whole-grade line,
    // where only auto assign is offered.
    addGrade(QStringLiteral("大"), 12, QStringLiteral("语文_5-0"), QStringLiteral("(0)语文_5=A"));
    ASSERT_TRUE(wizard.Open({true, 1, false}));
    CAssignmentsPage page(wizard.assignments, prompts);
    EXPECT_EQ(page.classList()->item(0)->text(), TeacherTexts::WholeGrade);
    EXPECT_TRUE(page.autoAssignButton()->isEnabled());
    EXPECT_FALSE(page.deleteButton()->isEnabled());
    EXPECT_FALSE(page.jointBox()->isEnabled());
    // Picking a single class flips the buttons: auto assign goes off, while delete, adjust and the
    // joint box come on.
    page.classList()->setCurrentRow(1);
    EXPECT_FALSE(page.autoAssignButton()->isEnabled());
    EXPECT_TRUE(page.deleteButton()->isEnabled());
    EXPECT_TRUE(page.adjustButton()->isEnabled());
    EXPECT_TRUE(page.jointBox()->isEnabled());
    // setCurrentIndex does not emit activated, which Qt sends only on a user's choice, so the test
    // emits it to load the grade at index 2: 13 rows, the short whole-grade line plus 12 classes.
    page.gradeChooser()->setCurrentIndex(2);
    emit page.gradeChooser()->activated(2);
    EXPECT_EQ(page.classList()->count(), 13);
    EXPECT_EQ(page.classList()->item(0)->text(), TeacherTexts::WholeGradeShort);

    CTeacherWizard daily(db(), host, prompts);
    // Opened with 0 instead of 1, the page offers no auto assign, refresh or candidates, and
    // Delete is hidden.
    ASSERT_TRUE(daily.Open({true, 0, false}));
    CAssignmentsPage dailyPage(daily.assignments, prompts);
    EXPECT_FALSE(dailyPage.autoAssignButton()->isEnabled());
    EXPECT_FALSE(dailyPage.refreshButton()->isEnabled());
    EXPECT_FALSE(dailyPage.candidateList()->isEnabled());
    EXPECT_FALSE(dailyPage.deleteButton()->isVisibleTo(&dailyPage));
}

TEST(PeriodAdjustDlg, RangeOkAndCancel)
{
    // A start value of 31 comes back as 30, and the spin box's text is read-only, so the value
    // changes only through its steps.
    CPeriodAdjustDlg clamped(QStringLiteral("?"), 31);
    EXPECT_EQ(clamped.Value(), 30);
    auto* spin = clamped.findChild<QSpinBox*>();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(spin->findChild<QLineEdit*>()->isReadOnly());

    // Ask runs a modal loop, so the click is queued on a zero timer that fires inside that loop:
    // it finds the open dialog, steps the value down once and clicks the button with the given
    // label.
    auto press = [](const char* text) {
        QTimer::singleShot(0, [text] {
            auto* dialog = qobject_cast<CPeriodAdjustDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QSpinBox*>()->stepDown();
            for (QPushButton* b : dialog->findChildren<QPushButton*>())
                if (b->text() == QString::fromUtf8(text))
                    b->click();
        });
    };
    press("确定(O)");
    // OK returns the stepped value, 5 less one.
    EXPECT_EQ(CPeriodAdjustDlg::Ask(QStringLiteral("?"), 5), 4);
    press("取消(&C)");
    // Cancel returns no value, although the spin box was stepped.
    EXPECT_EQ(CPeriodAdjustDlg::Ask(QStringLiteral("?"), 5), std::nullopt);
}
