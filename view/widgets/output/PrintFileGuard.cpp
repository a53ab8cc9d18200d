#include "view/widgets/output/PrintFileGuard.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileTexts.h"

#include <QFileInfo>
#include <QPaintEngine>
#include <QPainter>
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

} // namespace

bool PaintPrinterJob(QPrinter& printer, const std::function<void(QPainter&)>& paint, QString* why)
{
    const QString target = printer.outputFileName();
    // The preview records the pages on an engine of its own (a picture), whatever file is set.
    const QPaintEngine* engine = printer.paintEngine();
    if (target.isEmpty() || (engine && engine->type() == QPaintEngine::Picture))
        return Paint(printer, paint);

    AtomicFile file(target);
    bool written = false;
    if (!file.Open()) {
        // The printer opens its file only when painting begins, so nothing is written.
        printer.setOutputFileName(QString());
    } else {
        printer.setOutputFileName(file.tempPath());
        const bool painted = Paint(printer, paint);
        printer.setOutputFileName(target);
        if (painted)
            written = file.Commit(QFileInfo(file.tempPath()).size());
        else
            file.Cancel();
    }
    if (why)
        *why = written ? QString() : file.error().isEmpty() ? FileTexts::CannotWrite.arg(target) : file.error();
    return written;
}
