#pragma once

#include "school/formats/SharedTexts.h"

#include <QString>

// The fixed texts of the timetable view's model; each is defined once here.
namespace ViewTexts {

inline const QString SaveChangesQuestion = QStringLiteral("当前表格已作了更改，是否保存 ?");
inline const QString& PromptCaption = ::HintCaption;
inline const QString WarningCaption = QStringLiteral("警告");
// Edit mode on, in a school that has no classes yet.
inline const QString NoClassesWarning = QStringLiteral("您还未设置学校的基本班级，请核实！");
inline const QString NoClassesCaption = QStringLiteral("警告！");

inline const QString WholeSchoolEntry = QStringLiteral("全校班级");
inline const QString WholeSchoolScopeKey = QStringLiteral("全校");
inline const QString& NoDepartmentEntry = ::NoDepartmentMark;
inline const QString ClassNameSuffix = QStringLiteral(" 班 ");
inline const QString HeadTeacherPrefix = QStringLiteral("班主任： ");
inline const QString HeadTeacherAtStart = QStringLiteral("班主任　未知");
inline const QString ListEndEntry = QStringLiteral("-1");
inline const QString EmptyCellLine = QStringLiteral("-");
// A plan-list line for lessons of a subject over the class's weekly count: subject, middle,
// number, tail. It holds no "_", so it is never taken for an item to place.
inline const QString SurplusLineMiddle = QStringLiteral(" 超出周课时 ");
inline const QString SurplusLineTail = QStringLiteral(" 节");

inline const QString AllRoomsLine = QStringLiteral("全校教室");
inline const QString PublicRoomsLine = QStringLiteral("公共教室");

inline const QString NoteOpen = QStringLiteral("  【");
inline const QString NoteClose = QStringLiteral("】");

// Plan-list tips.
inline const QString FocusTipDoubleClick = QStringLiteral(" ★ 列表框为课表编辑素材区，选中相关项后，在课表单元格内 双击");
inline const QString FocusTipClick = QStringLiteral(" ★ 列表框为课表编辑素材区，选中相关项后，在课表单元格内 单击");
inline const QString FocusTipPlain = QStringLiteral(" ★ 列表框 为 课表编辑素材区");
inline const QString HoverTipPrefix = QStringLiteral("★ 列表框状态 - ");
inline const QString TipTeacherBrowse = QStringLiteral("【浏览】列表框显示的是当前教师开学前安排的教学计划");
inline const QString TipTeacherDaily = QStringLiteral("【浏览】列表框显示的是当前教师开学后被替换的期初教学计划");
inline const QString TipTeacherDone = QStringLiteral("【编辑】当前教师教学计划已排完，但仍可选中框内空行后，鼠标单双击课表格替换之");
inline const QString TipTeacherEdit = QStringLiteral("【编辑】列表框内余下的是当前教师还未安排的教学计划，选中后鼠标单双击课表格");
inline const QString TipClassBrowse = QStringLiteral("【浏览】 当前班各教师开学前安排的本班教学计划");
inline const QString TipClassRoomsDragMode = QStringLiteral("【编辑】教室列表，为课表添加教室，请先把鼠标模式切换为单击或双击");
inline const QString TipClassRooms = QStringLiteral("【编辑】教室列表，选中后在课表格里 鼠标单击或双击");
inline const QString TipClassDone = QStringLiteral("【编辑】当前班各教师的本班计划已排完，但仍可选中框内空行或'－'后，鼠标单双击课表格替换之");
inline const QString TipClassEdit = QStringLiteral("【编辑】当前班各教师还未安排的本班教学计划，选中后在课表格里 鼠标单击或双击");
inline const QString TipClassRoomsDaily = QStringLiteral("【浏览】教室列表，在开学前排课时，可在此选择添加入课表");
inline const QString TipClassDaily = QStringLiteral("【浏览】当前班各教师开学后被替换的期初本班教学计划");
inline const QString TipScopeEdit = QStringLiteral("【统一安排】学科名录表, 选中后在课表格里 鼠标单击或双击");
inline const QString TipScopeBrowse = QStringLiteral("【浏览】学科名录表，供开学前排课时的统一安排之用");

// Failures the model reports; each loses nothing.
inline const QString FrameworkDamaged = QStringLiteral("设置表中的课时框架已损坏（每天课时须为 1 至 14 节，上午 0-8、下午 0-6、晚上 0-5 节，周末方式 0-2），课表未载入。");
inline const QString RowsMissing = QStringLiteral("课表数据表 Wendrix 的行数不足，该班的课表无法读写，请在【框架设置】中重建课表。");
// %1 the class the choosers name, %2 the class whose rows the grid was loaded from.
inline const QString ShownClassNotSaved = QStringLiteral(
    "界面所示的班级（%1）与表格中课表所属的班级（%2）不一致，未写入任何课表。请在左侧重新选择班级后再修改。");
inline const QString NoClassToSave = QStringLiteral(
    "课表框架中没有班级，课表无法保存。请先在【框架设置】中设置年级和各年级的班级数。");
inline const QString ClassNotFound = QStringLiteral("找不到该班级，未写入任何课表。");
inline const QString SaveFailed = QStringLiteral("课表保存失败，数据库未作任何更改，当前页面的修改仍保留：\n");
inline const QString LoadFailed = QStringLiteral("课表读取失败：\n");
// A lesson written into the stored rows (the cell dialog or the remark outside the class view)
// that the file refused: nothing of it stays on show, which is built again from the file.
inline const QString CellWriteFailed = QStringLiteral("该节课的修改未能写入，数据库未作任何更改，课表保持修改之前的内容：\n");
// A change of the school's data (a dialog's or a command's write) that could not be committed.
inline const QString DataChangeFailed = QStringLiteral("数据保存失败，数据库未作任何更改：\n");
// A failure that reached the last line of a slot, then what failed in words.
inline const QString ActionFailed = QStringLiteral("本次操作没有完成：\n%1");
inline const QString InternalFailure = QStringLiteral("程序内部错误。");

} // namespace ViewTexts
