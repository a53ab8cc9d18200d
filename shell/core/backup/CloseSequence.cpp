#include "shell/core/backup/CloseSequence.h"

#include "platform/core/Database.h"
#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "school/store/SettingsRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/backup/DatabaseFiles.h"
#include "platform/core/ProfileKeys.h"
#include "platform/core/ProfileValues.h"

#include <QFileInfo>

namespace CloseSequence {

using namespace ProfileKeys;

static int dateKey(const QDate& d)
{
    return d.isValid() ? d.year() * 10000 + d.month() * 100 + d.day() : 0;
}

bool DailyCopyDue(const IProfile& profile, const QDate& today)
{
    // The day of the month alone would skip the copy on the same day of a later month.
    return dateKey(today) != profile.GetInt(ProfileSection::vdset, AutoBackDate, 0);
}

void WriteProfileValues(IProfile& p, bool autoBackup, int preTermMode, const ProfileValues& v)
{
    p.WriteInt(ProfileSection::vdset, AutoBackup, autoBackup ? 1 : 0);
    ProfileTable::WriteSection(p, ProfileSection::vdset, v);
    p.WriteInt(ProfileSection::vdset, SchoolOpen, preTermMode);
    ProfileTable::WriteSection(p, ProfileSection::PFont, v);
}

namespace {
// The stored edit password of a copy; throws DbError.
QString StoredPassword(CDatabase& db)
{
    return SettingsStore::Read(db).col2[SettingsStore::PasswordRow - 1];
}

// The password is no content of the timetable: set in this run, it goes into the copy that brings
// the snapshot back, before the copy takes the database's place, so that no moment of the close
// leaves the file with the snapshot's password. amended tells whether the copy needed it.
std::function<void(CDatabase&)> KeepPassword(const QString& password, bool* amended)
{
    if (password.isEmpty())
        return {};
    return [password, amended](CDatabase& copy) {
        if (StoredPassword(copy) == password)
            return;
        SettingsStore::WriteText(copy, SettingsStore::PasswordRow, password);
        *amended = true;
    };
}
} // namespace

Outcome Run(CDatabase& db, IShellView& view, const std::function<void()>& saveTreeNames,
            IProfile& profile, IPrompts& prompts, const Inputs& in)
{
    if (!view.PrepareToClose())
        return Outcome::StayOpen;
    if (saveTreeNames)
        saveTreeNames();
    const bool changed = view.ChangedInRun();
    view.CloseDataSources();
    if (db.IsOpen())
        db.Close();

    const QString database = DatabaseFiles::PathIn(in.folder, FileNames::Database);
    const QString snapshot = DatabaseFiles::PathIn(in.folder, FileNames::StartSnapshot);
    Outcome outcome = Outcome::Unchanged;
    auto warn = [&](const QString& text) {
        prompts.Message(text, ShellTexts::HintCaption, IPrompts::Icon::Warning);
    };
    if (changed) {
        if (!prompts.YesNo(ShellTexts::KeepRunChanges, ShellTexts::HintCaption, IPrompts::Icon::Question)) {
            // A damaged snapshot must not replace the database: the run's changes are worth more.
            if (!DatabaseFiles::IsValidDatabaseFile(snapshot)) {
                warn(ShellTexts::RollbackFailed);
                return Outcome::RolledBack;
            }
            bool amended = false;
            QString why;
            const auto replaced = DatabaseFiles::ReplaceDatabase(snapshot, database, &why, KeepPassword(in.password, &amended));
            if (replaced != DatabaseFiles::Replaced::Done) {
                // What failed is worth naming: another program holding the file, a full disk.
                warn(ShellTexts::WithReason(ShellTexts::RollbackFailed, why));
                return Outcome::RolledBack;
            }
            // The snapshot gets the password too: a start that restores the database from it
            // must not bring the old password back.
            if (amended && !DatabaseFiles::CopyDatabaseFile(database, snapshot, &why))
                warn(ShellTexts::PasswordNotInSnapshot.arg(FileNames::StartSnapshot, why));
            return Outcome::RolledBack;
        }
        // The copies are only ever refreshed from a database that would pass the start-up's
        // checks; otherwise the good copy stays.
        const DatabaseFiles::FileCheck check = DatabaseFiles::CheckCopySource(database);
        if (!check.good())
            warn(ShellTexts::CopyKeptDamagedDatabase.arg(FileNames::StartSnapshot, check.reason));
        else if (!DatabaseFiles::CopyDatabaseFile(database, snapshot))
            warn(ShellTexts::SnapshotRefreshFailed);
        if (profile.GetInt(ProfileSection::vdset, WantComp, 0) == 0)
            profile.WriteInt(ProfileSection::vdset, WantComp, 1);
        outcome = Outcome::Kept;
    } else if (in.autoBackup && DailyCopyDue(profile, in.today)) {
        const DatabaseFiles::FileCheck check = DatabaseFiles::CheckCopySource(database);
        if (!check.good()) {
            warn(ShellTexts::CopyKeptDamagedDatabase.arg(FileNames::DailyCopy, check.reason));
        } else if (QString why; DatabaseFiles::CopyDatabaseFile(database, DatabaseFiles::PathIn(in.folder, FileNames::DailyCopy), &why)) {
            profile.WriteInt(ProfileSection::vdset, AutoBackDay, in.today.isValid() ? in.today.day() : 0);
            profile.WriteInt(ProfileSection::vdset, AutoBackDate, dateKey(in.today));
        } else {
            warn(ShellTexts::DailyCopyFailed.arg(FileNames::DailyCopy, why));
        }
    }
    WriteProfileValues(profile, in.autoBackup, in.preTermMode, in.values);
    return outcome;
}

} // namespace CloseSequence
