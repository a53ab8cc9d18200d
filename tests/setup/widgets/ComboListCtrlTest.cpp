/*
 * Drives a CComboListCtrl inside a real, active dialog through mouse clicks and key presses, and
 * checks when cell editors open, how an edit ends, how typed characters are filtered and how the
 * shared combo entries move between rows. The ListDialog fixture builds a four-column list with
 * one column of each kind, fills it, shows the dialog and waits until it is the active window,
 * because the clicks and keys depend on focus. Its helpers click at a cell's centre and read back
 * the widget placed on a cell as the open editor, a line edit or a combo. Each test builds its own
 * fixture, so selection, edited flags and combo entries never carry over between tests.
 */
#include "setup/widgets/lists/ComboListCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
// A list in a dialog whose default button would close it: columns 0 read-only, 1 a combo,
// 2 digits only, 3 any text.
struct ListDialog {
    // Declared first so it is built before the two members below, which take it as their parent
    // and are deleted with it.
    QDialog dialog;
    CComboListCtrl* list = new CComboListCtrl(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("确认"), &dialog);

    ListDialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        layout->addWidget(ok);
        // With a default button, an Enter that reached the dialog would click it and accept; the
        // Enter tests check that the dialog stays open with result 0.
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        for (int c = 0; c < 4; ++c)
            list->InsertColumn(c, QStringLiteral("列%1").arg(c), 80);
        list->SetReadOnlyColumn(0, true);
        list->SetComboColumn(1, true);
        list->SetColumnValidChars(QStringLiteral("0123456789"), 2);
        // The empty entry comes first and stays offered to every row; the combo test shows that a
        // class chosen in one row is withheld from the others.
        list->SetComboPool(ChoicePool({QString(), "一.1", "一.2", "一.3"}, true));
        // Column 1 starts empty and every other cell holds its row then its column, so row 1,
        // column 3 reads "13" and row 0, column 3 reads "03".
        list->setRowCount(3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                list->SetCellText(r, c, c == 1 ? QString() : QStringLiteral("%1%2").arg(r).arg(c));
        dialog.show();
        dialog.activateWindow();
        // Only checked, not fatal: a click sent before the window is active may not give the list
        // the focus, and the two-click rule would then fail.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        // Clicks in viewport coordinates at the centre of the cell's visual rectangle, so the cell
        // must be on screen.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualRect(list->model()->index(row, column)).center());
    }
    // Two clicks: the first gives the row the focus, the second opens the editor.
    void open(int row, int column)
    {
        click(row, column);
        click(row, column);
    }
    // An open editor is the index widget on the cell; nullptr means no editor is open there.
    QWidget* editor(int row, int column) const { return list->indexWidget(list->model()->index(row, column)); }
    QLineEdit* edit(int row, int column) const { return qobject_cast<QLineEdit*>(editor(row, column)); }
    QComboBox* combo(int row, int column) const { return qobject_cast<QComboBox*>(editor(row, column)); }
    QStringList comboEntries(int row) const
    {
        QStringList entries;
        // Returns an empty list when no combo is open on the row, so a closed editor fails the
        // comparison rather than crashing.
        if (QComboBox* c = combo(row, 1))
            for (int i = 0; i < c->count(); ++i)
                entries << c->itemText(i);
        return entries;
    }
};
} // namespace

TEST(ComboListCtrl, OnlyASecondClickOnTheFocusedRowOpensAnEditorAndNeverOnReadOnlyColumns)
{
    ListDialog d;
    // The first click only makes row 1 current; Shift and Ctrl clicks that follow do not count as
    // the second click.
    d.click(1, 3);
    EXPECT_EQ(d.list->currentRow(), 1);
    EXPECT_EQ(d.editor(1, 3), nullptr);
    d.click(1, 3, Qt::ShiftModifier);
    EXPECT_EQ(d.editor(1, 3), nullptr);
    d.click(1, 3, Qt::ControlModifier);
    EXPECT_EQ(d.editor(1, 3), nullptr);
    d.click(1, 0);
    EXPECT_EQ(d.editor(1, 0), nullptr);
    d.list->edit(d.list->model()->index(1, 0));   // the view's own editing is refused too
    EXPECT_EQ(d.editor(1, 0), nullptr);

    // Row 1 still has the focus after the clicks above, so this plain click opens the editor with
    // its whole text selected.
    d.click(1, 3);
    ASSERT_NE(d.edit(1, 3), nullptr);
    EXPECT_EQ(d.edit(1, 3)->text(), QStringLiteral("13"));
    EXPECT_EQ(d.edit(1, 3)->selectedText(), QStringLiteral("13"));
    // Another cell of the same row opens at once: the row already has the focus.
    d.click(1, 2);
    EXPECT_EQ(d.edit(1, 3), nullptr);
    ASSERT_NE(d.edit(1, 2), nullptr);
    // In a combo column only the combo opens.
    d.click(1, 1);
    EXPECT_NE(d.combo(1, 1), nullptr);
    EXPECT_EQ(d.edit(1, 1), nullptr);
}

// A combo column narrowed below 10 pixels opens no combo; from 10 pixels on it does.
TEST(ComboListCtrl, NoComboOnAColumnNarrowerThanTenPixels)
{
    ListDialog d;
    d.list->horizontalHeader()->setMinimumSectionSize(0);   // a column the user may drag narrow
    // 9 pixels stays below the limit and 10 is the first width that opens a combo.
    for (const auto& [width, opens] : {std::pair{9, false}, std::pair{10, true}}) {
        d.list->setColumnWidth(1, width);
        // Moving the focus to row 0 and closing that edit makes the two clicks of open start fresh
        // on row 2: one to focus, one to open.
        d.click(0, 3);
        d.list->CommitEdit();
        d.open(2, 1);
        EXPECT_EQ(d.combo(2, 1) != nullptr, opens) << width;
        EXPECT_EQ(d.edit(2, 1), nullptr) << width;
        // Closes any combo so the next width starts with no editor.
        d.list->CommitEdit();
    }
}

