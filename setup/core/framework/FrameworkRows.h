#pragma once

#include "setup/core/framework/GradeCounts.h"

#include <QStringList>

class CDatabase;

// The timetable rows under the framework that the dialog's OK saves: a blank table of the new
// size before the term, the stored lessons re-laid out during it. The OK writes them in its own
// transaction, so the numbers, the grades and their rows are stored together or not at all.
namespace FrameworkRows {

// The plain class names ("key.n") of a grade list as GradeSet holds it: grades with a key and
// classes, in order.
QStringList ClassNames(const QList<GradeCount>& grades);
// Those of the grades stored now.
QStringList StoredClassNames(CDatabase& db);
// Whether every class has its own rows under periods a day (TimetableRows::FirstMisfitClass).
bool Fit(CDatabase& db, int periods, const QStringList& classNames);
// Gives the rows the new framework; returns the old classes whose lessons no new class takes.
// The old classes are found at their places under the old framework when the rows fit it,
// else by the class names in the memos. Throws DbError.
QStringList Write(CDatabase& db, bool dailyManagement, int oldPeriods, const QStringList& oldNames, int newPeriods,
                  const QStringList& newNames);

} // namespace FrameworkRows
