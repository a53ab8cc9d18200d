// Offscreen checks of the output commands on the demonstration school: the exports, the main
// title, printing to a PDF file, the print settings and the batch output.
#include "platform/core/Database.h"
#include "platform/core/FileTexts.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileKeys.h"
#include "platform/core/Prompts.h"
#include "platform/core/TextFile.h"
#include "school/store/Schema.h"
#include "school/store/TimetableRows.h"
#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "tests/support/TestPaths.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/InputDlg.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/MainWiring.h"
#include "shell/widgets/SplashWnd.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/HtmlExport.h"
#include "view/core/output/TimetableSnapshot.h"
#include "view/core/output/TxtExport.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/output/PrintSetDlg.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"
#include "view/widgets/output/TimetableExport.h"
#include "view/widgets/output/TimetablePrinting.h"

#include "tests/support/FailingFileLayer.h"
#include "tests/support/ModelTestAccess.h"
#include "tests/support/TempDatabase.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPicture>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "tests/support/DemoFrame.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace {

// The demonstration main window whose exports are recorded instead of opened.
struct OutputFrame : DemoFrame {
    QStringList opened;

    OutputFrame()
    {
        QDir(dir.path()).mkpath(QStringLiteral("txt"));
        wiring->Output().m_open = [this](const QString& p) { opened.append(p); return true; };
    }
    QByteArray read(const QString& path) const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Dark pixels of a box of a page image: their share of the box they fill, and the median length
// of their runs along the rows, about the width of a stroke.
struct Ink {
    double share = 0;
    int stroke = 0;
};

Ink InkIn(const QImage& page, const QRect& box)
{
    QRect ink;
    QList<int> runs;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int run = 0;
        for (int x = box.left(); x <= box.right() + 1; ++x) {
            if (x <= box.right() && qGray(page.pixel(x, y)) < 128) {
                ink |= QRect(x, y, 1, 1);
                ++run;
            } else if (run > 0) {
                runs.append(run);
                run = 0;
            }
        }
    }
    Ink out;
    if (runs.isEmpty())
        return out;
    int dark = 0;
    for (int r : runs)
        dark += r;
    out.share = double(dark) / (double(ink.width()) * ink.height());
    std::sort(runs.begin(), runs.end());
    out.stroke = runs.at(runs.size() / 2);
    return out;
}

QByteArray CrLf(QString text)
{
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toUtf8();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// One way a disk fails an export's file, and the reason the message then gives.
struct DiskFailure {
    int fullFromWrite = 0;
    qint64 lastBytes = 0;
    int lieAtWrite = 0;
    int failSync = 0;
    QString reason;   // a FileTexts text taking the path

    void Apply(FailingFileLayer& layer) const
    {
        layer.fullFromWrite = fullFromWrite;
        layer.lastBytes = lastBytes;
        layer.lieAtWrite = lieAtWrite;
        layer.failSync = failSync;
    }
};

// Full from the first write, full after a first part reached the disk, a write cut short
// unnoticed, a failing sync.
const DiskFailure DiskFailures[] = {
    {1, 0, 0, 0, FileTexts::WriteFailed},
    {1, 100, 0, 0, FileTexts::WriteFailed},
    {0, 0, 1, 0, FileTexts::SizeMismatch},
    {0, 0, 0, 1, FileTexts::SyncFailed},
};

} // namespace

