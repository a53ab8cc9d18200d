// Offscreen, on the demonstration school: no export, list or print into a file replaces the
// database or its copies, and every output that nothing shows says where it went.
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"
#include "school/store/FileNames.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/startup/InstanceLock.h"
#include "shell/widgets/SharedPrinter.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/core/output/OutputTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/ViewEditing.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"
#include "view/widgets/output/TimetablePrinting.h"

#include "tests/support/DemoFrame.h"
#include "tests/support/FailingFileLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// The demonstration window with the start snapshot beside the database, no daily copy yet, and a
// link in the export folder that points at the database. Opening is recorded, or refused when
// the desktop has no program for it.
struct TargetFrame : DemoFrame {
    QStringList opened;
    bool canOpen = true;

    TargetFrame()
    {
        QDir(dir.path()).mkpath(QStringLiteral("txt"));
        QFile::copy(path(QStringLiteral("Voveze20.mdb")), path(QStringLiteral("bgbak")));
        QFile::link(path(QStringLiteral("Voveze20.mdb")), path(QStringLiteral("txt/课表.txt")));
        auto open = [this](const QString& p) {
            opened.append(p);
            return canOpen;
        };
        wiring->Output().m_open = open;
        wiring->Setup().m_open = open;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray bytes(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    BatchOutputServices services()
    {
        BatchOutputServices s;
        s.treeMembers = {model().GetClassPlainName(1), model().GetClassPlainName(2)};
        s.showMember = [this](const QString& m) { return wiring->Output().ShowBatchMember(m); };
        s.chooseFolder = [this] { return path(QStringLiteral("txt")); };
        s.open = [this](const QString& p) {
            opened.append(p);
            return canOpen;
        };
        return s;
    }
    QString lastMessage() const { return prompts.shown.isEmpty() ? QString() : prompts.shown.last().text; }
};

} // namespace

// The save dialogs of 存为TXT, 将当前课表保存为网页文件 and 列表名册另存为TXT answered with the
// database, its copies, a path through ".." or a link: each is refused with the reason, and the
// files stay byte for byte, the daily copy is not created, nothing is opened.
TEST(OutputTargets, ExportsOverTheSchoolsFilesAreRefusedAndWriteNothing)
{
    TargetFrame f;
    const QByteArray school = f.bytes(QStringLiteral("Voveze20.mdb"));
    const QByteArray start = f.bytes(QStringLiteral("bgbak"));
    const QString targets[] = {
        f.path(QStringLiteral("Voveze20.mdb")), f.path(QStringLiteral("bgbak")), f.path(QStringLiteral("AutoBak")),
        f.path(QStringLiteral("txt/../Voveze20.mdb")), f.path(QStringLiteral("txt/课表.txt"))};
    CShowChangedMemberDlg list(*f.view(), f.prompts, f.services());
    for (const QString& target : targets) {
        const QString refusal = ProtectedFiles::RefusalFor(target);
        ASSERT_FALSE(refusal.isEmpty()) << target.toStdString();
        for (int writer = 0; writer < 3; ++writer) {
            SCOPED_TRACE(testing::Message() << target.toStdString() << ", writer " << writer);
            f.prompts.files = {target};
            if (writer == 0)
                EXPECT_FALSE(f.wiring->Output().SaveShownAsTxt());
            else if (writer == 1)
                EXPECT_FALSE(f.wiring->Output().SaveShownAsHtml());
            else
                list.SaveListAsTxt();
            EXPECT_EQ(f.lastMessage(), refusal);
        }
    }
    EXPECT_TRUE(f.lastMessage().contains(QStringLiteral("不能写入")));
    EXPECT_EQ(f.bytes(QStringLiteral("Voveze20.mdb")), school);
    EXPECT_EQ(f.bytes(QStringLiteral("bgbak")), start);
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("AutoBak"))));
    EXPECT_EQ(TempFilesIn(f.dir.path()), QStringList());
    EXPECT_EQ(f.opened, QStringList());
    // The program goes on with its database: a save of the week still writes.
    EXPECT_NO_THROW(f.app.Database().Execute(QStringLiteral("UPDATE GridState SET Col2 = Col2 WHERE id = 1")));
}

