#include "school/store/LessonCarry.h"

#include "school/formats/RenameLog.h"
#include "school/store/StoredTimetable.h"
#include "school/store/TimetableRows.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QDate>

namespace {
CRenameLog Log(std::initializer_list<std::pair<const char*, const char*>> renames)
{
    CRenameLog log;
    for (const auto& [from, to] : renames)
        log.LogRename(QString::fromUtf8(from), QString::fromUtf8(to));
    return log;
}
} // namespace

// The day a change in daily management records.
const QString Today = QStringLiteral("250301");

// Renames and deletions reach the lesson part only; markers, rooms and memos stay as written. In
// daily management a lesson a deletion changes records the day and the lesson it held (under the
// names of today), as a change by hand does; a rename alone records nothing.
TEST(LessonCarry, TeacherRenamesOnOneCell)
{
    const CRenameLog log = Log({{"潘海燕", "潘燕"}, {"杜宇", ""}, {"任慧", "潘海燕"}});
    const struct {
        const char* cell;
        const char* preTerm;
        const char* daily;   // nullptr: as in pre-term
    } cases[] = {
        {"语文_潘海燕", "语文_潘燕", nullptr},
        {"语文_潘海燕-SY0101", "语文_潘燕-SY0101", nullptr},
        {"语文_潘海燕(年)", "语文_潘燕(年)", nullptr},
        {"语文_潘海燕-SY0101(校)", "语文_潘燕-SY0101(校)", nullptr},
        // A swap in one go: each name maps once.
        {"语文_潘海燕+任慧", "语文_潘燕+潘海燕", nullptr},
        // The dated memo keeps the name it was written with.
        {"语文_潘海燕^201203数学_潘海燕)调课", "语文_潘燕^201203数学_潘海燕)调课", nullptr},
        // A deleted teacher leaves a joint lesson to the others, and empties a lesson of his own;
        // the daily memo replaces the earlier change record and keeps the remark and ";".
        {"音乐_杜宇+任慧", "音乐_潘海燕", "音乐_潘海燕^250301音乐_杜宇+潘海燕)"},
        {"音乐_杜宇", "", "-^250301音乐_杜宇)"},
        {"音乐_杜宇(年)", "", "-^250301音乐_杜宇(年))"},   // recorded as the drag and the dialog record it
        {"音乐_杜宇^201203数学_张三)调课;", "^201203数学_张三)调课;", "-^250301音乐_杜宇)调课;"},
        // A split-subject lesson gives back the part whose teacher left, room by position.
        {"物理+化学_潘海燕+杜宇-SY0101+SY0102", "物理_潘燕-SY0101",
         "物理_潘燕-SY0101^250301物理+化学_潘燕+杜宇-SY0101+SY0102)"},
        {"物理+化学_杜宇+潘海燕", "化学_潘燕", "化学_潘燕^250301物理+化学_杜宇+潘燕)"},
        {"物理+化学_杜宇+*", "化学_*", "化学_*^250301物理+化学_杜宇+*)"},
        {"物理+化学_杜宇+杜宇-SY0101+SY0102(年)", "", "-^250301物理+化学_杜宇+杜宇-SY0101+SY0102(年))"},
        // Nothing to do.
        {"音乐_*-SY0101", "音乐_*-SY0101", nullptr},
        {"音乐(年)", "音乐(年)", nullptr},
        {"-", "-", nullptr},
        {"-^201203音乐_杜宇)", "-^201203音乐_杜宇)", nullptr},
        {"", "", nullptr},
        {"数学_杜宇宇", "数学_杜宇宇", nullptr},
        // A split-subject lesson with a part that has no room is no business of this log.
        {"物理+化学_王+李-SY0101+", "物理+化学_王+李-SY0101+", nullptr},
    };
    for (const auto& c : cases) {
        const QString cell = QString::fromUtf8(c.cell);
        EXPECT_EQ(LessonCarry::RenameTeachersInCell(cell, log), QString::fromUtf8(c.preTerm)) << c.cell;
        EXPECT_EQ(LessonCarry::RenameTeachersInCell(cell, log, Today), QString::fromUtf8(c.daily ? c.daily : c.preTerm)) << c.cell;
    }
}

