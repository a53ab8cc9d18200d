/*
 * Derives the plain class names of a grade list, checks whether the stored timetable rows fit a
 * framework, plans and writes a relayout, and words the question about lessons a plan drops. Plan
 * reads all rows and uses old positions only when every old class fits, else it passes no old
 * names so the planning finds classes by memo.
 */
#include "setup/core/framework/FrameworkRows.h"

#include "platform/core/Database.h"
#include "school/store/RecordSets.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkTexts.h"

namespace FrameworkRows {

QStringList ClassNames(const QList<GradeCount>& grades)
{
    QStringList keys;
    // counts[0] is reserved for the number of kept grades and counts[k] holds the classes of the
    // k-th one. E.g. grades A with 3 and B with 2 give keys {A, B} and counts {2, 3, 2}.
    QList<int> counts{0};
    for (const GradeCount& g : grades) {
        // Grades without a key or classes are skipped and take no ordinal.
        if (g.key.isEmpty() || g.classes <= 0)
            continue;
        keys << g.key;
        counts << g.classes;
    }
    counts[0] = int(keys.size());
    return RowUpkeep::PlainClassNames(keys, counts);
}

QStringList StoredClassNames(CDatabase& db)
{
    QList<GradeCount> grades;
    CGradeSet set(&db);
    set.Open(CRecordSet::Snapshot);
    for (; !set.IsEOF(); set.MoveNext())
        grades.append({set.m_GradeName, set.m_ClassNum});
    set.Close();
    return ClassNames(grades);
}

bool Fit(CDatabase& db, int periods, const QStringList& classNames)
{
    return TimetableRows::FirstMisfitClass(TimetableRows::ReadAll(db), periods, classNames) == 0;
}

RowUpkeep::DayLayout DayOf(int morning, int afternoon, int evening, int weekendMode)
{
    // Negative period counts become 0, and weekendMode is clamped to 0..2, giving 5 to 7 days;
    // mode 1 gives 6.
    return {{qMax(0, morning), qMax(0, afternoon), qMax(0, evening)}, 5 + qBound(0, weekendMode, 2)};
}

RowUpkeep::RelayoutPlan Plan(CDatabase& db, const RowUpkeep::DayLayout& oldDay, const QStringList& oldNames,
                             const RowUpkeep::DayLayout& newDay, const QStringList& newNames,
                             const QHash<QString, QString>& renamedKeys)
{
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    const bool described = TimetableRows::FirstMisfitClass(rows, oldDay.Periods(), oldNames) == 0;
    // The old class count is still passed when the names are dropped.
    return RowUpkeep::PlanRelayout(rows, described ? oldNames : QStringList(), oldDay, int(oldNames.size()), newNames,
                                   newDay, renamedKeys);
}

void Write(CDatabase& db, const RowUpkeep::RelayoutPlan& plan)
{
    TimetableRows::ReplaceAll(db, plan.rows);
}

namespace {
constexpr int NamedClasses = 10;   // a longer list of classes ends with their number
}

QString LossQuestion(const RowUpkeep::RelayoutLoss& lost)
{
    QStringList lines{FrameworkTexts::LostLessonsHead};
    if (!lost.classes.isEmpty()) {
        QStringList names;
        int lessons = 0;
        for (const RowUpkeep::RelayoutLoss::Class& c : lost.classes) {
            // Only the first ten classes are named, but the lessons of all of them are summed.
            if (names.size() < NamedClasses)
                names << c.name;
            lessons += c.lessons;
        }
        QString classes = names.join(FrameworkTexts::ClassSeparator);
        if (lost.classes.size() > NamedClasses)
            classes = FrameworkTexts::ManyClasses.arg(classes).arg(lost.classes.size());
        lines << FrameworkTexts::LostClasses.arg(classes).arg(lessons);
    }
    const QString halves[3] = {FrameworkTexts::Morning, FrameworkTexts::Afternoon, FrameworkTexts::Evening};
    for (const RowUpkeep::RelayoutLoss::Period& p : lost.periods)
        lines << FrameworkTexts::LostPeriod.arg(p.half >= 0 && p.half < 3 ? halves[p.half] : QString())
                     .arg(p.number)
                     .arg(p.lessons);
    for (const RowUpkeep::RelayoutLoss::Day& d : lost.days)
        lines << FrameworkTexts::LostDay.arg(FrameworkTexts::PreviewHeaders.value(d.day + 1)).arg(d.lessons);
    if (lost.unowned > 0)
        lines << FrameworkTexts::LostUnowned.arg(lost.unowned);
    lines << FrameworkTexts::LostLessonsTail.arg(lost.Total());
    return lines.join(QLatin1Char('\n'));
}

} // namespace FrameworkRows
