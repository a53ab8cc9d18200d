#pragma once

#include "view/core/ModelModes.h"

#include <QString>

#include <functional>

// What the shell's start-up, commands and close sequence need from the timetable view.
// The view implements it; tests hand in a fake.
class IShellView {
public:
    virtual ~IShellView() = default;

    // The program is about to end: an unsaved week is asked for first. FALSE when a chosen save
    // failed: the program stays open with the week.
    virtual bool PrepareToClose() = 0;
    virtual bool ChangedInRun() const = 0;
    // A change of the school's stored data other than an edit of the week on show, run by the
    // model: asked for, each write whole, followed on show once by what the file holds. TRUE when
    // something was committed.
    virtual bool ChangeSchoolData(const std::function<void()>& command) = 0;
    // The stored data as they are now become what the run started from: the close asks nothing
    // about the run (the demonstration data were cleared).
    virtual void ForgetChangesOfRun() = 0;
    virtual bool EditMode() const = 0;
    virtual void SetEditMode(bool on) = 0;
    virtual DirtyState GetDirtyState() const = 0;
    virtual int MouseMode() const = 0;
    virtual void CancelSourceCell() = 0;
    // Closes the view's long-lived record sets; the caller closes the connection afterwards.
    virtual void CloseDataSources() = 0;
    // Opens them again on the reopened connection after a failed restore.
    virtual void ReopenDataSources() = 0;
};