TEST(LessonCarry, RoomsSubjectsAndTeachersOnOneCell)
{
    const struct {
        const char* cell;
        const char* renamed;   // SY0101 -> SY0202, never dated
        const char* removed;   // SY0101 taken off
        const char* dailyRemoved;
    } rooms[] = {
        {"语文_潘海燕-SY0101", "语文_潘海燕-SY0202", "语文_潘海燕", "语文_潘海燕^250301语文_潘海燕-SY0101)"},
        {"语文_潘海燕-SY0101(年)", "语文_潘海燕-SY0202(年)", "语文_潘海燕(年)", "语文_潘海燕(年)^250301语文_潘海燕-SY0101(年))"},
        {"语文_潘海燕-SY0101+SY0303", "语文_潘海燕-SY0202+SY0303", "语文_潘海燕-SY0303",
         "语文_潘海燕-SY0303^250301语文_潘海燕-SY0101+SY0303)"},
        {"实验_*-SY0101^201203数学_张三)", "实验_*-SY0202^201203数学_张三)", "实验_*^201203数学_张三)",
         "实验_*^250301实验_*-SY0101)"},
        {"语文_潘海燕-SY01010", "语文_潘海燕-SY01010", "语文_潘海燕-SY01010", "语文_潘海燕-SY01010"},
        {"语文_潘海燕", "语文_潘海燕", "语文_潘海燕", "语文_潘海燕"},
        // A composite lesson's rooms stand by position.
        {"物理+化学_王+李-SY0101+SY0102", "物理+化学_王+李-SY0202+SY0102", "物理+化学_王+李-+SY0102",
         "物理+化学_王+李-+SY0102^250301物理+化学_王+李-SY0101+SY0102)"},
        {"物理+化学_王+李-SY0102+SY0101", "物理+化学_王+李-SY0102+SY0202", "物理+化学_王+李-SY0102",
         "物理+化学_王+李-SY0102^250301物理+化学_王+李-SY0102+SY0101)"},
    };
    for (const auto& c : rooms) {
        const QString cell = QString::fromUtf8(c.cell);
        EXPECT_EQ(LessonCarry::RenameRoomInCell(cell, "SY0101", "SY0202"), QString::fromUtf8(c.renamed)) << c.cell;
        EXPECT_EQ(LessonCarry::RenameRoomInCell(cell, "SY0101", "SY0202", Today), QString::fromUtf8(c.renamed)) << c.cell;
        EXPECT_EQ(LessonCarry::RenameRoomInCell(cell, "SY0101", ""), QString::fromUtf8(c.removed)) << c.cell;
        EXPECT_EQ(LessonCarry::RenameRoomInCell(cell, "SY0101", "", Today), QString::fromUtf8(c.dailyRemoved)) << c.cell;
    }
    // Swapped codes stay swapped; a rename beside a deletion is recorded under the new code.
    EXPECT_EQ(LessonCarry::RenameRoomsInCell("语文_潘海燕-SY0101+SY0202(年)", {{"SY0101", "SY0202"}, {"SY0202", "SY0101"}}, Today),
              QStringLiteral("语文_潘海燕-SY0202+SY0101(年)"));
    EXPECT_EQ(LessonCarry::RenameRoomsInCell("语文_潘海燕-SY0101+SY0202", {{"SY0101", "SY0303"}, {"SY0202", ""}}, Today),
              QStringLiteral("语文_潘海燕-SY0303^250301语文_潘海燕-SY0303+SY0202)"));
    EXPECT_EQ(LessonCarry::RemoveSubjectFromCell("音乐_杜宇-SY0101", "音乐"), QString());
    EXPECT_EQ(LessonCarry::RemoveSubjectFromCell("音乐_杜宇-SY0101", "音乐", Today), QStringLiteral("-^250301音乐_杜宇-SY0101)"));
    EXPECT_EQ(LessonCarry::RemoveSubjectFromCell("音乐(年)^201203数学_张三)", "音乐"), QStringLiteral("^201203数学_张三)"));
    EXPECT_EQ(LessonCarry::RemoveSubjectFromCell("音乐乐_杜宇", "音乐"), QStringLiteral("音乐乐_杜宇"));
    EXPECT_EQ(LessonCarry::RemoveSubjectFromCell("美术+音乐_黄+杜宇", "音乐"), QString());
    EXPECT_EQ(LessonCarry::SetTeachersInCell("语文_潘海燕+任慧-SY0101(年)", {"任慧"}), QStringLiteral("语文_任慧-SY0101(年)"));
    EXPECT_EQ(LessonCarry::SetTeachersInCell("语文_潘海燕^)补课", {"任慧"}, Today), QStringLiteral("语文_任慧^250301语文_潘海燕)补课"));
    EXPECT_EQ(LessonCarry::SetTeachersInCell("语文_潘海燕", {}), QString());
}

