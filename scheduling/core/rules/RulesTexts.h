/*
 * Holds the captions, tab titles, tooltips, notes and column headings of the rules dialog as
 * shared constant strings, grouped by the page that shows them. The page models take their
 * separator and placeholder words from here, so changing one of those changes what the models
 * produce as well as what the dialog shows.
 */
#pragma once

#include <QString>

// The texts of the rules dialog and its four pages, as the user sees them.
namespace RulesTexts {
// Dialog
inline const QString BrowseCaption = QStringLiteral("排课规则 浏览");
inline const QString EditCaption = QStringLiteral("排课规则 设置");
inline const QString LimitsTab = QStringLiteral(" 学 科 同 时 上 限 ");
inline const QString ForbiddenTab = QStringLiteral(" 学科｜教师小组 禁排 ");
inline const QString GradesTab = QStringLiteral(" 班 级 学 科 限 制 ");
inline const QString TeachersTab = QStringLiteral(" 教 师 限 排 要 求 ");
inline const QString Ok = QStringLiteral("确定");
inline const QString Cancel = QStringLiteral("取消");
inline const QString CancelTip = QStringLiteral("退出，且不保存所作的修改");
inline const QString OkTip = QStringLiteral("保存修改并退出");
// Ends with a line break, so the error text placed after it starts on a new line.
inline const QString SaveFailed = QStringLiteral("排课规则未能保存，所作的修改仍在对话框中：\n");
inline const QString LoadFailed = QStringLiteral("排课规则未能读取：\n");
inline const QString SaveFailedCaption = QStringLiteral("警告");
// After OK
inline const QString CheckSchoolQuestion = QStringLiteral("排课规则已作了更改，是否按新规则检查一遍全校的课表 ? ");
inline const QString CheckSchoolCaption = QStringLiteral("提示：");

// Simultaneous-lesson page
inline const QString LimitSeparator = QStringLiteral(" _ ");
inline const QString IncreaseLimitTip = QStringLiteral("增加列表框当前选中学科同时可排课数的上限");
inline const QString DecreaseLimitTip = QStringLiteral("减少列表框当前选中学科同时可排课数的上限");
inline const QString LimitsNote = QStringLiteral("受场地、设备、器材等影响，同一时间某学科最多充许同时上课的节数");
inline const QString MaxAutoNote = QStringLiteral("自动排课时，每班试排次数上限");

// Week grid
inline const QString SectionColumn = QStringLiteral("时段");
inline const QString PeriodColumn = QStringLiteral("节次");
inline const QString Morning = QStringLiteral("上午");
inline const QString Afternoon = QStringLiteral("下午");
inline const QString Evening = QStringLiteral("晚上");
// The text shown in a marked grid cell.
inline const QString Mark = QStringLiteral("X");

// Forbidden cells page
inline const QString WholeGrade = QStringLiteral("全年级");
// SubjectLabel or GroupLabel opens the bracket before a name and RangesLabel closes it, followed
// by the ranges or NoRanges.
inline const QString SubjectLabel = QStringLiteral("学科【");
inline const QString GroupLabel = QStringLiteral("教师小组【");
inline const QString RangesLabel = QStringLiteral("】已设禁排范围：");
inline const QString NoRanges = QStringLiteral("无");
inline const QString NoNameLabel = QStringLiteral("当前学科已设禁排范围：");
inline const QString ClearSubject = QStringLiteral("清除该科禁排设置");
inline const QString OnlySubjects = QStringLiteral("只显示已设置禁排要求的学科");
inline const QString ForbiddenNote = QStringLiteral("鼠标点击单元格，打【X】标识此格禁排，在下拉列表框内选择禁排的班级范围");

// Teachers page
inline const QString ClearTeachers = QStringLiteral("清除全部排课要求");
inline const QString ClearTeachersTip = QStringLiteral("清除列表框里全部教师的排课要求设置");
inline const QString OnlyTeachers = QStringLiteral("只显示已有排课要求的教师");
inline const QString SameDayNote = QStringLiteral("← 某教师如要求同一天的课尽量挨在一起，请用鼠标双击列表框内教师名进行设置");
inline const QString TeacherGridNote = QStringLiteral("鼠标点击单元格，打【X】标识此格禁排　↓");

// Grade distribution page
inline const QString NoLimit = QStringLiteral("无限制");
inline const QString GradeColumn = QStringLiteral("年级");
inline const QString SubjectsColumn = QStringLiteral("年级科目");
inline const QString GroupsColumn = QStringLiteral("连堂课组数");
inline const QString MorningColumn = QStringLiteral("上午节数上限");
inline const QString AfternoonColumn = QStringLiteral("下午节数上限");
inline const QString GroupsUpTip = QStringLiteral("增加该科可排连堂课上限");
inline const QString GroupsDownTip = QStringLiteral("减少该科可排连堂课上限");
inline const QString MorningUpTip = QStringLiteral("增加该科可排上午节数上限");
inline const QString MorningDownTip = QStringLiteral("减少该科可排上午节数上限");
inline const QString AfternoonUpTip = QStringLiteral("增加该科可排下午节数上限");
inline const QString AfternoonDownTip = QStringLiteral("减少该科可排下午节数上限");
inline const QString AdjacentDays = QStringLiteral("同一个班周课时仅有两节的学科，自动排课时，至少间隔一天");
inline const QString GradesNote = QStringLiteral("本页为年级内各班周课表上的学科分布要求，只针对年级内各班，不针对全年级的统计数据");
} // namespace RulesTexts
