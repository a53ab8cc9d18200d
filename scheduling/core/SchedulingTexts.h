/*
 * Holds the fixed user-facing texts as C++17 inline constants, one object each however many files
 * include the header. %1 and %2 are filled through QString::arg. Head, Middle and Tail pieces are
 * joined around a name or number, and each LineTail begins by closing the 【 its caller puts before
 * a name.
 */
#pragma once

#include <QString>

// The fixed texts of the placement rules, the scheduler and the compliance report; each is
// defined once here and used as it stands.
namespace SchedulingTexts {

// Placement test questions and warnings (check mode 0).
inline const QString UnifiedCellQuestion = QStringLiteral("此格课表的当下内容是统一安排性质 ,但您仍可强行替换，是否确认替换？");
// A half-day ban has one question for each half; the two limit questions after them take the
// half's maximum as %1.
inline const QString MorningForbiddenQuestion = QStringLiteral("您已经设置了该科上午不能排课！但仍可强行将其安排在此，是否强行安排？");
inline const QString AfternoonForbiddenQuestion = QStringLiteral("您已经设置了该科下午不能排课！但仍可强行将其安排在此，是否强行安排？");
inline const QString MorningLimitQuestion = QStringLiteral("该科上午最多能排【 %1 】节，但仍可强行将其安排在此，是否强行安排？");
inline const QString AfternoonLimitQuestion = QStringLiteral("该科下午最多能排【 %1 】节，但仍可强行将其安排在此，是否强行安排？");
// Joined as Head, subject, Middle, the number allowed at once, then Tail.
inline const QString SimultaneousWarningHead = QStringLiteral("学科【");
inline const QString SimultaneousWarningMiddle = QStringLiteral("】在这个位置只能同时排【 ");
inline const QString SimultaneousWarningTail = QStringLiteral(" 】节! 参见【排课规则】里的【学科同时上限】设置");
// Followed by the subject and then the tail for where the ban was set: school, grade or class.
inline const QString ForbiddenQuestionHead = QStringLiteral("学科 [ ");
inline const QString ForbiddenSchoolTail = QStringLiteral(" ] 受该科全校统一要求的限制，此节不能排课！参见【排课规则】之【学科禁排位置】设置，但您仍可强行将该科安排在此，是否强行安排？");
inline const QString ForbiddenGradeTail = QStringLiteral(" ] 受该科本年级统一要求的限制，此节不能排课！参见【排课规则】之【学科禁排位置】设置，但您仍可强行将该科安排在此，是否强行安排？");
inline const QString ForbiddenClassTail = QStringLiteral(" ] 受该科本班要求的限制，此节不能排课！参见【排课规则】之【学科禁排位置】设置，但您仍可强行将该科安排在此，是否强行安排？");
// Joined as Head, teacher, Middle, group name, then Tail.
inline const QString GroupWarningHead = QStringLiteral("教师 [ ");
inline const QString GroupWarningMiddle = QStringLiteral(" ] 所属教师小组 [ ");
inline const QString GroupWarningTail = QStringLiteral(" ] , 其设置为在该位置禁排 ！参见【排课规则】之【学科禁排位置】设置");
inline const QString TeacherBusyCaption = QStringLiteral("警告：已经有课");
inline const QString CombinedClassQuestion = QStringLiteral("教师学科均相同，是否设为几班一起共上的合班课 ?  ");
inline const QString CombinedClassCaption = QStringLiteral("是否为合班课？");

// Hint explanations.
inline const QString HintUnified = QStringLiteral("此格是统一安排");
// Each Here and Source pair words one hint from the two cells: the cell itself and the source
// cell.
inline const QString HintSameSubjectHere = QStringLiteral("此格教师在源格处已安排有异班同科课");
inline const QString HintSameSubjectSource = QStringLiteral("源教师在此格已安排有异班同科课");
inline const QString HintBusyHere = QStringLiteral("此格教师在源格处已有合班课或异科课");
inline const QString HintBusySource = QStringLiteral("源教师此节已安排有其它学科课，或多师联教课");
inline const QString HintBusyLineTail = QStringLiteral("】教师此节已安排有其它学科课，或多师联教课");
inline const QString HintBusyTeacherViewTail = QStringLiteral("】教师此节已有安排\n源班已参与的合班课、与其它教师共上的联教课、其它学科课");
inline const QString HintHalfDayHere = QStringLiteral("此格学科，在源格处的上下午分配上限出界");
inline const QString HintHalfDaySource = QStringLiteral("源格学科，在此格处的上下午分配上限出界");
inline const QString HintHalfDayLineTail = QStringLiteral("】中的学科，在此格处的上下午分配上限出界");
inline const QString HintSimHere = QStringLiteral("此格学科，在源格处的已排课总数超出允许上限");
inline const QString HintSimSource = QStringLiteral("源格学科，在此格处的已排课总数超出允许上限");
inline const QString HintSimLineTail = QStringLiteral("】中的学科，在此格处的已排课总数超出允许上限");
inline const QString HintForbiddenHere = QStringLiteral("此格学科，在源格处设为禁排");
inline const QString HintForbiddenSource = QStringLiteral("源格学科，在此格设为禁排");
inline const QString HintForbiddenLineHead = QStringLiteral("学科【");
inline const QString HintForbiddenLineTail = QStringLiteral("】在此格设为禁排");
inline const QString HintRoomHere = QStringLiteral("此格中的教室，在源格处已安排有课");
inline const QString HintRoomSource = QStringLiteral("源格中的教室，在此格已安排有课");
inline const QString HintTeacherForbiddenHere = QStringLiteral("此格中的教师，在源格处设为禁排");
inline const QString HintTeacherForbiddenSource = QStringLiteral("源格中的教师，在此格处设为禁排");
inline const QString HintTeacherForbiddenLineTail = QStringLiteral("】教师在此格设为禁排");
// The same-content texts differ by gesture: a drag is refused, while a double or single click
// empties the cell.
inline const QString HintSameContentDrag = QStringLiteral("此格与源格内容相同，不能拖动");
inline const QString HintSameContentDoubleClick = QStringLiteral("双击此格置空");
inline const QString HintSameContentClick = QStringLiteral("单击此格置空");
inline const QString HintSwapped = QStringLiteral("此格刚与另一同底色格交换位置");
inline const QString HintGroupHere = QStringLiteral("此格教师所属的教师小组，在源格处设为禁排");
inline const QString HintGroupSource = QStringLiteral("源格教师所属的教师小组，在此格设为禁排");
inline const QString HintGroupLineTail = QStringLiteral("】所属的教师小组，在此格设为禁排");
// The line break puts the list of composite kinds on a second line.
inline const QString HintComposite = QStringLiteral("此格是复合课(同堂分科课、单双周课、多师联教课)\n只能在弹出菜单【编辑此格课表】里修改");
inline const QString BracketOpen = QStringLiteral("【");
inline const QString BracketClose = QStringLiteral("】");

// Scheduler.
inline const QString ClassCompleteQuestion = QStringLiteral("  本班的课表已经完全排好！是否清除重排？ ");
inline const QString ClassCompleteCaption = QStringLiteral("提示:");
inline const QString NoSubjectsWarning = QStringLiteral(" 本班无有效科目，请核实 ! ");
inline const QString WarningCaption = QStringLiteral("警告！");
// %1 takes the trial's number.
inline const QString TrialStatus = QStringLiteral("本班第  %1  次试排");
inline const QString DoublePeriodFailed = QStringLiteral("连堂课安排失败，请检查【排课规则】里的连堂课设置");
// PlaceOneDoublePeriod puts the subject between these two when fewer than two of its lessons
// remain to pair.
inline const QString DoublePeriodTooManyHead = QStringLiteral("学科：");
inline const QString DoublePeriodTooManyTail = QStringLiteral(" 所设置的连排课，比实际节数要多！请检实修复");
inline const QString ClassFailedWarning = QStringLiteral("针对当前班级的智能排课未能成功,请重试、手动修改,或者请检查排课规则是否合理 !");
inline const QString HintCaption = QStringLiteral("提示");
// endRun shows it after a stopped run, once finishRun has saved the finished classes.
inline const QString RunStoppedMessage =
    QStringLiteral("自动排课已停止：已经排好的班级均已保存，当前班级未排完、未保存。");
// %1 takes the grade key.
inline const QString GradeRunQuestion = QStringLiteral("即将进行 [ %1 ] 年级的课表自动生成，是否确定执行 ?");
inline const QString AllGradesRunQuestion = QStringLiteral("即将进行 全部年级 的课表自动生成，是否确定执行 ?");
inline const QString RunQuestionCaption = QStringLiteral("提示：");
// Teacher-side counterparts of NoSubjectsWarning and ClassFailedWarning.
inline const QString NoWeekPlanWarning = QStringLiteral(" 该教师的教学工作未曾分配，请核实 ! ");
inline const QString TeacherFailedWarning = QStringLiteral("针对当前教师的课表生成未能成功,请重试、手动修改,或者请检查排课规则是否合理 !");
inline const QString PromptCaption = QStringLiteral("提示！");
// Main subjects that are placed first-fit while period 1 still has a gap, by school type.
inline const QString MainChinese = QStringLiteral("语文");
// PlaceRemainingItems uses MainChinese and MainMaths for school type 0, and MainChinese,
// MainForeign and MainEnglish for type 1; other types have none.
inline const QString MainMaths = QStringLiteral("数学");
inline const QString MainForeign = QStringLiteral("外语");
inline const QString MainEnglish = QStringLiteral("英语");

// Compliance report.
inline const QString ReportFileName = QStringLiteral("合规检查报告.txt");
inline const QString ReportDateHead = QStringLiteral("报告日期：");
inline const QString ReportClassRule = QStringLiteral("------------------------------------------");
// These two surround a cell's position, starting it on a new line and ending it with a line break.
inline const QString ReportCellOpen = QStringLiteral("\n【 ");
inline const QString ReportCellClose = QStringLiteral("】\n");
inline const QString ReportTeacherTwice = QStringLiteral(" 在该位置重复，如是有意设置的合班课，可忽略此警告\n");
inline const QString ReportSimultaneous = QStringLiteral(" 在该位置的排课总数超出上限，参见［学科同时上限］\n");
// Followed by one of the three scope words and then ReportForbiddenTail.
inline const QString ReportForbiddenHead = QStringLiteral(" 在该位置 ");
inline const QString ReportForbiddenSchool = QStringLiteral("全校");
inline const QString ReportForbiddenGrade = QStringLiteral("全年级");
inline const QString ReportForbiddenClass = QStringLiteral("全班");
inline const QString ReportForbiddenTail = QStringLiteral(" 禁排，参见［学科禁排］\n");
inline const QString ReportGroup = QStringLiteral(" 所属的教师小组在该位置禁排 ！参见［学科禁排］\n");
inline const QString ReportHalfDay = QStringLiteral(" 超出本班级设定的上下午分配上限，参见［连堂及分段］\n");
// Lessons over a class's weekly count, in a block of their own after the cells.
inline const QString ReportCountPosition = QStringLiteral("周课时 ");
// ReportCountPosition takes the place of a cell position. Here %1 is the number placed and %2 the
// class's weekly count, while ReportNotAssigned has only %1.
inline const QString ReportOverCount = QStringLiteral(" 已排 %1 节，超出本班每周 %2 节的安排，参见［教师 分配］\n");
inline const QString ReportNotAssigned = QStringLiteral(" 已排 %1 节，本班未分配该学科，参见［教师 分配］\n");
// %1 goes on the line after the message.
inline const QString ReportWriteFailed = QStringLiteral("无法写入合规检查报告文件：\n%1");

// Cell positions.
inline const QString WeekdayNames[8] = {QString(), QStringLiteral("星期一"), QStringLiteral("星期二"),
    QStringLiteral("星期三"), QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"),
    QStringLiteral("星期天")};
// Frame::cellPosition fills %1 with the period's number within its half, after a name from
// WeekdayNames. The empty entry 0 of WeekdayNames lets days 1 to 7 index it directly.
inline const QString MorningPeriod = QStringLiteral(" 上午 第 %1 节 ");
inline const QString AfternoonPeriod = QStringLiteral(" 下午 第 %1 节 ");
inline const QString EveningPeriod = QStringLiteral(" 晚上 第 %1 节 ");
// displayName appends it, spaces included, unless a plain name is asked for.
inline const QString ClassNameSuffix = QStringLiteral(" 班 ");

} // namespace SchedulingTexts
