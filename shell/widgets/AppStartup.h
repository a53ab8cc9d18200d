#pragma once

class QApplication;

// The organisation and program names the settings and the data folder are found under.
void SetProgramNames();

// The whole start of the program: the single-instance lock, the data folder, the database
// check and connection, the main window and the first-run setup; then the event loop.
// Returns the program's exit code.
int RunProgram(QApplication& application);
