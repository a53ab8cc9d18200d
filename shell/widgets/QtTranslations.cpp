/*
 * Looks for Qt's Chinese catalogue in a fixed order of names and folders and installs the first
 * one that loads with entries. UseChineseLocale sets the default locale.
 */
#include "shell/widgets/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* InstallQtTranslations(QCoreApplication& app)
{
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString ownFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"));
    // The Qt base catalogue first; the older combined catalogue where a system has only that.
    const struct { const char* name; const QString& folder; } candidates[] = {
        {"qtbase_zh_CN", qtFolder},
        {"qtbase_zh_CN", ownFolder},
        {"qt_zh_CN", qtFolder},
    };
    // Owned by app, so it needs no deletion once installed; it is deleted here only when no
    // candidate qualified.
    auto* translator = new QTranslator(&app);
    for (const auto& c : candidates) {
        // A catalogue that loads but holds no entries is skipped, so the next candidate is tried.
        if (translator->load(QString::fromLatin1(c.name), c.folder) && !translator->isEmpty()) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
    }
    delete translator;
    return nullptr;
}

void UseChineseLocale()
{
    // Only QLocale objects made after this call take the new default.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China));
}
