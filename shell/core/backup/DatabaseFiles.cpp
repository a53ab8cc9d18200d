/*
 * Checks database files and copies or replaces them. check opens a probe connection and runs
 * checkOpen's tests in a fixed order (integrity, tables and columns, settings rows, period
 * numbers, and for copy sources the timetable rows); the first test that fails gives Damaged with
 * its reason. CopyOpenDatabase writes through a DatabaseCopy to a temporary path, checks that
 * file, and only then commits it over the target. ReplaceDatabase commits under the target's lock
 * and reports Busy when that lock was held. AsideName, KeepAside and LatestKeptAside share the
 * damaged tag and the time-stamped names.
 */
#include "shell/core/backup/DatabaseFiles.h"

#include "platform/core/Database.h"
#include "platform/core/DatabaseCopy.h"
#include "platform/core/FileOps.h"
#include "school/store/Schema.h"
#include "view/core/FrameworkRules.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DatabaseFiles {

QString PathIn(const QString& folder, const QString& name)
{
    return FileOps::ResolveNoCase(folder, name);
}

static FileCheck damaged(const QString& reason)
{
    return {FileState::Damaged, reason};
}

static FileCheck checkOpen(CDatabase& probe, bool forCopy)
{
    // With a limit of 5, at most five problems are listed; a sound file gives one row reading ok,
    // so only the first row is read, cut to 200 characters for the message.
    const auto integrity = probe.Query(QStringLiteral("PRAGMA integrity_check(5)"));
    const QString first = integrity.value(0).value(0).toString();
    if (first != QStringLiteral("ok"))
        return damaged(QStringLiteral("完整性检查未通过：%1").arg(first.left(200)));
    if (const QStringList t = Schema::MissingTables(probe); !t.isEmpty())
        return damaged(QStringLiteral("缺少数据表 %1").arg(t.join(QStringLiteral("、"))));
    if (const QStringList c = Schema::MissingColumns(probe); !c.isEmpty())
        return damaged(QStringLiteral("缺少数据列 %1").arg(c.join(QStringLiteral("、"))));
    // The first four rows by id hold the period counts; they are read here but used only after the
    // row count has passed.
    const auto nums = probe.Query(QStringLiteral("SELECT Num FROM GridState ORDER BY id LIMIT 4"));
    if (probe.Query(QStringLiteral("SELECT count(*) FROM GridState")).value(0).value(0).toInt() < Schema::SettingsRowCount)
        return damaged(QStringLiteral("设置记录不足 %1 行").arg(Schema::SettingsRowCount));
    bool numbers = true;
    int n[4];
    for (int i = 0; i < 4; ++i) {
        const QVariant v = nums.value(i).value(0);
        n[i] = v.toInt();
        // Each value must be stored as an integer that fits an int. A text or real value, or a
        // missing row, whose variant is invalid, clears numbers.
        numbers = numbers && v.typeId() == QMetaType::LongLong && v.toLongLong() == n[i];
    }
    if (!numbers || !FrameworkRules::IsValid(n[0], n[1], n[2], n[3]))
        return damaged(QStringLiteral("课表框架的节次数无效"));
    if (forCopy) {
        // Rows the loaded classes need but the table lacks: such a file loads with a warning,
        // but must not become the copy a later restore brings back.
        const qint64 classes = probe.Query(QStringLiteral(
            "SELECT coalesce(sum(ClassNum), 0) FROM GradeSet WHERE GradeName <> '' AND ClassNum > 0"))
                                   .value(0).value(0).toLongLong();
        const qint64 rows = probe.Query(QStringLiteral("SELECT count(*) FROM Wendrix")).value(0).value(0).toLongLong();
        // Example: 10 classes and period counts of 4, 3 and 2 need 90 Wendrix rows, so 89 rows
        // fail. The fourth count is not part of this product.
        if (classes * (n[0] + n[1] + n[2]) > rows)
            return damaged(QStringLiteral("课表记录不全"));
    }
    return {FileState::Good, QString()};
}

