/*
 * Builds a compliance report from the stored timetable rows of each class. BuildClassFindings
 * loads one class's stored lessons into a PlacementRules object in AutoRun mode, asks each cell
 * the rules that placement uses, and appends countFindings for subjects placed more often than
 * assigned. BuildComplianceReport puts a dated head before one block per class with findings, in
 * ordinal order. ReportOrdinals picks the classes for a scope, and WriteComplianceReportFile saves
 * the text with CRLF line ends.
 */
#include "scheduling/core/ComplianceReport.h"

#include "platform/core/TextFile.h"
#include "scheduling/core/LessonSurplus.h"
#include "scheduling/core/PlacementRules.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/formats/AssignmentItem.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeRuleText.h"

namespace sched {

using namespace SchedulingTexts;

namespace {
// The class's subjects placed more often than its assignment asks for, as one block.
QString countFindings(const SchoolData& school, const StoredTimetable& stored, int ordinal)
{
    // The stored lessons are copied into a week grid, clamped to MaxPeriods and Week::MaxDays,
    // because FindLessonSurplus reads cells by period and day.
    const Frame& f = school.frame;
    WeekCells lessons;
    for (int p = 1; p <= f.periods() && p <= MaxPeriods; ++p)
        for (int d = 1; d <= f.days && d <= Week::MaxDays; ++d)
            lessons[p][d] = stored.cell(ordinal, p, d).lesson;
    const int grade = school.gradeOfOrdinal(ordinal);
    // An ordinal that lies in no grade gives no items, so each placed lesson that is not unified
    // is reported as not assigned.
    const QStringList items = grade < 0 ? QStringList()
        : SplitAssignmentPart(GradeAssignmentPart(school.gradeAssignments.value(grade), school.classNumberOf(ordinal),
                                                  MissingClassPart::Empty));
    QString lines;
    for (const LessonSurplus& s : FindLessonSurplus(lessons, f.periods(), f.days, items))
        lines += s.subject + (s.assigned == 0 ? ReportNotAssigned.arg(s.placed)
                                              : ReportOverCount.arg(s.placed).arg(s.assigned));
    // All count findings share one heading that uses ReportCountPosition instead of a cell
    // position.
    return lines.isEmpty() ? QString() : ReportCellOpen + ReportCountPosition + ReportCellClose + lines;
}
} // namespace

QString BuildClassFindings(const SchoolData& school, const StoredTimetable& stored, int ordinal)
{
    // AutoRun keeps the rules from recording conflict notes and from asking, and with no prompts
    // object any question would be answered no anyway.
    PlacementRules rules(school, stored, nullptr);
    rules.checkMode = AutoRun;
    rules.shownOrdinal = ordinal;
    const int grade = school.gradeOfOrdinal(ordinal);
    // The limits come from the grade of this class, not from whatever the rules object would hold
    // for the week on show.
    const HalfDayLimits limits = ReadHalfDayLimits(school.gradeRules.value(grade));
    rules.morningLimits = limits.morning;
    rules.afternoonLimits = limits.afternoon;
    const Frame& f = school.frame;
    for (int p = 1; p <= f.periods() && p <= MaxPeriods; ++p)
        for (int d = 1; d <= f.days; ++d) {
            const QString& lesson = stored.cell(ordinal, p, d).lesson;
            // Unified lessons (with "(") are blanked, so they are neither judged nor counted by
            // the rules' scans of the week, such as the half-day count.
            rules.cells[p][d] = lesson.contains(QLatin1Char('(')) ? QString() : lesson;
        }
    const QString className = school.plainName(ordinal);
    QString findings;
    for (int p = 1; p <= f.periods() && p <= MaxPeriods; ++p)
        for (int d = 1; d <= f.days; ++d) {
            const QString cell = rules.cells[p][d];
            if (cell.isEmpty() || cell == QLatin1String("-"))
                continue;
            const LessonParts parts = SplitCellDescriptor(cell);
            const QString& subject = parts.subject;
            const QString& teacher = parts.teacher;
            QString lines;
            // Any nonzero result is a finding: a negative code for a clash with another subject or
            // teacher, or a positive count of other classes with the same subject and teacher.
            if (rules.CheckTeacherBusy(p, d, ordinal, teacher, subject) != 0)
                lines += teacher + ReportTeacherTwice;
            if (rules.CheckSimultaneousLimit(p, d, ordinal, subject, true))
                lines += subject + ReportSimultaneous;
            // Level 1, 2 or 3 says whether the school, grade or class range forbids the cell, and
            // picks the matching wording.
            const int level = rules.CheckForbiddenPosition(p, d, subject, className);
            if (level >= 1)
                lines += subject + ReportForbiddenHead
                         + (level == 1 ? ReportForbiddenSchool : level == 2 ? ReportForbiddenGrade : ReportForbiddenClass)
                         + ReportForbiddenTail;
            if (rules.CheckTeacherGroupForbidden(p, d, teacher))
                lines += teacher + ReportGroup;
            // With report set, the half-day check refuses only above the limit, since this cell is
            // already among the counted lessons; with a limit of 2, a count of 2 passes and 3 is a
            // finding.
            if (!rules.CheckHalfDayQuota(subject, p, d, true))
                lines += subject + ReportHalfDay;
            if (!lines.isEmpty())
                findings += ReportCellOpen + f.cellPosition(p, d) + ReportCellClose + lines;
        }
    return findings + countFindings(school, stored, ordinal);
}

QString BuildComplianceReport(const SchoolData& school, const StoredTimetable& stored, const QList<int>& ordinals,
                              const QDate& today)
{
    // The year is padded to four columns, and month and day are zero-padded to two digits.
    QString report = ReportDateHead
                     + QString::asprintf("%4d.%.2d.%.2d", today.year(), today.month(), today.day())
                     + QStringLiteral("\n\n");
    QList<int> sorted = ordinals;
    // A sorted copy keeps the blocks in ordinal order whatever order the caller passed.
    std::sort(sorted.begin(), sorted.end());
    for (int u : sorted) {
        const QString findings = BuildClassFindings(school, stored, u);
        if (findings.isEmpty())
            continue;
        report += school.displayName(u) + QLatin1Char('\n') + ReportClassRule + QLatin1Char('\n') + findings
                  + QStringLiteral("\n\n");
    }
    return report;
}

QList<int> ReportOrdinals(const SchoolData& school, int scopeLevel, int shownOrdinal, int gradeIndex)
{
    QList<int> ordinals;
    // Scope 3 gives the shown class only when it is a valid ordinal, scope 2 the consecutive
    // ordinals of the grade, and any other level every class of the school.
    if (scopeLevel == 3) {
        if (shownOrdinal >= 1 && shownOrdinal <= school.classCount())
            ordinals << shownOrdinal;
    } else if (scopeLevel == 2) {
        const int first = school.firstOrdinalOfGrade(gradeIndex);
        // QList::value gives 0 for an index out of range, so an unknown grade yields an empty
        // list.
        for (int k = 0; k < school.classCounts.value(gradeIndex); ++k)
            ordinals << first + k;
    } else {
        for (int u = 1; u <= school.classCount(); ++u)
            ordinals << u;
    }
    return ordinals;
}

bool WriteComplianceReportFile(const QString& path, const QString& report)
{
    QString text = report;
    // The built text uses LF throughout and becomes CRLF only when it is written.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return TextFile::Write(path, text);
}

} // namespace sched
