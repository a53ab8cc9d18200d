// Placeholder definitions until each module has its own source.
#include "shell/core/texts/AssignmentItem.h"
#include "shell/core/texts/CompositeLesson.h"
#include "shell/core/texts/ForbiddenCellText.h"
#include "shell/core/texts/GradeAssignmentText.h"
#include "shell/core/texts/GradeRuleText.h"
#include "shell/core/texts/MemberListText.h"
#include "shell/core/texts/NameSeparator.h"
#include "shell/core/texts/RenameLog.h"
#include "shell/core/texts/TeacherRuleText.h"
#include "shell/core/texts/TextHelpers.h"
#include "shell/core/texts/WeekPlanText.h"

void CRenameLog::LogRename(const QString&, const QString&) {}
int CRenameLog::FindRenameByNewName(const QString&) const { return -1; }
QString CRenameLog::Map(const QString& n) const { return n; }
bool CRenameLog::Renames(const QString&) const { return false; }

QStringList ReadMemberList(const QString&) { return {}; }
QString WriteMemberList(const QStringList&) { return {}; }
bool MemberListContains(const QString&, const QString&) { return false; }
bool RenameInMemberList(QString&, const CRenameLog&) { return false; }

QString AssignmentItemKey(const QString&, const QString&) { return {}; }
QString AssignmentItemKey(const QString&) { return {}; }
AssignmentItem ReadAssignmentItem(const QString&) { return {}; }
QString WriteAssignmentItem(const AssignmentItem&) { return {}; }
QStringList SplitAssignmentPart(const QString&) { return {}; }
QString JoinAssignmentPart(const QStringList&) { return {}; }
QStringList AssignmentItemTeachers(const QString&) { return {}; }
int FindTeacherInAssignment(const QString&, const QString&) { return -1; }
int FindItemWithKey(const QString&, const QString&) { return -1; }
QStringList WeekPlanHeadsInPart(const QString&, const QString&) { return {}; }
bool CanAddJointTeacher(const QString&, const QString&) { return true; }
bool RenameTeachersInText(QString&, const CRenameLog&) { return false; }

QString GradeAssignmentPart(const QString&, int) { return {}; }
QStringList SplitGradeAssignment(const QString&, int) { return {}; }
GradeAssignment ReadGradeAssignment(const QString&, int) { return {}; }
QString JoinGradeAssignment(const QString&, const QStringList&) { return {}; }
QString WriteGradeAssignment(const GradeAssignment&) { return {}; }
bool RenameInGradeAssignment(QString&, const CRenameLog&) { return false; }
bool ReplaceNameBetween(const QString&, const QString&, const QString&, const QString&, QString&) { return false; }

QList<WeekPlanEntry> CollectWeekPlanEntries(const QList<GradeAssignmentSource>&, const QString&) { return {}; }
QString WriteWeekPlan(const QList<WeekPlanEntry>&) { return {}; }
QString RebuiltWeekPlan(const QString&, const QList<WeekPlanEntry>&) { return {}; }
QList<WeekPlanEntry> ReadWeekPlan(const QString&) { return {}; }
bool HasWeekPlan(const QString&) { return false; }

QString GradeRuleItem::SubjectPart() const { return {}; }
GradeRule GradeRuleItem::Rule() const { return {}; }
GradeRule ParseGradeRule(const QString&) { return {}; }
QString FormatGradeRule(const GradeRule&) { return {}; }
QList<GradeRuleItem> ReadGradeRules(const QString&) { return {}; }
QString WriteGradeRules(const QList<GradeRuleItem>&) { return {}; }
QString WriteGradeRuleItem(const GradeRuleItem&) { return {}; }
HalfDayLimits ReadHalfDayLimits(const QString&) { return {}; }
QList<DoublePeriodWish> ReadDoublePeriodWishes(const QString&) { return {}; }
QStringList ReadGradeSubjects(const QString&) { return {}; }
QStringList ReadGradeSubjectParts(const QString&) { return {}; }

QString ClassRange(const QString&, int) { return {}; }
QList<ForbiddenSegment> ReadForbiddenCells(const QString&) { return {}; }
QString WriteForbiddenCells(const QList<ForbiddenSegment>&) { return {}; }
QStringList ForbiddenRanges(const QString&) { return {}; }
QList<CellPos> ForbiddenCellsOfRange(const QString&, const QString&) { return {}; }
QString ReplaceForbiddenRange(const QString& t, const QString&, const QList<CellPos>&) { return t; }
bool IsRangeCellForbidden(const QString&, const QString&, int, int) { return false; }
bool IsClassCellForbidden(const QString&, const QString&, int, int, int) { return false; }
int SimultaneousLimitToStore(int v) { return v; }
int EffectiveSimultaneousLimit(int v) { return v; }

QList<CellPos> ReadDisablePos(const QString&) { return {}; }
QString WriteDisablePos(const QList<CellPos>&) { return {}; }
QString BuildTeacherForbiddenList(const QList<TeacherRuleSource>&) { return {}; }
void AppendTeacherForbiddenEntry(QString&, const QString&, const QString&) {}
bool IsTeacherCellForbidden(const QString&, const QString&, int, int) { return false; }
QString TeacherForbiddenEntry(const QString&, const QString&) { return {}; }
QString BuildSameDayList(const QList<TeacherRuleSource>&) { return QStringLiteral("+"); }
bool IsSameDayTeacher(const QString&, const QString&) { return false; }
QString SameDayLabel(const QString& n, bool) { return n; }
QString NameOfSameDayLabel(const QString& l, bool* w) { if (w) *w = false; return l; }
