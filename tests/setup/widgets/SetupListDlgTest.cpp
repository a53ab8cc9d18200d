/*
 * Tests two setup dialogs built on CComboListCtrl: CTeacherExSetDlg, which pages through teacher
 * contacts and writes edits to the TeacherPlan table, and CClassRoomPage, which lists classroom
 * codes with a department combo and saves them to the ClassRoom table. The Contacts fixture adds
 * 51 teachers, T0 to T50, so paging reaches a last page holding one teacher; the Rooms fixture
 * inserts raw codes straight into the database. Edits go through real clicks and keys, using the
 * same two-click rule as the list itself, and results are checked by querying the database after
 * the dialog saves or closes.
 */
#include "tests/support/ModelFixture.h"

#include "platform/core/FileTexts.h"
#include "setup/core/contacts/ContactTexts.h"
#include "setup/core/contacts/TeacherContacts.h"
#include "setup/core/rooms/RoomCode.h"
#include "setup/core/rooms/RoomTexts.h"
#include "setup/widgets/contacts/TeacherExSetDlg.h"
#include "setup/widgets/lists/ComboListCtrl.h"
#include "setup/widgets/rooms/ClassRoomPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
// Two clicks: the first makes the row current, the second opens the editor.
void OpenEditor(CComboListCtrl* list, int row, int column)
{
    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// A failed ASSERT here only leaves the helper; the calling test carries on.
void TypeInto(CComboListCtrl* list, int row, int column, const QString& text)
{
    OpenEditor(list, row, column);
    auto* edit = qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(row, column)));
    ASSERT_NE(edit, nullptr);
    edit->setText(text);
    // Enter ends the edit and stores the text in the cell.
    QTest::keyClick(edit, Qt::Key_Return);
}

struct Contacts : ::testing::Test {
    ModelFixture f;
    void SetUp() override
    {
        // 51 teachers fill two full pages and leave T50 alone on a third.
        for (int i = 0; i < 51; ++i)
            f.addTeacher(QStringLiteral("T%1").arg(i), QStringLiteral("-"));
    }
    QString email(const QString& name)
    {
        // Reads the first matching row, so the teacher must exist.
        return f.db().Query(QStringLiteral("SELECT Email FROM TeacherPlan WHERE TeacherName=?"), {name})[0].value(0).toString();
    }
};

struct Rooms : ::testing::Test {
    TempDatabase temp;
    ScriptedPrompts prompts;
    const QStringList departments{QStringLiteral("全校班级"), QStringLiteral("理学院"), QStringLiteral("文学院")};
    void add(const QString& code)
    {
        temp.db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES (?,'','')"), {code});
    }
};
} // namespace

TEST_F(Contacts, PagesStartAtTheChosenTeacherAndSaveOnlyWhenTicked)
{
    // Teacher 29 is chosen, so the page starts at T25, numbered 26, and row 4 is current.
    CTeacherContacts contacts(f.db(), {}, true, 29);
    contacts.Load();
    CTeacherExSetDlg dlg(contacts, f.prompts);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    CComboListCtrl* list = dlg.List();
    EXPECT_EQ(dlg.windowTitle(), ContactTexts::Caption);
    EXPECT_EQ(list->CellText(0, 0), QStringLiteral("26"));
    EXPECT_EQ(list->CellText(0, 1), QStringLiteral("T25"));
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_TRUE(dlg.PreviousButton()->isEnabled());
    EXPECT_TRUE(dlg.NextButton()->isEnabled());
    EXPECT_TRUE(dlg.SaveOnLeaveBox()->isChecked());

    TypeInto(list, 4, 3, QStringLiteral("t29@school.cn"));
    // Save-on-leave is ticked, so leaving the page writes T29's email; the next page holds only
    // T50, has no current row and disables Next.
    dlg.NextButton()->click();
    EXPECT_EQ(email(QStringLiteral("T29")), QStringLiteral("t29@school.cn"));
    EXPECT_EQ(list->CellText(0, 1), QStringLiteral("T50"));
    EXPECT_EQ(list->CellText(1, 1), QString());
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_FALSE(dlg.NextButton()->isEnabled());
    OpenEditor(list, 1, 3);   // a row without a teacher takes no edit
    EXPECT_EQ(list->indexWidget(list->model()->index(1, 3)), nullptr);

    // Unticked, the email typed for T50 is dropped when the page is left.
    dlg.SaveOnLeaveBox()->click();
    TypeInto(list, 0, 3, QStringLiteral("lost@school.cn"));
    dlg.PreviousButton()->click();
    EXPECT_EQ(email(QStringLiteral("T50")), QString());

    // Ticked again, closing the dialog writes the memo typed for T25 and marks the contacts
    // written.
    dlg.SaveOnLeaveBox()->click();
    TypeInto(list, 0, 5, QStringLiteral("备注"));
    dlg.reject();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(f.db().Query(QStringLiteral("SELECT Memo FROM TeacherPlan WHERE TeacherName='T25'"))[0].value(0).toString(),
              QStringLiteral("备注"));
    EXPECT_TRUE(contacts.Written());
}

