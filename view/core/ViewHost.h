#pragma once

#include <QString>

// What the timetable model needs of the main window: the edit permission and the prompt
// output. The main window implements it; tests script it.
class IViewHost {
public:
    virtual ~IViewHost() = default;
    // TRUE in edit mode at once; otherwise the edit-password dialog decides.
    virtual bool CheckEditPermission() = 0;
    // mode 1 hint window, 2 status-bar pane 0, 3 both; an empty text hides the hint window.
    virtual void ShowPromptText(const QString& text, int mode) = 0;
    // The main window's pre-term mode: 0 daily management, 1 or 2 pre-term scheduling.
    virtual int PreTermMode() const { return 1; }
};
