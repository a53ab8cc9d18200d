// Offscreen, on the demonstration school: a print into a PDF file through the preview's 打印 and
// Qt's print dialog (打印到文件(PDF)) writes the file whole or leaves the older one as it was and
// says why; a file reaching the school's files or their journals is refused, and nothing named
// like them is left in the program folder.
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/SharedPrinter.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/OutputTexts.h"
#include "view/widgets/output/PrintFileGuard.h"
#include "view/widgets/output/TimetablePrinting.h"

#include "tests/support/DemoFrame.h"
#include "tests/support/FailingFileLayer.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString Heading = QStringLiteral("课表管理");

// The demonstration window with the start snapshot beside the database and an export folder.
struct PrintFrame : DemoFrame {
    PrintFrame()
    {
        QDir(dir.path()).mkpath(QStringLiteral("txt"));
        QFile::copy(path(QStringLiteral("Voveze20.mdb")), path(QStringLiteral("bgbak")));
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    }
    ~PrintFrame() { SharedPrinter().setOutputFileName(QString()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray bytes(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QString lastMessage() const { return prompts.shown.isEmpty() ? QString() : prompts.shown.last().text; }
    // The names in the program folder of the school's files and their journals, sorted.
    std::string schoolsNames() const
    {
        QStringList names = ProtectedFiles::Present();
        names.sort();
        return names.join(QLatin1Char(' ')).toStdString();
    }

    // 打印预览, then 打印 in the preview, file typed in the print dialog with its PDF printer, and
    // 打印; "Yes" to replacing a file there. False when the print dialog never came.
    bool printThroughPreview(const QString& file)
    {
        bool answered = false;
        QList<QPointer<QWidget>> handled;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || handled.contains(modal))
                return;
            handled << modal;
            // Each answer runs from the event loop, so that this timer sees the next dialog.
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
                for (QAction* action : preview->findChildren<QAction*>())
                    if (action->text() == print)
                        QTimer::singleShot(0, action, &QAction::trigger);
            } else if (auto* dialog = qobject_cast<QPrintDialog*>(modal)) {
                auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                printers->setCurrentIndex(printers->count() - 1);
                dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
                answered = true;
                QTimer::singleShot(0, dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                                   &QPushButton::click);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                QTimer::singleShot(0, box->button(QMessageBox::Yes), &QPushButton::click);
            }
        });
        timer.start();
        command(CommandId::PrintPreview);
        return answered;
    }
};

// From here on the kernel refuses memory files to every thread of this process, as an older
// kernel or a sandbox does. False when the kernel takes no such filter.
bool RefuseMemoryFiles()
{
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_memfd_create, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(code)), code};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
        || ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_TSYNC, &program) != 0)
        return false;
    return ::syscall(SYS_memfd_create, "probe", 0) == -1 && errno == ENOSYS;
}

} // namespace

