/*
 * Holds the shell's user-visible texts as inline QString constants, plus references that alias
 * texts defined in other headers and two helper functions. The %1 to %n markers are positional
 * QString::arg places, so changing how many there are or their numbers changes which argument
 * lands where. Several texts keep leading blanks or full-width punctuation that are part of what
 * is shown.
 */
#pragma once

#include "school/formats/SharedTexts.h"
#include "view/core/output/OutputTexts.h"

#include <QHash>
#include <QString>

// Messages, captions and fixed texts of the application shell; each is defined once here.
namespace ShellTexts {

inline const QString AppTitle = QStringLiteral("课表管理");
// A reference to the shared hint caption, so both names always give the same text.
inline const QString& HintCaption = ::HintCaption;
inline const QString PlainHintCaption = QStringLiteral("提示");

// Start-up
inline const QString LockFailed = QStringLiteral(
    "无法建立运行标记文件 %1（%2），程序不能启动。请检查该位置是否为文件夹或没有写入权限。");
// The leading space is part of the shown text, as in the other data-file messages.
inline const QString DataFileLost = QStringLiteral(" 数据文件丢失，按 [确认] 键恢复成最近备份的数据 !");
inline const QString RestoreFailed = QStringLiteral("数据恢复失败，请重新安装或与开发商联系...");
inline const QString DataFileUnrecoverable = QStringLiteral(" 数据文件丢失，未能恢复，建议重装软件，或与开发商联系");
// %1 is the damage found, and %2 is where the original file was saved.
inline const QString DataFileDamaged = QStringLiteral(
    " 数据文件已损坏（%1），原文件已另存为 %2。按 [确认] 键恢复成最近备份的数据 !");
// %1 is the damage found; the text tells the user the file was left in place.
inline const QString DataFileDamagedNotKept = QStringLiteral(
    " 数据文件已损坏（%1），且无法另存原文件，数据文件保持不动。请与开发商联系。");
// %1 is the read error; the user is asked to close other programs and run again.
inline const QString DataFileUnreadable = QStringLiteral(
    " 数据文件暂时无法读取（可能正被其他程序使用）：%1\n请关闭其他程序后重新运行本软件。");
// %1 lists the bad values. The quoted range is that of a 16-bit signed integer.
inline const QString BadNumbers = QStringLiteral(
    "数据文件中以下数值不是整数或超出范围（-32768～32767），程序读入的值将不正确，请核实：\n%1");
// %1 is the link, and %2 is its target that cannot be reached.
inline const QString DataFileLinkBroken = QStringLiteral(
    " 数据文件 %1 是一个链接，它指向的 %2 现在无法访问（例如网络共享没有连接）。\n"
    "程序没有改动这个链接，请接通后重新运行本软件。");
// %1 lists the columns added, and %2 is where the pre-upgrade file was saved.
inline const QString SchemaUpgraded = QStringLiteral(
    "数据文件来自较早的版本，已补上缺少的数据列：%1。\n升级前的文件已另存为 %2。");
// %1 is where the damaged file is kept; choosing No lets the user pick a backup file instead.
inline const QString RescueQuestion = QStringLiteral(
    "没有可用的备份数据。是否从损坏的数据文件中抢救还能读出的数据，存入一个新的数据文件？\n"
    "损坏的文件保留为 %1。选[否]可以另选一个备份文件。");
// %1 is the report of rescued data, and %2 is where the damaged file is kept.
inline const QString RescueDone = QStringLiteral(
    "已从损坏的数据文件中抢救出以下数据，存入新的数据文件：\n%1\n损坏的文件保留为 %2，请核对课表数据。");
// %1 and the bracketed %2 name the table, and %3 is its row count.
inline const QString RescueTableLine = QStringLiteral("%1（%2）：%3 行");
// This and the following texts that begin with a full-width comma are clauses that continue a
// table's line.
inline const QString RescueTableBlanks = QStringLiteral("，另有 %1 行（%2）无法读出，已补为空行");
inline const QString RescueRowsGarbled = QStringLiteral("，其中 %1 行读出的值不可能是该行的设置，按损坏的数据处理");
// A single row and a range of rows; RescueRowRunsMore adds "and so on" after a shortened list.
inline const QString RescueRowRun = QStringLiteral("第 %1 行");
inline const QString RescueRowSpan = QStringLiteral("第 %1～%2 行");
inline const QString RescueRowRunsMore = QStringLiteral("等");
inline const QString RescueRowsLostBefore = QStringLiteral("，第 %1 行之前有行无法读出，没有保留");
inline const QString RescueTableUnreadable = QStringLiteral("%1（%2）：无法读出，0 行");
inline const QString RescueTableRestLost = QStringLiteral("，从第 %1 行起无法读出");
inline const QString RescueRowsMisnumbered = QStringLiteral("，另有 %1 行读出的行号与本表的行不相接，按损坏的数据处理，没有保留");
inline const QString RescueRowsAppended = QStringLiteral("，各班缺少的 %1 行课表已补为空行");
// %1 is the number of periods per day worked out from the schedule rows.
inline const QString FrameworkFromRows = QStringLiteral("每天的节数（%1 节）是按课表记录推算的，课表记录保持原样。");
inline const QString RescueRowsNotKept = QStringLiteral(
    "课表记录看不出每天有几节课，没有保留：课表已按上述节次重建为空白，原来的课表记录仍在损坏的文件中。");
// %1 lists the rebuilt grades, each in the GradeRebuiltItem form of a name and class count.
inline const QString GradesRebuilt = QStringLiteral(
    "年级表中没有可用的年级，已按课表记录中各班的名称重建年级：%1。"
    "各年级的科目和任课安排请在“课表 框架”和“教师 分配”中核对。");
inline const QString GradeRebuiltItem = QStringLiteral("%1（%2 个班）");
inline const QString GradesLost = QStringLiteral(
    "年级表中没有可用的年级，课表记录中也没有班级名称可以据以重建：年级和班级已丢失，"
    "请在“课表 框架”中重新设置年级和班级。");
// %1 lists GradeCountItem entries: the grade, its old class count and its new one.
inline const QString GradeCountsMended = QStringLiteral(
    "以下年级的班级数无法使用，已改为课表记录中的班级数（课表记录中没有的改为 0）：%1，请在“课表 框架”中核对。");
inline const QString GradeCountItem = QStringLiteral("%1 由 %2 改为 %3");
// Classes whose first rows were lost with the grade table: kept at their places under a grade.
inline const QString UnnamedGradeName = QStringLiteral("未名%1");
// %1 and %2 bound the rows, %3 counts the classes, and %4 is the temporary grade name. %4 appears
// twice, and one arg call fills both places.
inline const QString UnnamedGradeKept = QStringLiteral(
    "课表记录第 %1～%2 行的 %3 个班读不出所属的年级和班级名称，已按它们在课表记录中的位置暂作年级 %4 保留。"
    "请在菜单中选“允许自命名班级名”，在左边的班级树中把 %4 改为原来的年级名称。");
// %1 and %2 bound the rows, and %3 is the name the classes are counted under.
inline const QString UnnamedClassesKept = QStringLiteral(
    "课表记录第 %1～%2 行的班级读不出名称，已按它们在课表记录中的位置算作 %3，请核对。");
inline const QString RescueFailed = QStringLiteral("未能从损坏的数据文件中抢救出数据（%1），数据文件没有改变。");
// %1 to %4 are the unusable morning, afternoon, evening and weekend values, and %5 to %8 are their
// replacements.
inline const QString FrameworkReset = QStringLiteral(
    "课表框架的节次数无法使用（上午 %1、下午 %2、晚上 %3、周末方式 %4），"
    "已改为上午 %5 节、下午 %6 节、晚上 %7 节、每周 %8 天，请在“课表 框架”中核对。");
// A failure's message and, on a line of its own, what failed when that is known.
inline QString WithReason(const QString& text, const QString& why)
{
    // For example, text "A" with an empty why gives "A", while why "B" gives "A", a line break,
    // and "B".
    return why.isEmpty() ? text : text + QLatin1Char('\n') + why;
}

// What the user calls each table, in the rescue's report.
inline QString TableCaption(const QString& table)
{
    // Built once, on the first call. An unknown table name is returned unchanged, so "Other" gives
    // "Other".
    static const QHash<QString, QString> names = {
        {QStringLiteral("ClassRoom"), QStringLiteral("教室")},   {QStringLiteral("Wendrix"), QStringLiteral("课表")},
        {QStringLiteral("GradeSet"), QStringLiteral("年级")},    {QStringLiteral("GridState"), QStringLiteral("设置")},
        {QStringLiteral("CourseSet"), QStringLiteral("科目")},   {QStringLiteral("TeacherPlan"), QStringLiteral("教师")},
    };
    return names.value(table, table);
}
// Caption of the dialog for picking a backup file.
inline const QString PickBackupCaption = QStringLiteral("打开");

// Backup, restore and close
inline const QString BackupDone = QStringLiteral("备份操作成功，按[确定]键返回！");
inline const QString BackupFailed = QStringLiteral("备份操作失败，请稍后重试！");
inline const QString RestoreDone = QStringLiteral("数据恢复成功，稍后请重新运行本软件！");
inline const QString RestoreCommandFailed = QStringLiteral("数据恢复失败，当前的课表数据保持不变。");
// Tells the user the file is in use and the current data were not replaced.
inline const QString RestoreBusy = QStringLiteral(
    "课表数据文件正被其他程序读写，数据没有恢复，当前的课表数据保持不变。请关闭使用该文件的程序后再恢复。");
// %1 why the data were not restored, %2 why the database did not open again.
inline const QString RestoreNotReopened = QStringLiteral(
    "%1\n本软件未能重新打开课表数据文件，必须关闭：\n%2\n数据文件中已保存的课表数据没有丢失，"
    "请关闭使用该文件的程序后重新运行本软件。");
inline const QString RestoreSourceInvalid = QStringLiteral("所选文件不是有效的课表数据文件，当前的课表数据保持不变。");
// A yes/no question; No returns the data to their state before this run.
inline const QString KeepRunChanges = QStringLiteral(
    "是否确认本次程序运行中对课表内容的全部修改？选否则课表数据将恢复到本次程序运行前的状态");
// The run's changes stay in the data file when the rollback fails.
inline const QString RollbackFailed = QStringLiteral(
    "未能将课表数据恢复到本次程序运行前的状态，本次运行中的修改仍保留在数据文件中。");
// %1 the snapshot's file name, %2 why it could not be written.
inline const QString PasswordNotInSnapshot = QStringLiteral(
    "课表数据已恢复到本次程序运行前的状态，新密码也已写入数据文件，但未能写入运行前的数据快照 %1（%2）。"
    "以后若从该快照恢复数据，请使用原来的密码。");
// Warns that a later No may restore an older state than this run's start.
inline const QString SnapshotRefreshFailed = QStringLiteral(
    "未能更新运行前的数据快照，以后选择“否”时课表数据可能恢复到更早的状态。");
// %1 is the daily backup file, and %2 is why it could not be written.
inline const QString DailyCopyFailed = QStringLiteral(
    "未能写入每日自动备份 %1（%2），原有的备份保持不变，下次退出时将再次备份。");
// %2 comes before %1 in the text, but the arguments still fill by number: %1 is the backup file
// and %2 is the failed check.
inline const QString CopyKeptDamagedDatabase = QStringLiteral(
    "数据文件未通过完整性检查（%2），没有用它覆盖备份文件 %1，原有的备份保持不变。");
// %1 is the detail of the failed read or write.
inline const QString CommandFailed = QStringLiteral("课表数据读写失败，本次操作没有完成，已保存的数据没有改变：\n%1");
// An alias of the output module's text, so both show the same message.
inline const QString& OpenFileFailed = OutputTexts::NotOpened;
inline const QString SaveFileCaption = QStringLiteral("另存为");

// Commands of the toolbar and the data menu: text and tooltip
inline const QString CmdEditMode = QStringLiteral("进入/退出课表编辑");
inline const QString CmdAutoSchedule = QStringLiteral("开始自动排课");
inline const QString CmdSave = QStringLiteral("保存更新");
inline const QString CmdDiscard = QStringLiteral("放弃保存");
inline const QString CmdClassStyle = QStringLiteral("分班课表样式选择");
inline const QString CmdBatchOutput = QStringLiteral("课表批量输出");
inline const QString CmdSaveTxt = QStringLiteral("存为TXT");
inline const QString CmdSaveHtml = QStringLiteral("将当前课表保存为网页文件");
inline const QString CmdSingleMail = QStringLiteral("发送单个课表邮件");
inline const QString CmdPrint = QStringLiteral("打印");
inline const QString CmdBackup = QStringLiteral("备份课表");
inline const QString CmdBackupTip = QStringLiteral("备份课表数据");
inline const QString CmdRestore = QStringLiteral("恢复课表");
inline const QString CmdRestoreTip = QStringLiteral("从默认的备份库中恢复课表数据");
inline const QString CmdAutoBackup = QStringLiteral("自动备份");
inline const QString CmdAutoBackupTip = QStringLiteral("退出时自动备份课表文件");
inline const QString CmdRestoreAuto = QStringLiteral("从自动备份中恢复");
inline const QString CmdRestoreAutoTip = QStringLiteral("从每日自动备份的数据库里恢复数据");
inline const QString CmdPrinterSetup = QStringLiteral("打印机设置...");

// The four drop-down lists of the toolbar
inline const QString MenuSys = QStringLiteral("SYS");
inline const QString MenuData = QStringLiteral("数据维护");
inline const QString MenuClassStyle = QStringLiteral("分班课表");
inline const QString MenuPrint = QStringLiteral("打印");

// Status panes (the blanks are full-width U+3000 where they look wide)
inline const QString PaneModeDaily = QStringLiteral("　日常课表管理　");
// Starts with a full-width blank followed by an ASCII blank, unlike the daily pane.
inline const QString PaneModePreTerm = QStringLiteral("　 开学前排课　");
inline const QString PaneMouseInitial = QStringLiteral("　单击排　");
inline const QString PaneDemoClear = QStringLiteral(" 清空模拟数据　");
inline const QString PaneDataMaintenance = QStringLiteral(" 课表数据维护　");
// Symbols shown in the pane that switches the cell markers on and off.
inline const QString PaneMarks = QStringLiteral("　●▲■▲　");
inline const QString PaneModeTip = QStringLiteral("双击本格，选择：开学前排课 或 日常课表管理");
inline const QString PaneMouseTip = QStringLiteral("鼠标双击本格，弹出手工编辑课表所需的鼠标模式选择菜单");
inline const QString PaneDataTip = QStringLiteral("双击本格，弹出数据维护菜单");
inline const QString PaneDemoTip = QStringLiteral("双击本格，清空安装时自带的模拟演示数据...");
inline const QString PaneMarksTip = QStringLiteral("双击切换 允许/禁止 课表单元格的标识符显示");
// The three mouse modes begin with an ASCII space.
inline const QString MouseModeClick = QStringLiteral(" 单击排课");
inline const QString MouseModeDoubleClick = QStringLiteral(" 双击排课");
inline const QString MouseModeDrag = QStringLiteral(" 双击拖拽");

// Edit-password dialog
inline const QString PasswordCaption = QStringLiteral("编辑权限校验");
inline const QString PasswordLabel = QStringLiteral("密码输入");
inline const QString PasswordLabelNew = QStringLiteral("新密码输入");
inline const QString PasswordLabelConfirm = QStringLiteral("校验新密码");
inline const QString PasswordChange = QStringLiteral("改为新密码");
inline const QString PasswordApply = QStringLiteral("应用此密码");
inline const QString PasswordVerify = QStringLiteral("校验");
inline const QString PasswordChangeTip = QStringLiteral("设置新的密码");
inline const QString PasswordConfirmFailed = QStringLiteral("新密码校验失败，请继续使用旧密码!");
inline const QString PasswordChanged = QStringLiteral("新密码修改成功，请牢记!");
// %1 is why the new password could not be stored.
inline const QString PasswordNotStored = QStringLiteral("新密码未能保存，请继续使用旧密码：\n%1");

// Buttons shared by the small dialogs
inline const QString OkText = QStringLiteral("确认");
inline const QString OkTip = QStringLiteral("保存修改并退出");
inline const QString CancelText = QStringLiteral("取消");
inline const QString CancelTip = QStringLiteral("退出，且不保存所作的修改");
inline const QString CloseText = QStringLiteral("关闭");

// Text-input dialog
inline const QString InputCaption = QStringLiteral("数据录入");
// %1 is the number of characters still allowed when the dialog opens, and in the counter below.
inline const QString InputCounterAtOpening = QStringLiteral("  -  还能输入 %1 个字");
inline const QString InputCounter = QStringLiteral("还能输入 %1 个汉字/英文/数字");
// Head and tail of the refusal; the reserved symbols go between them.
inline const QString ReservedRefusalHead = QStringLiteral("在输入的内容中不能含有如下符号  ");
inline const QString ReservedRefusalTail = QStringLiteral("     请核实! ");
inline const QString MainTitlePrefix = QStringLiteral("设置新的课表主标题");
inline const QString RemarkPrefix = QStringLiteral("当前单元格课表的备注信息");

// The progress dialog of a long grade or school run
inline const QString RunProgressCaption = QStringLiteral("自动排课进度");
// %1 is what is being scheduled, %2 of %3 is the class's position, and %4 is the round.
inline const QString RunProgressLabel = QStringLiteral("正在排课：%1\n第 %2 / %3 个班级，第 %4 轮");
// The repair of a class that its trials could not complete moves lessons of many classes.
inline const QString RunProgressRepairLabel = QStringLiteral("正在调整：%1（第 %2 / %3 个班级），第 %4 / %5 轮，第 %6 / %7 步");
// %1 is the class whose lessons move, %2 of %3 the classes without conflict, and %4 the classes
// already scheduled.
inline const QString RunProgressRepairMoving = QStringLiteral("正在移动 %1 的课，%2 / %3 个班级暂无冲突，已排好 %4 个班级");
// %1 is what is being checked, %2 the class at position %3 of %4, and %5 of %6 the round.
inline const QString RunProgressCheckLabel = QStringLiteral("正在检查调整结果：%1\n为 %2（第 %3 / %4 个班级），第 %5 / %6 轮");
inline const QString RunProgressTakeLabel = QStringLiteral("已在调整中排好：%1\n第 %2 / %3 个班级");
// %1 is the number of classes being saved, and %2 the total.
inline const QString RunProgressSaveLabel = QStringLiteral("正在保存 %1 个班级的课表\n共 %2 个班级");
inline const QString RunProgressStop = QStringLiteral("停止");

} // namespace ShellTexts
