#pragma once

#include <QList>
#include <QPair>
#include <QString>

class CDatabase;
class CRenameLog;

// Carries a renamed grade key and the roster's renames into the stored texts that name them,
// beside LessonCarry, which carries them into the placed lessons. Each walks the stored texts
// with StoredTexts::Walk.
namespace NameCarry {

// ---- grade keys ----
// A week plan text with every ") " old "." made ") " new ".".
QString RewriteWeekPlanKey(const QString& weekPlan, const QString& oldKey, const QString& newKey);
// A forbidden-cell text with the class ranges of the old grade ("old=" and "old.n=", each at
// the start of a segment) moved to the new key.
QString RewriteRangeKeys(const QString& noSetPosition, const QString& oldKey, const QString& newKey);
// A class name kept as "key." followed by the class ("初^一.3" in Memo, a head teacher's class
// in Manager) with its key replaced; other texts unchanged.
QString RewriteClassKey(const QString& text, const QString& oldKey, const QString& newKey);

enum class GradeRename { Renamed, Unchanged, Duplicate };
// Renames grade row rowId from oldKey to newKey in GradeName and in every stored text that holds
// the key (RenameKeyInTexts), in one transaction. A key that another grade row bears is refused.
// A failure throws DbError and leaves the tables as they were.
GradeRename RenameGrade(CDatabase& db, qint64 rowId, const QString& oldKey, const QString& newKey);
// The texts outside GradeSet that hold a grade key take newKey in place of oldKey: the week
// plans, the head teachers' classes, the class names of the timetable rows and the forbidden-cell
// ranges; the rooms of the old key's department when no grade of it is left. GradeSet already
// holds the new key. One transaction (a savepoint inside the caller's).
void RenameKeyInTexts(CDatabase& db, const QString& oldKey, const QString& newKey);

// ---- teacher names ----
// The log applied to the member list of every named subject and teacher group ("-" when none
// is left), inside the caller's transaction.
void RenameInMemberLists(CDatabase& db, const CRenameLog& log);
// The log applied to the assignment text of every named grade ("-" when it is left empty),
// inside the caller's transaction; returns the changed texts by grade key.
QList<QPair<QString, QString>> RenameInGradeAssignments(CDatabase& db, const CRenameLog& log);

} // namespace NameCarry