static FileCheck check(const QString& path, bool forCopy)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {FileState::Missing, QString()};
    if (!info.isFile())
        return damaged(QStringLiteral("不是文件"));
    try {
        CDatabase probe;
        probe.Open(path);
        return checkOpen(probe, forCopy);
    } catch (const DbError& e) {
        // A held lock or a missing read permission says nothing about the contents, so such a file
        // is Unreadable, not Damaged.
        if (e.IsBusy() || !info.isReadable())
            return {FileState::Unreadable, e.message()};
        return damaged(e.message());
    }
}

FileCheck CheckDatabaseFile(const QString& path)
{
    return check(path, false);
}

FileCheck CheckCopySource(const QString& path)
{
    return check(path, true);
}

bool IsValidDatabaseFile(const QString& path)
{
    return CheckDatabaseFile(path).good();
}

QString AsideName(const QString& path, const QString& tag)
{
    // The stamp has a resolution of one second, so two calls in the same second go on to the
    // numbered names.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = QStringLiteral("%1.%2-%3").arg(path, tag, stamp);
    // Numbering starts at 2. A dangling link also counts as taken, because exists() follows the
    // link and reports false.
    for (int i = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++i)
        aside = QStringLiteral("%1.%2-%3-%4").arg(path, tag, stamp).arg(i);
    return aside;
}

static const QString DamagedTag = QStringLiteral("damaged");

QString KeepAside(const QString& path)
{
    const QString aside = AsideName(path, DamagedTag);
    // If renaming fails, copying keeps the contents under the new name and leaves the original in
    // place; if both fail, the result is empty.
    if (QFile::rename(path, aside) || QFile::copy(path, aside))
        return aside;
    return QString();
}

QString LatestKeptAside(const QString& path)
{
    // The time in the names sorts them by age; a second copy of the same second has "-2" after it.
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QStringList kept = dir.entryList({info.fileName() + QLatin1Char('.') + DamagedTag + QStringLiteral("-*")},
                                           QDir::Files, QDir::Name);
    // The fixed-width stamp sorts by name in the order of time, so the last entry is taken as the
    // newest.
    return kept.isEmpty() ? QString() : dir.filePath(kept.last());
}

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo fa(a), fb(b);
    // canonicalFilePath resolves links but needs an existing file, so it is used only when both
    // files exist; otherwise the cleaned absolute paths are compared.
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

static bool failWith(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool CopyOpenDatabase(CDatabase& db, const QString& target, QString* error, AtomicFile::Reach reach)
{
    // A copy written over the open database's own file would overwrite the data it is reading.
    if (SameFile(db.path(), target))
        return failWith(error, QStringLiteral("目标文件就是正在使用的数据文件"));
    DatabaseCopy copy(target, reach);
    if (!copy.CopyFrom(db))
        return failWith(error, copy.error());
    // A copy of a damaged database must not replace a good one.
    const FileCheck result = CheckDatabaseFile(copy.tempPath());
    if (!result.good())
        return failWith(error, result.reason);
    // A failed Commit still stores its reason through failWith, which returns false.
    return copy.Commit() || failWith(error, copy.error());
}

bool CopyDatabaseFile(const QString& source, const QString& target, QString* error)
{
    DatabaseCopy copy(target, AtomicFile::Reach::ProgramFiles);
    if (!copy.CopyFromFile(source) || !copy.Commit())
        return failWith(error, copy.error());
    return true;
}

Replaced ReplaceDatabase(const QString& source, const QString& database, QString* error,
                         const std::function<void(CDatabase&)>& amend)
{
    DatabaseCopy copy(database, AtomicFile::Reach::ProgramFiles);
    // The short-circuit runs amend only after the copy worked, and the locked commit only after
    // both.
    if (copy.CopyFromFile(source) && (!amend || copy.Amend(amend)) && copy.CommitLocked())
        return Replaced::Done;
    failWith(error, copy.error());
    return copy.targetBusy() ? Replaced::Busy : Replaced::Failed;
}

} // namespace DatabaseFiles
