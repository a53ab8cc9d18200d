#pragma once

#include "scheduling/core/SchoolData.h"
#include "school/store/StoredTimetable.h"

#include <QDate>

namespace sched {

// The compliance report over the stored timetables. It reads only the stored rows, with rules
// of its own, so the week on show and its unsaved changes are never touched; each class is
// judged by the half-day limits of its own grade.

// The findings of one class ("" when it has none).
QString BuildClassFindings(const SchoolData& school, const StoredTimetable& stored, int ordinal);
// The whole report: the head with the date, then a block per class with findings.
QString BuildComplianceReport(const SchoolData& school, const StoredTimetable& stored,
                              const QList<int>& ordinals, const QDate& today);
// The classes a report covers at a scope level (0 school, 1 department, 2 grade, 3 class).
QList<int> ReportOrdinals(const SchoolData& school, int scopeLevel, int shownOrdinal, int gradeIndex);
// Writes the report as UTF-8 with CRLF line ends; FALSE when the file cannot be written.
bool WriteComplianceReportFile(const QString& path, const QString& report);

} // namespace sched
