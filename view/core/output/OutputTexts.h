#pragma once

#include <QString>
#include <QStringList>

// Fixed texts of the printed page, the text file and the web page; each is defined once here.
namespace OutputTexts {

// Text file
inline const QString NotesHeading = QStringLiteral(
    "\n\n\n【备注说明】\n\n如果列显示未对齐，请更改记事本字体为［宋体］或［幼园］\n\n");
inline const QString CombinedNote = QStringLiteral("● 合班课标识，表明此节有多班由相同教师集中授课\n\n");
inline const QString OddEvenNote = QStringLiteral("■ 单双周课标识\n\n");
inline const QString OddEvenLabel = QStringLiteral("■ 单双周课%1");
inline const QString SplitSubjectLabel = QStringLiteral("◆ 同堂分科课%1");
inline const QString LegendGap = QStringLiteral("   ");

// Web page
inline const QString HtmlHead = QStringLiteral(
    "<!DOCTYPE html><html> \n <head> <meta charset=\"utf-8\"> <title>课程表</title>"
    "<style>td {text-align:center}</style> </head> \n <body> \n ");
inline const QString HtmlCaption = QStringLiteral(
    "<tr><p style=\"font-family:微软雅黑; font-size:15px; \"> %1 </p></tr> \n");
inline const QString HtmlStyle = QStringLiteral(
    "<style type=\"text/css\"> \n "
    "table.gridtable {font-family: 微软雅黑,幼圆,幼圆;\tfont-size:13px;\tcolor:#333333;\tborder-width: 1px; "
    "border-color: #666666; border-collapse: collapse;} \n "
    "table.gridtable th {border-width: 1px;\tpadding: 8px;\tborder-style: solid; border-color: #666666; "
    "background-color: #dedede;} \n "
    "table.gridtable td {border-width: 1px;\tpadding: 8px;\tborder-style: solid; border-color: #666666; "
    "background-color: #ffffff;} \n "
    "</style> \n <table class=\"gridtable\"> \n ");
inline const QString HtmlHeaderStart = QStringLiteral("<tr><th colspan=\"2\">时段</th>");
inline const QString HtmlSection = QStringLiteral("<th rowspan=%1>%2</th>");
inline const QString HtmlRowEnd = QStringLiteral("</tr> \n ");
inline const QString HtmlTableEnd = QStringLiteral("</table> \n ");
inline const QString HtmlLegend = QStringLiteral(
    "<tr><p style=\"font-family:幼圆; color:#808080; font-size:15px; \">● 合班课　　　　　　　■ 单双周轮上课</p></tr> \n ");
inline const QString HtmlDate = QStringLiteral(
    "<tr><p style=\"font-family:幼圆; color:#808080; font-size:15px; \"> 课表页创建日期：%1 </p></tr> \n </body> \n </html> \n ");

// Printed page
inline const QString TitleGap = QStringLiteral("　");
inline const QString MeasureChar = QStringLiteral("鱼");
// The legend's tab is drawn as blanks: a tab has no width of its own on a page.
inline const QString PrintLegend = QStringLiteral("● 合班课          ■ 单双周轮上课");
inline const QString PeriodHeader = QStringLiteral("节次");
// A page set-up that leaves the table no room: said instead of printing or previewing, and as the
// reason of each member a batch could not print.
inline const QString PageNoRoom = QStringLiteral(
    "页边距过大或纸张过小，页面上没有容纳课表的空间。请在【打印机设置】中减小页边距后再试。");

// Export file dialogs
inline const QString TxtFilter = QStringLiteral("课表文本 (*.txt)");
inline const QString HtmlFilter = QStringLiteral("课表页面 (*.html)");
inline const QString TxtSuffix = QStringLiteral(".txt");
inline const QString HtmlSuffix = QStringLiteral(".html");
inline const QString PdfSuffix = QStringLiteral(".pdf");
// %1 the file, %2 what failed.
inline const QString WriteFailed = QStringLiteral(
    "无法写入文件：\n%1\n%2\n同名的原有文件（如有）保持不变。请检查文件夹是否存在、磁盘空间是否足够。");

// A page that Qt's PDF writer could not finish: no file, folder or disk was at fault, and nothing
// was written. The short reason, as a batch member's; the message of a single print.
inline const QString PdfNotPainted = QStringLiteral("页面未能生成完整的 PDF 内容");
inline const QString PrintNotPainted = QStringLiteral(
    "未能生成 PDF 文件：\n%1\n页面未能生成完整的 PDF 内容，文件未写入，同名的原有文件（如有）保持不变。请再打印一次。");

// Batch output: the members left out, said once at the end of the batch
inline const QString BatchNotShown = QStringLiteral("以下成员的课表无法显示，未予输出：\n%1");
inline const QString BatchFilesFailed = QStringLiteral(
    "以下成员的课表文件未能写入（文件夹：%1），同名的原有文件（如有）保持不变：\n%2");
// One member of BatchFilesFailed: %1 the member, %2 what failed.
inline const QString BatchFailedMember = QStringLiteral("%1（%2）");
// A written file or folder that no program of the desktop could open: %1 where it is.
inline const QString NotOpened = QStringLiteral("文件已生成，但本机没有可以打开它的程序：\n%1");
inline const QString FolderNotOpened = QStringLiteral("文件已保存在文件夹：\n%1\n但本机没有可以打开该文件夹的程序。");
inline const QString PrintedIntoFile = QStringLiteral("本机没有安装打印机，页面没有打印，已存为 PDF 文件：\n%1");
// %1 how many timetables, %2 the folder of their files.
inline const QString PrintedIntoFiles = QStringLiteral(
    "本机没有安装打印机，课表没有打印，已存为 PDF 文件（%1 份），保存在文件夹：\n%2");
inline const QString BatchOutputFailed = QStringLiteral("以下成员的课表未能打印：\n%1");

} // namespace OutputTexts
