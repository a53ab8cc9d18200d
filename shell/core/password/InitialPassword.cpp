/*
 * Seeds the settings row of the edit password with the hashed initial password, leaving any
 * password already set untouched.
 */
#include "shell/core/password/InitialPassword.h"

#include "shell/core/password/PasswordStore.h"
#include "school/store/SettingsRows.h"

bool InstallInitialPasswordIfUnset(CDatabase& db, const IProfile& profile)
{
    const SettingsRows rows = SettingsStore::Read(db);
    if (!PasswordStore::IsUnset(rows.col2[SettingsStore::PasswordRow - 1]))
        return false;
    SettingsStore::WriteText(db, SettingsStore::PasswordRow, PasswordStore::MakeStored(PasswordStore::InitialPassword(profile)));
    return true;
}
