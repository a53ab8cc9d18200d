#pragma once

#include <QString>
#include <QStringList>

// major.txt: the department names of the custom grades, each followed by a tab.
namespace DepartmentFile {

constexpr int MaxNameWidth = 19;   // a name must stay under 20 width units

// The names in the file's lines. A name ends at a tab, or at a blank from width 3 on (a
// blank among the first three units belongs to the name). Pieces of 20 units or more and
// names with a reserved character are skipped; reading goes on after them.
QStringList Parse(const QStringList& lines);
QString Format(const QStringList& names);

// A missing or unreadable file gives no names.
QStringList Load(const QString& path);
// false when the file could not be written whole; the old file then stays.
bool Save(const QString& path, const QStringList& names);

} // namespace DepartmentFile
