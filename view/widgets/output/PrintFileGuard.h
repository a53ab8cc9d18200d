#pragma once

class IPrompts;
class QPrinter;

// A print into a file (the print dialog's "print to file", the preview's PDF export) may not
// name the database or its copies. False when the printer's file is one of them: the message says
// why, the printer forgets that file and nothing may be painted on it.
bool PrintFileAllowed(QPrinter& printer, IPrompts* prompts);
