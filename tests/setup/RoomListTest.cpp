/*
 * Exercises the room list and the room-code helpers against a temporary database. The Rooms
 * fixture seeds ClassRoom rows, loads them into CRoomList and drives it through ScriptedPrompts,
 * then reads back both the list's rows and the stored table. Edits change only the list until
 * Save, which writes the differences. Save also carries renamed or deleted codes into the placed
 * lessons in Wendrix, using the placedLessons callback. Export goes through the prompts' file
 * choice and is checked both for the text it writes and for its failures, including a simulated
 * full disk.
 */
#include "tests/support/TempDatabase.h"

#include "setup/core/rooms/RoomCode.h"
#include "setup/core/rooms/RoomList.h"
#include "setup/core/rooms/RoomTexts.h"
#include "school/store/LessonCarry.h"

#include "platform/core/FileTexts.h"
#include "platform/core/Prompts.h"
#include "tests/support/FailingFileLayer.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
struct Rooms : ::testing::Test {
    TempDatabase temp;
    ScriptedPrompts prompts;
    CRoomList list;

    // Inserts rows straight into ClassRoom, bypassing the list; they are stored in the given
    // order.
    void addRows(const QList<RoomListRow>& rows)
    {
        for (const RoomListRow& r : rows)
            temp.db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES (?,?,?)"),
                            {r.code, r.department, r.remark});
    }
    // Reads the table in id order, so a test can compare what Save left on disk with the list's
    // order.
    QList<RoomListRow> stored()
    {
        QList<RoomListRow> rows;
        for (const DbRow& r : temp.db.Query(QStringLiteral("SELECT ClassRoomNo, RoomMaster, RoomMem FROM ClassRoom ORDER BY id")))
            rows.append({r.value(0).toString(), r.value(1).toString(), r.value(2).toString()});
        return rows;
    }
    // Codes as the list holds them now, unsaved edits included.
    QStringList codes() const
    {
        QStringList c;
        for (const RoomListRow& r : list.Rows())
            c << r.code;
        return c;
    }
};
} // namespace

TEST(RoomCode, MaskedTextsAndProposals)
{
    struct Case {
        const char* masked;
        const char* code;     // as read from the masked edit
        const char* shown;    // as the masked edit shows the code again
        const char* next;     // proposed after adding it; empty: nothing
    };
    // A code reads back from the mask without its dashes or a leading blank. The next proposal
    // raises the last two digits, so 08 gives 09 and 09 gives 10, while 99 or non-digits give no
    // proposal.
    const Case cases[] = {
        {"T1-07-08", "T10708", "T1-07-08", "T1-07-09"},
        {"T1-07-09", "T10709", "T1-07-09", "T1-07-10"},
        {" 1-07-08", "10708", " 1-07-08", " 1-07-09"},
        {"A1-02-99", "A10299", "A1-02-99", ""},
        {"T1-07-ab", "T107ab", "T1-07-ab", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masked);
        const QString code = RoomCode::FromMasked(QString::fromUtf8(c.masked));
        EXPECT_EQ(code, QString::fromUtf8(c.code));
        EXPECT_EQ(RoomCode::ToMasked(code), QString::fromUtf8(c.shown));
        EXPECT_EQ(RoomCode::NextMasked(code), QString::fromUtf8(c.next));
    }
}