// The lock that keeps a second start off the school's file, held as the program holds it: 存为TXT,
// the web page, the list, 备份课表 and a print into a file, answered with its name (in another
// case, through ".."), are refused with the reason; the lock stays the same file, and a second
// start still finds it held.
TEST(OutputTargets, TheInstanceLockIsNoTarget)
{
    TargetFrame f;
    InstanceLock running(f.dir.path());
    ASSERT_EQ(running.Acquire(), InstanceLock::Outcome::Acquired);
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(running.path()).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t lockFile = inode();
    const QByteArray content = f.bytes(FileNames::InstanceLock);
    f.frame->m_askPassword = [] { return true; };
    CShowChangedMemberDlg list(*f.view(), f.prompts, f.services());
    for (const QString& target : {running.path(), f.path(QStringLiteral("VDWENDRIX.LOCK")),
                                  f.path(QStringLiteral("txt/../vdwendrix.lock"))}) {
        const QString refusal = ProtectedFiles::RefusalFor(target);
        EXPECT_EQ(refusal, ProtectedFiles::MarkerTarget.arg(QDir::toNativeSeparators(target), FileNames::InstanceLock));
        for (int writer = 0; writer < 5; ++writer) {
            SCOPED_TRACE(testing::Message() << target.toStdString() << ", writer " << writer);
            f.prompts.files = {target};
            if (writer == 0) {
                EXPECT_FALSE(f.wiring->Output().SaveShownAsTxt());
            } else if (writer == 1) {
                EXPECT_FALSE(f.wiring->Output().SaveShownAsHtml());
            } else if (writer == 2) {
                list.SaveListAsTxt();
            } else if (writer == 3) {
                f.command(CommandId::Backup);
            } else {
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(target);
                EXPECT_FALSE(PrintShownTimetable(*f.view(), printer, QStringLiteral("课表管理"), &f.prompts));
            }
            EXPECT_EQ(f.lastMessage(), refusal);
        }
    }
    EXPECT_EQ(inode(), lockFile);
    EXPECT_EQ(f.bytes(FileNames::InstanceLock), content);
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("VDWENDRIX.LOCK"))));
    EXPECT_EQ(TempFilesIn(f.dir.path()), QStringList());
    EXPECT_EQ(f.opened, QStringList());
    EXPECT_EQ(InstanceLock(f.dir.path()).Acquire(), InstanceLock::Outcome::HeldElsewhere);
}

// Printing into a file named after the database (as Qt's print dialog or the preview's PDF
// export leaves the printer) paints nothing: the reason is shown, the database stays as it was,
// and the printer forgets that file.
TEST(OutputTargets, PrintingIntoTheDatabaseFileIsRefused)
{
    TargetFrame f;
    const QByteArray school = f.bytes(QStringLiteral("Voveze20.mdb"));
    for (const QString& name : {QStringLiteral("Voveze20.mdb"), QStringLiteral("txt/课表.txt")}) {
        SCOPED_TRACE(name.toStdString());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f.path(name));
        EXPECT_FALSE(PrintShownTimetable(*f.view(), printer, QStringLiteral("课表管理"), &f.prompts));
        EXPECT_EQ(f.lastMessage(), ProtectedFiles::RefusalFor(f.path(name)));
        EXPECT_EQ(printer.outputFileName(), QString());
    }
    EXPECT_EQ(f.bytes(QStringLiteral("Voveze20.mdb")), school);
}

