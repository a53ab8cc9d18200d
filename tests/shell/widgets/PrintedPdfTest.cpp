// The printed page read back from the PDF file that printing writes, on a school of eight periods
// (4 + 2 + 2 evening) in two departments: every word lies inside its cell, and the text layer
// holds the characters printed.
#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "shell/widgets/PppView.h"
#include "view/core/output/TimetableSnapshot.h"
#include "view/widgets/output/TimetableExport.h"
#include "view/widgets/output/TimetablePrinting.h"

#include "tests/support/DemoFrame.h"
#include "tests/support/ModelTestAccess.h"
#include "tests/support/TwoDepartmentSchool.h"

#include <QFile>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString Heading = QStringLiteral("课表管理　( 2018 - 2019 学年度 第 2 学期 )");

// The two-department school with two afternoon and two evening periods: every class's week gets
// an eighth row. 初^一.1 holds each lesson in room SY0102, 高^一.1 in room SY0101.
void EightPeriodsWithRooms(CDatabase& db)
{
    twodept::Double(db);
    db.Execute(QStringLiteral("UPDATE GridState SET Num=2 WHERE id=2"));
    db.Execute(QStringLiteral("UPDATE GridState SET Num=2 WHERE id=3"));
    const QString columns = QStringLiteral("Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Memo");
    const QList<DbRow> rows = db.Query(QStringLiteral("SELECT %1 FROM Wendrix ORDER BY id").arg(columns));
    db.Execute(QStringLiteral("DELETE FROM Wendrix"));
    const QString insert = QStringLiteral("INSERT INTO Wendrix (%1) VALUES (?,?,?,?,?,?,?,?)").arg(columns);
    for (int i = 0; i < rows.size(); ++i) {
        const int cls = i / 7;
        QVariantList values;
        for (int c = 0; c < 8; ++c) {
            QString v = rows[i].value(c).toString();
            if (c < 7 && v.contains(QLatin1Char('_')) && (cls == 0 || cls == 11))
                v += cls == 0 ? QStringLiteral("-SY0102") : QStringLiteral("-SY0101");
            values << v;
        }
        db.Execute(insert, values);
        if (i % 7 == 6)
            db.Execute(insert, {QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()});
    }
}

struct PrintedFrame : DemoFrame {
    PrintedFrame() : DemoFrame(EightPeriodsWithRooms) {}

    // The class view of 初^一.1 with subject, teacher and room, or the room week of SY0101.
    void show(bool room)
    {
        CPppView* pane = frame->LeftPane();
        if (!room) {
            view()->SetDisplayOption(3);
            return;
        }
        pane->tabBar()->setCurrentIndex(CPppView::RoomTab);
        QTreeWidget* tree = pane->Tree(CPppView::RoomTab);
        QTreeWidgetItem* all = tree->topLevelItem(0);
        for (int i = 0; i < all->childCount(); ++i)
            if (all->child(i)->text(0).trimmed() == QLatin1String("SY0101"))
                tree->setCurrentItem(all->child(i));
        ASSERT_EQ(model().State().currentRoom, QStringLiteral("SY0101"));
    }
};

struct Word {
    QRectF box;   // page units (0.1 mm from the printable area's corner)
    QString text;
};

// The page printed into a PDF file, and the plan of the same page.
struct Printed {
    QString pdf;
    PagePlan plan;
    QRectF paintMm;
};

Printed PrintPdf(PrintedFrame& f, const QString& name, QPageLayout::Orientation orientation)
{
    Printed out;
    out.pdf = f.dir.filePath(name);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.pdf);
    printer.setPageOrientation(orientation);
    out.paintMm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    EXPECT_TRUE(PrintShownTimetable(*f.view(), printer, Heading, &f.prompts));
    // The plan depends on the page's size only: record it once more to know where the cells are.
    QPicture picture;
    QPainter recorder(&picture);
    out.plan = PaintShownTimetable(*f.view(), recorder, out.paintMm.size(), QRect(0, 0, 2000, 2000), Heading);
    recorder.end();
    return out;
}

QString PdfToText(const QString& pdf, const QStringList& options)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext did not run";
    EXPECT_EQ(p.exitCode(), 0);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<Word> PdfWords(const Printed& printed)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    const auto units = [](double points, double marginMm) { return (points * 25.4 / 72 - marginMm) * 10; };
    QList<Word> words;
    const QString html = PdfToText(printed.pdf, {QStringLiteral("-bbox")});
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF topLeft(units(m.captured(1).toDouble(), printed.paintMm.left()),
                              units(m.captured(2).toDouble(), printed.paintMm.top()));
        const QPointF bottomRight(units(m.captured(3).toDouble(), printed.paintMm.left()),
                                  units(m.captured(4).toDouble(), printed.paintMm.top()));
        words.append({QRectF(topLeft, bottomRight), m.captured(5)});
    }
    return words;
}

bool IsRadical(QChar c)
{
    return (c.unicode() >= 0x2E80 && c.unicode() <= 0x2EFF) || (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF);
}

} // namespace

