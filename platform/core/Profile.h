#pragma once

#include <QString>
#include <QHash>

// Profile values under the company key, by section ("vdset", "PFont") and name.
// A value that is missing, or not a number where a number is read, gives the default.
class IProfile {
public:
    virtual ~IProfile() = default;
    virtual int GetInt(const QString& section, const QString& key, int defaultValue) const = 0;
    virtual QString GetString(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual void WriteInt(const QString& section, const QString& key, int value) = 0;
    virtual void WriteString(const QString& section, const QString& key, const QString& value) = 0;
};

// The real store: QSettings with organisation "VDSoft".
class SettingsProfile : public IProfile {
public:
    explicit SettingsProfile(const QString& application = QStringLiteral("kebiao"));
    int GetInt(const QString& section, const QString& key, int defaultValue) const override;
    QString GetString(const QString& section, const QString& key, const QString& defaultValue) const override;
    void WriteInt(const QString& section, const QString& key, int value) override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;

private:
    QString m_application;
};

// Values held in memory, for tests and tools.
class MemoryProfile : public IProfile {
public:
    int GetInt(const QString& section, const QString& key, int defaultValue) const override;
    QString GetString(const QString& section, const QString& key, const QString& defaultValue) const override;
    void WriteInt(const QString& section, const QString& key, int value) override;
    void WriteString(const QString& section, const QString& key, const QString& value) override;

    QHash<QString, QString> values; // "section/key" -> text
};

namespace ProfileSection {
inline const QString vdset = QStringLiteral("vdset");
inline const QString PFont = QStringLiteral("PFont");
}
