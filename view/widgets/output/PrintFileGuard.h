#pragma once

#include <QString>

#include <functional>

class QPainter;
class QPrinter;

// Paints one job on printer. A printer aimed at a file (the print dialog's "print to file", the
// PDF of a direct print without a printer) paints into a temporary file beside it, which replaces
// the file only when the whole job was painted and committed; the file is never one of the
// database or its copies. False when painting or the file failed: for a file *why says what
// failed, and a file that cannot even be begun is forgotten by the printer. The print preview's
// own painting writes no file and is painted as it is.
bool PaintPrinterJob(QPrinter& printer, const std::function<void(QPainter&)>& paint, QString* why);
