#pragma once

#include <QStringList>

class CDatabase;

namespace Schema {

// The tables that every database file holds (the temporary copy of the timetable rows is
// made and dropped by the re-layout and is not among them).
QStringList RequiredTables();
// The required tables that the open database lacks.
QStringList MissingTables(CDatabase& db);
// The names of the columns that table of the open database has.
QStringList Columns(CDatabase& db, const QString& table);
// "Table.Column" of every column of the required tables that the open database lacks.
QStringList MissingColumns(CDatabase& db);
// Adds, in one transaction, the missing columns that an older file can be given (each with the
// type and default of a new database) and names them as MissingColumns does. The order column
// cannot be added to a table that has rows and stays missing.
QStringList AddMissingColumns(CDatabase& db);
// "Table.Column 第 n 行" of every number column whose value is no whole number or lies outside
// 16 bits: the record sets would read it as a wrong number.
QStringList BadNumbers(CDatabase& db);
// Makes the tables of a new database, with its nine settings rows.
void Create(CDatabase& db);
// The statement that makes a table of the timetable rows' layout under another name.
QString TimetableTableSql(const QString& table);

constexpr int SettingsRowCount = 9;

} // namespace Schema
