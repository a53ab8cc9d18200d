#pragma once

#include <QString>

// Every caption, button, message and question of the teacher wizard and its pages.
namespace TeacherTexts {

// The wizard.
inline const QString WizardCaption = QStringLiteral("教师 增删分配");
inline const QString RosterCaption = QStringLiteral("教师 增删修改");
inline const QString RosterBrowseCaption = QStringLiteral("教师 名册浏览");
inline const QString MembersCaption = QStringLiteral("教师 分入各科");
inline const QString MembersBrowseCaption = QStringLiteral("教师 分科浏览");
inline const QString AssignmentsCaption = QStringLiteral("教师 分入各班");
inline const QString AssignmentsBrowseCaption = QStringLiteral("教师 分班浏览");
inline const QString Back = QStringLiteral("上一步");
inline const QString Next = QStringLiteral("下一步");
inline const QString Finish = QStringLiteral("完成");
inline const QString Cancel = QStringLiteral("取消");
inline const QString AutoSave = QStringLiteral("页面切换时自动保存");
// The wizard's reads and saves that the file refused. A failed save leaves every page as it was
// and the wizard on its page, so that the move can be made again.
inline const QString LoadFailed = QStringLiteral("教师名册、分科及分班数据未能读取，教师分配未能打开：\n%1");
inline const QString SaveFailed = QStringLiteral(
    "教师名册、分科及分班数据保存失败，本次的修改均未写入，仍保留在向导中：\n%1");

// The roster page.
inline const QString ConfirmRename = QStringLiteral("确认更改");
inline const QString ConfirmAdd = QStringLiteral("确认增加");
inline const QString ConfirmTip = QStringLiteral("把刚录入的名字添加进教师名册，或确认更改当前列表框选中的教师");
inline const QString AddMode = QStringLiteral("增加教师");
inline const QString ImportButton = QStringLiteral("从txt文件中读入教师名册");
inline const QString ImportTip = QStringLiteral("从txt教师名册中读入，教师名间以空格、逗号或换行分隔");
inline const QString ExportItem = QStringLiteral("教师名册存入txt文件");
inline const QString DeleteTeacher = QStringLiteral("删除教师");
inline const QString DeleteTip = QStringLiteral("删除列表框里当前选中的教师");
inline const QString ReservedBefore = QStringLiteral("在输入名称中不能含有如下符号  ");
inline const QString ReservedAfter = QStringLiteral("     请核实! ");
inline const QString ReservedCaption = QStringLiteral("提示");
inline const QString DuplicateName = QStringLiteral("  已有同名教师存在，请核实或在名字上加以区别 !");
inline const QString DeleteAskBefore = QStringLiteral("是否确定删除教师 [");
inline const QString DeleteAskAfter = QStringLiteral(" ] ?  ");
inline const QString AskCaption = QStringLiteral("提示：");
// Appended to the delete question when the teacher has placed lessons.
inline const QString DeletePlaced = QStringLiteral("\n\n该教师在课表中已排 %1 节课，完成后这些课将从课表中撤下，退回待排课程。");
inline const QString DeletePlacedJoint = QStringLiteral("\n\n该教师在课表中已排 %1 节课，完成后其中 %2 节将从课表中撤下，退回待排课程；"
                                                        "其余 %3 节联合教学的课留给其他任课教师。");
inline const QString ImportFilter = QStringLiteral("txt 教师名册文件 (*.txt)");
inline const QString ExportFilter = QStringLiteral("TXT 文件 (*.txt)");
inline const QString ExportSuffix = QStringLiteral("txt");
inline const QString ImportDone = QStringLiteral("教师名册读入成功，增加了 %1 个新教师");
inline const QString ImportCapped = QStringLiteral("教师名册未曾读完，因一次最多只能录入1000名教师，建议把教师文件拆成多份，分别读入...");
inline const QString ImportFailed = QStringLiteral("读入教师名册失败！，请确认文件里教师名之间有空格、逗号或换行等隔开，教师名长度不能超出5个汉字");
// Follows ImportFailed when a read name was too long: %1 is its line, %2 the name.
inline const QString ImportTooLong = QStringLiteral("\n\n超长的是第 %1 行的 [%2]");
// The slip 胆 for 册 is the program's own text.
inline const QString ExportFailed = QStringLiteral("教师名胆输出到txt文件失败！");

// The member page.
inline const QString EntriesLabel = QStringLiteral("学科及教师小组");
inline const QString MembersLabel = QStringLiteral("成员教师");
inline const QString CopyMode = QStringLiteral("复制模式");
inline const QString Unassigned = QStringLiteral("待选教师");
inline const QString AllTeachers = QStringLiteral("全部教师");
inline const QString MoveAll = QStringLiteral("全部");
inline const QString MoveHint = QStringLiteral("<------鼠标双击教师名，转移选中的教师------>");

// The class assignment page.
inline const QString AssignmentGroup = QStringLiteral(" 班级教师工作分配  -  仅用于开学前排课阶段 ");
inline const QString WholeGrade = QStringLiteral("全年级");
inline const QString WholeGradeShort = QStringLiteral("年级");
inline const QString CandidateGroup = QStringLiteral(" 待选教师 　鼠标双击转移 ");
inline const QString Recommended = QStringLiteral("电脑推荐");
inline const QString SubjectAll = QStringLiteral("该科全部");
inline const QString WholeSchool = QStringLiteral("全校");
inline const QString AutoAssign = QStringLiteral("自动分配");
inline const QString AutoAssignTip = QStringLiteral("自动把当前年级的教师分到年级下面的各班");
inline const QString DeleteSubject = QStringLiteral("学科删除");
inline const QString DeleteSubjectTip = QStringLiteral("从班级学科列表框里，删除当前选中班级并不开设的学科");
inline const QString AdjustPeriods = QStringLiteral("课时调整");
inline const QString AdjustPeriodsTip = QStringLiteral("调整当前选中班级某门学科的周节数");
inline const QString Refresh = QStringLiteral("刷新");
inline const QString RefreshTip = QStringLiteral("把已定义好的年级统一学科设置，复制到本年级各班或当前选定的班");
inline const QString JointTeaching = QStringLiteral("联合教学");
inline const QString JointTooLong = QStringLiteral(" 长度出界，无法再加新成员 !");
// "[ " key " 年级 " n " 班 ] 是否已确定不开设 [ " subject " ] 课 ?"
inline const QString DeleteSubjectAsk = QStringLiteral("[ %1 年级 %2 班 ] 是否已确定不开设 [ %3 ] 课 ?");
inline const QString AdjustPrompt = QStringLiteral("     是否确定调整 [ %1 年级 %2 班的 %3 ] 的周课时数 ?");
inline const QString RefreshClassAsk = QStringLiteral("[ %1 ] 年级 [ %2 ] 班 课程将按已定义好的全年级统一格式刷新，是否现在进行 ? ");
inline const QString RefreshGradeAsk = QStringLiteral("[ %1 ] 年级各班课程将按已定义好的全年级统一格式刷新，是否现在进行 ? ");
// After a save in which classes' teachers were replaced.
inline const QString LessonsReplaced = QStringLiteral("班级任课教师已更换：%1 节已排的课改由新教师任教；"
                                                      "%2 节课因新教师在该时间已有课或禁排，已从课表中撤下，退回待排课程。");
// After a save in which classes keep a subject that no teacher teaches any longer.
inline const QString UntaughtLessonsReturned = QStringLiteral("班级学科已无任课教师：%1 节已排的课已从课表中撤下，退回待排课程。");
// After a save in which classes no longer have a subject ("学科删除").
inline const QString SubjectLessonsDropped = QStringLiteral("班级已不开设所删除的学科：%1 节已排的课已从课表中撤下。");
inline const QString AutoAssignAsk = QStringLiteral("  本次操作将会刷新相关数据，是否执行 ? ");

// The period-adjustment dialog.
inline const QString PeriodsCaption = QStringLiteral("课时调整");
inline const QString PeriodsOk = QStringLiteral("确定(O)");
inline const QString PeriodsCancel = QStringLiteral("取消(&C)");

} // namespace TeacherTexts
