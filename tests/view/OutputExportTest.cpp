/*
 * Checks the text and HTML timetable exports and the export file helpers. TxtTimetable lays cells
 * on tab stops, using TxtCellWidth for the column width and PadCellForTxt for the padding.
 * HtmlTimetable builds a whole page from a snapshot, a caption and a date, and FormatHtmlCellText
 * turns cell lines into paragraphs. ExportFiles cleans file names and writes files with CRLF line
 * ends. Golden strings pin the exact output.
 */
#include "tests/support/OutputFixture.h"
#include "school/formats/CellDescriptor.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/HtmlExport.h"
#include "view/core/output/TxtExport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The caption shared by the golden class-week tests.
const QString G1Caption = QStringLiteral("初一 年级 3 班 - 周课表");

// Class view, class scope, display option 0: morning 2, afternoon 1, five days.
TimetableSnapshot G1()
{
    // The arguments are morning 2, afternoon 1 and evening 0 periods, and the last one adds
    // weekend days to the five weekdays.
    TimetableSnapshot s = FramedSnapshot(2, 1, 0, 0);
    // Periods are counted across the whole day, so period 3 below is the first afternoon period.
    PutCell(s, 1, 1, QStringLiteral("语文"));
    PutCell(s, 1, 2, QStringLiteral("数学"));
    PutCell(s, 2, 1, QStringLiteral("英语"));
    PutCell(s, 3, 5, QStringLiteral("体育"));
    return s;
}

// Builds a run of n tab characters.
QString Tabs(int n) { return QString(n, QLatin1Char('\t')); }

} // namespace

TEST(TxtExport, WidthRuleAndPadding)
{
    // A longest text of under 16 units gives width 16, and each further band of 8 units adds 8, so
    // the width always lands on a tab stop.
    for (const auto& [longest, w] : {std::pair{0, 16}, {15, 16}, {16, 24}, {23, 24}, {24, 32}})
        EXPECT_EQ(TxtCellWidth(longest), w) << longest;
    // Chinese characters count as two units. Padding to 16: empty or 5 units need 2 tabs, 8 or 15
    // units need 1, and 16 units need none.
    for (const auto& [text, tabs] : {std::pair{QString(), 2}, {QStringLiteral("abcde"), 2},
                                     {QStringLiteral("语文数学"), 1}, {QStringLiteral("abcdefghijklmno"), 1},
                                     {QStringLiteral("abcdefghijklmnop"), 0}}) {
        QString t = text;
        PadCellForTxt(t, 16, ViewMode::Class);
        EXPECT_EQ(t, text + Tabs(tabs)) << text.toStdString();
    }
}

TEST(TxtExport, LineEndsAndMarkersByView)
{
    // In class view a newline becomes a space and the trailing ▲ is dropped; the call returns
    // MarkerCombined while the leading ● stays.
    QString cls = QStringLiteral("●语文\n张三▲");
    EXPECT_EQ(PadCellForTxt(cls, 16, ViewMode::Class), MarkerCombined);
    EXPECT_EQ(cls, QStringLiteral("●语文 张三") + Tabs(1));
    // In teacher view the newline is removed outright and ■ is kept, and the call returns
    // MarkerOddEven.
    QString teacher = QStringLiteral("初一.3\n语文■");
    EXPECT_EQ(PadCellForTxt(teacher, 16, ViewMode::Teacher), MarkerOddEven);
    EXPECT_EQ(teacher, QStringLiteral("初一.3语文■") + Tabs(1));
    // A tab inside a cell would shift every later column.
    QString tabbed = QStringLiteral("a\tb");
    PadCellForTxt(tabbed, 16, ViewMode::Room);
    EXPECT_EQ(tabbed, QStringLiteral("a b") + Tabs(2));
}

