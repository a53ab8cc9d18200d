#include "platform/core/TextFile.h"

#include "platform/core/AtomicFile.h"

#include <QFile>
#include <QStringDecoder>

namespace TextFile {

QString Decode(const QByteArray& bytes)
{
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    QStringDecoder gb("GB18030");
    if (gb.isValid())
        return gb.decode(data);
    return QString::fromLatin1(data);
}

bool Read(const QString& path, QString* text)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *text = Decode(f.readAll());
    return true;
}

bool ReadLines(const QString& path, QStringList* lines)
{
    QString text;
    if (!Read(path, &text))
        return false;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    *lines = text.split(QLatin1Char('\n'));
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

bool Write(const QString& path, const QString& text)
{
    AtomicFile f(path);
    return f.Open() && f.Write(text.toUtf8()) && f.Commit();
}

bool WriteExport(const QString& path, const QString& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.toUtf8();
    const bool written = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    return written && f.error() == QFileDevice::NoError;
}

} // namespace TextFile