// Both views of the report, upright and sideways, at the default fonts and at larger ones: each
// word of the file lies inside the cell it belongs to, and each cell's words are its whole text.
TEST(PrintedPdf, EveryWordLiesInsideItsCell)
{
    PrintedFrame f;
    ASSERT_EQ(f.model().State().periodsPerDay, 8);
    const struct { const char* name; QString title, header, body; int titleSize, headerSize, bodySize; } fonts[] = {
        {"defaults", QStringLiteral("黑体"), QStringLiteral("楷体"), QStringLiteral("宋体"), 8, 7, 6},
        {"larger", QStringLiteral("黑体"), QStringLiteral("楷体"), QStringLiteral("WenQuanYi Micro Hei"), 12, 10, 9},
    };
    for (const bool room : {false, true}) {
        f.show(room);
        const TimetableSnapshot snap = SnapshotOfView(*f.view());
        for (const auto& font : fonts) {
            ProfileValues& s = Writable(f.model()).settings;
            s.titleFont = font.title;
            s.gTitleFont = font.header;
            s.fontName = font.body;
            s.titleSize = font.titleSize;
            s.gTitleSize = font.headerSize;
            s.fontSize = font.bodySize;
            for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
                SCOPED_TRACE(std::string(room ? "room, " : "class, ") + font.name
                             + (orientation == QPageLayout::Portrait ? ", portrait" : ", landscape"));
                const Printed printed = PrintPdf(f, QStringLiteral("page.pdf"), orientation);
                const PagePlan& plan = printed.plan;
                QList<std::pair<double, double>> columns;
                for (int day = 1; day <= 5; ++day)
                    for (const PageText& t : plan.texts)
                        if (t.text == GridHeaderTexts.value(day + 1) && t.top == plan.tableTop)
                            columns.append({double(t.left), double(t.right)});
                ASSERT_EQ(columns.size(), 5);
                const double K = plan.rowHeight, T = plan.tableTop, slack = 3;   // 0.3 mm
                QMap<QPair<int, int>, QList<Word>> inCells;
                for (const Word& w : PdfWords(printed)) {
                    const QPointF c = w.box.center();
                    const int period = int((c.y() - T) / K);
                    const auto col = std::find_if(columns.begin(), columns.end(),
                                                  [&](const auto& lr) { return c.x() >= lr.first && c.x() < lr.second; });
                    if (col == columns.end() || c.y() < T + K || period > 8)
                        continue;   // titles, headers, period numbers, the legend
                    const int day = int(col - columns.begin()) + 1;
                    EXPECT_GE(w.box.left(), col->first - slack) << w.text.toStdString();
                    EXPECT_LE(w.box.right(), col->second + slack) << w.text.toStdString();
                    EXPECT_GE(w.box.top(), T + period * K - slack) << w.text.toStdString();
                    EXPECT_LE(w.box.bottom(), T + (period + 1) * K + slack) << w.text.toStdString();
                    inCells[{period, day}].append(w);
                }
                int lessons = 0;
                for (int period = 1; period <= 8; ++period)
                    for (int day = 1; day <= 5; ++day) {
                        QString expected = snap.CellText(period, day);
                        StripCellMarkers(expected);
                        expected.remove(QLatin1Char('\n'));
                        QList<Word> words = inCells.value({period, day});
                        std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
                            return a.box.top() + 1 < b.box.top() || (std::abs(a.box.top() - b.box.top()) <= 1 && a.box.left() < b.box.left());
                        });
                        QString read;
                        for (const Word& w : words)
                            read += w.text;
                        EXPECT_EQ(read, expected) << period << "/" << day;
                        lessons += expected.isEmpty() ? 0 : 1;
                    }
                EXPECT_GT(lessons, 20);
                // The table reaches down to the page's foot, the legend's line left below it.
                EXPECT_GT(plan.tableBottom + plan.rowHeight / 2, plan.usableBottom - 100);
            }
        }
    }
}

// The text layer of the file is the text printed: the lessons, the class lines and the headers
// read back as they were drawn, and no character comes back as a Kangxi or supplement radical.
TEST(PrintedPdf, TheTextLayerHoldsTheCharactersPrinted)
{
    PrintedFrame f;
    for (const bool room : {false, true}) {
        f.show(room);
        const Printed printed = PrintPdf(f, QStringLiteral("text.pdf"), QPageLayout::Portrait);
        const QString text = PdfToText(printed.pdf, {});
        SCOPED_TRACE(room ? "room" : "class");
        for (const QString& expected : {QStringLiteral("语文"), QStringLiteral("星期一"), QStringLiteral("星期二"),
                                        QStringLiteral("2018 - 2019 学年度")})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(room ? QStringLiteral("高^一.1") : QStringLiteral("SY0102"))) << text.toStdString();
        const auto radical = std::find_if(text.begin(), text.end(), IsRadical);
        EXPECT_EQ(radical, text.end()) << "U+" << std::hex << (radical == text.end() ? 0 : radical->unicode());
    }
}
