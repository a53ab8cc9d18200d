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
    const DatabaseFiles::FileCheck check = DatabaseFiles::CheckDatabaseFile(database);
    switch (check.state) {
    case DatabaseFiles::FileState::Good:
        if (!QFileInfo(snapshot).isFile())
            FileOps::ReplaceFile(database, snapshot);
        return Result::Present;
    case DatabaseFiles::FileState::Unreadable:
        prompts.Message(ShellTexts::DataFileUnreadable.arg(check.reason), ShellTexts::AppTitle, IPrompts::Icon::Warning);
        return Result::Unreadable;
    case DatabaseFiles::FileState::Damaged: {
        // The damaged file goes through the same restore as a missing one, but is kept.
        const QString aside = DatabaseFiles::KeepAside(database);
        if (aside.isEmpty()) {
            prompts.Message(ShellTexts::DataFileDamagedNotKept.arg(check.reason), ShellTexts::AppTitle,
                            IPrompts::Icon::Warning);
            return Result::Unreadable;
        }
        prompts.Message(ShellTexts::DataFileDamaged.arg(check.reason, QFileInfo(aside).fileName()),
                        ShellTexts::AppTitle, IPrompts::Icon::Warning);
        break;
    }
    case DatabaseFiles::FileState::Missing:
        // A dangling link counts as missing; the restored file replaces the link.
        if (QFileInfo(database).isSymLink())
            QFile::remove(database);
        prompts.Message(ShellTexts::DataFileLost, ShellTexts::AppTitle, IPrompts::Icon::Information);
        break;
    }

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

// The record sets read numbers as 16 bits; a value they would read wrongly is named once here.
static void reportBadNumbers(CDatabase& db, IPrompts& prompts)
{
    QStringList bad;
    try {
        bad = Schema::BadNumbers(db);
    } catch (const DbError& e) {
        bad << e.message();
    }
    if (bad.isEmpty())
        return;
    constexpr int shown = 10;
    QString list = bad.mid(0, shown).join(QLatin1Char('\n'));
    if (bad.size() > shown)
        list += QStringLiteral("\n……");
    prompts.Message(ShellTexts::BadNumbers.arg(list), ShellTexts::AppTitle, IPrompts::Icon::Warning);
}

bool OpenDatabase(CDatabase& db, const QString& folder, IPrompts& prompts)
{
    const Result result = Run(folder, prompts);
    if (result == Result::Unreadable)
        return false;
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
    if (opened)
        reportBadNumbers(db, prompts);
    if (!opened)
        prompts.Message(ShellTexts::DataFileUnrecoverable, ShellTexts::AppTitle, IPrompts::Icon::Information);
    return opened;
}

} // namespace DataFileCheck
