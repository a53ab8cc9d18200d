#pragma once

#include <QString>

// The texts of the teacher, room and subject weeks, the cell survey and the clearing and
// re-laying out of the timetable rows; each is defined once here.
namespace WeeksTexts {

// ---- after the framework dialog ----
inline const QString ClassesOrSubjectsChanged = QStringLiteral("班级或学科已更改，请在 [教师 增删分配] 对话框中刷新相关班级的科目！");
inline const QString FollowUpCaption = QStringLiteral("提示!");
inline const QString FailureCaption = QStringLiteral("警告");

// ---- clearing ----
inline const QString ClearCaption = QStringLiteral("课表清除");
inline const QString ClassRangeGroup = QStringLiteral("清除的班级范围");
inline const QString RangeClass = QStringLiteral("当前选定的班");
inline const QString RangeGrade = QStringLiteral("当前选定的全年级");
inline const QString RangeDepartment = QStringLiteral("当前选定的全系/专业");
inline const QString RangeSchool = QStringLiteral("全校");
inline const QString ContentGroup = QStringLiteral("清除的内容范围");
inline const QString ContentUnmarked = QStringLiteral("无备注 或 非统一安排的数据");
inline const QString ContentNonUnified = QStringLiteral("统一安排以外的数据");
inline const QString ContentAll = QStringLiteral("全部数据");
inline const QString ClearOk = QStringLiteral("确认");
inline const QString ClearCancel = QStringLiteral("取消");
inline const QString ClearOkTip = QStringLiteral("按所设置的范围条件，清除相关课表数据");
inline const QString ClearCancelTip = QStringLiteral("关闭此对话框，不清除课表数据");
// "The chosen class" means nothing outside the class view: nothing is cleared there.
inline const QString NoClassChosen = QStringLiteral("请先在分班课表中选定要清除的班级！");
inline const QString ClearFailed = QStringLiteral("课表清除失败，课表保持原样：\n");

// ---- demonstration data ----
inline const QString DemoClearQuestion = QStringLiteral("是否确认清空所有的模拟演示数据？　选【否】则以后再说...");
inline const QString DemoClearCaption = QStringLiteral("提示!");
inline const QString DemoCleared = QStringLiteral(" 模拟演示数据已全部清除，按 [确认] 键关闭本软件后，再重新运行之 !");
inline const QString DemoClearFailed = QStringLiteral("模拟演示数据清除失败，数据保持原样：\n");

// ---- teacher week ----
inline const QString ClassSeparator = QStringLiteral("\t  ");
inline const QString RemoveFailed = QStringLiteral("   【 删除旧课表数据出错 】");
inline const QString WriteFailed = QStringLiteral("   【 保存新课表数据出错 】");

// ---- room and subject weeks ----
inline const QString RepaintOnly = QStringLiteral("只是重画");
inline const QString SeveralClasses = QStringLiteral("●");
inline const QString ChangeMark = QStringLiteral("▲");
inline const QString OddEvenMark = QStringLiteral("■");
inline const QString WholeSchool = QStringLiteral("全校");
inline const QString SchoolStatistics = QStringLiteral("】 全校统计");
inline const QString GradeStatistics = QStringLiteral("】 全年级统计");
inline const QString LessonsSuffix = QStringLiteral(" 节");

// ---- cell survey ----
inline const QString SurveyCaption = QStringLiteral("安排详表");
inline const QString SurveyTitleSuffix = QStringLiteral(" 课表安排一览表");
inline const QString SortGroup = QStringLiteral("排序");
inline const QString SortClass = QStringLiteral("班级");
inline const QString SortSubject = QStringLiteral("学科");
inline const QString SortName = QStringLiteral("姓名");
inline const QString SurveyPrint = QStringLiteral("打印");
inline const QString SurveyBack = QStringLiteral("返回");

} // namespace WeeksTexts
