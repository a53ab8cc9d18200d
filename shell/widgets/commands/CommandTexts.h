/*
 * Collects the user-facing texts of commands, questions and prompts as inline constants, so every
 * translation unit that includes the header shares one definition of each.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the commands the handlers add to the drop-down lists, and of their questions and
// prompts; each is defined once here.
namespace CommandTexts {
inline const QStringList DisplayOptions = {
    QStringLiteral("显示 学科"),
    QStringLiteral("显示 教师"),
    QStringLiteral("显示 学科_教师"),
    QStringLiteral("显示 学科_教师-教室 "),
};
inline const QString ComplianceReport = QStringLiteral("合规检查报告");
inline const QString CustomClassNames = QStringLiteral("允许自命名班级名");
inline const QString PreTermScheduling = QStringLiteral("开学之前排课");
inline const QString DailyManagement = QStringLiteral("日常课表管理");
// CEditCommands::SaveChanges shows this as its yes/no question before saving.
inline const QString ConfirmSave = QStringLiteral("是否确认保存对当前页面的修改？ ");
inline const QString MarkersOnlyInClassAndTeacherViews =
    QStringLiteral("单元格标识显示开关仅适用于 分班课表 与 教师课表");
inline const QString RestoreDefaultClassNames = QStringLiteral("恢复原始班级名");
inline const QString ConfirmRestoreClassNames =
    QStringLiteral("是否确认删除设置的所有自定义班名，恢复成默认的1,2,3...班样式 ？");
inline const QString RestoreClassNamesCaption = QStringLiteral("提示 !");
inline const QString Help = QStringLiteral("帮助文档");
inline const QString HelpMissing = QStringLiteral("帮助文件丢失，请重新下载安装...");
// %1 is a QString::arg placeholder that stands on a line of its own, between two line breaks.
inline const QString HelpNotOpened = QStringLiteral("帮助文档在：\n%1\n但本机没有可以打开网页的程序，请用浏览器打开这个文件。");
inline const QString Exit = QStringLiteral("退出");
inline const QString SmallGridSync = QStringLiteral("同步右侧小课表　→");
inline const QString EditFramework = QStringLiteral("课表 框架");
inline const QString AssignTeachers = QStringLiteral("教师 分配");
inline const QString MainTitle = QStringLiteral("更改主标题");
inline const QString RoomDialog = QStringLiteral("教室 编号");
inline const QString SchedulingRules = QStringLiteral("排课 规则");
inline const QString DeleteTimetable = QStringLiteral("删除已排课表");
// The list keeps its entries in order, so a caller can pick a text by its index.
inline const QStringList MouseModes = {
    QStringLiteral("鼠标单击排课"),
    QStringLiteral("鼠标双击排课"),
    QStringLiteral("鼠标双击后拖拽"),
};
inline const QString RoomsFollowDrag = QStringLiteral("教室一起拖拽");
inline const QString PrintSettings = QStringLiteral("字体、字号、小标题");
} // namespace CommandTexts