TEST(OutputCommands, ExportsWriteTheShownWeekAndOpenIt)
{
    OutputFrame f;
    const QString title = f.view()->GetTimetableTitle();
    const QString txt = f.dir.filePath(QStringLiteral("txt/class.txt"));
    f.prompts.files = {txt};
    ASSERT_TRUE(f.wiring->Output().SaveShownAsTxt());
    EXPECT_EQ(f.opened, QStringList{txt});
    EXPECT_EQ(f.read(txt), CrLf(TxtTimetable(SnapshotOfView(*f.view()), title)));
    EXPECT_TRUE(f.read(txt).startsWith(CrLf(title + QStringLiteral("\n\n=")))) << title.toStdString();
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.last().text, QStringLiteral("课表文本 (*.txt)"));

    const QString html = f.dir.filePath(QStringLiteral("txt/class.html"));
    f.prompts.files = {html};
    ASSERT_TRUE(f.wiring->Output().SaveShownAsHtml());
    EXPECT_EQ(f.opened.last(), html);
    const QString page = QString::fromUtf8(f.read(html));
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(page.contains(HtmlEscaped(title)));
    EXPECT_TRUE(page.endsWith(QStringLiteral("</html> \r\n ")));

    // Cancel writes nothing; a folder that does not exist is said and nothing is opened.
    f.prompts.files.clear();
    EXPECT_FALSE(f.wiring->Output().SaveShownAsTxt());
    const int openedBefore = int(f.opened.size());
    f.prompts.files = {f.dir.filePath(QStringLiteral("missing/x.txt"))};
    EXPECT_FALSE(f.wiring->Output().SaveShownAsTxt());
    EXPECT_EQ(f.opened.size(), openedBefore);
    EXPECT_EQ(f.prompts.shown.last().kind, QStringLiteral("message"));
    EXPECT_TRUE(f.prompts.shown.last().text.contains(QStringLiteral("missing/x.txt")));
}

// An export that fails over a file of the same name keeps that file byte for byte, leaves no
// temporary file, names the failure and opens nothing; a new file that fails is not created.
TEST(OutputCommands, AFailedExportKeepsTheOldFileAndNamesTheFailure)
{
    OutputFrame f;
    const QString folder = f.dir.filePath(QStringLiteral("txt"));
    const QByteArray old = "the timetable of last term\r\n";
    for (const bool html : {false, true}) {
        const QString suffix = html ? QStringLiteral(".html") : QStringLiteral(".txt");
        const QString existing = folder + QStringLiteral("/old") + suffix;
        const QString fresh = folder + QStringLiteral("/new") + suffix;
        for (const DiskFailure& failure : DiskFailures) {
            SCOPED_TRACE(testing::Message() << (html ? "web page, " : "text, ") << failure.reason.toStdString()
                                            << " write " << failure.fullFromWrite << "/" << failure.lieAtWrite);
            WriteBytes(existing, old);
            for (const QString& path : {existing, fresh}) {
                const qsizetype opened = f.opened.size();
                f.prompts.files = {path};
                {
                    FailingFileLayer layer;
                    failure.Apply(layer);
                    EXPECT_FALSE(html ? f.wiring->Output().SaveShownAsHtml() : f.wiring->Output().SaveShownAsTxt());
                }
                EXPECT_EQ(f.opened.size(), opened);
                ASSERT_EQ(f.prompts.shown.last().kind, QStringLiteral("message"));
                EXPECT_TRUE(f.prompts.shown.last().text.contains(failure.reason.arg(path)))
                    << f.prompts.shown.last().text.toStdString();
            }
            EXPECT_EQ(f.read(existing), old);
            EXPECT_FALSE(QFileInfo::exists(fresh));
            EXPECT_EQ(TempFilesIn(folder), QStringList());
        }
    }
}

// The first and the last class of the demonstration school, as text file and web page, byte for
// byte. KB_WRITE_GOLDEN=1 writes the files anew after a deliberate change of the formats.
TEST(OutputCommands, DemoSchoolGoldenFiles)
{
    OutputFrame f;
    CCourseModel& model = f.view()->Model();
    const QString folder = QString::fromUtf8(TestPaths::Fixtures()) + QStringLiteral("/output");
    const bool write = qEnvironmentVariableIsSet("KB_WRITE_GOLDEN");
    const int last = model.State().totalClassCount;
    for (const int ordinal : {1, last}) {
        f.wiring->Output().ShowBatchMember(model.GetClassPlainName(ordinal));
        const QString title = f.view()->GetTimetableTitle();
        const QString name = QStringLiteral("demo-class-%1").arg(ordinal == 1 ? 1 : 2);
        const QString txt = f.dir.filePath(name + QStringLiteral(".txt"));
        const QString html = f.dir.filePath(name + QStringLiteral(".html"));
        ASSERT_TRUE(WriteTxtTimetable(*f.view(), txt, title));
        ASSERT_TRUE(WriteHtmlTimetable(*f.view(), html, title, QDate(2024, 5, 12)));
        for (const QString& path : {txt, html}) {
            const QString golden = folder + QLatin1Char('/') + QFileInfo(path).fileName();
            if (write) {
                QDir().mkpath(folder);
                QFile::remove(golden);
                ASSERT_TRUE(QFile::copy(path, golden));
            }
            EXPECT_EQ(f.read(path), f.read(golden)) << golden.toStdString();
        }
    }
}

