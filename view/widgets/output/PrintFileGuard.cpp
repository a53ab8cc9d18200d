#include "view/widgets/output/PrintFileGuard.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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
// it writes into this file in memory instead, and the disk gets the bytes from an AtomicFile.
class MemoryFile {
public:
    MemoryFile() : m_fd(::memfd_create("kbprint", MFD_CLOEXEC)) {}
    ~MemoryFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    bool ok() const { return m_fd >= 0; }
    // The name that opens the same file again, for a writer that takes a file name.
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }
    QByteArray bytes() const
    {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0)
            return {};
        QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::pread(m_fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
            if (n <= 0)
                return {};
            done += n;
        }
        return bytes;
    }

private:
    int m_fd;
};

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
    if (!file.Open()) {
        // The printer opens its file only when painting begins, so nothing is written.
        printer.setOutputFileName(QString());
    } else {
        const MemoryFile memory;
        QByteArray pdf;
        if (memory.ok()) {
            printer.setOutputFileName(memory.path());
            const bool painted = Paint(printer, paint);
            printer.setOutputFileName(target);
            if (painted)
                pdf = memory.bytes();
        }
        if (IsWholePdf(pdf))
            written = file.Write(pdf) && file.Commit();
        else
            file.Cancel();
    }
    if (why)
        *why = written ? QString() : file.error().isEmpty() ? FileTexts::CannotWrite.arg(target) : file.error();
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
