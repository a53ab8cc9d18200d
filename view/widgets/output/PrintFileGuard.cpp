#include "view/widgets/output/PrintFileGuard.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"
#include "view/core/output/OutputTexts.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

bool Paint(QPrinter& printer, const std::function<void(QPainter&)>& paint)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paint(painter);
    return painter.end();
}

// The printer's engine ignores its failed writes, and a full disk left an empty or cut PDF behind:
// Qt's PDF writer paints the printer's page into memory instead, and the disk gets the bytes from
// an AtomicFile. Empty when the page could not be painted.
QByteArray PaintIntoMemory(const QPrinter& printer, const std::function<void(QPainter&)>& paint)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setResolution(printer.resolution());
        // The page, its orientation and margins, so that the painting's sizes from the printer fit.
        if (!writer.setPageLayout(printer.pageLayout()))
            return {};
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        paint(painter);
        if (!painter.end())
            return {};
    }
    return buffer.data();
}

// A PDF that its engine finished: the header first and the end-of-file mark last.
bool IsWholePdf(const QByteArray& pdf)
{
    return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
}

bool IntoFile(QPrinter& printer)
{
    // The preview records the pages on an engine of its own (a picture), whatever file is set.
    const QPaintEngine* engine = printer.paintEngine();
    return !printer.outputFileName().isEmpty() && !(engine && engine->type() == QPaintEngine::Picture);
}

} // namespace

bool PaintPrinterJob(QPrinter& printer, const std::function<void(QPainter&)>& paint, QString* why)
{
    if (!IntoFile(printer))
        return Paint(printer, paint);

    const QString target = printer.outputFileName();
    AtomicFile file(target);
    bool written = false;
    bool painted = true;
    if (!file.Open()) {
        // Nothing was painted or written; no later job aims at the refused file.
        printer.setOutputFileName(QString());
    } else {
        const QByteArray pdf = PaintIntoMemory(printer, paint);
        painted = IsWholePdf(pdf);
        if (painted)
            written = file.Write(pdf) && file.Commit();
        else
            file.Cancel();
    }
    if (why)
        *why = written ? QString()
             : !painted ? OutputTexts::PdfNotPainted
             : file.error().isEmpty() ? FileTexts::CannotWrite.arg(target) : file.error();
    return written;
}

PrintDialogGuard::PrintDialogGuard() : m_before(ProtectedFiles::Present()) {}

PrintDialogGuard::~PrintDialogGuard()
{
    // A dialog cancelled after its check of the file still created it.
    ProtectedFiles::RemoveCreatedSince(m_before, QString());
}

bool PrintDialogGuard::Admits(QPrinter& printer, QString* why)
{
    const QString refusal = ProtectedFiles::RemoveCreatedSince(m_before, printer.outputFileName());
    // What the dialog left is gone; only a job into that file is refused.
    if (refusal.isEmpty() || !IntoFile(printer))
        return true;
    printer.setOutputFileName(QString());
    if (why)
        *why = refusal;
    return false;
}
