#include "shell/core/startup/DataFileCheck.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "shell/core/startup/DatabaseRepair.h"
#include "school/store/Schema.h"

#include <QDir>
#include <QFileInfo>

namespace DataFileCheck {

using DatabaseFiles::IsValidDatabaseFile;
using DatabaseFiles::PathIn;

static bool restoreFrom(const QString& source, const QString& target)
{
    return !source.isEmpty() && IsValidDatabaseFile(source) && FileOps::ReplaceFile(source, target);
}

// Files of an older layout get their missing columns before they are checked: the database, and
// the copies a restore would bring back.
static void upgradeOlderFiles(const QString& folder, IPrompts& prompts)
{
    const DatabaseRepair::Upgrade upgrade = DatabaseRepair::UpgradeFile(PathIn(folder, FileNames::Database));
    if (!upgrade.added.isEmpty())
        prompts.Message(ShellTexts::SchemaUpgraded.arg(upgrade.added.join(QStringLiteral("、")),
                                                       QFileInfo(upgrade.aside).fileName()),
                        ShellTexts::AppTitle, IPrompts::Icon::Information);
    for (const QString& copy : {FileNames::StartSnapshot, FileNames::DailyCopy})
        if (const QString path = FileOps::FindNoCase(folder, copy); !path.isEmpty())
            DatabaseRepair::UpgradeFile(path);
}

// With no good copy left, what can still be read of the damaged file is offered as the new database.
static bool offerRescue(const QString& aside, const QString& database, IPrompts& prompts)
{
    if (aside.isEmpty() || !DatabaseRepair::CanRescue(aside))
        return false;
    const QString asideName = QFileInfo(aside).fileName();
    if (!prompts.YesNo(ShellTexts::RescueQuestion.arg(asideName), ShellTexts::AppTitle))
        return false;
    const DatabaseRepair::RescueOutcome outcome = DatabaseRepair::RescueInto(aside, database);
    if (!outcome.ok) {
        prompts.Message(ShellTexts::RescueFailed.arg(outcome.error), ShellTexts::AppTitle, IPrompts::Icon::Warning);
        return false;
    }
    prompts.Message(DatabaseRepair::RescueReport(outcome, asideName), ShellTexts::AppTitle, IPrompts::Icon::Information);
    return true;
}

// The restored data are what this run starts from, so a "No" at close must return to them.
static Result renewSnapshot(const QString& database, const QString& snapshot, Result result)
{
    FileOps::ReplaceFile(database, snapshot);
    return result;
}

Result Run(const QString& folder, IPrompts& prompts)
{
    const QString database = PathIn(folder, FileNames::Database);
    const QString snapshot = PathIn(folder, FileNames::StartSnapshot);
    const QFileInfo databaseInfo(database);
    if (databaseInfo.isSymLink() && !databaseInfo.exists()) {
        // The school's file lives where the link points (a share not mounted now): a local copy
        // in the link's place would take over from it unnoticed.
        prompts.Message(ShellTexts::DataFileLinkBroken.arg(QDir::toNativeSeparators(database),
                                                           QDir::toNativeSeparators(databaseInfo.symLinkTarget())),
                        ShellTexts::AppTitle, IPrompts::Icon::Warning);
        return Result::LinkTargetMissing;
    }
    upgradeOlderFiles(folder, prompts);
    const DatabaseFiles::FileCheck check = DatabaseFiles::CheckDatabaseFile(database);
    QString aside;
    switch (check.state) {
    case DatabaseFiles::FileState::Good:
        if (!QFileInfo(snapshot).isFile())
            FileOps::ReplaceFile(database, snapshot);
        return Result::Present;
    case DatabaseFiles::FileState::Unreadable:
        prompts.Message(ShellTexts::DataFileUnreadable.arg(check.reason), ShellTexts::AppTitle, IPrompts::Icon::Warning);
        return Result::Unreadable;
    case DatabaseFiles::FileState::Damaged:
        // The damaged file goes through the same restore as a missing one, but is kept.
        aside = DatabaseFiles::KeepAside(database);
        if (aside.isEmpty()) {
            prompts.Message(ShellTexts::DataFileDamagedNotKept.arg(check.reason), ShellTexts::AppTitle,
                            IPrompts::Icon::Warning);
            return Result::Unreadable;
        }
        prompts.Message(ShellTexts::DataFileDamaged.arg(check.reason, QFileInfo(aside).fileName()),
                        ShellTexts::AppTitle, IPrompts::Icon::Warning);
        break;
    case DatabaseFiles::FileState::Missing:
        prompts.Message(ShellTexts::DataFileLost, ShellTexts::AppTitle, IPrompts::Icon::Information);
        // A rescue broken off (the program killed while it ran) left the database missing and the
        // damaged file kept aside: with no good copy, its rescue is offered again.
        aside = DatabaseFiles::LatestKeptAside(database);
        break;
    }

    if (restoreFrom(FileOps::FindNoCase(folder, FileNames::StartSnapshot), database))
        return Result::RestoredFromSnapshot;

    Result result = Result::RestoredFromDailyCopy;
    if (!restoreFrom(FileOps::FindNoCase(folder, FileNames::DailyCopy), database)) {
        if (offerRescue(aside, database, prompts))
            return renewSnapshot(database, snapshot, Result::Rescued);
        const QString picked = prompts.OpenFileName(ShellTexts::PickBackupCaption, FileNames::BackupFilter, folder);
        if (picked.isEmpty())
            return Result::Cancelled;
        if (!restoreFrom(picked, database)) {
            prompts.Message(ShellTexts::RestoreFailed, ShellTexts::AppTitle, IPrompts::Icon::Information);
            return Result::Failed;
        }
        result = Result::RestoredFromPick;
    }
    return renewSnapshot(database, snapshot, result);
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
    if (result == Result::Unreadable || result == Result::LinkTargetMissing)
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