TEST(TxtExport, GoldenClassWeek)
{
    // 88 = 8 + 5 × 16: the number column plus five cells of width 16.
    const QString eq(88, QLatin1Char('=')), dash(88, QLatin1Char('-'));
    // Each period line starts with two spaces and its number. An empty cell is two tabs, and a
    // dash rule separates the morning from the afternoon.
    const QString expected = G1Caption + "\n\n" + eq + "\n"
        + "  节次\t星期一\t\t星期二\t\t星期三\t\t星期四\t\t星期五\t\t\n" + eq + "\n"
        + "  1\t语文\t\t数学" + Tabs(8) + "\n\n"
        + "  2\t英语" + Tabs(10) + "\n" + dash + "\n"
        + "  1" + Tabs(9) + "体育\t\t\n\n"
        + "\n\n\n【备注说明】\n\n如果列显示未对齐，请更改记事本字体为［宋体］或［幼园］\n\n";
    EXPECT_EQ(TxtTimetable(G1(), G1Caption), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("g1.txt"));
    // Every \n is written as \r\n in UTF-8, and the file is compared byte for byte.
    ASSERT_TRUE(ExportFiles::WriteWithCrLf(path, TxtTimetable(G1(), G1Caption)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString crlf = expected;
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(f.readAll(), crlf.toUtf8());
}

TEST(TxtExport, WideWeekWithWeekend)
{
    // One morning period and two weekend days make 7 columns. Eight Chinese characters are 16
    // units, so every column is 24 wide and the rule is 7 × 24 + 8 characters.
    TimetableSnapshot s = FramedSnapshot(1, 0, 0, 2);
    PutCell(s, 1, 7, QStringLiteral("语文数学英语物理"));   // 16 units: w = 24
    const QStringList lines = TxtTimetable(s, QStringLiteral("t")).split(QLatin1Char('\n'));
    EXPECT_EQ(lines[2], QString(7 * 24 + 8, QLatin1Char('=')));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("星期六\t\t\t星期日\t\t\t")));
    EXPECT_TRUE(lines[5].endsWith(QStringLiteral("语文数学英语物理\t")));
}

TEST(TxtExport, CompositeReferencesAndNotes)
{
    TimetableSnapshot s = FramedSnapshot(3, 0, 0, 0);
    // Option 2 replaces each composite cell, whose subjects are joined by +, with a numbered
    // reference: ■ when it also carries the odd-even mark, ◆ otherwise. A single-subject cell
    // stays in place, with or without ● or ■. The references are listed after the legend in order
    // of appearance.
    s.displayOption = 2;
    PutCell(s, 1, 1, QStringLiteral("语文+数学\n张三+李四"), QStringLiteral("语文+数学_张三+李四"));
    PutCell(s, 2, 1, QStringLiteral("物理+化学\n王五■"), QStringLiteral("物理+化学_王五^)x;"));
    PutCell(s, 3, 2, QStringLiteral("美术+音乐\n赵六"), QStringLiteral("美术+音乐_赵六"));
    PutCell(s, 3, 3, QStringLiteral("●体育\n钱七"), QStringLiteral("体育_钱七"));
    PutCell(s, 3, 4, QStringLiteral("美术\n孙八■"), QStringLiteral("美术_孙八^)x;"));
    const QString text = TxtTimetable(s, QStringLiteral("t"));
    EXPECT_TRUE(text.contains(QStringLiteral("  1\t◆ 同堂分科课1\t")));
    EXPECT_TRUE(text.contains(QStringLiteral("  2\t■ 单双周课1\t")));
    EXPECT_TRUE(text.contains(QStringLiteral("\t◆ 同堂分科课2\t●体育 钱七\t美术 孙八■\t")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "● 合班课标识，表明此节有多班由相同教师集中授课\n\n■ 单双周课标识\n\n"
        "◆ 同堂分科课1   语文+数学   张三+李四\n\n"
        "■ 单双周课1   物理+化学   王五\n\n"
        "◆ 同堂分科课2   美术+音乐   赵六\n\n")));

    // Another display option keeps the lessons in their cells.
    s.displayOption = 0;
    EXPECT_FALSE(TxtTimetable(s, QStringLiteral("t")).contains(QStringLiteral("同堂分科课")));
}

TEST(HtmlExport, CellParagraphs)
{
    // A single line is returned as is. Several lines become trimmed paragraphs, but only the first
    // three: the rest stays in the third paragraph with its newline.
    EXPECT_EQ(FormatHtmlCellText(QStringLiteral("语文")), QStringLiteral("语文"));
    EXPECT_EQ(FormatHtmlCellText(QStringLiteral(" 语文 \n 张三 ")), QStringLiteral("<p>语文</p><p>张三</p>"));
    EXPECT_EQ(FormatHtmlCellText(QStringLiteral("语文\n张三\n201\nx")),
              QStringLiteral("<p>语文</p><p>张三</p><p>201\nx</p>"));
}

