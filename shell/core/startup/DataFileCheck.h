#pragma once

#include <QString>

class CDatabase;
class IPrompts;

namespace DataFileCheck {

enum class Result {
    Present,            // the database file was there
    RestoredFromSnapshot,
    RestoredFromDailyCopy,
    RestoredFromPick,
    Rescued,            // no good copy: the readable rows of the damaged file became the database
    Cancelled,          // no copy found and the user cancelled the choice of a file
    Failed,             // the chosen file could not be copied
    Unreadable,         // the file is there but cannot be read now, or a damaged one could not be kept
    LinkTargetMissing,  // the database is a link to a file that is not there now; the link is left alone
};

// Makes sure the database file exists in folder: restores it from the start snapshot, else
// from the daily copy, else from a file the user picks. A file of an older layout gets the
// columns it lacks first. A file that is present but fails the checks is moved aside under a new
// name and restored like a missing one; with no good copy the user may have its readable rows
// rescued into a new database; a missing database with no good copy is offered the rescue of
// the newest file kept aside so, as after a rescue broken off. A good database without a
// snapshot gets one, so the close can always roll this run back. A link whose target is gone
// is reported and left alone.
Result Run(const QString& folder, IPrompts& prompts);

// The whole database open of the start-up: the check above, then the connection. Shows the
// "cannot recover" message and returns false when no usable database could be opened; a
// missing file is never opened as a new empty database.
bool OpenDatabase(CDatabase& db, const QString& folder, IPrompts& prompts);

} // namespace DataFileCheck
