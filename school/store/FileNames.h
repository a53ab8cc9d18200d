#pragma once

#include <QString>
#include <QStringList>

// The names of the files in the program folder; each is defined once here.
namespace FileNames {
inline const QString Database = QStringLiteral("Voveze20.mdb");
inline const QString StartSnapshot = QStringLiteral("bgbak");   // state at the start of the run
inline const QString DailyCopy = QStringLiteral("AutoBak");     // the automatic daily copy
// Held while the program runs: a second start that finds it locked ends at once.
inline const QString InstanceLock = QStringLiteral("vdwendrix.lock");
// The files that no export, print or backup of the user's may replace.
inline const QStringList Protected = {Database, StartSnapshot, DailyCopy};
// Nor these, which hold no data but keep a second program off the database.
inline const QStringList ProtectedMarkers = {InstanceLock};
inline const QString ExportFolder = QStringLiteral("txt");
inline const QString CustomClassNames = QStringLiteral("ExClass.txt");
inline const QString Departments = QStringLiteral("major.txt");
inline const QString Help = QStringLiteral("help.html");
inline const QString BackupDefaultName = QStringLiteral("Voveze20bak");
inline const QString BackupFilter = QStringLiteral("课表数据备份文件 (*.mdb)");
} // namespace FileNames
