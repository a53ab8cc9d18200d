/*
 * Checks the password code from three sides. PasswordStore turns a typed password into a salted
 * stored form and verifies typed text against plain or hashed stored values. PasswordDialogModel
 * drives the three-press change sequence and hands the new stored form to a writer callback.
 * InstallInitialPasswordIfUnset fills a blank password row with the hashed initial password from
 * the profile. The dialog and install tests lean on the store: whatever they write must pass
 * IsHashed and Verify.
 */
#include "platform/core/Profile.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/password/PasswordDialogModel.h"
#include "shell/core/password/PasswordStore.h"

#include <gtest/gtest.h>

TEST(PasswordStore, VerifiesPlainAndHashedForms)
{
    // Built once so the table can pair each hash with typed text; a hash of the empty string is a
    // real password, unlike an empty stored value.
    const QString hashedAbc = PasswordStore::MakeStored(QStringLiteral("abc"));
    const QString hashedEmpty = PasswordStore::MakeStored(QString());
    struct Case { QString stored; QString typed; bool ok; };
    // Typed text is compared trimmed, against a plain value (" 7046 ") as against a hash ("\tabc
    // "), while the stored hash itself typed in does not match.
    const Case cases[] = {
        {QStringLiteral("7046"), QStringLiteral(" 7046 "), true},
        {QStringLiteral("7046"), QStringLiteral("7045"), false},
        // Nothing stored (or blanks only) is no password: an empty one must not open edit mode.
        {QString(), QString(), false},
        {QStringLiteral("   "), QString(), false},
        {QStringLiteral("   "), QStringLiteral("   "), false},
        {hashedAbc, QStringLiteral("abc"), true},
        {hashedAbc, QStringLiteral("\tabc "), true},
        {hashedAbc, QStringLiteral("abd"), false},
        {hashedAbc, hashedAbc, false},
        {hashedEmpty, QString(), true},
        {hashedEmpty, QStringLiteral("x"), false},
        {QStringLiteral("pbkdf2-sha256$x$$"), QString(), false},
        // A crafted count would keep the dialog busy for hours: refused without computing.
        {QStringLiteral("pbkdf2-sha256$2000000000$c2FsdA==$AAAA"), QString(), false},
        {QString(hashedAbc).replace(QStringLiteral("$20000$"), QStringLiteral("$200001$")), QStringLiteral("abc"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PasswordStore::Verify(c.stored, c.typed), c.ok) << c.stored.toStdString() << " / " << c.typed.toStdString();
    }
}

TEST(PasswordStore, StoredFormIsSaltedAndNeverTheClearText)
{
    const QString a = PasswordStore::MakeStored(QStringLiteral("abc"));
    const QString b = PasswordStore::MakeStored(QStringLiteral("abc"));
    // Two hashes of the same text differ, so each call draws its own salt; yet either of them
    // verifies the text.
    EXPECT_NE(a, b);
    EXPECT_TRUE(PasswordStore::IsHashed(a));
    EXPECT_FALSE(a.contains(QStringLiteral("abc")));
    EXPECT_TRUE(PasswordStore::Verify(b, QStringLiteral("abc")));
}

TEST(PasswordStore, Pbkdf2MatchesTheKnownVector)
{
    // RFC 7914 section 11: PBKDF2-HMAC-SHA256("passwd", "salt", 1, 64).
    const QByteArray dk = PasswordStore::Pbkdf2Sha256("passwd", "salt", 1, 64);
    EXPECT_EQ(dk.toHex(), QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                     "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
}

TEST(PasswordStore, InitialPasswordIsASetting)
{
    MemoryProfile profile;
    // With nothing written to the profile the default comes back.
    EXPECT_EQ(PasswordStore::InitialPassword(profile), QStringLiteral("7046"));
    profile.WriteString(ProfileSection::vdset, QStringLiteral("InitialPassword"), QStringLiteral("1234"));
    EXPECT_EQ(PasswordStore::InitialPassword(profile), QStringLiteral("1234"));
    // A blank setting is no setting: the default, never an empty password.
    profile.WriteString(ProfileSection::vdset, QStringLiteral("InitialPassword"), QStringLiteral("  "));
    EXPECT_EQ(PasswordStore::InitialPassword(profile), QStringLiteral("7046"));
}

TEST(PasswordDialogModel, SuccessfulChangeStoresTheTrimmedHash)
{
    QString written;
    // The writer is handed the new stored form only when a confirmation matches; this test keeps
    // it, the next only records whether it ran.
    PasswordDialogModel m(QStringLiteral("7046"), [&](const QString& s) { written = s; });
    // OK and Change stay off until the trimmed text matches the current password: a prefix such as
    // 704 enables neither.
    m.TextChanged(QStringLiteral("704"));
    EXPECT_FALSE(m.OkEnabled());
    EXPECT_FALSE(m.ChangeEnabled());
    m.TextChanged(QStringLiteral("7046 "));
    EXPECT_TRUE(m.OkEnabled());
    EXPECT_TRUE(m.ChangeEnabled());
    EXPECT_EQ(m.ChangeCaption(), ShellTexts::PasswordChange);

    // The first press returns no message and moves on to the new password; OK stays off from here
    // until the change ends.
    EXPECT_TRUE(m.ChangeButtonPressed(QStringLiteral("7046")).isEmpty());
    EXPECT_EQ(m.Label(), ShellTexts::PasswordLabelNew);
    EXPECT_EQ(m.ChangeCaption(), ShellTexts::PasswordApply);
    EXPECT_FALSE(m.OkEnabled());
    m.TextChanged(QStringLiteral("7046"));   // no check while a new password is typed
    EXPECT_FALSE(m.OkEnabled());

    // The new password is taken trimmed, so " 99 " is later confirmed by a plain 99.
    m.ChangeButtonPressed(QStringLiteral(" 99 "));
    EXPECT_EQ(m.Label(), ShellTexts::PasswordLabelConfirm);
    EXPECT_EQ(m.ChangeCaption(), ShellTexts::PasswordVerify);
    // A matching confirmation writes the hash, returns the success text and brings the model back
    // to its first state, with Stored now the new form.
    EXPECT_EQ(m.ChangeButtonPressed(QStringLiteral("99")), ShellTexts::PasswordChanged);
    EXPECT_TRUE(m.OkEnabled());
    EXPECT_EQ(m.ChangeCaption(), ShellTexts::PasswordChange);
    EXPECT_TRUE(PasswordStore::IsHashed(written));
    EXPECT_TRUE(PasswordStore::Verify(written, QStringLiteral("99")));
    EXPECT_EQ(m.Stored(), written);
}

TEST(PasswordDialogModel, FailedConfirmationKeepsTheOldPassword)
{
    bool stored = false;
    PasswordDialogModel m(QStringLiteral("7046"), [&](const QString&) { stored = true; });
    m.TextChanged(QStringLiteral("7046"));
    // The first press gets an empty argument here yet still leads on, since the current password
    // was already matched through TextChanged.
    m.ChangeButtonPressed(QString());
    m.ChangeButtonPressed(QStringLiteral("11"));
    // A confirmation that differs returns the failure text, never calls the writer, and leaves the
    // old stored value and the first state.
    EXPECT_EQ(m.ChangeButtonPressed(QStringLiteral("12")), ShellTexts::PasswordConfirmFailed);
    EXPECT_FALSE(stored);
    EXPECT_EQ(m.Stored(), QStringLiteral("7046"));
    EXPECT_TRUE(m.OkEnabled());
    EXPECT_EQ(m.ChangeCaption(), ShellTexts::PasswordChange);
}

TEST(PasswordDialogModel, EmptyNewPasswordCanBeSet)
{
    QString written;
    PasswordDialogModel m(QStringLiteral("7046"), [&](const QString& s) { written = s; });
    m.TextChanged(QStringLiteral("7046"));
    m.ChangeButtonPressed(QString());
    m.ChangeButtonPressed(QString());
    // Three empty presses: the current-password step, an empty new password and its empty
    // confirmation.
    EXPECT_EQ(m.ChangeButtonPressed(QString()), ShellTexts::PasswordChanged);
    // Its hash verifies the empty text, unlike an empty plain value, which Verify never accepts.
    EXPECT_TRUE(PasswordStore::Verify(written, QString()));
}

#include "tests/support/ShellFixtures.h"
#include "shell/core/password/InitialPassword.h"

TEST(InitialPassword, UnsetPasswordGetsTheHashedInitialOneAndASetOneStays)
{
    QTemporaryDir dir;
    MakeTaggedDatabase(dir.filePath(QStringLiteral("db")), QStringLiteral("A"));
    CDatabase db;
    db.Open(dir.filePath(QStringLiteral("db")));
    MemoryProfile profile;
    // True means a value was written: the row was blank, so the default from an empty profile is
    // hashed into row 1.
    EXPECT_TRUE(InstallInitialPasswordIfUnset(db, profile));
    const QString stored = SettingsStore::Read(db).col2[0];
    EXPECT_TRUE(PasswordStore::IsHashed(stored));
    EXPECT_TRUE(PasswordStore::Verify(stored, QStringLiteral("7046")));
    // A second call finds the hash, returns false and leaves the row as it was.
    EXPECT_FALSE(InstallInitialPasswordIfUnset(db, profile));
    EXPECT_EQ(SettingsStore::Read(db).col2[0], stored);

    SettingsStore::WriteText(db, 1, QStringLiteral("4321"));   // a plain value of an older database
    // A plain value counts as set and is not replaced by a hash.
    EXPECT_FALSE(InstallInitialPasswordIfUnset(db, profile));
    EXPECT_EQ(SettingsStore::Read(db).col2[0], QStringLiteral("4321"));

    SettingsStore::WriteText(db, 1, QStringLiteral("   "));    // blanks only: never set
    EXPECT_TRUE(InstallInitialPasswordIfUnset(db, profile));
    EXPECT_TRUE(PasswordStore::Verify(SettingsStore::Read(db).col2[0], QStringLiteral("7046")));
}
