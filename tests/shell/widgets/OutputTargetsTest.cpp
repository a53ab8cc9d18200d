// Offscreen, on the demonstration school: no export, list or print into a file replaces the
// database or its copies, and every output that nothing shows says where it went.
#include "platform/core/FileTexts.h"
#include "platform/core/ProtectedFiles.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/core/output/OutputTexts.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"
#include "view/widgets/output/TimetablePrinting.h"

#include "tests/support/DemoFrame.h"
#include "tests/support/FailingFileLayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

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
// own in the export folder, and the message says so and where.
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
}
