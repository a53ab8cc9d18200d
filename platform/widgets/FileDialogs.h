#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The program's file pickers. Qt's own file dialog lists sizes and dates in the system's locale
// and names folders "Folder" in any language; the pickers list them in the program's locale.
// A native dialog of the desktop is left as the desktop shows it.
namespace FileDialogs {

inline const QString FolderType = QStringLiteral("文件夹");

void ListInProgramLocale(QFileDialog& dialog);
// The file or folder chosen; empty when cancelled.
QString PickOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
QString PickFolder(QWidget* parent, const QString& caption, const QString& folder = QString());

} // namespace FileDialogs
