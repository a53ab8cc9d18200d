/*
 * Fixed interface texts for hand editing, used in three ways. Some are returned whole, such as the
 * hover prompts and the source-cell tip. Others are head and tail pieces that the editor joins
 * around a grid position, a class name, a lesson or a hint explanation. A few are formats with a
 * %1 placeholder for QString::arg.
 */
#pragma once

#include <QString>

// The fixed texts of editing by hand: prompts, tips, questions and messages of the grid events,
// drag and drop, placing, the cell dialog and the cell commands.
namespace EditTexts {

// Hover prompts (status pane 0).
inline const QString BrowsePrompt =
    QStringLiteral("【浏览模式】 鼠标右键点击课表单元格激活弹出菜单；编辑请按下工具栏最左侧的笔格键");
// HoverStatusText returns this in edit mode when the mouse mode is click.
inline const QString ClickPrompt = QStringLiteral("【鼠标点击】  列表框选中标的，在课表目标单元格里鼠标单击");
// HoverStatusText returns this in edit mode when the mouse mode is double-click.
inline const QString DblClickPrompt = QStringLiteral("【鼠标双击】  列表框选中标的，在课表目标单元格里鼠标双击");
// Returned in drag mode for the class view, or for any view before the term.
inline const QString DragPrompt = QStringLiteral("【拖拽排课】  鼠标双击单元格后，拖拽该单元格到目标位");
inline const QString DailyDragOnly = QStringLiteral("教师课表只在开学前排课期间，支持【拖拽排课】方式");
// ChooseHoverTip shows this with style 2 over the source cell while in drag mode.
inline const QString SourceCellTip =
    QStringLiteral("★ 发起拖动的源位置！\n鼠标按住此格开始拖动，白底格可与源格安全互换");

// Pick-up refusals (info tip style 3).
inline const QString UnifiedNoDrag =
    QStringLiteral("（）此格为统一安排，不能拖动。\n如要更改，请在右键弹出菜单【编辑此格课表】里修改");
// Like UnifiedNoDrag, this goes with a PickUp refusal that DecidePickUp reports.
inline const QString CombinedNoDrag =
    QStringLiteral("●此格为合班课，不能拖动。\n如要更改，请在右键弹出菜单【编辑此格课表】里修改");

// Drop questions.
inline const QString DropCaptionHead = QStringLiteral("不能将源格拖动到当前格 【");
// SwapCaptionHead is followed by the target position and then SwapCaptionTail. This caption heads
// the question asked when the target's lesson cannot go back to the source.
inline const QString SwapCaptionHead = QStringLiteral("不能将当前格 【");
inline const QString SwapCaptionTail = QStringLiteral("】 交换至源格");
// CaptionTail closes the drop caption after the position. It also closes each class entry of the
// room clash text.
inline const QString CaptionTail = QStringLiteral("】");
// CombinedQuestionHead and CombinedQuestionTail wrap the source text when the target hint asks
// whether to make a combined lesson.
inline const QString CombinedQuestionHead = QStringLiteral("源格【");
inline const QString CombinedQuestionTail =
    QStringLiteral("】在当前格处已安排有相同学科课，是否确认继续把源格拖到此处，成为与其它班共上的合班课？");
// DropAnywayTail is appended to a hint explanation to ask whether the drop should go ahead anyway.
inline const QString DropAnywayTail = QStringLiteral("，是否仍然将其拖到此处？");
// ReplaceTail is appended to the explanation of why the target's lesson may not go to the source.
// A yes replaces the target instead of swapping.
inline const QString ReplaceTail = QStringLiteral("，是否不交换只是把源格强行替换在此？");

// Hover description of a cell.
inline const QString CompositePart = QStringLiteral("  【复合课】");
// DescribeCellInfo appends the other classes after this part, only in the class view.
inline const QString CombinedPart = QStringLiteral("  ●合班课 ");
inline const QString OldRecord = QStringLiteral("【旧记录】 ");
// The first six characters of the change day follow this text, split into pairs joined by "-".
inline const QString ChangeDate = QStringLiteral("  【修改日期】 20");
inline const QString OddEvenPart = QStringLiteral("　■单双周轮上课　");
inline const QString RemarkPart = QStringLiteral("【备注】 ");

// Room clash tip.
inline const QString RoomClashHead = QStringLiteral("● 教室【");
// Each class using the room follows this text, as its display name, then its subject and teacher,
// then CaptionTail.
inline const QString RoomClashMiddle = QStringLiteral("】此位置已安排给【");

// Cell commands.
inline const QString RemarkCaption = QStringLiteral("当前单元格课表的备注信息");
inline const QString NotInRoster = QStringLiteral(" 未登记在学校正式教师名册上，请先在教师名册里添加！");
inline const QString HeadTeacherUnknown = QStringLiteral("班主任：　未知");
inline const QString HeadTeacherPrefix = QStringLiteral("班主任： ");
inline const QString RemarkReserved = QStringLiteral("在 备注 编辑框中不能出现如下符号 ");

// The cell dialog.
inline const QString DialogCaption = QStringLiteral("手工编辑当前格课表");
inline const QString CombinedCaption = QStringLiteral("  -  ●本节为合班课");
inline const QString BrowseCaption = QStringLiteral(" （浏览模式）");
inline const QString OldValueLabel = QStringLiteral("【旧值】");
inline const QString OldValueHead = QStringLiteral("【旧值】 20");
inline const QString SelfStudy = QStringLiteral("自习");
inline const QString GradeSubjects = QStringLiteral("年级学科");
inline const QString SchoolSubjects = QStringLiteral("全校学科");
inline const QString SameSubjectTeachers = QStringLiteral("同学科教师");
inline const QString SameGradeTeachers = QStringLiteral("同年级教师");
inline const QString AllTeachers = QStringLiteral("全部教师");
inline const QString DepartmentRooms = QStringLiteral("本系教室");
inline const QString PublicRooms = QStringLiteral("公共教室");
inline const QString AllRooms = QStringLiteral("全部教室");
inline const QString SubjectReserved = QStringLiteral("在 学科 编辑框中不能出现如下符号 ");
inline const QString TeacherReserved = QStringLiteral("在 教师 编辑框中不能出现如下符号 ");
inline const QString RoomReserved = QStringLiteral("在 教室 编辑框中不能出现如下符号 ");
inline const QString PleaseCheck = QStringLiteral("     请核实! ");
inline const QString HintCaption = QStringLiteral("提示");
inline const QString HintCaptionBang = QStringLiteral("提示！");
inline const QString SplitSubjectCounts =
    QStringLiteral("同堂分科课，学科_教师-教室 需要匹配对应，个数一样。     请核实! ");
inline const QString OddEvenCounts =
    QStringLiteral("单双周轮排课，学科_教师-教室 各自数量均要少于３，且至少１类多于１。     请核实! ");
inline const QString NothingChanged = QStringLiteral("数据未发现被更改，请核实或按 [取消] 键退出！");
// %1 is the length limit of the remark.
inline const QString TooLong = QStringLiteral("录入字数超出上限 %1 个字，请精减备注字数！");
inline const QString ConfirmChange = QStringLiteral("是否确认对当前单元格课表的修改？");
inline const QString ApplyToAllClasses =
    QStringLiteral("是否把本节课的设置应用到本合班课的所有班成员上？选否则只保存当前班！");
inline const QString BusyHere = QStringLiteral(" 在此位置已另有安排！");
// %1: the class whose timetable rows were not found; nothing of the cell is written.
inline const QString ClassRowsNotFound = QStringLiteral("找不到班级【%1】的课表数据，本格的修改未保存，请核实！");

} // namespace EditTexts
