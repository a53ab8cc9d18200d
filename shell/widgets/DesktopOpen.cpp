/*
 * Opens an existing file with the desktop's handler; false when it is missing.
 */
#include "shell/widgets/DesktopOpen.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool OpenWithDesktop(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
