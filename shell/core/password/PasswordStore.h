#pragma once

#include <QByteArray>
#include <QString>

class IProfile;

// The stored form of the edit password: "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64).
// A value in any other form is a plain password from an older database.
namespace PasswordStore {

inline const QString Scheme = QStringLiteral("pbkdf2-sha256");
// Chosen so that one check costs a few tens of milliseconds, since it runs on every keystroke.
constexpr int Iterations = 20000;
// A stored count above this is a damaged value: a crafted count must not freeze the dialog.
constexpr int MaxIterations = 200000;
// The password of an installation whose setting is missing or blank.
inline const QString DefaultInitialPassword = QStringLiteral("7046");

// The typed text is trimmed at both ends before it is checked. A stored value of blanks only is
// no password and lets nothing in.
bool Verify(const QString& stored, const QString& typed);
// The stored form of a new password (trimmed), with a fresh random salt.
QString MakeStored(const QString& password);
bool IsHashed(const QString& stored);
// True when no password was ever set: the value is empty or holds blanks only.
bool IsUnset(const QString& stored);

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length);

// The password of a new installation: a profile value, with the customary default.
QString InitialPassword(const IProfile& profile);

} // namespace PasswordStore
