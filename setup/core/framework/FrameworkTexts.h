#pragma once

#include "school/formats/SharedTexts.h"

#include <QString>
#include <QStringList>

// Every text of the framework dialog and its pages, defined once.
namespace FrameworkTexts {

// ---- the dialog ----
inline const QString Caption = QStringLiteral("课表基本框架 设置");
inline const QString BrowseCaption = QStringLiteral("课表基本框架 浏览");
inline const QString Ok = QStringLiteral("确定");
inline const QString Cancel = QStringLiteral("取消");
inline const QString Close = QStringLiteral("关闭");
inline const QString OkTip = QStringLiteral("保存修改并退出");
inline const QString CancelTip = QStringLiteral("退出，且不保存所作的修改");
inline const QStringList TabTexts = {QStringLiteral(" 学 科 与 班 级 "), QStringLiteral(" 上 下 午 节 数 "),
                                     QStringLiteral(" 年 级 有 效 学 科 ")};
inline const QString GradesReplaced = QStringLiteral("年级有改变，请在[年级有效科目]中设置其上课学科后再退出！");
inline const QString WarningCaption = QStringLiteral("警告");
// The new framework has no place for some placed lessons: asked before anything is written, one
// line for the classes that go, one for each period a half loses and for each day the week loses.
inline const QString LostLessonsHead = QStringLiteral("按新的课表框架，以下已排的课将被清除，退回待排课程：");
// %1 the classes, %2 their lessons.
inline const QString LostClasses = QStringLiteral("被删除的班级 %1：%2 节");
// %1 the first classes named, %2 how many in all.
inline const QString ManyClasses = QStringLiteral("%1 等 %2 个班");
inline const QString ClassSeparator = QStringLiteral("、");
// %1 上午, 下午 or 晚上, %2 the period within it, %3 the lessons.
inline const QString LostPeriod = QStringLiteral("减少的%1第 %2 节：%3 节");
// %1 六 or 日, %2 the lessons.
inline const QString LostDay = QStringLiteral("不再排课的星期%1：%2 节");
// %1 the lessons in timetable rows that belong to no class.
inline const QString LostUnowned = QStringLiteral("不属于任何班级的课表记录中：%1 节");
// %1 every lesson that goes.
inline const QString LostLessonsTail = QStringLiteral("共 %1 节已排的课将被清除。是否确认继续？");
// A failed save writes nothing; the reason follows.
inline const QString SaveFailed = QStringLiteral("课表基本框架保存失败，所有修改均未写入：\n");

// ---- school type, subjects and grades ----
inline const QStringList SchoolTypes = {QStringLiteral("小学"), QStringLiteral("只有初中"), QStringLiteral("只有高中"),
                                        QStringLiteral("完中"), QStringLiteral("其它")};
inline const QString SchoolTypeLabel = QStringLiteral("学校类别 ");
inline const QString CustomTypeNote = QStringLiteral("自定义年级名请选【其它】");
inline const QString SubjectsLabel = QStringLiteral("学科及教师小组（会占用上课时间开展活动，以^号区分）");
inline const QString AddSubject = QStringLiteral("添加为学科");
inline const QString AddGroup = QStringLiteral("添加为教师小组");
inline const QString ImportSubjects = QStringLiteral("从txt文件读入学科名");
inline const QString EditGrades = QStringLiteral("增删年级设置　→");
inline const QString Delete = QStringLiteral("删除");
inline const QString DeleteTip = QStringLiteral("删除选中列表项，或中止增加操作");
inline const QString ClassUpTip = QStringLiteral("增加该年级的学生班数量");
inline const QString ClassDownTip = QStringLiteral("减少该年级的学生班数量");
inline const QString TotalLabel = QStringLiteral("总");
inline const QString ClassesLabel = QStringLiteral("班数");
inline const QString ReservedName = QStringLiteral("在输入名称中不能含有如下符号  ") + ReservedNameChars + QStringLiteral("     请核实! ");
inline const QString ReservedCaption = QStringLiteral("提示");
inline const QString ImportFailed = QStringLiteral("读入学科名册失败！，请确认文件里学科名之间有空格、逗号或换行等隔开，学科名长度不能超出10个汉字");
// An imported name holding a reserved character fails the import; %1 is the name.
inline const QString ImportReserved = QStringLiteral("读入学科名册失败！学科名 [%1] 中不能含有如下符号  ") + ReservedNameChars;
// %1 is the limit of names one import holds.
inline const QString ImportTooMany = QStringLiteral("读入学科名册失败！一次最多读入 %1 个学科名");
inline const QString ImportDone = QStringLiteral("学科名册读入成功，增加了 %1 个新学科");
inline const QString ImportFilter = QStringLiteral("txt file (*.txt)");
inline const QString DeleteSubjectHead = QStringLiteral("是否确定删除 [");
inline const QString DeleteSubjectTail = QStringLiteral(" ] ?  建议确认确实无用后才删除...");
inline const QString DeleteCaption = QStringLiteral("警告！");
// A subject still in use is not deleted: %1 the subject, %2 the lines below.
inline const QString SubjectInUse = QStringLiteral("学科 [ %1 ] 仍在使用，不能删除：%2\n\n"
                                                   "请先在各年级的学科设置中去掉该科，并清除课表中该科已排的课，再删除。");
inline const QString SubjectInGrades = QStringLiteral("\n  年级 %1 开设了该科");
inline const QString SubjectPlaced = QStringLiteral("\n  课表中已排该科 %1 节课");
inline const QString SubjectInWeekPlans = QStringLiteral("\n  教师 %1 的任课安排中有该科");
// The OK that would delete names still in use writes nothing: the head, then for each name %1
// with the lines of where it is used, then the tail.
inline const QString GoneInUseHead = QStringLiteral("学科列表中去掉了仍在使用的学科或教师小组，本次修改没有保存：");
inline const QString GoneInUseName = QStringLiteral("\n\n[ %1 ]");
inline const QString GoneInUseTail = QStringLiteral("\n\n请在学科列表中重新添加它们；或先在各年级的学科设置中去掉它们，"
                                                    "并清除课表中已排的课，再确定。");
inline const QString ListSeparator = QStringLiteral("、");
inline const QString ClassesAbove99 = QStringLiteral("  全年级的总班数不能大于 99 !  ");
inline const QString ClassesBelow0 = QStringLiteral("  全年级的总班数不能少于 0 ! 如果该年级没有学生班，则可设为 0 ");

// ---- custom departments and grades ----
inline const QString CustomCaption = QStringLiteral("自定义班级设置（大学、大专、职校、有自定义年级名需求的中小学）");
inline const QString EditGradesCaption = QStringLiteral("增删班级设置");
inline const QString DepartmentLabel = QStringLiteral("系/专业");
inline const QString GradeLabel = QStringLiteral("年级");
inline const QString DeleteDepartmentTip = QStringLiteral("删除当前系/专业名称");
inline const QString AddGrade = QStringLiteral("增加年级");
inline const QString AddGradeTip = QStringLiteral("增加新的年级");
inline const QString DeleteGrade = QStringLiteral("删除年级");
inline const QString DeleteGradeTip = QStringLiteral("删除当前选中的年级");
inline const QString GradesLabel = QStringLiteral("现有年级");
inline const QString ClassCountLabel = QStringLiteral("分班数");
inline const QStringList GradeNames = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                       QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
inline const QString EmptyGradeFields = QStringLiteral(" [系/专业] 或 [年级名称] 不能为空，请核实 !");
inline const QString SameGrade = QStringLiteral("  已有同名年级存在，请核实或加以区别 !");
inline const QString ContainsGrade = QStringLiteral("此年级名中的一部分已单独存在，请加以区别或删除之 !");
inline const QString InsideGrade = QStringLiteral("此年级名是已存在的年级名中的一部分，请加以区别 !");
inline const QString DeleteGradeHead = QStringLiteral("是否确定删除年级 [");
inline const QString DeleteGradeTail = QStringLiteral(" ] 及其相关记录 ?  ");
inline const QString DeleteGradeCaption = QStringLiteral("提示：");
inline const QString ClassesBelow1 = QStringLiteral("  全年级的总班数不能少于 1 !  ");
// major.txt could not be written; the grades are saved all the same. %1 is the file.
inline const QString DepartmentsWriteFailed = QStringLiteral("无法写入系/专业名称文件：\n%1\n本次修改的系/专业名称没有保存。");

// ---- periods ----
inline const QString MorningLabel = QStringLiteral("上午节数");
inline const QString AfternoonLabel = QStringLiteral("下午节数");
inline const QString EveningLabel = QStringLiteral("晚上节数");
inline const QString WeekendGroup = QStringLiteral("周未排课");
inline const QStringList WeekendModes = {QStringLiteral("周未不排"), QStringLiteral("周六排课"), QStringLiteral("周六周日排课")};
// The model holds at most 14 periods a day, and a day needs at least one.
inline const QString TooManyPeriods = QStringLiteral("每天总节数不能超过 14 节，请减少上午、下午或晚上的节数！");
inline const QString NoPeriods = QStringLiteral("每天至少要排 1 节课，请设置上午、下午或晚上的节数！");
inline const QStringList PreviewHeaders = {QStringLiteral("时段"), QStringLiteral("节次"), QStringLiteral("一"),
                                           QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                                           QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日")};
inline const QString Morning = QStringLiteral("上午");
inline const QString Afternoon = QStringLiteral("下午");
inline const QString Evening = QStringLiteral("晚上");

// ---- grade subjects ----
inline const QString GradeSubjectsNote = QStringLiteral("本页面设置功能与教师工作分酌相关，仅在开学前排课期间开放");
inline const QString DoubleClickNote = QStringLiteral("<-------鼠标双击两边的学科名称，设置年级有效科目------->");
inline const QString WeeklyLabel = QStringLiteral("周节数");
inline const QString LimitCheck = QStringLiteral("周节数上限检查");
inline const QString MoveUpTip = QStringLiteral("年级内该学科排位上移，重要性提升");
inline const QString MoveDownTip = QStringLiteral("年级内该学科排位下移，重要性下降");
inline const QString LessonsUpTip = QStringLiteral("增加选中学科的每周课时节数");
inline const QString LessonsDownTip = QStringLiteral("减少选中学科的每周课时节数");
inline const QString WeekFull = QStringLiteral(" 已是一周最大充许排课的节数，不能再增加 !");
inline const QString LessonsAbove30 = QStringLiteral("  科目的周课时数不能超过 30 节 !  ");
inline const QString LessonsBelow1 = QStringLiteral("  科目的周课时数不能低于 1 节 !  ");
inline const QString WeekFullQuestion = QStringLiteral("已排学科总节数已满，但如果本年级各班科目不同，则仍可继续！是否如此?");
inline const QString WeekFullCaption = QStringLiteral("提示!");

} // namespace FrameworkTexts
