/*
 * Reads a user-chosen name list file, refusing one that is too large or looks binary, and warns
 * about lines the reader left out. FileLine then maps a line of the returned text back to its line
 * in the file, using the left-out list that Read can hand back.
 */
#include "setup/core/lists/NameFile.h"

#include "setup/core/lists/NameFileTexts.h"

#include "platform/core/Prompts.h"
#include "platform/core/TextFile.h"

#include <QDir>

#include <utility>

namespace NameFile {

Outcome Read(const QString& path, IPrompts& prompts, QString* text, QList<int>* leftOut)
{
    // Every message shows the path with native separators.
    const QString shown = QDir::toNativeSeparators(path);
    TextFile::LineText read;
    switch (TextFile::ReadLineText(path, MaxBytes, &read)) {
    case TextFile::ReadStatus::CannotRead:
        return Outcome::CannotRead;
    case TextFile::ReadStatus::TooLarge:
        // MaxBytes is shown in whole megabytes, rounded down.
        prompts.Message(NameFileTexts::TooLarge.arg(shown, QString::number(MaxBytes / (1024 * 1024))), QString(),
                        IPrompts::Icon::Warning);
        return Outcome::Refused;
    case TextFile::ReadStatus::Ok:
        break;
    }
    // A binary file decodes to scraps of lines that look like short names.
    const qsizetype lines = read.text.count(QLatin1Char('\n')) + read.leftOut.size();
    // Example: 3 kept lines and 4 left out make 7 lines, and since 4 * 2 > 7 the file is refused;
    // any NUL byte refuses it as well.
    if (read.nulBytes || read.leftOut.size() * 2 > lines) {
        prompts.Message(NameFileTexts::NotANameList.arg(shown), QString(), IPrompts::Icon::Warning);
        return Outcome::Refused;
    }
    if (!read.leftOut.isEmpty()) {
        QStringList numbers;
        // At most MaxListedLines line numbers are named, and MoreLines stands for the rest.
        for (int i = 0; i < read.leftOut.size() && i < MaxListedLines; ++i)
            numbers << QString::number(read.leftOut[i]);
        QString listed = numbers.join(NameFileTexts::LineJoin);
        if (read.leftOut.size() > MaxListedLines)
            listed += NameFileTexts::MoreLines;
        prompts.Message(NameFileTexts::LinesLeftOut.arg(shown, QString::number(read.leftOut.size()), listed), QString(),
                        IPrompts::Icon::Warning);
    }
    *text = std::move(read.text);
    if (leftOut)
        *leftOut = std::move(read.leftOut);
    return Outcome::Read;
}

int FileLine(int textLine, const QList<int>& leftOut)
{
    // leftOut is in file order: each line left out at or before the one reached moves it on.
    int line = textLine;
    for (int out : leftOut)
        if (out <= line)
            ++line;
    return line;
}

} // namespace NameFile
