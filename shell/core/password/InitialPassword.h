#pragma once

class CDatabase;
class IProfile;

// A database whose edit password was never set (an empty or blank settings text; a password
// this program sets is never stored blank) gets the installation's initial password in the hashed
// form. True when it wrote one.
bool InstallInitialPasswordIfUnset(CDatabase& db, const IProfile& profile);