// Phones typed one after another: one click on a cell, the digits, Enter. Typing opens the
// editor with its first key, Enter ends the edit, and neither closes the dialog.
TEST_F(Contacts, TypingOnAClickedCellEditsItAndEnterKeepsTheDialogOpen)
{
    // No teacher is chosen, so no row starts current.
    CTeacherContacts contacts(f.db(), {}, true, -1);
    contacts.Load();
    CTeacherExSetDlg dlg(contacts, f.prompts);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    CComboListCtrl* list = dlg.List();
    // The keys go where the user's would: to the widget with the focus, the editor once it is open.
    auto type = [](const QString& text) {
        for (const QChar ch : text)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    };
    auto click = [list](int row, int column) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, column)).center());
    };
    const QStringList phones{"13812345678", "13987654321", "15011112222"};
    for (int r = 0; r < 3; ++r) {
        // One click makes the cell current; the first digit then opens the editor, and Enter ends
        // the edit without closing the dialog.
        click(r, 4);
        type(phones[r]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(list->CellText(r, 4), phones[r]) << r;
        EXPECT_TRUE(dlg.isVisible()) << r;
    }
    // Enter on the list with no editor open, and typing on a read-only column, change nothing.
    click(3, 1);
    type(QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(list->CellText(3, 1), QStringLiteral("T3"));
    EXPECT_EQ(list->indexWidget(list->model()->index(3, 1)), nullptr);
    EXPECT_TRUE(dlg.isVisible());

    // The close button is found by its text, as the dialog gives no accessor for it.
    QPushButton* close = nullptr;
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->text() == ContactTexts::Close)
            close = b;
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(dlg.isVisible());
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(f.db().Query(QStringLiteral("SELECT Phone FROM TeacherPlan WHERE TeacherName=?"),
                               {QStringLiteral("T%1").arg(r)})[0].value(0).toString(),
                  phones[r]);
}

TEST_F(Contacts, TheHeadTeacherColumnBecomesACombo)
{
    // Two classes are passed, so the head-teacher combo holds three entries.
    CTeacherContacts contacts(f.db(), {{"初^一.1", "初^一.1 班 "}, {"初^一.2", "初^一.2 班 "}}, true, -1);
    contacts.Load();
    CTeacherExSetDlg dlg(contacts, f.prompts);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    CComboListCtrl* list = dlg.List();
    EXPECT_EQ(list->currentRow(), -1);
    // The head-teacher column stays read-only until its box is ticked.
    EXPECT_TRUE(list->IsReadOnlyColumn(2));
    dlg.HeadTeacherBox()->click();
    EXPECT_TRUE(list->IsComboColumn(2));
    OpenEditor(list, 1, 2);
    auto* combo = qobject_cast<QComboBox*>(list->indexWidget(list->model()->index(1, 2)));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    // Index 2 picks the second class for T1; closing the dialog stores it in the Manager field.
    combo->setCurrentIndex(2);
    QTest::keyClick(combo, Qt::Key_Return);
    dlg.reject();
    EXPECT_EQ(f.db().Query(QStringLiteral("SELECT Manager FROM TeacherPlan WHERE TeacherName='T1'"))[0].value(0).toString(),
              QStringLiteral("初^一.2"));
}

TEST_F(Contacts, TheBrowseFormEditsAndSavesNothing)
{
    // The browse form with teacher 0 chosen: both boxes are disabled and no column opens an
    // editor.
    CTeacherContacts contacts(f.db(), {}, false, 0);
    contacts.Load();
    CTeacherExSetDlg dlg(contacts, f.prompts);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), ContactTexts::BrowseCaption);
    EXPECT_FALSE(dlg.HeadTeacherBox()->isEnabled());
    EXPECT_FALSE(dlg.SaveOnLeaveBox()->isEnabled());
    EXPECT_EQ(dlg.List()->currentRow(), 0);
    for (int c = 0; c < 6; ++c) {
        OpenEditor(dlg.List(), 0, c);
        EXPECT_EQ(dlg.List()->indexWidget(dlg.List()->model()->index(0, c)), nullptr) << c;
    }
}

