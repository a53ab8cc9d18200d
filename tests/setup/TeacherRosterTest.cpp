/*
 * Tests the teacher roster in two layers: RosterText::Parse, which turns the text of a name file
 * into names or a refusal, and CRosterModel, which exports, imports, adds, renames and deletes
 * teachers and reports through prompts. The Roster fixture fills the fixture database with
 * teachers A, B, C and D, then loads the model from it, so every roster test starts from those
 * four names. Each test checks the model's names and flags together with the last message the
 * prompts recorded.
 */
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/RosterModel.h"
#include "setup/core/teachers/RosterText.h"
#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/lists/NameFileTexts.h"

#include "platform/core/FileTexts.h"
#include "platform/core/TextFile.h"
#include "school/formats/SharedTexts.h"

#include "tests/support/FailingFileLayer.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
struct Roster : ::testing::Test, TeacherWizardFixture {
    CRosterModel roster;
    void SetUp() override
    {
        // fill() has to run before Load, because Load reads the roster from db().
        fill();
        roster.Load(db());
    }
    // The bytes are written as they are, with no encoding, so tests can feed GB18030 or
    // undecodable bytes. The returned full path goes to ImportFile or into prompts.files.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(temp.file(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }
    // Gives an empty string when nothing was shown, so a message comparison fails cleanly instead
    // of calling last() on an empty list.
    QString lastMessage() const { return prompts.shown.isEmpty() ? QString() : prompts.shown.last().text; }
};
} // namespace

TEST(RosterText, SeparatorsGiveTheSameNames)
{
    // Three layouts must give the same six names in the same order: one line mixing space, comma,
    // tab, fullwidth comma and ideographic space; one name per line; and doubled separators with
    // blank runs, which shows that empty pieces are dropped.
    const QStringList expected{"王小明", "李大为", "张三丰", "赵钱孙", "周吴郑", "陈一二"};
    const QList<QStringList> files = {
        {"王小明 李大为,张三丰\t赵钱孙，周吴郑　陈一二"},
        {"王小明", "李大为", "张三丰", "赵钱孙", "周吴郑", "陈一二"},
        {"王小明,,李大为,", " 张三丰  赵钱孙\t\t周吴郑", "陈一二"},
    };
    for (const QStringList& lines : files) {
        const RosterText::ReadResult read = RosterText::Parse(lines.join(QLatin1Char('\n')));
        // The joined lines are streamed with the failure so the report shows which layout broke.
        EXPECT_EQ(read.status, RosterText::ReadResult::Status::Ok) << lines.join('|').toStdString();
        EXPECT_EQ(read.names, expected) << lines.join('|').toStdString();
    }
}

TEST(RosterText, RefusalsAndCap)
{
    // A name of 11 width units anywhere refuses the whole file.
    EXPECT_EQ(RosterText::Parse(u"甲,乙\nabcdefghijk").status, RosterText::ReadResult::Status::TooLong);
    // Ten units is still accepted and gives three names, so one unit more than this is where a
    // file name is refused.
    EXPECT_EQ(RosterText::Parse(u"甲,乙\nabcdefghij").names.size(), 3);
    // One name with '+' refuses the whole file. badName carries the piece that was refused, and
    // names is left empty rather than holding the names before it.
    const RosterText::ReadResult reserved = RosterText::Parse(u"甲,王+李,乙");
    EXPECT_EQ(reserved.status, RosterText::ReadResult::Status::Reserved);
    EXPECT_EQ(reserved.badName, QStringLiteral("王+李"));
    EXPECT_TRUE(reserved.names.isEmpty());

    // 1500 names are capped to the first 1000 in file order, so t999 is the last one kept and the
    // capped flag is set.
    QStringList many;
    for (int i = 0; i < 1500; ++i)
        many << QStringLiteral("t%1").arg(i);
    const RosterText::ReadResult capped = RosterText::Parse(many.join(QLatin1Char('\n')));
    EXPECT_TRUE(capped.capped);
    EXPECT_EQ(capped.names.size(), 1000);
    EXPECT_EQ(capped.names.last(), QStringLiteral("t999"));
}

