#include "platform/core/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace FileOps {

bool ReplaceFile(const QString& source, const QString& target, QString* error)
{
    auto failWith = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo src(source);
    if (!src.isFile())
        return failWith(QStringLiteral("源文件不存在：%1").arg(source));
    const QFileInfo dst(target);
    if (dst.exists() && src.canonicalFilePath() == dst.canonicalFilePath())
        return failWith(QStringLiteral("源文件与目标文件相同：%1").arg(target));

    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failWith(QStringLiteral("无法读取：%1").arg(source));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failWith(QStringLiteral("无法写入：%1").arg(target));
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFile::NoError) {
            out.cancelWriting();
            return failWith(QStringLiteral("读取失败：%1").arg(source));
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return failWith(QStringLiteral("写入失败：%1").arg(target));
        }
    }
    if (!out.commit())
        return failWith(QStringLiteral("无法替换：%1").arg(target));
    // A journal left by an earlier connection would be replayed over the new content.
    QFile::remove(target + QStringLiteral("-journal"));
    QFile::remove(target + QStringLiteral("-wal"));
    QFile::remove(target + QStringLiteral("-shm"));
    return true;
}

QString FindNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).exists())
        return dir.filePath(name);
    const auto entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return QString();
}

QString ResolveNoCase(const QString& folder, const QString& name)
{
    const QString found = FindNoCase(folder, name);
    return found.isEmpty() ? QDir(folder).filePath(name) : found;
}

} // namespace FileOps