// Printing into a PDF file (as Qt's print dialog leaves the printer) writes the file whole or not
// at all: a new file gets the page and the printer keeps its name; a folder that is not there or a
// commit that fails shows why, creates nothing and leaves the older file byte for byte.
TEST(OutputTargets, PrintingIntoAFileWritesItWholeOrNotAtAll)
{
    TargetFrame f;
    const QString folder = f.path(QStringLiteral("txt"));
    const QString pdf = f.path(QStringLiteral("txt/周课表.pdf"));
    const auto print = [&f](const QString& target) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        const bool printed = PrintShownTimetable(*f.view(), printer, QStringLiteral("课表管理"), &f.prompts);
        // A file that could not even be created is forgotten; one painted is the target again.
        EXPECT_EQ(printer.outputFileName(), QFileInfo(target).absoluteDir().exists() ? target : QString());
        return printed;
    };
    ASSERT_TRUE(print(pdf));
    const QByteArray page = f.bytes(QStringLiteral("txt/周课表.pdf"));
    EXPECT_TRUE(page.startsWith("%PDF"));
    EXPECT_EQ(f.prompts.shown.size(), 0);
    EXPECT_EQ(TempFilesIn(folder), QStringList());

    const QString missing = f.path(QStringLiteral("无此文件夹/周课表.pdf"));
    EXPECT_FALSE(print(missing));
    EXPECT_EQ(f.lastMessage(), OutputTexts::WriteFailed.arg(missing, FileTexts::CannotWrite.arg(missing)));
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("无此文件夹"))));
    {
        FailingFileLayer layer;
        layer.failSync = 1;
        EXPECT_FALSE(print(pdf));
    }
    EXPECT_EQ(f.lastMessage(), OutputTexts::WriteFailed.arg(pdf, FileTexts::SyncFailed.arg(pdf)));
    EXPECT_EQ(f.prompts.shown.size(), 2);
    EXPECT_EQ(f.bytes(QStringLiteral("txt/周课表.pdf")), page);
    EXPECT_EQ(TempFilesIn(folder), QStringList());
}

// A direct print without a printer leaves the shared printer aimed at its PDF; the print preview
// shown next paints its pages on the screen only, and that file stays as it was.
TEST(OutputTargets, ThePreviewWritesNoFile)
{
    TargetFrame f;
    const QString pdf = f.path(QStringLiteral("txt/周课表.pdf"));
    {
        QFile older(pdf);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    SharedPrinter().setOutputFileName(pdf);
    EXPECT_TRUE(InModal<QPrintPreviewDialog>(f, CommandId::PrintPreview, [](QPrintPreviewDialog* dlg) { dlg->reject(); }));
    EXPECT_EQ(f.bytes(QStringLiteral("txt/周课表.pdf")), "older");
    EXPECT_EQ(TempFilesIn(f.path(QStringLiteral("txt"))), QStringList());
    SharedPrinter().setOutputFileName(QString());
}

// The survey of a cell printed without a printer goes into the export folder's PDF, and the
// message names it; without that folder the message says why and of no file that it was written.
TEST(OutputTargets, TheSurveyWithoutAPrinterGoesIntoAFileOrSaysWhy)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    TargetFrame f;
    f.model().SetSurveyPage({QStringLiteral("初^一.1: 语文_王")}, QStringLiteral("星期一第1节"));
    const QString pdf = f.path(QStringLiteral("txt/星期一第1节.pdf"));
    f.view()->Editing()->printSurvey();
    EXPECT_EQ(f.lastMessage(), OutputTexts::PrintedIntoFile.arg(QDir::toNativeSeparators(pdf)));
    EXPECT_TRUE(f.bytes(QStringLiteral("txt/星期一第1节.pdf")).startsWith("%PDF"));
    EXPECT_EQ(TempFilesIn(f.path(QStringLiteral("txt"))), QStringList());

    ASSERT_TRUE(QDir(f.dir.path()).rename(QStringLiteral("txt"), QStringLiteral("printed")));
    f.view()->Editing()->printSurvey();
    EXPECT_EQ(f.lastMessage(), OutputTexts::WriteFailed.arg(pdf, FileTexts::CannotWrite.arg(pdf)));
    EXPECT_FALSE(QFileInfo::exists(f.path(QStringLiteral("txt"))));
}