// The export read back adds nobody, not even an empty teacher.
TEST_F(Roster, ExportThenImportLeavesTheRosterUnchanged)
{
    const QString path = temp.file(QStringLiteral("roster.txt"));
    ASSERT_TRUE(roster.ExportFile(path, prompts));
    QString written;
    ASSERT_TRUE(TextFile::Read(path, &written));
    // Each name is followed by a tab, including the last, and there is no newline. The import
    // below shows that this trailing tab yields no empty name.
    EXPECT_EQ(written, QStringLiteral("A\tB\tC\tD\t"));
    EXPECT_EQ(roster.ImportFile(path, prompts), 0);
    // ImportDone takes the count of added names, here 0, and is shown with an empty caption.
    EXPECT_EQ(lastMessage(), TeacherTexts::ImportDone.arg(0));
    EXPECT_EQ(prompts.shown.last().caption, QString());
    EXPECT_EQ(roster.Names(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_FALSE(roster.changed);
}

// An export that fails says why after the roster's own text: a folder that is not there, a disk
// that fills up. The older file stays as it was.
TEST_F(Roster, AFailedExportSaysWhyAndKeepsTheOlderFile)
{
    // Two failures: a path in a folder that does not exist, which must give CannotWrite, and a
    // write over the existing file that fills the disk from the first write, which must give
    // WriteFailed. Either way the reason follows ExportFailed on a new line.
    const QString older = writeFile(QStringLiteral("roster.txt"), "older");
    const QString missing = temp.file(QStringLiteral("missing/roster.txt"));
    const struct {
        QString path;
        int fullFromWrite;
        QString why;
    } cases[] = {
        {missing, 0, FileTexts::CannotWrite.arg(missing)},
        {older, 1, FileTexts::WriteFailed.arg(older)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        FailingFileLayer layer;
        // fullFromWrite is set on a FailingFileLayer alive only for this loop pass, so the next
        // case starts with a new layer.
        layer.fullFromWrite = c.fullFromWrite;
        EXPECT_FALSE(roster.ExportFile(c.path, prompts));
        EXPECT_EQ(lastMessage(), TeacherTexts::ExportFailed + QLatin1Char('\n') + c.why);
    }
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("older"));
    // Besides the older content surviving, the missing folder's file was never made and
    // TempFilesIn finds no leftover file in the temp folder.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_EQ(TempFilesIn(temp.dir.path()), QStringList());
}

TEST_F(Roster, ImportAppendsNewNamesFromUtf8OrGb18030)
{
    const QByteArray gbk = QByteArray::fromHex("cdf5d0a1c3f72c41");  // 王小明,A in GB18030
    prompts.files = {writeFile(QStringLiteral("gbk.txt"), gbk)};
    // A is already on the roster, so only 王小明 is added and the count is 1. The new teacher's
    // copied row is an empty TeacherRowCopy.
    EXPECT_EQ(roster.Import(prompts), 1);
    EXPECT_EQ(roster.Names().last(), QStringLiteral("王小明"));
    EXPECT_EQ(roster.Entries().last().copy, TeacherRowCopy{});
    EXPECT_TRUE(roster.changed);
    // The first prompt recorded is the file request, carrying TeacherTexts::ImportFilter as its
    // text.
    EXPECT_EQ(prompts.shown[0].text, TeacherTexts::ImportFilter);

    // Blanks after a short start pad one name (张 三): the whole line is the name too long.
    EXPECT_EQ(roster.ImportFile(writeFile(QStringLiteral("long.txt"), "E F abcdefghijk"), prompts), -1);
    // The message names line "1" and the whole line as the entry. The roster stays at five names:
    // the four names and 王小明.
    EXPECT_EQ(lastMessage(), TeacherTexts::ImportFailed + TeacherTexts::ImportTooLong.arg("1", "E F abcdefghijk"));
    EXPECT_EQ(roster.Names().size(), 5);
    EXPECT_EQ(roster.ImportFile(temp.file(QStringLiteral("missing.txt")), prompts), -1);
    // A file that cannot be read gives ImportFailed with no reason appended.
    EXPECT_EQ(lastMessage(), TeacherTexts::ImportFailed);
}

// The office's address book: name, subject and phone a line. The phone is the first entry too
// long; the message names it and its line in the file, past a line that could not be decoded.
TEST_F(Roster, AnAddressBookIsRefusedNamingTheEntryTooLongAndItsLine)
{
    // Each case gives the raw file bytes, the 1-based line the message must name, and the entry as
    // it must be quoted. Long entries are quoted as their first 20 UTF-16 units followed by
    // NameFileTexts::MoreLines.
    struct Case { const char* name; QByteArray bytes; QString line; QString entry; };
    const Case cases[] = {
        {"phone", "\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e\t\xe8\xaf\xad\xe6\x96\x87\t13812345678\r\n"
                  "\xe6\x9d\x8e\xe5\xa4\xa7\xe4\xb8\xba\t\xe6\x95\xb0\xe5\xad\xa6\t13987654321\r\n",
         "1", "13812345678"},
        // 王小明 语文 / a line of stray bytes / 李大为 数学 13987654321
        {"after a line left out", "\xe7\x8e\x8b\xe5\xb0\x8f\xe6\x98\x8e\t\xe8\xaf\xad\xe6\x96\x87\n\xff\xfe\xfd\x80\n\n"
                                  "\xe6\x9d\x8e\xe5\xa4\xa7\xe4\xb8\xba\t\xe6\x95\xb0\xe5\xad\xa6\t13987654321\n",
         "4", "13987654321"},
        {"one long piece", "A,B," + QByteArray(30, 'x') + "\n", "1", QString(20, 'x') + NameFileTexts::MoreLines},
        // U+20000 across the cut is left out whole, not halved.
        {"cut at a supplementary character", "A,B," + QByteArray(19, 'x') + "\xf0\xa0\x80\x80yy\n", "1",
         QString(19, 'x') + NameFileTexts::MoreLines},
    };
    // In the second case the number "4" shows that lines are counted in the raw file: the
    // undecodable line and the empty line after it still count, even though they are left out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The earlier cases' messages are cleared so that lastMessage belongs to this case alone.
        prompts.shown.clear();
        prompts.files = {writeFile(QStringLiteral("book.txt"), c.bytes)};
        EXPECT_EQ(roster.Import(prompts), -1);
        EXPECT_EQ(lastMessage(), TeacherTexts::ImportFailed + TeacherTexts::ImportTooLong.arg(c.line, c.entry));
        // Every refusal is all or nothing: the names are unchanged and changed stays false.
        EXPECT_EQ(roster.Names(), (QStringList{"A", "B", "C", "D"}));
        EXPECT_FALSE(roster.changed);
    }
}

TEST_F(Roster, ConfirmRefusalsAndButtonState)
{
    // Select(0) makes A the line being edited, so typing A again counts as no change.
    roster.Select(0);
    EXPECT_FALSE(roster.CanConfirm(QStringLiteral(" A ")));       // the same name
    EXPECT_FALSE(roster.CanConfirm(QStringLiteral("  ")));
    // Each of these characters counts as two units, so five of them make 10 units, which is above
    // the limit of 8 for a typed name. Four of them make exactly 8, which is allowed.
    EXPECT_FALSE(roster.CanConfirm(QStringLiteral("张三李四王")));   // 10 units, above 8
    EXPECT_TRUE(roster.CanConfirm(QStringLiteral("张三李四")));

    struct Case { const char* typed; QString message; };
    const Case cases[] = {
        {"A_1", TeacherTexts::ReservedBefore + ReservedNameChars + TeacherTexts::ReservedAfter},
        {"A+B", TeacherTexts::ReservedBefore + ReservedNameChars + TeacherTexts::ReservedAfter},
        {"B", TeacherTexts::DuplicateName},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(roster.Confirm(QString::fromUtf8(c.typed), prompts)) << c.typed;
        EXPECT_EQ(lastMessage(), c.message) << c.typed;
    }
    EXPECT_EQ(roster.Names(), (QStringList{"A", "B", "C", "D"}));
    EXPECT_FALSE(roster.changed);
    // No refused Confirm leaves an entry in the rename log.
    EXPECT_TRUE(roster.Log().IsEmpty());
}

TEST_F(Roster, AddRenameAndDelete)
{
    QStringList renames;
    // onRename runs on each rename with that single change in its log, so the list records every
    // step even when the roster's own log merges them.
    roster.onRename = [&](const CRenameLog& log) { renames << log.Entries()[0].oldName + ">" + log.Entries()[0].newName; };
    roster.SetAddMode(true);
    // Entering add mode clears the selection to -1.
    EXPECT_EQ(roster.Selected(), -1);
    ASSERT_TRUE(roster.Confirm(QStringLiteral(" E "), prompts));
    EXPECT_EQ(roster.Names().last(), QStringLiteral("E"));
    // The new line is selected; add mode goes on, and deleting is not offered in it.
    EXPECT_EQ(roster.Selected(), roster.Names().size() - 1);
    EXPECT_EQ(roster.SelectedName(), QStringLiteral("E"));
    EXPECT_TRUE(roster.AddMode());
    EXPECT_FALSE(roster.DeleteSelected(prompts));
    roster.SetAddMode(false);
    // Leaving add mode selects the first line again.
    EXPECT_EQ(roster.Selected(), 0);

    ASSERT_TRUE(roster.Confirm(QStringLiteral("A2"), prompts));
    ASSERT_TRUE(roster.Confirm(QStringLiteral("A3"), prompts));
    // The two renames A to A2 and A2 to A3 collapse into one log entry from A to A3, keyed by the
    // name that was stored.
    EXPECT_EQ(roster.Log().Entries(), (QList<strChange>{{"A", "A3"}}));
    // The first delete is answered no and returns false, but the question is still recorded with
    // A3 between DeleteAskBefore and DeleteAskAfter.
    prompts.answers = {false, true};
    EXPECT_FALSE(roster.DeleteSelected(prompts));
    EXPECT_EQ(prompts.shown.last().text, TeacherTexts::DeleteAskBefore + "A3" + TeacherTexts::DeleteAskAfter);
    EXPECT_EQ(prompts.shown.last().caption, TeacherTexts::AskCaption);
    ASSERT_TRUE(roster.DeleteSelected(prompts));
    // A deletion changes the merged entry to A with an empty new name, and onRename receives
    // "A3>".
    EXPECT_EQ(roster.Log().Entries(), (QList<strChange>{{"A", ""}}));
    EXPECT_EQ(renames, (QStringList{"A>A2", "A2>A3", "A3>"}));
    // The first line went, so the new first line is selected.
    EXPECT_EQ(roster.SelectedName(), QStringLiteral("B"));

    // After A is gone the names are B, C, D and E, so index 3 is E. Deleting the last line selects
    // the new last line, D.
    roster.Select(3);
    prompts.answers = {true};
    ASSERT_TRUE(roster.DeleteSelected(prompts));
    EXPECT_EQ(roster.SelectedName(), QStringLiteral("D"));
    for (int i = 0; i < 3; ++i) {
        prompts.answers = {true};
        ASSERT_TRUE(roster.DeleteSelected(prompts));
    }
    EXPECT_TRUE(roster.Names().isEmpty());
    EXPECT_EQ(roster.SelectedName(), QString());
    // On an empty roster DeleteSelected returns false with no answer queued and the selected name
    // is empty.
    EXPECT_FALSE(roster.DeleteSelected(prompts));
}

TEST_F(Roster, BrowseFormChangesNothing)
{
    // Answers and a file are queued, so each refusal below comes from the browse form and not from
    // missing input.
    roster.editable = false;
    prompts.answers = {true};
    prompts.files = {temp.file(QStringLiteral("x.txt"))};
    EXPECT_FALSE(roster.Confirm(QStringLiteral("Z"), prompts));
    EXPECT_FALSE(roster.DeleteSelected(prompts));
    EXPECT_EQ(roster.Import(prompts), -1);
    EXPECT_EQ(roster.Names().size(), 4);
    EXPECT_FALSE(roster.changed);
}
