/*
 * Derives the room week and the subject statistics from the stored rows. Rows are laid out
 * periods-per-day rows per class in ordinal order, so class n at period i is row (n - 1) * periods
 * + i - 1. BuildRoomWeek scans every day field for lessons that use the room. The first class
 * found fills a cell's text and note, and later classes add a marker, a count and a bracketed
 * note. The statistics count matching subjects per cell, and the grade form also lists class
 * numbers. RoomCellSubject strips the markers back off a cell's first line.
 */
#include "view/core/weeks/RoomSubjectWeeks.h"

#include "school/formats/CellDescriptor.h"
#include "school/formats/CompositeLesson.h"
#include "view/core/weeks/WeeksTexts.h"

namespace RoomSubjectWeeks {

namespace {
// Only with one department is the text after the first caret kept, so "A^B" gives "B". Otherwise,
// or without a caret, the full name stays.
QString RoomShortName(const QString& full, bool oneDepartment)
{
    const qsizetype caret = full.indexOf(QLatin1Char('^'));
    return oneDepartment && caret >= 0 ? full.mid(caret + 1) : full;
}

// "▲" in front for a change record; "■" behind for an odd/even-week lesson and "▲" for a remark.
void MemoMarks(const QString& descriptor, QString* prefix, QString* suffix)
{
    // The prefix is replaced, while the suffix is appended to, so the odd/even mark always comes
    // before the remark mark.
    const CellMemo memo = ReadCellMemo(descriptor);
    if (!memo.changeDate.isEmpty())
        *prefix = WeeksTexts::ChangeMark;
    if (memo.oddEven)
        *suffix += WeeksTexts::OddEvenMark;
    if (!memo.remark.isEmpty())
        *suffix += WeeksTexts::ChangeMark;
}
} // namespace

RoomWeek BuildRoomWeek(const QList<TimetableRow>& rows, int periods, int days, const QString& room,
                       const ClassNames& names, bool oneDepartment)
{
    RoomWeek week;
    if (room.isEmpty() || periods < 1)
        return week;
    const int P = qMin(periods, Week::MaxPeriods);
    const int D = qMin(days, Week::MaxDays);
    for (int n = 1; n <= names.line.size(); ++n) {
        const QString& full = names.line[n - 1];
        const QString shortName = RoomShortName(full, oneDepartment);
        for (int i = 1; i <= P; ++i) {
            // The row index uses the unclamped periods, so clamping P only skips periods past the
            // maximum without shifting later classes. A missing row ends the scan, since every
            // later class's rows lie further on.
            const int at = (n - 1) * periods + i - 1;
            if (at >= rows.size())
                return week;
            for (int j = 1; j <= D; ++j) {
                const QString& whole = rows[at].day[size_t(j - 1)];
                const QString lesson = ExtractDescriptorPart(whole, PartLesson);
                // The room test looks only at the lesson part of the field, not at its memo.
                if (!LessonUsesRoom(lesson, room))
                    continue;
                int& count = week.counts[i][j];
                if (count == 0) {
                    const LessonParts parts = SplitCellDescriptor(lesson);
                    // When the room list holds several rooms joined by '+', only the parts held in
                    // this room are shown; otherwise the cell shows the subject and teacher on two
                    // lines.
                    const QString shown = parts.room.contains(QLatin1Char('+'))
                                              ? SelectCompositePartsByRoom(parts.subject, parts.teacher, parts.room, room)
                                              : parts.subject + QLatin1Char('\n') + parts.teacher;
                    QString prefix, suffix;
                    MemoMarks(whole, &prefix, &suffix);
                    week.cells[i][j] = prefix + shown + QLatin1Char('\n') + shortName + suffix;
                    week.notes[i][j] = full + QLatin1Char('>') + whole;
                    count = 1;
                    continue;
                }
                // The several-classes marker is added once, when the second class arrives. With
                // three classes, the cell has one marker, the count is 3 and the note gains two
                // bracketed entries that hold only the lesson part.
                if (count == 1)
                    week.cells[i][j].prepend(WeeksTexts::SeveralClasses);
                ++count;
                week.notes[i][j] += QStringLiteral("\t  【") + full + QLatin1Char('>') + lesson + QStringLiteral("】");
            }
        }
    }
    return week;
}

namespace {
// Scans the rows [first, first + count), clipped to the rows that exist, and derives each period
// from the row's offset. For example, with periods 8 and first 16, row 27 is period 4 of the
// grade's second class. Rows past the maximum period are skipped, and class numbers are listed
// only when classBase is positive.
void CountRows(const QList<TimetableRow>& rows, int first, int count, int periods, int days, const QString& subject,
               SubjectStatistics& stats, int classBase)
{
    const int D = qMin(days, Week::MaxDays);
    for (int r = first; r < first + count && r < rows.size(); ++r) {
        const int period = (r - first) % periods + 1;
        if (period > Week::MaxPeriods)
            continue;
        for (int j = 1; j <= D; ++j) {
            if (ExtractDescriptorPart(rows[r].day[size_t(j - 1)], PartSubject) != subject)
                continue;
            ++stats.counts[period][j];
            if (classBase > 0) {
                QString& cell = stats.cells[period][j];
                if (!cell.isEmpty())
                    cell += QLatin1Char(',');
                // With classBase 1, numbers count within the range, so a grade's first class is 1
                // whatever its school ordinal.
                cell += QString::number(classBase + (r - first) / periods);
            }
        }
    }
}
} // namespace

SubjectStatistics GradeStatistics(const QList<TimetableRow>& rows, int periods, int days, const QString& subject,
                                  int firstOrdinal, int classCount)
{
    SubjectStatistics stats;
    // An empty subject, no periods or a first ordinal below 1 give empty statistics.
    if (subject.isEmpty() || periods < 1 || firstOrdinal < 1)
        return stats;
    CountRows(rows, (firstOrdinal - 1) * periods, classCount * periods, periods, days, subject, stats, 1);
    return stats;
}

SubjectStatistics SchoolStatistics(const QList<TimetableRow>& rows, int periods, int days, const QString& subject,
                                   int totalClasses)
{
    SubjectStatistics stats;
    if (subject.isEmpty() || periods < 1)
        return stats;
    // classBase 0 counts only, so school cells keep no class numbers.
    CountRows(rows, 0, totalClasses * periods, periods, days, subject, stats, 0);
    return stats;
}

QString StatisticsText(const SubjectStatistics& stats, int period, int day, bool gradeWithSubject)
{
    if (gradeWithSubject)
        return stats.cells[period][day];
    const int n = stats.counts[period][day];
    // For example, a count of 3 shows "3" followed by the lessons suffix, and a count of 0 shows
    // nothing.
    return n == 0 ? QString() : QString::number(n) + WeeksTexts::LessonsSuffix;
}

QString RoomCellSubject(const QString& cellText)
{
    // Both markers are removed wherever they occur in the first line, not only at its front.
    QString first = cellText.section(QLatin1Char('\n'), 0, 0);
    first.remove(WeeksTexts::SeveralClasses);
    first.remove(WeeksTexts::ChangeMark);
    return first;
}

} // namespace RoomSubjectWeeks
