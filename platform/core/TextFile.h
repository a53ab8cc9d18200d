#pragma once

#include <QString>
#include <QStringList>

// The one reader and writer of the program's text files.
namespace TextFile {

// Decodes bytes as UTF-8 when they are valid UTF-8 (a BOM is dropped), else as GB18030.
QString Decode(const QByteArray& bytes);

// Reads a whole file; false when it cannot be read.
bool Read(const QString& path, QString* text);
// Reads the lines of a file (line ends "\n" or "\r\n" removed).
bool ReadLines(const QString& path, QStringList* lines);
// Writes text as UTF-8, replacing the file safely (an AtomicFile): true only when every byte
// is on the disk. The text holds its own line ends.
bool Write(const QString& path, const QString& text);
// The same for files the program can make again at any time (exports): written in place, not
// forced to the disk, so that a batch of hundreds of files takes no noticeable time.
bool WriteExport(const QString& path, const QString& text);

} // namespace TextFile