TEST(OutputCommands, MainTitleIsStoredAtOnceAndShown)
{
    OutputFrame f;
    EXPECT_EQ(f.frame->windowTitle(), ShellTexts::AppTitle + QStringLiteral("  ") + DefaultMainTitle);
    f.view()->Model().SetEditMode(true);
    // Reserved characters are allowed in the title.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CInputDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->Edit()->setText(QStringLiteral("(2024-2025 学年度)"));
        dlg->OkButton()->click();
    });
    f.wiring->Output().ChangeMainTitle();
    EXPECT_EQ(f.view()->Model().State().mainTitle, QStringLiteral("(2024-2025 学年度)"));
    EXPECT_EQ(f.profile.GetString(ProfileSection::vdset, ProfileKeys::TitleSub, QString()),
              QStringLiteral("(2024-2025 学年度)"));
    EXPECT_EQ(f.frame->windowTitle(), ShellTexts::AppTitle + QStringLiteral("  (2024-2025 学年度)"));
}

TEST(OutputPrinting, OnePagePerTimetableIntoAPdfFile)
{
    OutputFrame f;
    for (const int dpi : {300, 600}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setResolution(dpi);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = f.dir.filePath(QStringLiteral("page%1.pdf").arg(dpi));
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(PrintShownTimetable(*f.view(), printer, QStringLiteral("课表管理　标题"), &f.prompts));
        const QByteArray bytes = f.read(pdf);
        ASSERT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page/")
                      + bytes.count("/Type /Page "), 1);
    }
    // The page's font heights are page units, whatever the printer's dots.
    EXPECT_EQ(PageFontFor(f.view()->Model().State().settings, PageFont::Title).pixelSize(), PageFontHeight(8));
}