TEST_F(Rooms, CodesAreCheckedBeforeAnyChange)
{
    addRows({{"T10101", "", ""}});
    list.Load(temp.db);
    struct Case {
        const char* code;
        bool accepted;
        QString message;
    };
    // Five characters is the shortest accepted code (T1010); four is refused, and so is an
    // existing code. Each accepted code is appended at the end of the list.
    const Case cases[] = {
        {"T1010", true, {}},
        {"T101", false, RoomTexts::CodeTooShort},
        {"", false, RoomTexts::CodeTooShort},
        {"T10101", false, RoomTexts::CodeExists},
        {"T10102", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        prompts.shown.clear();
        const QStringList before = codes();
        EXPECT_EQ(list.Add(QString::fromUtf8(c.code), prompts), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(prompts.shown.isEmpty());
            EXPECT_EQ(codes(), before + QStringList{QString::fromUtf8(c.code)});
        } else {
            ASSERT_EQ(prompts.shown.size(), 1);
            EXPECT_EQ(prompts.shown[0].text, c.message);
            EXPECT_EQ(codes(), before);
        }
    }
    // The list is now T10101, T1010, T10102. Renaming row 0 to the code held by row 2 and
    // inserting a four-character code are both refused, leaving the list unchanged.
    list.Select(0);
    EXPECT_FALSE(list.ChangeSelected(QStringLiteral("T10102"), prompts));
    EXPECT_FALSE(list.InsertBefore(QStringLiteral("T1"), prompts));
    EXPECT_EQ(codes(), (QStringList{"T10101", "T1010", "T10102"}));
}

TEST_F(Rooms, InsertChangeAndDeleteFollowTheSelection)
{
    // The row with an empty code is left out on loading, so the list has three rows.
    addRows({{"A10101", "", ""}, {"", "lost", ""}, {"A10102", "", ""}, {"A10103", "", ""}});
    list.Load(temp.db);
    EXPECT_EQ(codes(), (QStringList{"A10101", "A10102", "A10103"}));

    // Nothing is selected: insert, change and delete do nothing.
    EXPECT_FALSE(list.InsertBefore(QStringLiteral("B10101"), prompts));
    EXPECT_FALSE(list.ChangeSelected(QStringLiteral("B10101"), prompts));
    EXPECT_FALSE(list.DeleteSelected(prompts));
    EXPECT_TRUE(prompts.shown.isEmpty());

    list.Select(1);
    prompts.answers = {true};
    ASSERT_TRUE(list.DeleteSelected(prompts));
    // The question numbers the row from one, so index 1 shows 2. After the delete, the selection
    // moves to the row before it.
    EXPECT_EQ(prompts.shown.last().text, RoomTexts::ConfirmDelete.arg(2));
    EXPECT_EQ(codes(), (QStringList{"A10101", "A10103"}));
    EXPECT_EQ(list.Selected(), 0);

    // Answering no to the question leaves the list as it was.
    prompts.answers = {false};
    EXPECT_FALSE(list.DeleteSelected(prompts));
    EXPECT_EQ(codes().size(), 2);

    prompts.answers = {true};
    ASSERT_TRUE(list.DeleteSelected(prompts));
    // With no row before the deleted one, the selection becomes -1 even though a row remains.
    EXPECT_EQ(list.Selected(), -1);

    list.Select(0);
    // Inserting before row 0 keeps the selection on the new row, so the change that follows
    // renames it.
    ASSERT_TRUE(list.InsertBefore(QStringLiteral("B10101"), prompts));
    EXPECT_EQ(list.Selected(), 0);
    ASSERT_TRUE(list.ChangeSelected(QStringLiteral("B10102"), prompts));
    EXPECT_EQ(codes(), (QStringList{"B10102", "A10103"}));
}

TEST_F(Rooms, SaveWritesOnlyDifferencesAndLeavesTheListsRows)
{
    addRows({{"A10101", "理学院", "大"}, {"A10102", "", ""}});
    list.Load(temp.db);
    // A save right after loading finds no differences and returns false.
    EXPECT_FALSE(list.Save(temp.db));

    // Columns 2 and 3 hold the department and the remark. This edit goes to A10102, which is still
    // row 1 before the insert.
    list.SetCell(1, 3, QStringLiteral("多媒体"));
    list.Select(0);
    ASSERT_TRUE(list.InsertBefore(QStringLiteral("A10100"), prompts));
    list.SetCell(0, 2, QStringLiteral("文学院"));
    EXPECT_TRUE(list.Save(temp.db));
    // The stored order follows the list's order, with the inserted A10100 first.
    EXPECT_EQ(stored(), (QList<RoomListRow>{{"A10100", "文学院", ""}, {"A10101", "理学院", "大"}, {"A10102", "", "多媒体"}}));

    prompts.answers = {true};
    // DeleteAll empties only the list, after its question; the table is emptied by the following
    // Save.
    ASSERT_TRUE(list.DeleteAll(prompts));
    EXPECT_EQ(prompts.shown.last().text, RoomTexts::ConfirmDeleteAll);
    EXPECT_TRUE(list.Save(temp.db));
    EXPECT_TRUE(stored().isEmpty());
    list.Load(temp.db);
    EXPECT_TRUE(list.Rows().isEmpty());
}

TEST_F(Rooms, ExportWritesOneLinePerRoomAndReportsAFailure)
{
    addRows({{"A10101", "理学院", "含\t制表符"}, {"A10102", "", ""}});
    list.Load(temp.db);
    // The chosen name has no extension; Export adds .txt and returns the path it wrote.
    prompts.files = {temp.file(QStringLiteral("rooms"))};
    const QString path = list.Export(prompts);
    ASSERT_EQ(path, temp.file(QStringLiteral("rooms.txt")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One line per room with fields joined by tabs. A tab inside a field becomes a space, so it
    // cannot split the line.
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("A10101\t理学院\t含 制表符\nA10102\t\t\n"));

    prompts.shown.clear();
    const QString missing = temp.file(QStringLiteral("missing/folder/rooms.txt"));
    prompts.files = {missing};
    EXPECT_TRUE(list.Export(prompts).isEmpty());
    // A folder that does not exist makes Export return an empty path. The second message joins the
    // list's failure text and the file layer's reason with a newline.
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[1].text, RoomTexts::ExportFailed + QLatin1Char('\n') + FileTexts::CannotWrite.arg(missing));
}

// A disk that fills up during the export: the message says so after the list's own text, and
// the older file stays as it was.
TEST_F(Rooms, AnExportOnAFullDiskSaysWhyAndKeepsTheOlderFile)
{
    addRows({{"A10101", "理学院", ""}});
    list.Load(temp.db);
    const QString path = temp.file(QStringLiteral("rooms.txt"));
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    prompts.files = {path};
    {
        // The layer lives only in this block and makes writing fail as on a full disk, with
        // fullFromWrite set to 1.
        FailingFileLayer layer;
        layer.fullFromWrite = 1;
        EXPECT_TRUE(list.Export(prompts).isEmpty());
    }
    EXPECT_EQ(prompts.shown.last().text, RoomTexts::ExportFailed + QLatin1Char('\n') + FileTexts::WriteFailed.arg(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The failed export leaves the older contents in place, and no temporary file remains in the
    // folder.
    EXPECT_EQ(file.readAll(), QByteArray("older"));
    EXPECT_EQ(TempFilesIn(temp.dir.path()), QStringList());
}

// A renamed code is renamed in every placed lesson, a deleted one is taken off them after a
// question that says how many; a code deleted and typed anew still names its room. All with the
// list's own save, and nothing before it.
TEST_F(Rooms, PlacedLessonsFollowRenamedAndDeletedRooms)
{
    // Each lesson cell names its rooms after '-', joined by '+'. The text after '^' in the second
    // cell still reads SY0102 after the save, so only the third and fourth cells count as placed
    // in SY0102, which gives the 2 in the question.
    addRows({{"SY0101", "", ""}, {"SY0102", "", ""}, {"SY0103", "", ""}});
    for (const char* lesson : {"物理_王-SY0101", "物理_王-SY0101^201203化学_李-SY0102)", "化学_李-SY0102(年)",
                               "实验_*-SY0102+SY0103", "生物_赵-SY0103"})
        temp.db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, '')"), {QString::fromUtf8(lesson)});
    list.Load(temp.db);
    // placedLessons lets the list count the stored lessons that use the given codes, for the
    // delete question.
    list.placedLessons = [&](const QStringList& codes) { return LessonCarry::CountRooms(temp.db, codes).lessons; };

    list.Select(0);
    ASSERT_TRUE(list.ChangeSelected(QStringLiteral("SY0202"), prompts));
    list.Select(1);
    prompts.answers = {true};
    ASSERT_TRUE(list.DeleteSelected(prompts));
    EXPECT_EQ(prompts.shown.last().text, RoomTexts::ConfirmDelete.arg(2) + RoomTexts::DeletePlaced.arg(2));
    // 生物 keeps SY0103: the deleted row comes back under the same code.
    list.Select(1);
    prompts.answers = {true};
    ASSERT_TRUE(list.DeleteSelected(prompts));
    // SY0103 is deleted and added again under the same code, so 生物 and the 实验 lesson keep SY0103.
    ASSERT_TRUE(list.Add(QStringLiteral("SY0103"), prompts));
    const auto monday = [&] {
        QStringList days;
        for (const DbRow& r : temp.db.Query(QStringLiteral("SELECT Monday FROM Wendrix ORDER BY id")))
            days << r.value(0).toString();
        return days;
    };
    // Edits touch no lesson before Save.
    EXPECT_EQ(monday()[0], QStringLiteral("物理_王-SY0101"));

    EXPECT_TRUE(list.Save(temp.db));
    // SY0101 became SY0202, SY0102 was removed from each lesson that named it as its room, and
    // SY0103 stayed.
    EXPECT_EQ(monday(), (QStringList{"物理_王-SY0202", "物理_王-SY0202^201203化学_李-SY0102)", "化学_李(年)", "实验_*-SY0103",
                                     "生物_赵-SY0103"}));
    // A second save finds nothing left to carry.
    EXPECT_FALSE(list.Save(temp.db));
    EXPECT_EQ(monday()[0], QStringLiteral("物理_王-SY0202"));
}

// A deleted room's code given to another stored room by a rename: the deleted room's lessons lose
// their room, and only the renamed room's own lessons take the code.
TEST_F(Rooms, ADeletedCodeGivenToAnotherRoomDoesNotTakeItsLessons)
{
    addRows({{"SY0101", "", ""}, {"SY0202", "", ""}});
    for (const char* lesson : {"物理_王-SY0101", "化学_李-SY0202"})
        temp.db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, '')"), {QString::fromUtf8(lesson)});
    list.Load(temp.db);
    list.placedLessons = [&](const QStringList& codes) { return LessonCarry::CountRooms(temp.db, codes).lessons; };

    // SY0101 is deleted, then SY0202 takes its code. Save follows each stored room rather than the
    // code text, so 物理 loses its room and 化学 takes the new code.
    list.Select(0);
    prompts.answers = {true};
    ASSERT_TRUE(list.DeleteSelected(prompts));
    list.Select(0);
    ASSERT_TRUE(list.ChangeSelected(QStringLiteral("SY0101"), prompts));
    EXPECT_TRUE(list.Save(temp.db));
    QStringList monday;
    for (const DbRow& r : temp.db.Query(QStringLiteral("SELECT Monday FROM Wendrix ORDER BY id")))
        monday << r.value(0).toString();
    EXPECT_EQ(monday, (QStringList{"物理_王", "化学_李-SY0101"}));
}
