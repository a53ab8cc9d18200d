#include "shell/core/backup/BackupCommands.h"

#include "platform/core/Database.h"
#include "platform/core/ProtectedFiles.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "view/core/IShellView.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"

namespace BackupCommands {

namespace {
// How often a restore that replaced nothing tries to open the database again, each open
// waiting as long as a statement does for another program's lock.
constexpr int kReopenTries = 3;
} // namespace

void Backup(CDatabase& db, IPrompts& prompts)
{
    const QString target = prompts.SaveFileName(ShellTexts::SaveFileCaption, FileNames::BackupFilter,
                                                FileNames::BackupDefaultName + QStringLiteral(".mdb"));
    if (target.isEmpty())
        return;
    QString why;
    if (db.IsOpen() && DatabaseFiles::CopyOpenDatabase(db, target, &why, AtomicFile::Reach::UserFiles)) {
        prompts.Message(ShellTexts::BackupDone, ShellTexts::AppTitle, IPrompts::Icon::Information);
        return;
    }
    // What failed (the disk full, the folder read-only, the database itself) says what to do; a
    // backup refused over the database or its copies says only why.
    prompts.Message(ProtectedFiles::FailureText(target, ShellTexts::BackupFailed, why), ShellTexts::AppTitle,
                    IPrompts::Icon::Warning);
}

RestoreOutcome RestoreFrom(const QString& source, CDatabase& db, IShellView* view, const QString& folder,
                           IPrompts& prompts)
{
    const QString database = DatabaseFiles::PathIn(folder, FileNames::Database);
    if (DatabaseFiles::SameFile(source, database) || !DatabaseFiles::IsValidDatabaseFile(source)) {
        prompts.Message(ShellTexts::RestoreSourceInvalid, ShellTexts::AppTitle, IPrompts::Icon::Warning);
        return RestoreOutcome::Failed;
    }
    if (view)
        view->CloseDataSources();
    const QString livePath = db.IsOpen() ? db.path() : database;
    if (db.IsOpen())
        db.Close();
    QString why;
    const DatabaseFiles::Replaced replaced = DatabaseFiles::ReplaceDatabase(source, database, &why);
    if (replaced != DatabaseFiles::Replaced::Done) {
        const QString notRestored = replaced == DatabaseFiles::Replaced::Busy
                                        ? ShellTexts::RestoreBusy
                                        : ShellTexts::WithReason(ShellTexts::RestoreCommandFailed, why);
        // The program that kept the file busy may hold it a while longer: its readers wait too.
        QString notOpened;
        for (int tries = 0; tries < kReopenTries; ++tries) {
            try {
                db.Open(livePath);
                notOpened.clear();
                break;
            } catch (const DbError& e) {
                notOpened = e.message();
                if (!e.IsBusy())
                    break;
            }
        }
        if (!notOpened.isEmpty()) {
            // Nothing may run on a closed database: the program closes, and the file keeps what
            // was saved in it.
            prompts.Message(ShellTexts::RestoreNotReopened.arg(notRestored, notOpened), ShellTexts::AppTitle,
                            IPrompts::Icon::Warning);
            return RestoreOutcome::NotReopened;
        }
        if (view)
            view->ReopenDataSources();
        prompts.Message(notRestored, ShellTexts::AppTitle, IPrompts::Icon::Warning);
        return RestoreOutcome::Failed;
    }
    // The next run starts from the restored data; a "No" then must not bring the old ones back.
    if (!DatabaseFiles::CopyDatabaseFile(database, DatabaseFiles::PathIn(folder, FileNames::StartSnapshot)))
        prompts.Message(ShellTexts::SnapshotRefreshFailed, ShellTexts::AppTitle, IPrompts::Icon::Warning);
    prompts.Message(ShellTexts::RestoreDone, ShellTexts::AppTitle, IPrompts::Icon::Information);
    return RestoreOutcome::Done;
}

RestoreOutcome RestoreFromPick(CDatabase& db, IShellView* view, const QString& folder, IPrompts& prompts)
{
    const QString source = prompts.OpenFileName(ShellTexts::PickBackupCaption, FileNames::BackupFilter, folder);
    if (source.isEmpty())
        return RestoreOutcome::NotChosen;
    return RestoreFrom(source, db, view, folder, prompts);
}

RestoreOutcome RestoreFromDailyCopy(CDatabase& db, IShellView* view, const QString& folder, IPrompts& prompts)
{
    return RestoreFrom(DatabaseFiles::PathIn(folder, FileNames::DailyCopy), db, view, folder, prompts);
}

} // namespace BackupCommands

namespace BackupCommands {
bool RefreshStartSnapshot(CDatabase& db, const QString& folder)
{
    return DatabaseFiles::CopyOpenDatabase(db, DatabaseFiles::PathIn(folder, FileNames::StartSnapshot), nullptr,
                                           AtomicFile::Reach::ProgramFiles);
}
} // namespace BackupCommands
