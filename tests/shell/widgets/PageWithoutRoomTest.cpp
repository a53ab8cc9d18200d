// Offscreen, on the demonstration school: a page set-up whose margins leave the table no room
// (148 mm on every side of an A4 sheet) is said through the prompts; nothing is painted, no file
// is written, and the program goes on printing once the margins are sound again.
#include "school/formats/SharedTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/SharedPrinter.h"
#include "view/core/output/OutputTexts.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"
#include "view/widgets/output/TimetablePrinting.h"

#include "tests/support/DemoFrame.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString Heading = QStringLiteral("课表管理　标题");
const QMarginsF NoRoomMargins(148, 148, 148, 148);
const QMarginsF SoundMargins(10, 10, 10, 10);

void SetMargins(QPrinter& printer, QPageLayout::Orientation orientation, const QMarginsF& margins)
{
    printer.setPageOrientation(orientation);
    ASSERT_TRUE(printer.setPageMargins(margins, QPageLayout::Millimeter));
}

// The shared printer as the printer setup left it, put back whatever the test did to it.
struct SharedPrinterKept {
    QPageLayout layout = SharedPrinter().pageLayout();
    QPrinter::OutputFormat format = SharedPrinter().outputFormat();
    QString file = SharedPrinter().outputFileName();
    ~SharedPrinterKept()
    {
        SharedPrinter().setPageLayout(layout);
        SharedPrinter().setOutputFileName(file);
        SharedPrinter().setOutputFormat(format);
    }
};

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

QString LastMessage(const DemoFrame& f)
{
    return f.prompts.shown.isEmpty() ? QString() : f.prompts.shown.last().text;
}

} // namespace

// Either way round the sheet leaves less than nothing: the message (or the reason, where the
// caller asks for it), no file and no temporary file; then sound margins print the page.
TEST(PageWithoutRoom, PrintingIntoAPdfSaysSoAndWritesNothing)
{
    DemoFrame f;
    const QString folder = f.dir.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = QDir(folder).filePath(QStringLiteral("周课表.pdf"));
    for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        SCOPED_TRACE(orientation == QPageLayout::Landscape ? "landscape" : "portrait");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        SetMargins(printer, orientation, NoRoomMargins);
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        ASSERT_TRUE(area.width() <= 1 || area.height() <= 1) << area.width() << "x" << area.height();

        const qsizetype shown = f.prompts.shown.size();
        EXPECT_FALSE(PrintShownTimetable(*f.view(), printer, Heading, &f.prompts));
        ASSERT_EQ(f.prompts.shown.size(), shown + 1);
        EXPECT_EQ(f.prompts.shown.last().text, OutputTexts::PageNoRoom);
        EXPECT_EQ(f.prompts.shown.last().caption, HintCaption);

        QString why;
        EXPECT_FALSE(PrintShownTimetable(*f.view(), printer, Heading, &f.prompts, &why));
        EXPECT_EQ(why, OutputTexts::PageNoRoom);
        EXPECT_EQ(f.prompts.shown.size(), shown + 1);
        EXPECT_EQ(FilesIn(folder), QStringList());
        EXPECT_EQ(printer.outputFileName(), pdf);

        SetMargins(printer, orientation, SoundMargins);
        ASSERT_TRUE(PrintShownTimetable(*f.view(), printer, Heading, &f.prompts));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.read(4), QByteArray("%PDF"));
        file.close();
        ASSERT_TRUE(QFile::remove(pdf));
    }
}

// "打印" with such a set-up says so before the preview opens; a set-up changed to no room while
// the preview is open (its own page setup) gets the message too and an empty preview.
TEST(PageWithoutRoom, ThePreviewSaysSoBeforeItOpensOrWhileOpen)
{
    DemoFrame f;
    SharedPrinterKept kept;
    SetMargins(SharedPrinter(), QPageLayout::Landscape, NoRoomMargins);
    {
        ModalCloser closer;
        f.command(CommandId::PrintPreview);
        EXPECT_EQ(closer.seen, QStringList());
    }
    EXPECT_EQ(LastMessage(f), OutputTexts::PageNoRoom);

    SetMargins(SharedPrinter(), QPageLayout::Landscape, SoundMargins);
    const qsizetype shown = f.prompts.shown.size();
    const bool came = InModal<QPrintPreviewDialog>(f, CommandId::PrintPreview, [](QPrintPreviewDialog* dlg) {
        SetMargins(SharedPrinter(), QPageLayout::Landscape, NoRoomMargins);
        if (auto* preview = dlg->findChild<QPrintPreviewWidget*>())
            preview->updatePreview();
        dlg->reject();
    });
    EXPECT_TRUE(came);
    ASSERT_EQ(f.prompts.shown.size(), shown + 1);
    EXPECT_EQ(LastMessage(f), OutputTexts::PageNoRoom);
}

// 批量打印 with such a set-up: every class is named with the reason, nothing is printed into a
// file, and the batch ends with its one message.
TEST(PageWithoutRoom, TheBatchNamesEveryMemberNotPrinted)
{
    DemoFrame f;
    SharedPrinterKept kept;
    ASSERT_TRUE(QDir(f.dir.path()).mkpath(QStringLiteral("txt")));
    SetMargins(SharedPrinter(), QPageLayout::Portrait, NoRoomMargins);
    f.model().EnterSchoolScope();
    const int classes = f.model().State().totalClassCount;
    ASSERT_GT(classes, 1);
    const qsizetype shown = f.prompts.shown.size();
    ASSERT_TRUE(InModal<CShowChangedMemberDlg>(f, CommandId::BatchOutput, [](CShowChangedMemberDlg* dlg) {
        dlg->PrintButton()->click();
        dlg->reject();
    }));
    ASSERT_EQ(f.prompts.shown.size(), shown + 1);
    const QString message = LastMessage(f);
    EXPECT_TRUE(message.startsWith(OutputTexts::BatchOutputFailed.arg(QString()))) << message.toStdString();
    EXPECT_EQ(message.count(OutputTexts::BatchFailedMember.arg(QString(), OutputTexts::PageNoRoom)), classes)
        << message.toStdString();
    EXPECT_EQ(FilesIn(f.dir.filePath(QStringLiteral("txt"))), QStringList());
}
