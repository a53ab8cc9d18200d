/*
 * Checks that Schema::AddMissingColumns brings an older file up to date. Each test starts from a
 * current database holding one teacher row and one grade row, then drops columns or tables to
 * mimic an older layout. It then compares what was added with what Schema::MissingColumns still
 * reports. The cases cover defaults for existing rows, rollback after a failed write, and what
 * cannot be added.
 */
#include "school/store/Schema.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

// A database of the current layout with one teacher and one grade, from which older layouts are made.
struct OlderFile : TempDatabase {
    OlderFile()
    {
        db.Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan) VALUES ('王老师', '语文,一(1),5;')"));
        db.Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName) VALUES (3, '初^一')"));
    }
};

TEST(SchemaUpgrade, ColumnsAnOlderFileLacksAreAddedWithTheirDefaultsAndTheRowsStay)
{
    OlderFile f;
    f.db.ExecuteScript(QStringLiteral("ALTER TABLE TeacherPlan DROP COLUMN Memo;"
                                      "ALTER TABLE TeacherPlan DROP COLUMN WantTogether;"
                                      "ALTER TABLE GradeSet DROP COLUMN Ex1;"));
    // Names come back as 'Table.Column', in an order that differs from the order the columns were
    // dropped.
    EXPECT_EQ(Schema::AddMissingColumns(f.db),
              (QStringList{QStringLiteral("GradeSet.Ex1"), QStringLiteral("TeacherPlan.WantTogether"),
                           QStringLiteral("TeacherPlan.Memo")}));
    EXPECT_TRUE(Schema::MissingColumns(f.db).isEmpty());
    const auto teacher = f.db.Query(QStringLiteral("SELECT TeacherName, WeekPlan, WantTogether, Memo FROM TeacherPlan"));
    ASSERT_EQ(teacher.size(), 1);
    // The existing row keeps its values and gains 0 for the flag column and an empty text for the
    // memo.
    EXPECT_EQ(teacher[0], (DbRow{QStringLiteral("王老师"), QStringLiteral("语文,一(1),5;"), 0LL, QString()}));
    EXPECT_EQ(f.db.Query(QStringLiteral("SELECT ClassNum, GradeName, Ex1 FROM GradeSet"))[0],
              (DbRow{3LL, QStringLiteral("初^一"), QString()}));
    // Rows written after the upgrade keep the rule that no text is NULL.
    EXPECT_THROW(f.db.Execute(QStringLiteral("INSERT INTO GradeSet (Ex1) VALUES (NULL)")), DbError);
    // A second run finds nothing left to add.
    EXPECT_TRUE(Schema::AddMissingColumns(f.db).isEmpty());
}

TEST(SchemaUpgrade, IsOneTransaction)
{
    OlderFile f;
    f.db.ExecuteScript(QStringLiteral("ALTER TABLE ClassRoom DROP COLUMN RoomMem; ALTER TABLE CourseSet DROP COLUMN NoSetPosition;"));
    int writes = 0;
    // The hook sees each statement before it runs and fails only the second ALTER, so one column
    // has already been added when the error is thrown.
    f.db.setWriteHook([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("ALTER")) && ++writes == 2)
            throw DbError(QStringLiteral("disk full"));
    });
    EXPECT_THROW(Schema::AddMissingColumns(f.db), DbError);
    f.db.setWriteHook(nullptr);
    // Both columns are still missing, so the first ALTER was undone together with the failed one.
    EXPECT_EQ(Schema::MissingColumns(f.db),
              (QStringList{QStringLiteral("ClassRoom.RoomMem"), QStringLiteral("CourseSet.NoSetPosition")}));
}

TEST(SchemaUpgrade, WhatCannotBeAddedStaysMissing)
{
    OlderFile f;
    // A table without its order column, and a table that is not there at all.
    f.db.ExecuteScript(QStringLiteral("DROP TABLE ClassRoom; CREATE TABLE ClassRoom (ClassRoomNo TEXT);"
                                      "DROP TABLE CourseSet;"));
    const QStringList added = Schema::AddMissingColumns(f.db);
    // Columns can be added to the rebuilt table, but its id column stays missing and the dropped
    // table is not recreated.
    EXPECT_EQ(added, (QStringList{QStringLiteral("ClassRoom.RoomMaster"), QStringLiteral("ClassRoom.RoomMem")}));
    EXPECT_TRUE(Schema::MissingColumns(f.db).contains(QStringLiteral("ClassRoom.id")));
    EXPECT_FALSE(f.db.HasTable(QStringLiteral("CourseSet")));
}

} // namespace
