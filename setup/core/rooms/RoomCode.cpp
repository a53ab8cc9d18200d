/*
 * Converts room codes between the stored form without separators and the masked edit's text of
 * three dash-joined pairs, and proposes the next masked code by stepping the last pair.
 */
#include "setup/core/rooms/RoomCode.h"

namespace RoomCode {

namespace {
QString Padded(const QString& code)
{
    return code.size() < Length ? QLatin1Char(' ') + code : code;
}
} // namespace

QString FromMasked(const QString& masked)
{
    QString code = masked;
    code.remove(QLatin1Char('-'));
    code.replace(QLatin1Char('_'), QLatin1Char(' '));
    return code.trimmed();
}

QString ToMasked(const QString& code)
{
    const QString p = Padded(code);
    return p.left(2) + QLatin1Char('-') + p.mid(2, 2) + QLatin1Char('-') + p.mid(4, 2);
}

QString NextMasked(const QString& code)
{
    const QString p = Padded(code);
    bool ok = false;
    // For example "T10712" proposes "T1-07-13", while "T10799" reaches 100 and proposes nothing.
    const int next = p.mid(4, 2).trimmed().toInt(&ok) + 1;
    if (!ok || next > 99)
        return QString();
    return p.left(2) + QLatin1Char('-') + p.mid(2, 2) + QLatin1Char('-') + QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0'));
}

} // namespace RoomCode
