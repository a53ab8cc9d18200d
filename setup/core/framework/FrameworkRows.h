#pragma once

#include "school/store/RowUpkeep.h"
#include "setup/core/framework/GradeCounts.h"

#include <QHash>
#include <QStringList>

class CDatabase;

// The timetable rows under the framework that the dialog's OK saves: the stored lessons re-laid
// out, in both modes. The OK plans them before it writes anything, asks about the lessons that
// have no place any more, and writes them in its own transaction, so the numbers, the grades and
// their rows are stored together or not at all.
namespace FrameworkRows {

// The plain class names ("key.n") of a grade list as GradeSet holds it: grades with a key and
// classes, in order.
QStringList ClassNames(const QList<GradeCount>& grades);
// Those of the grades stored now.
QStringList StoredClassNames(CDatabase& db);
// Whether every class has its own rows under periods a day (TimetableRows::FirstMisfitClass).
bool Fit(CDatabase& db, int periods, const QStringList& classNames);

RowUpkeep::DayLayout DayOf(int morning, int afternoon, int evening, int weekendMode);

// The stored rows under the new framework. The old classes are found at their places under the
// old framework when the rows fit it, else by the class names in the memos; a renamed grade's
// classes (renamedKeys: old key to new) are found under the new key. Throws DbError.
RowUpkeep::RelayoutPlan Plan(CDatabase& db, const RowUpkeep::DayLayout& oldDay, const QStringList& oldNames,
                             const RowUpkeep::DayLayout& newDay, const QStringList& newNames,
                             const QHash<QString, QString>& renamedKeys);
// Writes the planned rows. Throws DbError.
void Write(CDatabase& db, const RowUpkeep::RelayoutPlan& plan);

// The Yes/No question that names the placed lessons a plan gives up: how many, and in which
// classes, periods and days.
QString LossQuestion(const RowUpkeep::RelayoutLoss& lost);

} // namespace FrameworkRows
