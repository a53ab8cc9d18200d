#pragma once

// Command identifiers of the main window's toolbar, menus and status panes.
namespace CommandId {
constexpr int EditMode = 32809;
constexpr int AutoSchedule = 32819;
constexpr int Save = 32880;
constexpr int Discard = 32881;
constexpr int ClassStyle = 33003;
constexpr int DisplayOptionFirst = 32872;   // 32872 to 32875, one per display option
constexpr int PreTerm = 33031;
constexpr int Daily = 33032;
constexpr int CustomClassNames = 33051;
constexpr int BatchOutput = 32988;
constexpr int SaveTxt = 32867;
constexpr int SaveHtml = 33054;
constexpr int SingleMail = 33007;
constexpr int PrintPreview = 57609;
constexpr int PrinterSetup = 57606;
constexpr int Backup = 32868;
constexpr int Restore = 32869;
constexpr int AutoBackup = 32918;
constexpr int RestoreAuto = 32917;
constexpr int Exit = 57665;
// Status panes (not in pane order)
constexpr int PaneDemoData = 61447;   // pane 3
constexpr int PaneMode = 61448;       // pane 1
constexpr int PaneMarks = 61449;      // pane 4
constexpr int PaneMouseMode = 61450;  // pane 2
} // namespace CommandId