// A full disk, a write cut short without a word, a failed sync: the message says what failed, as
// the other exports do; an older file stays byte for byte and a new name gets no file. With room
// on the disk the file holds the whole page.
TEST(PrintIntoFile, AFailedWriteKeepsTheOlderFileAndSaysWhy)
{
    PrintFrame f;
    const QString older = f.path(QStringLiteral("txt/周课表.pdf"));
    const QString fresh = f.path(QStringLiteral("txt/新课表.pdf"));
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("older");
    }
    const struct {
        int fullFromWrite;
        qint64 lastBytes;
        int lieAtWrite;
        int failSync;
        const QString& why;
    } cases[] = {
        {1, 0, 0, 0, FileTexts::WriteFailed},
        {1, 4096, 0, 0, FileTexts::WriteFailed},
        {0, 0, 1, 0, FileTexts::SizeMismatch},
        {0, 0, 0, 1, FileTexts::SyncFailed},
    };
    for (const QString& pdf : {older, fresh})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << pdf.toStdString() << ": full from write " << c.fullFromWrite
                                            << ", cut short " << c.lieAtWrite << ", sync " << c.failSync);
            f.prompts.shown.clear();
            FailingFileLayer layer;
            layer.fullFromWrite = c.fullFromWrite;
            layer.lastBytes = c.lastBytes;
            layer.lieAtWrite = c.lieAtWrite;
            layer.failSync = c.failSync;
            ASSERT_TRUE(f.printThroughPreview(pdf));
            EXPECT_EQ(f.lastMessage(), OutputTexts::WriteFailed.arg(pdf, c.why.arg(pdf)));
        }
    EXPECT_EQ(f.bytes(QStringLiteral("txt/周课表.pdf")), "older");
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(TempFilesIn(f.path(QStringLiteral("txt"))), QStringList());

    f.prompts.shown.clear();
    ASSERT_TRUE(f.printThroughPreview(older));
    EXPECT_EQ(f.prompts.shown.size(), 0) << f.lastMessage().toStdString();
    const QByteArray page = f.bytes(QStringLiteral("txt/周课表.pdf"));
    EXPECT_TRUE(page.startsWith("%PDF-"));
    EXPECT_TRUE(page.trimmed().endsWith("%%EOF"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {older, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(text.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(f.view()->GetTimetableTitle()));
}

// The file typed in the print dialog is a link to a file of the database's name that is not there
// (or to a journal of the school's files): the dialog's own check creates that file empty. The
// print is refused with the reason, and no file of those names is left; the database is as it was.
TEST(PrintIntoFile, ALinkToTheSchoolsNamesIsRefusedAndLeavesNoSuchFile)
{
    PrintFrame f;
    const std::string names = f.schoolsNames();
    const QByteArray school = f.bytes(QStringLiteral("Voveze20.mdb"));
    const struct {
        const char* points;
        const char* kept;
        const QString& text;
    } cases[] = {
        {"VOVEZE20.MDB", "Voveze20.mdb", FileTexts::ProtectedTarget},
        {"autobak", "AutoBak", FileTexts::ProtectedTarget},
        {"bgbak-Journal", "bgbak-journal", ProtectedFiles::JournalTarget},
    };
    const QString link = f.path(QStringLiteral("txt/课表.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        ASSERT_TRUE(QFile::link(f.path(QString::fromLatin1(c.points)), link));
        ASSERT_TRUE(f.printThroughPreview(link));
        EXPECT_EQ(f.lastMessage(), c.text.arg(QDir::toNativeSeparators(link), QString::fromLatin1(c.kept)));
        EXPECT_EQ(f.schoolsNames(), names);
        EXPECT_EQ(SharedPrinter().outputFileName(), QString());
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        QFile::remove(link);
    }
    EXPECT_EQ(f.bytes(QStringLiteral("Voveze20.mdb")), school);
    EXPECT_EQ(QDir(f.path(QStringLiteral("txt"))).entryList(QDir::Files | QDir::System), QStringList());
}

// 存为TXT and a print into a journal of the start snapshot or the database are refused with the
// reason; no journal is written, so the snapshot still opens as it was.
TEST(PrintIntoFile, TheJournalsOfTheSchoolsFilesAreRefused)
{
    PrintFrame f;
    const QByteArray start = f.bytes(QStringLiteral("bgbak"));
    for (const char* name : {"bgbak-journal", "Voveze20.mdb-JOURNAL"}) {
        const QString target = f.path(QString::fromLatin1(name));
        const QString refusal = ProtectedFiles::RefusalFor(target);
        SCOPED_TRACE(name);
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("不能写入")));
        f.prompts.files = {target};
        EXPECT_FALSE(f.wiring->Output().SaveShownAsTxt());
        EXPECT_EQ(f.lastMessage(), refusal);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        EXPECT_FALSE(PrintShownTimetable(*f.view(), printer, Heading, &f.prompts));
        EXPECT_EQ(f.lastMessage(), refusal);
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    EXPECT_EQ(f.bytes(QStringLiteral("bgbak")), start);
    CDatabase snapshot;
    snapshot.Open(f.path(QStringLiteral("bgbak")));
    EXPECT_EQ(snapshot.Query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(), QStringLiteral("ok"));
}

// Where the kernel has no memory files (an older kernel, a sandbox), a print into a PDF file
// writes the whole page, and nothing is said but what was printed. The kernel's refusal cannot be
// undone, so the print runs in a process of its own.
TEST(PrintIntoFile, APdfIsWrittenWhereTheKernelHasNoMemoryFiles)
{
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (!RefuseMemoryFiles()) {
                std::fputs("the kernel took no filter", stderr);
                std::_Exit(2);
            }
            int code = 0;
            {
                PrintFrame f;
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(f.path(QStringLiteral("txt/课表.pdf")));
                const bool printed = PrintShownTimetable(*f.view(), printer, Heading, &f.prompts);
                const QByteArray page = f.bytes(QStringLiteral("txt/课表.pdf"));
                if (!printed || !f.prompts.shown.isEmpty() || !page.startsWith("%PDF-")
                    || !page.trimmed().endsWith("%%EOF")) {
                    std::fprintf(stderr, "printed %d, %d bytes: %s", int(printed), int(page.size()),
                                 f.lastMessage().toUtf8().constData());
                    code = 1;
                }
            }
            std::_Exit(code);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

// A page that Qt's PDF writer could not finish writes no file, and the message says so instead
// of sending the user to the folder and the disk; an older file stays as it was.
TEST(PrintIntoFile, APageThatWasNotPaintedIsSaidSoAndWritesNothing)
{
    PrintFrame f;
    const QString pdf = f.path(QStringLiteral("txt/周课表.pdf"));
    {
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("older");
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QString why;
    // The painting ends its painter itself: the writer's own end then fails.
    EXPECT_FALSE(PaintPrinterJob(printer, [](QPainter& painter) { painter.end(); }, &why));
    EXPECT_EQ(why, OutputTexts::PdfNotPainted);
    EXPECT_EQ(ExportFiles::WriteFailureText(pdf, why), OutputTexts::PrintNotPainted.arg(pdf));
    EXPECT_EQ(f.bytes(QStringLiteral("txt/周课表.pdf")), "older");
    EXPECT_EQ(TempFilesIn(f.path(QStringLiteral("txt"))), QStringList());
}

// 灰度 in the print dialog prints the coloured lessons in grey into the file as well: the page
// read back holds no coloured pixel, where the same page in colour does.
TEST(PrintIntoFile, AGreyPrintHoldsNoColour)
{
    PrintFrame f;
    const auto colouredPixels = [&](QPrinter::ColorMode mode) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setColorMode(mode);
        const QString pdf = f.path(QStringLiteral("txt/grey.pdf"));
        printer.setOutputFileName(pdf);
        EXPECT_TRUE(PrintShownTimetable(*f.view(), printer, Heading, &f.prompts));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
                                                  pdf, f.path(QStringLiteral("txt/grey"))});
        EXPECT_TRUE(render.waitForFinished(30000)) << "pdftoppm did not run";
        const QImage page(f.path(QStringLiteral("txt/grey.ppm")));
        EXPECT_FALSE(page.isNull());
        int coloured = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 24)
                    ++coloured;
            }
        return coloured;
    };
    ASSERT_GT(colouredPixels(QPrinter::Color), 0) << "the demonstration page shows no colour to lose";
    EXPECT_EQ(colouredPixels(QPrinter::GrayScale), 0);
}
