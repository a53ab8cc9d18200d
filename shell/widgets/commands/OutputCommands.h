#pragma once

class CMainFrame;

// The output area: the display options of the class timetable and their cycle, the lesson
// markers of status pane 4, and the printer set-up.
class COutputCommands {
public:
    explicit COutputCommands(CMainFrame& frame) : m_frame(frame) {}

    // Adds the display options to their drop-down list and registers the area's handlers; runs once.
    void Connect();

    void ShowDisplayOption(int option);
    // "分班课表样式选择": the next display option, in the class view only.
    void CycleDisplayOption();
    void ToggleMarkers();

private:
    CMainFrame& m_frame;
};
