/*
 * Cleans titles into usable file names, builds the default export path, writes text with CR LF
 * line ends, words a failed write, and opens the written file or reports where it is. The refused
 * characters include those Windows rejects in file names.
 */
#include "view/core/output/ExportFiles.h"

#include "platform/core/ProtectedFiles.h"
#include "platform/core/Prompts.h"
#include "platform/core/TextFile.h"
#include "school/formats/SharedTexts.h"
#include "school/store/FileNames.h"
#include "view/core/output/OutputTexts.h"

#include <QDir>

namespace ExportFiles {

QString SafeFileName(const QString& title, int ordinal)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(title.size());
    for (const QChar c : title)
        name += (c.unicode() < 0x20 || c.unicode() == 0x7f || refused.contains(c)) ? QLatin1Char('_') : c;
    // A title made only of dots or blanks is chopped to nothing here and falls back to the
    // ordinal.
    while (!name.isEmpty() && (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.'))))
        name.chop(1);
    if (name.trimmed().isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
        return QString::number(ordinal);
    return name;
}

QString DefaultExportPath(const QString& programFolder, const QString& title, const QString& suffix)
{
    return QDir(programFolder).filePath(FileNames::ExportFolder + QLatin1Char('/') + SafeFileName(title, 1) + suffix);
}

bool WriteWithCrLf(const QString& path, const QString& text, QString* error)
{
    QString crlf = text;
    // Every "\n" becomes "\r\n", so the text must not already contain CR LF.
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return TextFile::Write(path, crlf, error);
}

QString WriteFailureText(const QString& path, const QString& why)
{
    // The unpainted-page reason is checked before the protected-file message.
    if (why == OutputTexts::PdfNotPainted)
        return OutputTexts::PrintNotPainted.arg(path);
    return ProtectedFiles::FailureText(path, OutputTexts::WriteFailed.arg(path, why));
}

void OpenOrSay(const std::function<bool(const QString&)>& open, const QString& path, bool folder, IPrompts& prompts)
{
    // A successful open, or no open function at all, shows no message.
    if (!open || open(path))
        return;
    prompts.Message((folder ? OutputTexts::FolderNotOpened : OutputTexts::NotOpened).arg(QDir::toNativeSeparators(path)),
                    HintCaption, IPrompts::Icon::Information);
}

} // namespace ExportFiles
