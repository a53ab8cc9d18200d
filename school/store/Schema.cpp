#include "school/store/Schema.h"

#include "platform/core/Database.h"

namespace Schema {

namespace {
const char* const kTables =
    "CREATE TABLE ClassRoom (id INTEGER PRIMARY KEY, ClassRoomNo TEXT NOT NULL DEFAULT '',"
    " RoomMaster TEXT NOT NULL DEFAULT '', RoomMem TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE GradeSet (id INTEGER PRIMARY KEY, ClassNum INTEGER NOT NULL DEFAULT 0,"
    " GradeName TEXT NOT NULL DEFAULT '', GradeMember TEXT NOT NULL DEFAULT '',"
    " GradeObject TEXT NOT NULL DEFAULT '', Ex1 TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE GridState (id INTEGER PRIMARY KEY, Num INTEGER NOT NULL DEFAULT 0,"
    " Col2 TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE CourseSet (id INTEGER PRIMARY KEY, CourseName TEXT NOT NULL DEFAULT '',"
    " ObjectMember TEXT NOT NULL DEFAULT '', ObjectHeight INTEGER NOT NULL DEFAULT 0,"
    " NoSetPosition TEXT NOT NULL DEFAULT '');"
    "CREATE TABLE TeacherPlan (id INTEGER PRIMARY KEY, TeacherName TEXT NOT NULL DEFAULT '',"
    " WeekPlan TEXT NOT NULL DEFAULT '', DisablePos TEXT NOT NULL DEFAULT '',"
    " Manager TEXT NOT NULL DEFAULT '', WantTogether INTEGER NOT NULL DEFAULT 0,"
    " Email TEXT NOT NULL DEFAULT '', Phone TEXT NOT NULL DEFAULT '', Memo TEXT NOT NULL DEFAULT '');";
}

QStringList RequiredTables()
{
    return {QStringLiteral("ClassRoom"), QStringLiteral("Wendrix"), QStringLiteral("GradeSet"),
            QStringLiteral("GridState"), QStringLiteral("CourseSet"), QStringLiteral("TeacherPlan")};
}

QStringList MissingTables(CDatabase& db)
{
    QStringList missing;
    for (const QString& t : RequiredTables())
        if (!db.HasTable(t))
            missing << t;
    return missing;
}

QString TimetableTableSql(const QString& table)
{
    return QStringLiteral(
               "CREATE TABLE %1 (id INTEGER PRIMARY KEY, Monday TEXT NOT NULL DEFAULT '',"
               " Tuesday TEXT NOT NULL DEFAULT '', Wednesday TEXT NOT NULL DEFAULT '',"
               " Thursday TEXT NOT NULL DEFAULT '', Friday TEXT NOT NULL DEFAULT '',"
               " Saturday TEXT NOT NULL DEFAULT '', Sunday TEXT NOT NULL DEFAULT '',"
               " Memo TEXT NOT NULL DEFAULT '')")
        .arg(table);
}

void Create(CDatabase& db)
{
    DbTransaction tx(db);
    db.ExecuteScript(QString::fromLatin1(kTables));
    db.Execute(TimetableTableSql(QStringLiteral("Wendrix")));
    for (int i = 0; i < SettingsRowCount; ++i)
        db.Execute(QStringLiteral("INSERT INTO GridState (Num, Col2) VALUES (0, '')"));
    db.Execute(QStringLiteral("PRAGMA user_version = 1"));
    tx.commit();
}

} // namespace Schema
