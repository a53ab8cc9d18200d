/*
 * Hashes, checks and seeds the edit password. MakeStored derives a PBKDF2-HMAC-SHA256 hash with a
 * random 16-byte salt and writes scheme, iteration count, salt and hash joined by '$'. Verify
 * splits that form back apart and rederives the hash from the typed text, or compares plain text
 * for a value not in the hashed form. Both trim the password, so surrounding blanks never matter.
 */
#include "shell/core/password/PasswordStore.h"

#include "platform/core/Profile.h"
#include "platform/core/ProfileKeys.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace PasswordStore {

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int length)
{
    QByteArray out;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    // Each block starts as U1 = HMAC(salt followed by the big-endian block counter); each further
    // U is the HMAC of the previous one, XORed into T. Blocks are appended until length is
    // reached, e.g. length 32 takes one 32-byte SHA-256 block.
    for (quint32 block = 1; out.size() < length; ++block) {
        QByteArray counter(4, '\0');
        counter[0] = char(block >> 24);
        counter[1] = char(block >> 16);
        counter[2] = char(block >> 8);
        counter[3] = char(block);
        mac.reset();
        mac.addData(salt);
        mac.addData(counter);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (int k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        out += t;
    }
    return out.left(length);
}

static bool constantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    // The loop runs over every byte without stopping at the first difference, so its time depends
    // on the length only.
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (int i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

bool IsHashed(const QString& stored)
{
    return stored.startsWith(Scheme + QLatin1Char('$'));
}

bool IsUnset(const QString& stored)
{
    return stored.trimmed().isEmpty();
}

bool Verify(const QString& stored, const QString& typed)
{
    const QString text = typed.trimmed();
    if (IsUnset(stored))
        return false;
    if (!IsHashed(stored))
        return constantTimeEqual(stored.trimmed().toUtf8(), text.toUtf8());
    const QStringList parts = stored.split(QLatin1Char('$'));
    // The split must give exactly scheme, count, salt and hash; any other number of parts makes
    // the value fail.
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > MaxIterations)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray hash = QByteArray::fromBase64(parts[3].toLatin1());
    if (hash.isEmpty())
        return false;
    return constantTimeEqual(Pbkdf2Sha256(text.toUtf8(), salt, iterations, int(hash.size())), hash);
}

QString MakeStored(const QString& password)
{
    QByteArray salt(16, '\0');
    // Four 32-bit random words fill the 16 salt bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    const QByteArray hash = Pbkdf2Sha256(password.trimmed().toUtf8(), salt, Iterations, 32);
    return QStringLiteral("%1$%2$%3$%4").arg(Scheme).arg(Iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

QString InitialPassword(const IProfile& profile)
{
    const QString value = profile.GetString(ProfileSection::vdset, ProfileKeys::InitialPassword, DefaultInitialPassword);
    // A blank setting would make an empty password open edit mode.
    return value.trimmed().isEmpty() ? DefaultInitialPassword : value.trimmed();
}

} // namespace PasswordStore
