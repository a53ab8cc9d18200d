/*
 * Two IProfile stores, both keyed by "section/key". SettingsProfile opens a fresh QSettings on
 * each call under a fixed organisation and its application name; MemoryProfile keeps text in a
 * hash and stores numbers as their decimal text. Both read numbers through toInt, so a missing
 * key, or text that is not a whole number, gives the caller's default.
 */
#include "platform/core/Profile.h"

#include <QSettings>

namespace {
const QString kOrganisation = QStringLiteral("VDSoft");

// present is checked before parsing, so an absent key never parses. " 42 " reads as 42 after
// trimming; "4x" or "" gives defaultValue.
int toInt(const QString& text, int defaultValue, bool present)
{
    if (!present)
        return defaultValue;
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : defaultValue;
}
} // namespace

SettingsProfile::SettingsProfile(const QString& application) : m_application(application) {}

int SettingsProfile::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    QSettings s(kOrganisation, m_application);
    const QString path = section + QLatin1Char('/') + key;
    // contains() tells a stored value apart from an absent one; a stored value that does not parse
    // still falls back to the default.
    return toInt(s.value(path).toString(), defaultValue, s.contains(path));
}

QString SettingsProfile::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    QSettings s(kOrganisation, m_application);
    // A stored empty string comes back as it is; the default applies only when the key is absent.
    return s.value(section + QLatin1Char('/') + key, defaultValue).toString();
}

void SettingsProfile::WriteInt(const QString& section, const QString& key, int value)
{
    QSettings s(kOrganisation, m_application);
    s.setValue(section + QLatin1Char('/') + key, value);
}

void SettingsProfile::WriteString(const QString& section, const QString& key, const QString& value)
{
    QSettings s(kOrganisation, m_application);
    s.setValue(section + QLatin1Char('/') + key, value);
}

int MemoryProfile::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    const QString path = section + QLatin1Char('/') + key;
    return toInt(values.value(path), defaultValue, values.contains(path));
}

QString MemoryProfile::GetString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return values.value(section + QLatin1Char('/') + key, defaultValue);
}

void MemoryProfile::WriteInt(const QString& section, const QString& key, int value)
{
    // Stored as text, so GetInt later parses it back like a value from QSettings.
    values.insert(section + QLatin1Char('/') + key, QString::number(value));
}

void MemoryProfile::WriteString(const QString& section, const QString& key, const QString& value)
{
    values.insert(section + QLatin1Char('/') + key, value);
}