namespace {
// Two classes of two periods; cells written by position (class, period) and day.
struct TwoClasses {
    TempDatabase temp;
    TwoClasses()
    {
        for (int i = 0; i < 4; ++i)
            temp.db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES (?)"),
                            {i == 0 ? QStringLiteral("初^一.1") : i == 2 ? QStringLiteral("初^一.2") : QString()});
    }
    void put(int ordinal, int period, int day, const QString& text)
    {
        TimetableRows::WriteDay(temp.db, TimetableRows::Ids(temp.db)[(ordinal - 1) * 2 + period - 1], day, text);
    }
    // What the file holds, past the mirror.
    QString file(int ordinal, int period, int day)
    {
        static const char* const columns[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
        return temp.db.Query(QStringLiteral("SELECT %1 FROM Wendrix ORDER BY id LIMIT 1 OFFSET ?").arg(QLatin1String(columns[day - 1])),
                             {(ordinal - 1) * 2 + period - 1})
            .value(0).value(0).toString();
    }
};
} // namespace

// Counting writes nothing; applying writes the changed rows in the caller's transaction, and a
// rollback leaves the rows and their mirror as they were.
TEST(LessonCarry, StoredRowsAreCountedThenChangedInTheCallersTransaction)
{
    TwoClasses f;
    f.put(1, 1, 1, "音乐_杜宇");
    f.put(1, 2, 3, "音乐_杜宇+任慧-SY0101");
    f.put(2, 1, 6, "音乐_杜宇(年)");
    f.put(2, 2, 2, "语文_潘海燕-SY0101");
    f.put(2, 2, 4, "物理+化学_朱霞+杜宇");
    // The split-subject lesson gives its 化学 part back: it is no joint lesson.
    EXPECT_EQ(LessonCarry::CountTeacher(f.temp.db, "杜宇"), (LessonCarry::Tally{4, 3}));
    EXPECT_EQ(LessonCarry::CountRoom(f.temp.db, "SY0101"), (LessonCarry::Tally{2, 0}));
    EXPECT_EQ(LessonCarry::CountSubject(f.temp.db, "音乐"), (LessonCarry::Tally{3, 3}));
    EXPECT_EQ(f.file(1, 1, 1), QStringLiteral("音乐_杜宇"));
    {
        DbTransaction tx(f.temp.db);
        EXPECT_EQ(LessonCarry::RenameTeachers(f.temp.db, Log({{"杜宇", ""}})), (LessonCarry::Tally{4, 3}));
        EXPECT_EQ(LessonCarry::RenameRoom(f.temp.db, "SY0101", "SY0202"), (LessonCarry::Tally{2, 0}));
        EXPECT_EQ(TimetableRows::ReadAll(f.temp.db)[1].day[2], QStringLiteral("音乐_任慧-SY0202"));
    }
    EXPECT_EQ(TimetableRows::ReadAll(f.temp.db)[1].day[2], QStringLiteral("音乐_杜宇+任慧-SY0101"));
    {
        DbTransaction tx(f.temp.db);
        LessonCarry::RenameRoom(f.temp.db, "SY0101", "");
        tx.commit();
    }
    EXPECT_EQ(f.file(1, 2, 3), QStringLiteral("音乐_杜宇+任慧"));
    EXPECT_EQ(f.file(2, 2, 2), QStringLiteral("语文_潘海燕"));
    EXPECT_EQ(TimetableRows::ReadAll(f.temp.db)[3].day[1], QStringLiteral("语文_潘海燕"));
    EXPECT_EQ(f.file(2, 1, 6), QStringLiteral("音乐_杜宇(年)"));
    // In daily management the written cells carry the day of the change.
    {
        DbTransaction tx(f.temp.db);
        EXPECT_EQ(LessonCarry::RenameTeachers(f.temp.db, Log({{"杜宇", ""}}), Today), (LessonCarry::Tally{4, 3}));
        tx.commit();
    }
    EXPECT_EQ(f.file(1, 1, 1), QStringLiteral("-^250301音乐_杜宇)"));
    EXPECT_EQ(f.file(1, 2, 3), QStringLiteral("音乐_任慧^250301音乐_杜宇+任慧)"));
    EXPECT_EQ(f.file(2, 2, 4), QStringLiteral("物理_朱霞^250301物理+化学_朱霞+杜宇)"));
    EXPECT_EQ(TimetableRows::ReadAll(f.temp.db)[3].day[3], QStringLiteral("物理_朱霞^250301物理+化学_朱霞+杜宇)"));
    // A removed lesson is counted once: its "-" is no lesson to take again.
    EXPECT_EQ(LessonCarry::CountTeacher(f.temp.db, "杜宇"), (LessonCarry::Tally{}));
}

