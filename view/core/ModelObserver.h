#pragma once

#include <QString>

// Told by the timetable model when something it shows changed, so the view widget repaints.
// Every hook does nothing by default; the model works without an observer.
class IModelObserver {
public:
    virtual ~IModelObserver() = default;
    // One cell of the cell grid was written (the placement write, the unified marking).
    virtual void CellChanged(int /*period*/, int /*day*/) {}
    // The whole shown week changed (a load, a discard): the class grid is repainted.
    virtual void WeekChanged() {}
    virtual void PlanListChanged() {}
    // The entries or selections of the choosers changed.
    virtual void ChoosersChanged() {}
    // View mode or scope level changed: visible controls and the head-teacher button.
    virtual void ControlsChanged() {}
    // The dirty state or the changed-in-run flag changed.
    virtual void FlagsChanged() {}
    // The dirty flag, edit mode, view mode or scope level changed: what the main window's
    // commands allow follows these, whichever path changed them.
    virtual void ModesChanged() {}
    // A teacher or room week was shown: the right pane follows the teacher or room on show.
    virtual void ShownOwnerChanged() {}
    // A display setting changed (option, scheme, colours, font, markers): the grid is repainted.
    virtual void DisplayChanged() {}
};
