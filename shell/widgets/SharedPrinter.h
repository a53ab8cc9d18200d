#pragma once

#include <QString>

class QPrinter;
class QWidget;

// The one printer of the program: the printer setup and every print and preview use it.
QPrinter& SharedPrinter();
// The printer-setup dialog on the shared printer.
void RunPrinterSetup(QWidget* parent);
// Aims the printer of a direct print (no print dialog): the default printer, or without any
// installed printer the PDF file pdf, so that the page is not lost. True when it goes to pdf.
bool AimDirectPrint(QPrinter& printer, const QString& pdf);