// A replaced teacher takes the lessons of one class and subject where he is free; elsewhere
// the lesson is emptied. Another class, another subject and another teacher stay.
TEST(LessonCarry, ReplacementCarriesWhereFreeAndEmptiesElsewhere)
{
    TwoClasses f;
    f.put(1, 1, 1, "语文_潘海燕");
    f.put(1, 1, 2, "语文_潘海燕(年)^201203数学_张三)");
    f.put(1, 2, 1, "语文_潘海燕+任慧");
    f.put(1, 2, 2, "数学_潘海燕");
    f.put(1, 2, 3, "语文_张三");
    f.put(2, 1, 1, "语文_潘海燕");
    StoredTimetable stored = StoredTimetable::Load(f.temp.db, 2, 2);
    // 任慧 is forbidden on Tuesday; the test sees what was carried before it.
    QList<QString> asked;
    const LessonCarry::FreeTest free = [&](int ordinal, int period, int day, const QString& teachers) {
        asked << QStringLiteral("%1.%2.%3 %4").arg(ordinal).arg(period).arg(day).arg(teachers);
        return day != 2 && stored.classesOfTeacher(period, day, teachers).isEmpty();
    };
    DbTransaction tx(f.temp.db);
    EXPECT_EQ(LessonCarry::ReplaceTeachers(f.temp.db, stored, 1, "语文", {"潘海燕"}, {"任慧"}, free),
              (LessonCarry::Replaced{1, 1}));
    tx.commit();
    EXPECT_EQ(asked, (QList<QString>{"1.1.1 任慧", "1.1.2 任慧"}));
    EXPECT_EQ(f.file(1, 1, 1), QStringLiteral("语文_任慧"));
    EXPECT_EQ(f.file(1, 1, 2), QStringLiteral("^201203数学_张三)"));
    EXPECT_EQ(f.file(1, 2, 1), QStringLiteral("语文_潘海燕+任慧"));
    EXPECT_EQ(f.file(1, 2, 2), QStringLiteral("数学_潘海燕"));
    EXPECT_EQ(f.file(1, 2, 3), QStringLiteral("语文_张三"));
    EXPECT_EQ(f.file(2, 1, 1), QStringLiteral("语文_潘海燕"));
    EXPECT_EQ(stored.cell(1, 1, 1).teacher, QStringLiteral("任慧"));
    // Class 2 now finds 任慧 busy where class 1 took her: its lesson there is emptied.
    EXPECT_EQ(LessonCarry::ReplaceTeachers(f.temp.db, stored, 2, "语文", {"潘海燕"}, {"任慧"}, free),
              (LessonCarry::Replaced{0, 1}));
    EXPECT_EQ(f.file(2, 1, 1), QString());
    // A teacher leaving a joint lesson leaves it to the other; no teacher left empties it.
    EXPECT_EQ(LessonCarry::ReplaceTeachers(f.temp.db, stored, 1, "语文", {"任慧", "潘海燕"}, {"任慧"},
                                           [](int, int, int, const QString&) { return true; }),
              (LessonCarry::Replaced{1, 0}));
    EXPECT_EQ(f.file(1, 2, 1), QStringLiteral("语文_任慧"));
    EXPECT_EQ(LessonCarry::ReplaceTeachers(f.temp.db, stored, 1, "语文", {"张三"}, {}, free), (LessonCarry::Replaced{0, 1}));
    EXPECT_EQ(f.file(1, 2, 3), QString());
    // In daily management both the carried and the emptied lesson record what they held.
    f.put(1, 2, 3, "语文_张三");
    stored = StoredTimetable::Load(f.temp.db, 2, 2);
    EXPECT_EQ(LessonCarry::ReplaceTeachers(f.temp.db, stored, 1, "语文", {"任慧"}, {"张三"},
                                           [](int, int, int, const QString&) { return true; }, Today),
              (LessonCarry::Replaced{2, 0}));
    EXPECT_EQ(f.file(1, 1, 1), QStringLiteral("语文_张三^250301语文_任慧)"));
    EXPECT_EQ(LessonCarry::ReplaceTeachers(f.temp.db, stored, 1, "语文", {"张三"}, {}, free, Today),
              (LessonCarry::Replaced{0, 3}));
    EXPECT_EQ(f.file(1, 2, 3), QStringLiteral("-^250301语文_张三)"));
    EXPECT_EQ(f.file(1, 1, 1), QStringLiteral("-^250301语文_张三)"));
}
