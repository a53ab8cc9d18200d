/*
 * Builds and checks the SQLite layout of a school file. Create runs the fixed table script, makes
 * the Wendrix table from TimetableTableSql, inserts the GridState settings rows and sets
 * user_version to 1. missingColumns builds a fresh in-memory database with Create and compares its
 * columns with the open file's, so the layout of a new file is the one every file is measured
 * against. MissingColumns reports the gaps, AddMissingColumns fills those it can with ALTER TABLE,
 * and MissingTables and BadNumbers only report.
 */
#include "school/store/Schema.h"

#include "platform/core/Database.h"

namespace Schema {

namespace {
// Every column is NOT NULL with a default, which SQLite requires before ALTER TABLE ADD COLUMN can
// add a NOT NULL column to a table that already has rows. The Wendrix table is not in this script;
// TimetableTableSql makes it.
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
    // This order is the order in which MissingTables and missingColumns report their findings.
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

QStringList Columns(CDatabase& db, const QString& table)
{
    QStringList names;
    for (const DbRow& row : db.Query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        names << row.value(0).toString();
    return names;
}

namespace {
struct Column {
    QString table, name, type, defaultSql;
    bool notNull = false, key = false;
};

// The columns of the current layout that the open database lacks, with their definitions.
QList<Column> missingColumns(CDatabase& db)
{
    // The layout a new database gets is the one every file must have.
    CDatabase model;
    // The model lives only in memory and is dropped when the function returns.
    model.Create(QStringLiteral(":memory:"));
    Create(model);
    QList<Column> missing;
    for (const QString& t : RequiredTables()) {
        // For a table the file lacks, this list is empty, so every column of that table counts as
        // missing.
        const QStringList present = Columns(db, t);
        const auto defs = model.Query(
            QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"), {t});
        for (const DbRow& d : defs)
            if (!present.contains(d.value(0).toString(), Qt::CaseInsensitive))
                missing.append({t, d.value(0).toString(), d.value(1).toString(), d.value(3).toString(),
                                d.value(2).toInt() != 0, d.value(4).toInt() != 0});
    }
    return missing;
}
} // namespace

QStringList MissingColumns(CDatabase& db)
{
    QStringList names;
    for (const Column& c : missingColumns(db))
        names << c.table + QLatin1Char('.') + c.name;
    return names;
}

QStringList AddMissingColumns(CDatabase& db)
{
    QStringList added;
    DbTransaction tx(db);
    for (const Column& c : missingColumns(db)) {
        // The order column is the table's key and cannot be added to an existing table; nor can a
        // column to a table that is not there.
        if (c.key || !db.HasTable(c.table))
            continue;
        // For example, a file without TeacherPlan.Memo runs "ALTER TABLE TeacherPlan ADD COLUMN
        // Memo TEXT NOT NULL DEFAULT ''".
        QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(c.table, c.name, c.type);
        if (c.notNull)
            sql += QStringLiteral(" NOT NULL");
        if (!c.defaultSql.isEmpty())
            sql += QStringLiteral(" DEFAULT ") + c.defaultSql;
        db.Execute(sql);
        added << c.table + QLatin1Char('.') + c.name;
    }
    // The commit comes only after every statement has run, so the whole set of columns is added in
    // one transaction.
    tx.commit();
    return added;
}

QStringList BadNumbers(CDatabase& db)
{
    // These are the INTEGER columns of the layout, read by the record sets as 16-bit numbers.
    static const char* const kNumbers[][2] = {
        {"GradeSet", "ClassNum"}, {"GridState", "Num"}, {"CourseSet", "ObjectHeight"}, {"TeacherPlan", "WantTogether"}};
    QStringList bad;
    for (const auto& n : kNumbers) {
        const QString table = QString::fromLatin1(n[0]), column = QString::fromLatin1(n[1]);
        // Positions count in table order, as the record sets see them.
        const auto rows = db.Query(QStringLiteral("SELECT pos FROM (SELECT row_number() OVER (ORDER BY id) AS pos,"
                                                  " %1 AS v FROM %2) WHERE typeof(v) <> 'integer'"
                                                  " OR v < -32768 OR v > 32767").arg(column, table));
        // row_number gives 1-based positions in id order, and typeof also catches text, real and
        // null values. For example, 40000 in the third GridState row is reported as "GridState.Num
        // 第 3 行".
        for (const DbRow& r : rows)
            bad << QStringLiteral("%1.%2 第 %3 行").arg(table, column).arg(r.value(0).toLongLong());
    }
    return bad;
}

QString TimetableTableSql(const QString& table)
{
    // %1 is put in unquoted, so the name must be a plain identifier. Create uses this statement
    // for Wendrix.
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
    // These rows start with Num 0 and an empty Col2. SettingsStore refuses a table with fewer of
    // them than this.
    for (int i = 0; i < SettingsRowCount; ++i)
        db.Execute(QStringLiteral("INSERT INTO GridState (Num, Col2) VALUES (0, '')"));
    // user_version 1 is set inside the same transaction as the tables it describes.
    db.Execute(QStringLiteral("PRAGMA user_version = 1"));
    tx.commit();
}

} // namespace Schema
