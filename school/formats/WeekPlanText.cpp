/*
 * Moves a teacher's week plan between a list of entries and its stored numbered text, and builds
 * that list from the grades' assignment texts. CollectWeekPlanEntries feeds WriteWeekPlan or
 * RebuiltWeekPlan, and ReadWeekPlan turns their text back into entries. EntryMarker gives the
 * writer and the reader the same delimiters.
 */
#include "school/formats/WeekPlanText.h"

#include "school/formats/AssignmentItem.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/SharedTexts.h"

namespace {
QString EntryMarker(int n)
{
    // Only the first marker has no leading blanks; later ones start with two, so 3 gives "  (3) ".
    return n == 1 ? QStringLiteral("(1) ") : QStringLiteral("  (") + QString::number(n) + QStringLiteral(") ");
}
} // namespace

QList<WeekPlanEntry> CollectWeekPlanEntries(const QList<GradeAssignmentSource>& grades,
                                            const QString& name)
{
    QList<WeekPlanEntry> entries;
    if (name.isEmpty())
        return entries;
    for (const GradeAssignmentSource& grade : grades) {
        // A class without its marker has nothing assigned, as the timetable and the scheduler
        // read it: a week plan that listed it would put the teacher's lessons there twice.
        const QStringList parts = SplitGradeAssignment(grade.gradeMember, grade.classCount, MissingClassPart::Empty);
        // k is the one-based class number; parts[k-1] holds the text of class k.
        for (int k = 1; k <= parts.size(); ++k)
            for (const QString& head : WeekPlanHeadsInPart(parts[k - 1], name))
                entries.append({grade.gradeKey, k, head});
    }
    return entries;
}

QString WriteWeekPlan(const QList<WeekPlanEntry>& entries)
{
    if (entries.isEmpty())
        return EmptyTextMark;
    QString text;
    for (int i = 0; i < entries.size(); ++i) {
        const WeekPlanEntry& e = entries[i];
        text += EntryMarker(i + 1) + e.gradeKey + QLatin1Char('.') + QString::number(e.classNo)
                + QLatin1Char('>') + e.head;
    }
    return text;
}

QString RebuiltWeekPlan(const QString& storedText, const QList<WeekPlanEntry>& entries)
{
    // A teacher who never had a plan keeps "" instead of "-", so a rebuild leaves such a row as it
    // was.
    if (entries.isEmpty() && storedText.isEmpty())
        return QString();
    return WriteWeekPlan(entries);
}

QList<WeekPlanEntry> ReadWeekPlan(const QString& text)
{
    QList<WeekPlanEntry> entries;
    if (!text.startsWith(EntryMarker(1)))
        return entries;
    qsizetype from = EntryMarker(1).size();
    // Each body ends where the marker of the next number starts. The loop stops after the first
    // body with no following marker, so a gap in the numbering leaves the rest of the text in that
    // body.
    for (int n = 2;; ++n) {
        const QString next = EntryMarker(n);
        const qsizetype end = text.indexOf(next, from);
        const QString body = end < 0 ? text.mid(from) : text.mid(from, end - from);
        const qsizetype arrow = body.indexOf(QLatin1Char('>'));
        // The class number lies between the last '.' before the first '>' and that '>', so a grade
        // key may hold dots: "a.b.2>x" gives key "a.b", class 2 and head "x".
        const qsizetype dot = arrow < 0 ? -1 : body.lastIndexOf(QLatin1Char('.'), arrow);
        bool ok = false;
        const int classNo = dot < 0 ? 0 : body.mid(dot + 1, arrow - dot - 1).toInt(&ok);
        // A missing '>' or '.', or a class number that is not a positive integer, skips this entry
        // but not the ones after it.
        if (ok && classNo > 0)
            entries.append({body.left(dot), classNo, body.mid(arrow + 1)});
        if (end < 0)
            break;
        from = end + next.size();
    }
    return entries;
}

bool HasWeekPlan(const QString& text)
{
    return !text.isEmpty() && text != EmptyTextMark;
}
