#pragma once

#include "platform/core/ProfileValues.h"
#include "view/core/IShellView.h"

#include <QDate>
#include <QString>

#include <functional>

class CDatabase;
class IProfile;
class IPrompts;

namespace CloseSequence {

struct Inputs {
    QString folder;             // the data folder
    bool autoBackup = false;    // the main window's flag
    int preTermMode = 0;
    ProfileValues values;         // from the view at this moment
    QDate today;
    // The stored edit password as the run leaves it (the application's): a "No" keeps it. Empty:
    // none to keep.
    QString password;
};

// StayOpen: an unsaved week whose chosen save failed; nothing of the close was done.
enum class Outcome { Kept, RolledBack, Unchanged, StayOpen };

// The whole close: the question about an unsaved week, the left pane's pending names, closing
// the data sources, the question whether to keep this run's changes (refreshing or restoring the
// start snapshot), the daily copy, and the profile values. A "No" writes no profile value.
Outcome Run(CDatabase& db, IShellView& view, const std::function<void()>& saveTreeNames,
            IProfile& profile, IPrompts& prompts, const Inputs& in);

// The profile values of step 5, in their order.
void WriteProfileValues(IProfile& profile, bool autoBackup, int preTermMode, const ProfileValues& v);

// The daily copy is due when the last one was made on another calendar date.
bool DailyCopyDue(const IProfile& profile, const QDate& today);

} // namespace CloseSequence
