#pragma once

// Every command id of the main window: toolbar, drop-down lists, status panes and their pop-up
// menus. A command without a handler is shown and does nothing.
namespace CommandId {
// System menu and edit mode
constexpr int EditMode = 32809;
constexpr int PreTerm = 33031;
constexpr int Daily = 33032;
constexpr int Save = 32880;
constexpr int Discard = 32881;
constexpr int Help = 32910;
constexpr int Exit = 57665;
// Scheduling
constexpr int AutoSchedule = 32819;
constexpr int SchedulingRules = 32770;
constexpr int ComplianceReport = 33011;
constexpr int DeleteTimetable = 32826;
constexpr int MouseModeFirst = 10001;   // 10001 to 10003, one per mouse mode
constexpr int MouseModeCount = 3;
constexpr int RoomsFollowDrag = 33045;
// Output
constexpr int ClassStyle = 33003;
constexpr int DisplayOptionFirst = 32872;   // 32872 to 32875, one per display option
constexpr int DisplayOptionCount = 4;
constexpr int BatchOutput = 32988;
constexpr int SaveTxt = 32867;
constexpr int SaveHtml = 33054;
constexpr int SingleMail = 33007;
constexpr int PrintPreview = 57609;
constexpr int PrintSettings = 32967;
constexpr int PrinterSetup = 57606;
constexpr int MainTitle = 32859;
constexpr int SmallGridSync = 32978;
// Data safety
constexpr int Backup = 32868;
constexpr int Restore = 32869;
constexpr int AutoBackup = 32918;
constexpr int RestoreAuto = 32917;
// Setup
constexpr int EditFramework = 32771;
constexpr int AssignTeachers = 32790;
constexpr int RoomDialog = 33010;
constexpr int CustomClassNames = 33051;
constexpr int RestoreDefaultClassNames = 33057;
// Status panes (not in pane order)
constexpr int PaneDemoData = 61447;   // pane 3
constexpr int PaneMode = 61448;       // pane 1
constexpr int PaneMarks = 61449;      // pane 4
constexpr int PaneMouseMode = 61450;  // pane 2
} // namespace CommandId
