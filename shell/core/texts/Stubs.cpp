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

// Each grade-rule function here returns an empty value whatever it is given: the readers give
// empty lists or rules, and the writers and formatters give empty text.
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

// The forbidden-cell functions likewise return empty results, no cell or range ever counts as
// forbidden, and ReplaceForbiddenRange hands back its first argument unchanged.
QString ClassRange(const QString&, int) { return {}; }
QList<ForbiddenSegment> ReadForbiddenCells(const QString&) { return {}; }
QString WriteForbiddenCells(const QList<ForbiddenSegment>&) { return {}; }
QStringList ForbiddenRanges(const QString&) { return {}; }
QList<CellPos> ForbiddenCellsOfRange(const QString&, const QString&) { return {}; }
QString ReplaceForbiddenRange(const QString& t, const QString&, const QList<CellPos>&) { return t; }
bool IsRangeCellForbidden(const QString&, const QString&, int, int) { return false; }
bool IsClassCellForbidden(const QString&, const QString&, int, int, int) { return false; }
// Both simultaneous-limit conversions return the value they get, so storing a limit and reading it
// back gives the same number.
int SimultaneousLimitToStore(int v) { return v; }
int EffectiveSimultaneousLimit(int v) { return v; }

// The teacher-rule functions return empty results or false, except that BuildSameDayList always
// yields "+" and SameDayLabel returns the name as given.
QList<CellPos> ReadDisablePos(const QString&) { return {}; }
QString WriteDisablePos(const QList<CellPos>&) { return {}; }
QString BuildTeacherForbiddenList(const QList<TeacherRuleSource>&) { return {}; }
void AppendTeacherForbiddenEntry(QString&, const QString&, const QString&) {}
bool IsTeacherCellForbidden(const QString&, const QString&, int, int) { return false; }
QString TeacherForbiddenEntry(const QString&, const QString&) { return {}; }
QString BuildSameDayList(const QList<TeacherRuleSource>&) { return QStringLiteral("+"); }
bool IsSameDayTeacher(const QString&, const QString&) { return false; }
QString SameDayLabel(const QString& n, bool) { return n; }
// The label comes back as the name, and the flag is set to false only when a pointer is passed; a
// null pointer is skipped.
QString NameOfSameDayLabel(const QString& l, bool* w) { if (w) *w = false; return l; }
