/*
 * Settles where the database lives at start and readies that folder. Choose prefers the program
 * folder when a probe file can be created there, and otherwise uses the application-data folder,
 * which it creates when missing. SeedFromProgramFolder copies the shipped database into a separate
 * data folder, but only on a first start. EnsureExportFolder adds the export subfolder, and
 * RemoveBrokenCopies hands the clean-up of interrupted copies to AtomicFile.
 */
#include "shell/core/startup/DataFolder.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileOps.h"
#include "school/store/FileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace DataFolder {

static bool isWritableFolder(const QString& folder)
{
    // QFileInfo::isWritable ignores ACLs and read-only mounts; a real file tells the truth.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    // Opening the probe creates a real file, and the QTemporaryFile deletes it again when it goes
    // out of scope.
    return probe.open();
}

QString Choose(const QString& programFolder, const QString& appDataFolder)
{
    if (isWritableFolder(programFolder))
        return programFolder;
    QDir().mkpath(appDataFolder);
    return appDataFolder;
}

void SeedFromProgramFolder(const QString& dataFolder, const QString& programFolder)
{
    // Canonical paths make a link to the program folder, or another spelling of it, count as the
    // same folder.
    if (QFileInfo(dataFolder).canonicalFilePath() == QFileInfo(programFolder).canonicalFilePath())
        return;
    if (!FileOps::FindNoCase(dataFolder, FileNames::Database).isEmpty())
        return;
    // Only the very first start seeds: once a snapshot exists the restore chain owns the file.
    if (!FileOps::FindNoCase(dataFolder, FileNames::StartSnapshot).isEmpty()
        || !FileOps::FindNoCase(dataFolder, FileNames::DailyCopy).isEmpty())
        return;
    const QString shipped = FileOps::FindNoCase(programFolder, FileNames::Database);
    if (!shipped.isEmpty())
        FileOps::ReplaceFile(shipped, QDir(dataFolder).filePath(FileNames::Database));
}

void EnsureExportFolder(const QString& dataFolder)
{
    QDir dir(dataFolder);
    if (FileOps::FindNoCase(dataFolder, FileNames::ExportFolder).isEmpty())
        dir.mkpath(FileNames::ExportFolder);
}

int RemoveBrokenCopies(const QString& dataFolder)
{
    return AtomicFile::RemoveLeftovers(dataFolder);
}

} // namespace DataFolder
