#include "shell/core/backup/DatabaseFiles.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "school/store/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace DatabaseFiles {

QString PathIn(const QString& folder, const QString& name)
{
    return FileOps::ResolveNoCase(folder, name);
}

bool IsValidDatabaseFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    try {
        CDatabase probe;
        probe.Open(path);
        if (!Schema::MissingTables(probe).isEmpty())
            return false;
        const auto rows = probe.Query(QStringLiteral("PRAGMA quick_check"));
        return !rows.isEmpty() && !rows.first().isEmpty()
            && rows.first().first().toString() == QStringLiteral("ok");
    } catch (const DbError&) {
        return false;
    }
}

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

bool CopyOpenDatabase(CDatabase& db, const QString& target, QString* error)
{
    if (SameFile(db.path(), target)) {
        if (error)
            *error = QStringLiteral("目标文件就是正在使用的数据文件");
        return false;
    }
    // VACUUM INTO writes only to a new file, so it goes to a free name beside the target first.
    QString temp;
    {
        QTemporaryFile reserve(QFileInfo(target).absoluteDir().filePath(QStringLiteral("kbcopy-XXXXXX")));
        if (!reserve.open()) {
            if (error)
                *error = QStringLiteral("无法写入：%1").arg(target);
            return false;
        }
        temp = reserve.fileName();
    }
    QFile::remove(temp);
    bool ok = false;
    try {
        db.CopyTo(temp);
        ok = FileOps::ReplaceFile(temp, target, error);
    } catch (const DbError& e) {
        if (error)
            *error = e.message();
    }
    QFile::remove(temp);
    return ok;
}

} // namespace DatabaseFiles