TEST_F(Rooms, AddingProposesTheNextCodeAndOkSavesTheList)
{
    // A code stored without the expected letter shows as "_1-01-01" in the code edit once its row
    // is selected.
    add(QStringLiteral("10101"));
    CClassRoomPage dlg(temp.db, true, departments, prompts);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_EQ(dlg.windowTitle(), RoomTexts::Caption);
    EXPECT_EQ(dlg.CodeEdit()->text(), RoomCode::Sample);
    dlg.List()->selectRow(0);
    EXPECT_EQ(dlg.CodeEdit()->displayText(), QStringLiteral("_1-01-01"));

    // Adding stores the code without dashes, "T10708", and proposes the next one; the second add
    // stores "T10709" and proposes "T1-07-10".
    dlg.CodeEdit()->setText(QStringLiteral("T1-07-08"));
    dlg.AddButton()->click();
    EXPECT_EQ(dlg.CodeEdit()->text(), QStringLiteral("T1-07-09"));
    dlg.AddButton()->click();
    EXPECT_EQ(dlg.CodeEdit()->text(), QStringLiteral("T1-07-10"));
    EXPECT_EQ(dlg.List()->rowCount(), 3);
    EXPECT_EQ(dlg.List()->CellText(2, 0), QStringLiteral("3"));
    EXPECT_EQ(dlg.List()->CellText(2, 1), QStringLiteral("T10709"));
    EXPECT_EQ(dlg.List()->currentRow(), 2);

    // Row 2 is already current after adding, so the two clicks open its department combo; index 2
    // is "文学院".
    OpenEditor(dlg.List(), 2, 2);
    auto* combo = qobject_cast<QComboBox*>(dlg.List()->indexWidget(dlg.List()->model()->index(2, 2)));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), QStringLiteral("理学院"));
    combo->setCurrentIndex(2);
    QTest::keyClick(combo, Qt::Key_Return);

    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.Changed());
    const auto rows = temp.db.Query(QStringLiteral("SELECT ClassRoomNo, RoomMaster FROM ClassRoom ORDER BY id"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].value(0).toString(), QStringLiteral("T10709"));
    EXPECT_EQ(rows[2].value(1).toString(), QStringLiteral("文学院"));

    // A page opened on the saved list and accepted at once reports no change.
    CClassRoomPage again(temp.db, true, departments, prompts);
    again.OkButton()->click();
    EXPECT_FALSE(again.Changed());
}

TEST_F(Rooms, TheBrowseFormChangesNothingAndAFailedExportOpensNothing)
{
    add(QStringLiteral("T10101"));
    CClassRoomPage dlg(temp.db, false, departments, prompts);
    EXPECT_EQ(dlg.windowTitle(), RoomTexts::BrowseCaption);
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    EXPECT_FALSE(dlg.AddButton()->isEnabled());
    EXPECT_FALSE(dlg.CodeEdit()->isEnabled());
    // In the browse form every column is read-only.
    for (int c = 0; c < 4; ++c)
        EXPECT_TRUE(dlg.List()->IsReadOnlyColumn(c)) << c;

    CClassRoomPage editable(temp.db, true, departments, prompts);
    QStringList opened;
    // Replaces opening the exported file so the test can record which paths would be opened.
    editable.openFile = [&](const QString& path) { opened << path; };
    const QString missing = temp.file(QStringLiteral("no/such/folder/rooms.txt"));
    // Two file choices, one for each export: the first points into a folder that does not exist.
    prompts.files = {missing, temp.file(QStringLiteral("rooms.txt"))};
    editable.ExportRooms();
    EXPECT_TRUE(opened.isEmpty());
    // The failure message joins the export error and the write error naming the path, and nothing
    // is opened.
    EXPECT_EQ(prompts.shown.last().text, RoomTexts::ExportFailed + QLatin1Char('\n') + FileTexts::CannotWrite.arg(missing));
    editable.ExportRooms();
    // The second export succeeds and only its file is opened.
    EXPECT_EQ(opened, QStringList{temp.file(QStringLiteral("rooms.txt"))});
}
