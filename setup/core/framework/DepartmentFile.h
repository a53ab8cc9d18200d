#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

class IPrompts;

// major.txt: the department names of the custom grades, each followed by a tab.
namespace DepartmentFile {

constexpr int MaxNameWidth = 19;   // a name must stay under 20 width units

// The names in a file's text (its lines, each followed by "\n"), read in one pass, the lines
// joined as by blanks. A name ends at a tab, or at a blank from width 3 on (a blank among the
// first three units belongs to the name). Pieces of 20 units or more, names with a reserved
// or control character and repeated names are skipped; reading goes on after them.
QStringList Parse(QStringView text);
QString Format(const QStringList& names);

// A missing or unreadable file gives no names; a file too large to be the list gives none
// after a message, and lines that cannot be decoded are named and left out.
QStringList Load(const QString& path, IPrompts& prompts);
// false when the file could not be written whole; the old file then stays.
bool Save(const QString& path, const QStringList& names);

} // namespace DepartmentFile