TEST(HtmlExport, GoldenClassWeek)
{
    // The left heading spans two columns, and each part label spans its period count. The creation
    // date is printed from the date argument, so the page does not depend on today.
    const QString expected = QStringLiteral(
        "<!DOCTYPE html><html> \n <head> <meta charset=\"utf-8\"> <title>课程表</title><style>td {text-align:center}</style> </head> \n <body> \n "
        "<tr><p style=\"font-family:微软雅黑; font-size:15px; \"> 初一 年级 3 班 - 周课表 </p></tr> \n"
        "<style type=\"text/css\"> \n "
        "table.gridtable {font-family: 微软雅黑,幼圆,幼圆;\tfont-size:13px;\tcolor:#333333;\tborder-width: 1px; border-color: #666666; border-collapse: collapse;} \n "
        "table.gridtable th {border-width: 1px;\tpadding: 8px;\tborder-style: solid; border-color: #666666; background-color: #dedede;} \n "
        "table.gridtable td {border-width: 1px;\tpadding: 8px;\tborder-style: solid; border-color: #666666; background-color: #ffffff;} \n "
        "</style> \n <table class=\"gridtable\"> \n "
        "<tr><th colspan=\"2\">时段</th><th>星期一</th><th>星期二</th><th>星期三</th><th>星期四</th><th>星期五</th></tr> \n "
        "<tr><th rowspan=2>上</th><th>1</th><td>语文</td><td>数学</td><td></td><td></td><td></td></tr> \n "
        "<tr><th>2</th><td>英语</td><td></td><td></td><td></td><td></td></tr> \n "
        "<tr><th rowspan=1>下</th><th>1</th><td></td><td></td><td></td><td></td><td>体育</td></tr> \n "
        "</table> \n <tr><p style=\"font-family:幼圆; color:#808080; font-size:15px; \"> 课表页创建日期：2024.05.12 </p></tr> \n </body> \n </html> \n ");
    EXPECT_EQ(HtmlTimetable(G1(), G1Caption, QDate(2024, 5, 12)), expected);
}

TEST(HtmlExport, MarkersLegendWeekendAndEscaping)
{
    // Teacher view with one morning period, one evening period and one weekend day gives six days,
    // so period 2 is the evening row.
    TimetableSnapshot s = FramedSnapshot(1, 0, 1, 1);
    s.viewMode = ViewMode::Teacher;
    PutCell(s, 1, 6, QStringLiteral("●初一.3\n语文"));
    PutCell(s, 2, 1, QStringLiteral("a<b&\"c\""));
    // The caption and the cell text are HTML-escaped, and the ● and ■ legend line sits between the
    // table and the date line.
    const QString page = HtmlTimetable(s, QStringLiteral("A&B <老师>"), QDate(2024, 5, 12));
    EXPECT_TRUE(page.contains(QStringLiteral("> A&amp;B &lt;老师&gt; </p>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<th>星期五</th><th>星期六</th></tr>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<tr><th rowspan=1>晚</th><th>1</th><td>a&lt;b&amp;&quot;c&quot;</td>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<td><p>●初一.3</p><p>语文</p></td></tr>")));
    EXPECT_TRUE(page.contains(QStringLiteral(
        "</table> \n <tr><p style=\"font-family:幼圆; color:#808080; font-size:15px; \">● 合班课　　　　　　　■ 单双周轮上课</p></tr> \n "
        "<tr><p style=\"font-family:幼圆; color:#808080; font-size:15px; \"> 课表页创建日期：")));
    // With no afternoon periods there is no afternoon label row.
    EXPECT_FALSE(page.contains(QStringLiteral("下</th>")));
}

TEST(ExportFiles, SafeNames)
{
    EXPECT_EQ(ExportFiles::SafeFileName(QStringLiteral("a/b\\c:d*e?f\"g<h>i|j\tk"), 3),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j_k"));
    EXPECT_EQ(ExportFiles::SafeFileName(QStringLiteral("张三  老师周课表"), 1), QStringLiteral("张三  老师周课表"));
    // A name left with nothing but dots and spaces falls back to the ordinal, as an empty name
    // does.
    EXPECT_EQ(ExportFiles::SafeFileName(QStringLiteral(" . "), 7), QStringLiteral("7"));
    EXPECT_EQ(ExportFiles::SafeFileName(QString(), 2), QStringLiteral("2"));
    // The file goes into a subfolder named after the extension without its dot.
    EXPECT_EQ(ExportFiles::DefaultExportPath(QStringLiteral("/p"), QStringLiteral("x/y"), QStringLiteral(".txt")),
              QStringLiteral("/p/txt/x_y.txt"));
}

TEST(ExportFiles, FailedWriteIsReported)
{
    // Writing into a folder that does not exist returns false.
    EXPECT_FALSE(ExportFiles::WriteWithCrLf(QStringLiteral("/nonexistent-folder-xyz/a.txt"), QStringLiteral("x")));
}
