#pragma once

#include <QString>

class CDatabase;
class IPrompts;
class IShellView;

namespace BackupCommands {

// The user's backup: asks for a file and writes a consistent copy of the open database there.
void Backup(CDatabase& db, IPrompts& prompts);

// NotReopened: nothing was replaced, but the database could not be opened again (another program
// kept it locked); the caller closes the program without the close sequence, as after Done.
enum class RestoreOutcome { NotChosen, Done, Failed, NotReopened };

// Replaces the database by a checked copy of source: the data sources and the connection are
// closed first, and the file is replaced under its own lock, so never while another program
// reads or writes it; on failure both are opened again and the current database stays. On success
// the start snapshot becomes the restored data too, and the caller closes the program
// without the close sequence.
RestoreOutcome RestoreFrom(const QString& source, CDatabase& db, IShellView* view, const QString& folder,
                           IPrompts& prompts);
// Restore from a file the user picks.
RestoreOutcome RestoreFromPick(CDatabase& db, IShellView* view, const QString& folder, IPrompts& prompts);
// Restore from the daily copy.
RestoreOutcome RestoreFromDailyCopy(CDatabase& db, IShellView* view, const QString& folder, IPrompts& prompts);

} // namespace BackupCommands

namespace BackupCommands {
// Makes the start snapshot equal to the open database; for steps that set a new baseline
// within a run, such as clearing the demonstration data.
bool RefreshStartSnapshot(CDatabase& db, const QString& folder);
} // namespace BackupCommands
