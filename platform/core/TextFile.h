#pragma once

#include <QString>
#include <QStringList>

// The one reader and writer of the program's text files.
namespace TextFile {

// Decodes bytes as UTF-8 when they are valid UTF-8 (a BOM is dropped), else as GB18030.
QString Decode(const QByteArray& bytes);

// Reads a whole file; false when it cannot be read.
bool Read(const QString& path, QString* text);
// The lines of a text file, decoded by its byte-order mark (UTF-8, UTF-16 LE or BE), else as
// UTF-8 when it is valid UTF-8, else as GB18030 when it is valid GB18030, else as UTF-8 line by
// line, leaving out the lines that are not UTF-8.
struct LineText {
    QString text;          // every line read, each followed by "\n" ("\r\n" ends a line as well)
    QList<int> leftOut;    // numbers (from 1) of the lines that could not be decoded
    bool nulBytes = false; // a NUL byte outside a UTF-16 text with its mark: no text file writes one
};
LineText DecodeLines(const QByteArray& bytes);

enum class ReadStatus { Ok, CannotRead, TooLarge };
// Reads a file of at most maxBytes through DecodeLines; a larger file is not read at all.
ReadStatus ReadLineText(const QString& path, qint64 maxBytes, LineText* out);
// The lines of a file (line ends removed), decoded as DecodeLines does.
bool ReadLines(const QString& path, QStringList* lines);
// Writes text as UTF-8, replacing the file safely (an AtomicFile): true only when every byte
// is on the disk. On failure the file is as it was, no temporary file is left and *error (when
// given) says what failed. The text holds its own line ends.
bool Write(const QString& path, const QString& text, QString* error = nullptr);

} // namespace TextFile
