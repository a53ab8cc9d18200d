#include "shell/core/startup/DataFileCheck.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "school/store/Schema.h"

#include <QFileInfo>

namespace DataFileCheck {

using DatabaseFiles::IsValidDatabaseFile;
using DatabaseFiles::PathIn;

static bool restoreFrom(const QString& source, const QString& target)
{
    return !source.isEmpty() && IsValidDatabaseFile(source) && FileOps::ReplaceFile(source, target);
}

Result Run(const QString& folder, IPrompts& prompts)
{
    const QString database = PathIn(folder, FileNames::Database);
    const QString snapshot = PathIn(folder, FileNames::StartSnapshot);
    if (QFileInfo(database).isFile()) {
        // A damaged database must not become the snapshot that a later "No" restores.
        if (!QFileInfo(snapshot).isFile() && IsValidDatabaseFile(database))
            FileOps::ReplaceFile(database, snapshot);
        return Result::Present;
    }

    prompts.Message(ShellTexts::DataFileLost, ShellTexts::AppTitle, IPrompts::Icon::Information);
    if (restoreFrom(FileOps::FindNoCase(folder, FileNames::StartSnapshot), database))
        return Result::RestoredFromSnapshot;

    Result result = Result::RestoredFromDailyCopy;
    if (!restoreFrom(FileOps::FindNoCase(folder, FileNames::DailyCopy), database)) {
        const QString picked = prompts.OpenFileName(ShellTexts::PickBackupCaption, FileNames::BackupFilter, folder);
        if (picked.isEmpty())
            return Result::Cancelled;
        if (!restoreFrom(picked, database)) {
            prompts.Message(ShellTexts::RestoreFailed, ShellTexts::AppTitle, IPrompts::Icon::Information);
            return Result::Failed;
        }
        result = Result::RestoredFromPick;
    }
    // The restored data are what this run starts from, so a "No" at close must return to them.
    FileOps::ReplaceFile(database, snapshot);
    return result;
}

bool OpenDatabase(CDatabase& db, const QString& folder, IPrompts& prompts)
{
    const Result result = Run(folder, prompts);
    bool opened = false;
    if (result != Result::Cancelled && result != Result::Failed) {
        try {
            db.Open(PathIn(folder, FileNames::Database));
            opened = Schema::MissingTables(db).isEmpty();
        } catch (const DbError&) {
            opened = false;
        }
        if (!opened && db.IsOpen())
            db.Close();
    }
    if (!opened)
        prompts.Message(ShellTexts::DataFileUnrecoverable, ShellTexts::AppTitle, IPrompts::Icon::Information);
    return opened;
}

} // namespace DataFileCheck