// A file written that no program of the desktop can open is named with its place: the single
// exports, the batch's folder, the list of members, the help page.
TEST(OutputTargets, WhatNothingCouldOpenIsSaidWithWhereItIs)
{
    TargetFrame f;
    f.canOpen = false;
    const QString txt = f.path(QStringLiteral("txt/class.txt"));
    f.prompts.files = {txt};
    ASSERT_TRUE(f.wiring->Output().SaveShownAsTxt());
    EXPECT_EQ(f.lastMessage(), OutputTexts::NotOpened.arg(QDir::toNativeSeparators(txt)));
    EXPECT_TRUE(QFileInfo::exists(txt));

    CShowChangedMemberDlg dlg(*f.view(), f.prompts, f.services());
    ASSERT_TRUE(dlg.SaveAll(true));
    EXPECT_EQ(f.lastMessage(), OutputTexts::FolderNotOpened.arg(QDir::toNativeSeparators(f.path(QStringLiteral("txt")))));
    const QString names = f.path(QStringLiteral("txt/名册.txt"));
    f.prompts.files = {names};
    dlg.SaveListAsTxt();
    EXPECT_EQ(f.lastMessage(), OutputTexts::NotOpened.arg(QDir::toNativeSeparators(names)));

    {
        QFile help(f.path(QStringLiteral("help.html")));
        ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        help.write("<html></html>");
    }
    f.command(CommandId::Help);
    EXPECT_EQ(f.lastMessage(),
              CommandTexts::HelpNotOpened.arg(QDir::toNativeSeparators(f.path(QStringLiteral("help.html")))));
    // A program that opens them says nothing more.
    f.canOpen = true;
    const qsizetype shown = f.prompts.shown.size();
    f.command(CommandId::Help);
    EXPECT_EQ(f.prompts.shown.size(), shown);
}

// 批量打印 on a machine without a printer: every class of the school goes into a PDF file of its
// own in the export folder, and the message says so and where; without that folder the message
// names each class and why, and says of no file that it was written.
TEST(OutputTargets, BatchPrintingWithoutAPrinterSaysWhereThePagesWent)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    TargetFrame f;
    f.model().EnterSchoolScope();
    const int classes = f.model().State().totalClassCount;
    const bool came = InModal<CShowChangedMemberDlg>(f, CommandId::BatchOutput, [](CShowChangedMemberDlg* dlg) {
        dlg->PrintButton()->click();
        dlg->reject();
    });
    ASSERT_TRUE(came);
    const QString folder = f.path(QStringLiteral("txt"));
    EXPECT_EQ(f.lastMessage(), OutputTexts::PrintedIntoFiles.arg(classes).arg(QDir::toNativeSeparators(folder)));
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")});
    EXPECT_EQ(pdfs.size(), classes);
    for (const QString& pdf : pdfs) {
        QFile file(QDir(folder).filePath(pdf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(4) == "%PDF") << pdf.toStdString();
    }
    EXPECT_EQ(TempFilesIn(folder), QStringList());

    ASSERT_TRUE(QDir(f.dir.path()).rename(QStringLiteral("txt"), QStringLiteral("printed")));
    f.model().EnterSchoolScope();
    const qsizetype shown = f.prompts.shown.size();
    ASSERT_TRUE(InModal<CShowChangedMemberDlg>(f, CommandId::BatchOutput, [](CShowChangedMemberDlg* dlg) {
        dlg->PrintButton()->click();
        dlg->reject();
    }));
    EXPECT_EQ(f.prompts.shown.size(), shown + 1);
    EXPECT_TRUE(f.lastMessage().startsWith(OutputTexts::BatchOutputFailed.arg(QString())));
    EXPECT_EQ(f.lastMessage().count(FileTexts::CannotWrite.arg(folder + QLatin1Char('/'))), classes)
        << f.lastMessage().toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder));
}
