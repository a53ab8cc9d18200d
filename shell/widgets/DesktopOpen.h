#pragma once

#include <QString>

// Opens a file the program wrote (an export, the help page) with the desktop's program for
// it. The path goes as a file URL, never through a shell command line, so no character of a
// user-typed name can run anything. False when the file is missing or nothing could open it.
bool OpenWithDesktop(const QString& path);
