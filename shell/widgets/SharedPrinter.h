#pragma once

class QPrinter;
class QWidget;

// The one printer of the program: the printer setup and every print and preview use it.
QPrinter& SharedPrinter();
// The printer-setup dialog on the shared printer.
void RunPrinterSetup(QWidget* parent);