TEST(ComboListCtrl, EnterTakesTheTextEscapeKeepsItAndNeitherClosesTheDialog)
{
    struct Case {
        const char* name;
        QString typed;
        // Zero means the edit ends by a click on another row instead of a key.
        int endKey;        // 0: click another row
        QString result;
        // Set only where the text differs from the cell's old "03"; Escape and retyping the same
        // text leave the flag and the signal untouched.
        bool flagged;
    };
    const Case cases[] = {
        {"enter", QStringLiteral("新备注"), Qt::Key_Return, QStringLiteral("新备注"), true},
        {"keypad enter", QStringLiteral("甲"), Qt::Key_Enter, QStringLiteral("甲"), true},
        {"escape", QStringLiteral("作废"), Qt::Key_Escape, QStringLiteral("03"), false},
        {"click elsewhere", QStringLiteral("乙"), 0, QStringLiteral("乙"), true},
        {"same text", QStringLiteral("03"), Qt::Key_Return, QStringLiteral("03"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh dialog per case, so the edited flag and the signal count start at zero.
        ListDialog d;
        QSignalSpy edited(d.list, &CComboListCtrl::cellEdited);
        d.open(0, 3);
        QLineEdit* edit = d.edit(0, 3);
        ASSERT_NE(edit, nullptr);
        edit->setText(c.typed);
        if (c.endKey)
            QTest::keyClick(edit, Qt::Key(c.endKey));
        else
            d.click(2, 0);
        // Lets queued events run, so a closing editor is gone before the checks.
        QApplication::processEvents();
        EXPECT_EQ(d.edit(0, 3), nullptr);
        EXPECT_EQ(d.list->CellText(0, 3), c.result);
        EXPECT_EQ(d.list->IsCellEdited(), c.flagged);
        EXPECT_EQ(edited.count(), c.flagged ? 1 : 0);
        EXPECT_TRUE(d.dialog.isVisible());
        // Result 0 means the default button never accepted the dialog.
        EXPECT_EQ(d.dialog.result(), 0);
    }
}

TEST(ComboListCtrl, ARefusedCharacterBeepsAndIsDroppedWhileAPasteStillWorks)
{
    ListDialog d;
    QSignalSpy refused(d.list, &CComboListCtrl::characterRefused);
    d.open(0, 2);
    QLineEdit* edit = d.edit(0, 2);
    ASSERT_NE(edit, nullptr);
    // The 'a' is refused and dropped; "1" and "2" are kept, so the text is "12" and one refusal is
    // signalled.
    QTest::keyClicks(edit, QStringLiteral("1a2"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(refused.count(), 1);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    // A paste is not filtered: "x9" goes in whole, the text becomes "1x9" and the refusal count
    // stays at one.
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("1x9"));
    EXPECT_EQ(refused.count(), 1);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(d.list->CellText(0, 2), QStringLiteral("1x9"));

    // A column without a set takes every character.
    d.click(0, 3);
    QTest::keyClicks(d.edit(0, 3), QStringLiteral("a-b"));
    EXPECT_EQ(d.edit(0, 3)->text(), QStringLiteral("a-b"));
}

TEST(ComboListCtrl, AChosenEntryLeavesTheOtherRowsCombosAndEscapeTakesNothing)
{
    ListDialog d;
    d.open(0, 1);
    EXPECT_EQ(d.comboEntries(0), (QStringList{"", "一.1", "一.2", "一.3"}));
    // Index 2 is "一.2"; Enter writes it to the cell and flags the edit.
    d.combo(0, 1)->setCurrentIndex(2);
    QTest::keyClick(d.combo(0, 1), Qt::Key_Return);
    EXPECT_EQ(d.list->CellText(0, 1), QStringLiteral("一.2"));
    EXPECT_TRUE(d.list->IsCellEdited());
    // Clears the flag so the checks below see only what row 1 does.
    d.list->ClearEditedFlags();

    // Row 1 is not offered row 0's class; a choice undone by Escape takes nothing.
    d.open(1, 1);
    EXPECT_EQ(d.comboEntries(1), (QStringList{"", "一.1", "一.3"}));
    d.combo(1, 1)->setCurrentIndex(1);
    QTest::keyClick(d.combo(1, 1), Qt::Key_Escape);
    EXPECT_EQ(d.list->CellText(1, 1), QString());
    EXPECT_FALSE(d.list->IsCellEdited());

    // Row 0 sees its own class again; choosing it again flags nothing, and another choice
    // gives the first class back to the others.
    d.open(0, 1);
    // Row 0's own class "一.2" is offered again and is the current entry, so Enter changes nothing.
    EXPECT_EQ(d.comboEntries(0), (QStringList{"", "一.1", "一.2", "一.3"}));
    EXPECT_EQ(d.combo(0, 1)->currentText(), QStringLiteral("一.2"));
    QTest::keyClick(d.combo(0, 1), Qt::Key_Return);
    EXPECT_FALSE(d.list->IsCellEdited());
    // Row 0 kept the focus, so one click opens its combo.
    d.click(0, 1);
    // Picking "一.3" at index 3 withholds it from the pool and gives "一.2" back, as the entries
    // below show.
    d.combo(0, 1)->setCurrentIndex(3);
    QTest::keyClick(d.combo(0, 1), Qt::Key_Return);
    EXPECT_EQ(d.list->ComboPool().Entries(), (QStringList{"", "一.1", "一.2"}));
    EXPECT_TRUE(d.dialog.isVisible());
}
