#pragma once

#include <QString>
#include <QStringList>

class CCourseModel;

// The classes whose stored rows the cell edit dialog writes in the teacher and room views.
namespace CellEditClasses {

// The classes the cell's note lists (a combined lesson lists several), each as grade key, "."
// and class number: the form the class-cell write accepts. A name that means no class, or more
// than one, is kept as shown, so that its write is refused.
QStringList OfCell(const CCourseModel& model, int period, int day);

// Writes descriptor into the day field of every class at (period, day), all in one transaction.
// A class without timetable rows gets its message and nothing is written; FALSE then, and when a
// write fails.
bool Write(CCourseModel& model, const QStringList& classes, int period, int day, const QString& descriptor);

} // namespace CellEditClasses
