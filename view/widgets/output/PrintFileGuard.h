#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;

// Paints one job on printer. A job for a printer aimed at a file (the print dialog's "print to
// file", the PDF of a direct print without a printer) is painted by Qt's PDF writer into memory on
// the printer's page, and the file is replaced by those bytes only when the whole job was painted
// and every write and the sync succeeded; the file is never one of the database or its copies.
// False when painting or the file failed: for a file *why says what failed (OutputTexts::
// PdfNotPainted for the page itself), and a file that cannot even be begun is forgotten by the
// printer. The print preview's own painting writes no file and is painted as it is.
bool PaintPrinterJob(QPrinter& printer, const std::function<void(QPainter&)>& paint, QString* why);

// Qt's print dialog checks the chosen file by opening it for appending and removes it again when
// it was not there; through a dangling link it creates the file the link points at and removes
// only the link. Made before the dialog opens, the guard removes what the dialog so left under the
// names of the school's files (ProtectedFiles), at each job painted and when the guard ends.
class PrintDialogGuard {
public:
    PrintDialogGuard();
    ~PrintDialogGuard();
    PrintDialogGuard(const PrintDialogGuard&) = delete;
    PrintDialogGuard& operator=(const PrintDialogGuard&) = delete;

    // Before a job the dialog asks for: false when its file reached one of the school's files and
    // the dialog created that: the printer forgets the file and *why says that it is refused.
    bool Admits(QPrinter& printer, QString* why);

private:
    QStringList m_before;
};
