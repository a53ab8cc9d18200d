#pragma once

#include <QString>

namespace DataFolder {

// The program folder when it is writable, else the user's application-data folder.
QString Choose(const QString& programFolder, const QString& appDataFolder);
// In a data folder other than the program folder, copies the database that ships beside the
// program on first start; an existing database is never overwritten.
void SeedFromProgramFolder(const QString& dataFolder, const QString& programFolder);
// Creates the export folder when missing; a failure is ignored, as the exports report their own.
void EnsureExportFolder(const QString& dataFolder);

// Removes the temporary copies that a copy broken off left in the data folder; only one
// instance runs there, so none of them is in use. The count removed.
int RemoveBrokenCopies(const QString& dataFolder);

} // namespace DataFolder