namespace {

// The page as the print preview shows it: recorded as the printer receives it (A4 at 1200 dots
// per inch) and replayed at the width of the image, as the preview scales its pages.
QImage PreviewOfPage(CCourseView& view, int width, PagePlan& plan)
{
    const QRect printer(0, 0, 9921, 14031);
    QPicture picture;
    QPainter recorder(&picture);
    plan = PaintShownTimetable(view, recorder, QSizeF(210, 297), printer, QStringLiteral("课表管理　标题"));
    recorder.end();
    QImage image(width, width * printer.height() / printer.width(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(double(width) / printer.width(), double(width) / printer.width());
    painter.drawPicture(0, 0, picture);
    painter.end();
    return image;
}

} // namespace

// The printed headers are drawn bold, as legible as the lessons and not as solid
// blots, at the preview's size and on paper; and every period number has the same weight.
TEST(OutputPrinting, HeadersPrintLegiblyAndEveryPeriodNumberInOneWeight)
{
    OutputFrame f;
    CCourseModel& m = f.view()->Model();
    for (int day = 1; day <= m.State().days; ++day) {
        WritableCell(m, 1, day) = QStringLiteral("语文_王丽华");
        WritableCell(m, 2, day) = QStringLiteral("数学_孙伟");
    }
    f.view()->RepaintClassGrid();
    for (const int width : {794, 2480}) { // the preview at 100 % on a 96 dpi screen; paper at 300 dpi
        PagePlan plan;
        const QImage page = PreviewOfPage(*f.view(), width, plan);
        const double scale = width / 2100.0;
        const int margin = std::max(2, width / 300); // clear of the ruled lines
        const auto box = [&](int left, int top, int right, int bottom) {
            return QRect(QPoint(int(left * scale) + margin, int(top * scale) + margin),
                         QPoint(int(right * scale) - margin, int(bottom * scale) - margin));
        };
        const auto monday = std::find_if(plan.texts.begin(), plan.texts.end(),
                                         [](const PageText& t) { return t.text == QStringLiteral("星期一"); });
        ASSERT_NE(monday, plan.texts.end());
        const int K = plan.rowHeight, T = plan.tableTop, L = monday->left, R = monday->right;
        const auto cell = [&](int left, int right, int row) { return box(left, T + row * K, right, T + (row + 1) * K); };
        const Ink header = InkIn(page, cell(L, R, 0));
        const Ink lesson = InkIn(page, cell(L, R, 1));
        const Ink first = InkIn(page, cell(L - 80, L, 1)); // the period numbers "1" and "2"
        const Ink second = InkIn(page, cell(L - 80, L, 2));
        ASSERT_GT(lesson.share, 0) << width;
        // A synthetic bold fills the headers to blots at the preview's size (more than half of
        // their box dark, strokes five times a lesson's).
        EXPECT_LT(header.share, 0.4) << width;
        EXPECT_LT(header.share, 2 * lesson.share) << width;
        EXPECT_LE(header.stroke, 2 * lesson.stroke + 1) << width;
        if (width > 1000) { // strokes a few dots wide can be told apart
            EXPECT_LE(std::abs(first.stroke - second.stroke), 1) << first.stroke << " " << second.stroke;
        }
    }
}

TEST(OutputPrinting, PrintSettingsApplyAtOnceAndOkTakesTheSubtitle)
{
    OutputFrame f;
    CCourseModel& model = f.view()->Model();
    {
        CPrintSetDlg dlg(model);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("打印字体、字号及小标题设置"));
        EXPECT_EQ(dlg.FontText(0)->text(), QStringLiteral("黑体   8"));
        EXPECT_EQ(dlg.FontText(2)->text(), QStringLiteral("宋体   6"));
        dlg.m_chooseFont = [](QFont& font) { font = QFont(QStringLiteral("楷体"), 12); return true; };
        dlg.ChooseButton(1)->click();
        EXPECT_EQ(dlg.FontText(1)->text(), QStringLiteral("楷体   12"));
        dlg.SubtitleEdit()->setText(QStringLiteral("期中"));
        dlg.reject();
    }
    // Cancel keeps the font chosen and drops the subtitle.
    EXPECT_EQ(f.view()->GetProfileValues().gTitleSize, 12);
    EXPECT_TRUE(model.State().subtitle.isEmpty());
    CPrintSetDlg dlg(model);
    dlg.SubtitleEdit()->setText(QStringLiteral("期中"));
    dlg.accept();
    EXPECT_EQ(model.State().subtitle, QStringLiteral("期中"));
}

TEST(OutputBatch, ChangedClassesGetOneFileEach)
{
    OutputFrame f;
    CCourseModel& model = f.view()->Model();
    const int periods = model.State().periodsPerDay;
    ASSERT_GT(model.State().totalClassCount, 2);
    // Change records on the first and the third class, one outside the range.
    const QList<qint64> ids = TimetableRows::Ids(f.app.Database());
    TimetableRows::WriteDay(f.app.Database(), ids[0], 1, QStringLiteral("语文_张三^240510数学_李四)"));
    TimetableRows::WriteDay(f.app.Database(), ids[2 * periods + 1], 2, QStringLiteral("数学_王五^240512)"));
    TimetableRows::WriteDay(f.app.Database(), ids[periods], 3, QStringLiteral("数学_王五^240601)"));

    BatchOutputServices s;
    s.preTerm = false;
    s.today = QDate(2024, 5, 31);
    s.showMember = [&](const QString& m) { return f.wiring->Output().ShowBatchMember(m); };
    s.readRows = [&] { return TimetableRows::ReadAll(f.app.Database()); };
    s.chooseFolder = [&] { return f.dir.filePath(QStringLiteral("txt")); };
    s.open = [&](const QString& p) { f.opened.append(p); return true; };
    CShowChangedMemberDlg dlg(*f.view(), f.prompts, s);
    ASSERT_TRUE(dlg.ChangedRadio()->isEnabled());
    dlg.ChangedRadio()->click();
    EXPECT_EQ(dlg.List()->count(), 0);
    EXPECT_FALSE(dlg.TxtButton()->isEnabled());
    dlg.StartDate()->setDate(QDate(2024, 5, 1));
    dlg.EndDate()->setDate(QDate(2024, 5, 31));
    ASSERT_TRUE(dlg.FindChangedMembers());
    EXPECT_EQ(dlg.Members(), (QStringList{model.GetClassPlainName(1), model.GetClassPlainName(3)}));
    EXPECT_TRUE(dlg.TxtButton()->isEnabled());

    ASSERT_TRUE(dlg.SaveAll(false));
    const QStringList files = QDir(f.dir.filePath(QStringLiteral("txt"))).entryList({QStringLiteral("*.txt")});
    EXPECT_EQ(files.size(), 2);
    EXPECT_EQ(f.opened.last(), f.dir.filePath(QStringLiteral("txt")));

    // Dates in the wrong order leave the list as it was.
    dlg.StartDate()->setDate(QDate(2024, 5, 20));
    dlg.EndDate()->setDate(QDate(2024, 5, 10));
    EXPECT_FALSE(dlg.FindChangedMembers());
    EXPECT_EQ(f.prompts.shown.last().text, QStringLiteral("起止日期顺序有错！"));
    EXPECT_EQ(dlg.List()->count(), 2);

    // No mail sender: every member stays listed and the summary says so.
    dlg.MailAll();
    EXPECT_EQ(dlg.List()->count(), 2);
    EXPECT_EQ(f.prompts.shown.last().text, QStringLiteral("邮件发送成功：0 封，失败：2 封！发送失败的成员仍保留在列表框内！"));
}

// A member that cannot be shown (a teacher no longer in the roster, a class not in its grade) is
// skipped and named at the end; it is never output with the week of the member before it.
TEST(OutputBatch, AMemberThatCannotBeShownIsSkippedAndNamed)
{
    OutputFrame f;
    CCourseModel& model = f.view()->Model();
    const QString folder = f.dir.filePath(QStringLiteral("txt"));
    BatchOutputServices s;
    s.showMember = [&](const QString& m) { return f.wiring->Output().ShowBatchMember(m); };
    s.chooseFolder = [&] { return folder; };
    s.open = [&](const QString& p) { f.opened.append(p); return true; };

    model.SwitchToView(ViewMode::Teacher);
    ASSERT_GT(model.State().teacherChooser.count(), 1);
    const QString first = model.State().teacherChooser.entries[0];
    const QString second = model.State().teacherChooser.entries[1];
    s.treeMembers = {first, QStringLiteral("已离校"), second};
    {
        CShowChangedMemberDlg dlg(*f.view(), f.prompts, s);
        EXPECT_FALSE(dlg.SaveAll(false));
    }
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")});
    EXPECT_EQ(files.size(), 2) << files.join(' ').toStdString();
    for (const QString& file : files)
        EXPECT_FALSE(file.contains(QStringLiteral("(2)"))) << file.toStdString();
    EXPECT_EQ(f.prompts.shown.last().text, QStringLiteral("以下成员的课表无法显示，未予输出：\n已离校"));
    EXPECT_EQ(f.opened.last(), folder);
    EXPECT_EQ(model.State().currentTeacher, second);

    // Printing a list of classes: each class printed is the class named, the missing one is said.
    model.SwitchToView(ViewMode::Class);
    QStringList printed;
    s.printShown = [&](QString*, QString*) { printed << f.view()->GetTimetableTitle(); return true; };
    s.treeMembers = {model.GetClassPlainName(1), QStringLiteral("初^一.99"), model.GetClassPlainName(2)};
    CShowChangedMemberDlg dlg(*f.view(), f.prompts, s);
    EXPECT_FALSE(dlg.PrintAll());
    ASSERT_EQ(printed.size(), 2);
    EXPECT_NE(printed[0], printed[1]);
    EXPECT_EQ(model.GetShownClassOrdinal(), 2);
    EXPECT_EQ(f.prompts.shown.last().text, QStringLiteral("以下成员的课表无法显示，未予输出：\n初^一.99"));
}

// With custom class names shown, the class chooser holds the names: the batch list names each
// class so, and every member is shown as itself.
TEST(OutputBatch, ClassesWithCustomNamesAreShownByTheirNames)
{
    OutputFrame f;
    CCourseModel& model = f.view()->Model();
    QStringList lines;
    for (int g = 0; g < model.State().gradeKeys.size() && model.State().gradeKeys[g] != QLatin1String("-1"); ++g) {
        QString line;
        for (int k = 1; k <= model.ClassCountOf(g); ++k)
            line += QStringLiteral("甲%1,").arg(k);
        lines << line;
    }
    ASSERT_TRUE(TextFile::Write(f.dir.filePath(QStringLiteral("ExClass.txt")), lines.join(QLatin1Char('\n'))));
    ASSERT_TRUE(f.view()->LoadClassTree());
    ASSERT_TRUE(model.State().customNamesShown);
    model.EnterSchoolScope();

    QStringList members;
    QTimer::singleShot(0, [&] {
        if (auto* dlg = qobject_cast<CShowChangedMemberDlg*>(QApplication::activeModalWidget())) {
            members = dlg->Members();
            dlg->reject();
        }
    });
    f.command(CommandId::BatchOutput);
    ASSERT_EQ(members.size(), model.State().totalClassCount);
    for (int k = 1; k <= members.size(); ++k) {
        EXPECT_TRUE(members[k - 1].contains(QStringLiteral(".甲"))) << members[k - 1].toStdString();
        EXPECT_TRUE(f.wiring->Output().ShowBatchMember(members[k - 1])) << members[k - 1].toStdString();
        EXPECT_EQ(model.GetShownClassOrdinal(), k);
    }
}

// A batch member whose file fails keeps its old file; the members before and after it are
// written, and the end message names the member with the failure.
TEST(OutputBatch, AMemberFileThatFailsKeepsItsOldFile)
{
    OutputFrame f;
    CCourseModel& model = f.view()->Model();
    const QString folder = f.dir.filePath(QStringLiteral("txt"));
    const QStringList members = {model.GetClassPlainName(1), model.GetClassPlainName(2), model.GetClassPlainName(3)};
    QStringList titles, paths;
    for (const QString& m : members) {
        ASSERT_TRUE(f.wiring->Output().ShowBatchMember(m));
        titles << f.view()->GetTimetableTitle();
        paths << QDir(folder).filePath(ExportFiles::SafeFileName(titles.last(), 1) + QStringLiteral(".txt"));
    }
    BatchOutputServices s;
    s.showMember = [&](const QString& m) { return f.wiring->Output().ShowBatchMember(m); };
    s.chooseFolder = [&] { return folder; };
    s.open = [&](const QString& p) { f.opened.append(p); return true; };
    // The writes and syncs of the first member's file alone.
    int writes = 0, syncs = 0;
    {
        s.treeMembers = {members[0]};
        CShowChangedMemberDlg dlg(*f.view(), f.prompts, s);
        FailingFileLayer count;
        ASSERT_TRUE(dlg.SaveAll(false));
        writes = count.writes;
        syncs = count.syncs;
    }
    ASSERT_GT(writes, 0);
    ASSERT_GT(syncs, 0);
    s.treeMembers = members;
    for (DiskFailure failure : DiskFailures) {
        // The same failure one file later: in the second member's file.
        failure.fullFromWrite += failure.fullFromWrite > 0 ? writes : 0;
        failure.lieAtWrite += failure.lieAtWrite > 0 ? writes : 0;
        failure.failSync += failure.failSync > 0 ? syncs : 0;
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(testing::Message() << failure.reason.toStdString() << (existed ? " over an old file" : " new file"));
            for (int i = 0; i < 3; ++i)
                WriteBytes(paths[i], "old " + QByteArray::number(i));
            if (!existed)
                QFile::remove(paths[1]);
            CShowChangedMemberDlg dlg(*f.view(), f.prompts, s);
            {
                FailingFileLayer layer;
                failure.Apply(layer);
                EXPECT_FALSE(dlg.SaveAll(false));
            }
            EXPECT_TRUE(f.read(paths[0]).startsWith(CrLf(titles[0] + QStringLiteral("\n\n="))));
            if (existed)
                EXPECT_EQ(f.read(paths[1]), QByteArray("old 1"));
            else
                EXPECT_FALSE(QFileInfo::exists(paths[1]));
            // A full disk stays full for the third member; after any other failure it is written.
            EXPECT_EQ(f.read(paths[2]) == QByteArray("old 2"), failure.fullFromWrite > 0);
            EXPECT_EQ(TempFilesIn(folder), QStringList());
            const QString text = f.prompts.shown.last().text;
            EXPECT_TRUE(text.contains(members[1] + QStringLiteral("（") + failure.reason.arg(paths[1]) + QStringLiteral("）")))
                << text.toStdString();
        }
    }
}
