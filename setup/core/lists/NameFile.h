#pragma once

#include <QList>
#include <QString>

class IPrompts;

// The files of names that the setup pages read (the roster, the subject list, major.txt): one
// reader with one size limit, which names what it could not read.
namespace NameFile {

// Far above any school's list; a larger file is not a list of names and is not read at all.
inline constexpr qint64 MaxBytes = 1024 * 1024;
// The line numbers a message lists before it cuts the list short.
inline constexpr int MaxListedLines = 10;

enum class Outcome { Read, CannotRead, Refused };

// Reads path into *text: its lines, each followed by "\n" (TextFile::DecodeLines). A file above
// MaxBytes, one holding a NUL byte (outside a UTF-16 text with its mark) and one where most
// lines cannot be decoded are refused with a message naming the file; otherwise lines that
// cannot be decoded are left out and named in a message. On CannotRead the caller says so in
// its own words. leftOut, when given, gets the numbers of the lines left out.
Outcome Read(const QString& path, IPrompts& prompts, QString* text, QList<int>* leftOut = nullptr);
// The number in the file (from 1) of the textLine-th line of the text read, past the lines left out.
int FileLine(int textLine, const QList<int>& leftOut);

} // namespace NameFile
