#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The roster as a text file: read from names separated by blanks, commas, tabs or line ends;
// written as every name followed by a tab, on one line.
namespace RosterText {

inline constexpr int MaxNames = 1000;
// A read name may be 10 width units wide (5 Chinese characters), counted before trimming.
inline constexpr int MaxReadNameWidth = 10;

struct ReadResult {
    enum class Status { Ok, TooLong, Reserved };
    Status status = Status::Ok;
    QStringList names;      // trimmed, none empty, in file order
    bool capped = false;    // reading stopped at MaxNames with names left unread
    QString badName;        // the entry that refused the file: too long, or holding a reserved character
    int badLine = 0;        // its line in the text, from 1
};

// The names of a file's text (its lines, each followed by "\n"), read in one pass. Empty names
// (two separators in a row, the tab that ends an exported line) are skipped; a name with a
// character of the stored texts' separators, "+" or a control character refuses the whole file,
// and so does one wider than MaxReadNameWidth.
ReadResult Parse(QStringView text);
QString Format(const QStringList& names);

} // namespace RosterText
