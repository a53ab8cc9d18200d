/*
 * Checks that a cell memo which cannot be taken apart is kept whole as the cell's remark. This
 * holds both in the cell dialog and in the remark command, in pre-term and in daily mode. Each run
 * stores the same lesson and remark on Monday and Wednesday of period 1. It then changes Monday's
 * subject in the dialog, and leaves Wednesday's remark as shown through the command. Newly typed
 * remarks with reserved characters must be refused in both. Saving must keep the stored cells as
 * expected.
 */
#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "tests/view/widgets/EditView.h"
#include "view/core/editing/CellCommands.h"
#include "view/core/editing/EditTexts.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

// Lets gtest print `QString` values in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A memo that cannot be taken apart is all remark, reserved characters and all. The cell dialog
// changes only the lesson and keeps that remark, in pre-term scheduling and in daily management;
// the remark command keeps it as read; a remark typed new with a reserved character is refused.
TEST(ViewEditing, ARemarkReadAsItStandsIsKeptByBothDialogs)
{
    // The full refusal message for a remark with reserved characters.
    const QString refused = EditTexts::RemarkReserved + ReservedNameChars + EditTexts::PleaseCheck;
    for (const int preTerm : {1, 0}) {
        // Both remarks hold reserved characters, as another tool could have stored them.
        for (const QString& remark : {QStringLiteral("英语_何静)补课"), QStringLiteral("补课(周三)")}) {
            SCOPED_TRACE(remark.toStdString() + (preTerm ? " pre-term" : " daily"));
            EditView v;
            // Deferred steps of the dialog run without delay.
            CEditGridCellDlg::DeferredStepMs = 0;
            v.host.preTerm = preTerm;
            v.storeClassCells({{1, 1, QStringLiteral("语文_王丽华^") + remark}, {1, 3, QStringLiteral("语文_王丽华^") + remark}});
            // Adds parentheses, which makes the typed remark one to refuse.
            const QString typed = remark + QStringLiteral("(周四)");
            const auto lessonAndRemark = [](const QString& cell) {
                // Compares the lesson part and the remark read from the memo, not the raw text.
                return std::pair(ExtractDescriptorPart(cell, PartLesson), ReadCellMemo(cell).remark);
            };

            v.withCellDialog(1, 1, [](CEditGridCellDlg* dlg) {
                dlg->SubjectField()->setText(QStringLiteral("数学"));
                dlg->OkButton()->click();
            });
            // A remark kept as it stands must not trigger the refusal.
            for (const auto& shown : v.prompts.shown)
                EXPECT_FALSE(shown.text == refused) << shown.text.toStdString();
            EXPECT_EQ(lessonAndRemark(v.cell(1, 1)), std::pair(QStringLiteral("数学_王丽华"), remark));
            const QString changed = v.cell(1, 1);
            v.withCellDialog(1, 1, [&](CEditGridCellDlg* dlg) {
                dlg->RemarkField()->setText(typed);
                dlg->OkButton()->click();
            });
            ASSERT_FALSE(v.prompts.shown.isEmpty());
            EXPECT_EQ(v.prompts.shown.last().text, refused);
            // The refused OK leaves the cell as it was after the first change.
            EXPECT_EQ(v.cell(1, 1), changed);

            v.prompts.shown.clear();
            v.move(v.centre(1, 3));
            // Returns the shown remark unchanged, which must be accepted.
            v.view.Editing()->askText = [](const QString&, const QString& shown, int, bool) {
                return std::optional<QString>(shown);
            };
            v.view.Editing()->RunCellCommand(CellCommandId::EditRemark);
            EXPECT_TRUE(v.prompts.shown.isEmpty()) << v.prompts.shown.value(0).text.toStdString();
            EXPECT_EQ(lessonAndRemark(v.cell(1, 3)), std::pair(QStringLiteral("语文_王丽华"), remark));
            v.view.Editing()->askText = [&](const QString&, const QString&, int, bool) {
                return std::optional<QString>(typed);
            };
            v.view.Editing()->RunCellCommand(CellCommandId::EditRemark);
            ASSERT_FALSE(v.prompts.shown.isEmpty());
            EXPECT_EQ(v.prompts.shown.last().text, refused);

            // Saves, then reads back Monday (`day[0]`) and Wednesday (`day[2]`) of class 1's first
            // row.
            ASSERT_TRUE(v.view.Model().SaveOrDiscardChanges(true));
            const TimetableRow stored = TimetableRows::ReadAll(v.temp.db).at(0);
            EXPECT_EQ(lessonAndRemark(stored.day[0]), std::pair(QStringLiteral("数学_王丽华"), remark));
            EXPECT_EQ(lessonAndRemark(stored.day[2]), std::pair(QStringLiteral("语文_王丽华"), remark));
        }
    }
}
