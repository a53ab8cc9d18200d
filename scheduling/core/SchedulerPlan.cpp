/*
 * Reads what a class's plan asks for from its grade's assignment text and measures what its week
 * in rules.cells still lacks. remainingCounts parses each plan item's head and count once per
 * plan, then subtracts the matching cells. RemainingLines, ClassComplete and the repair all build
 * on it. forEachDoublePeriod finds pairs of neighbouring same-subject cells, and
 * CountDoublePeriods, keepPlacedPairs and DoublePeriodsMet judge the grade's double-period wishes
 * with them.
 */
#include "scheduling/core/Scheduler.h"

#include "school/formats/AssignmentItem.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeRuleText.h"

// What a class's plan asks for and what of it its week still lacks.
namespace sched {

// Empty when the ordinal has no grade; empty items of the split part are dropped.
QStringList Scheduler::ClassPlanOf(int ordinal) const
{
    const SchoolData& s = *rules.school;
    const int g = s.gradeOfOrdinal(ordinal);
    if (g < 0)
        return {};
    const QString part = GradeAssignmentPart(s.gradeAssignments.value(g), s.classNumberOf(ordinal), MissingClassPart::Empty);
    QStringList items;
    for (const QString& item : SplitAssignmentPart(part))
        if (!item.isEmpty())
            items << item;
    return items;
}

void Scheduler::ParseGradeRules(int grade)
{
    // Stores the grade and its rule text for the later wish and limit reads, and hands the
    // half-day limits to the placement rules.
    gradeIndex = grade;
    gradeRuleText = rules.school->gradeRules.value(grade);
    const HalfDayLimits limits = ReadHalfDayLimits(gradeRuleText);
    rules.morningLimits = limits.morning;
    rules.afternoonLimits = limits.afternoon;
}

// The number between "_" and "=", or to the end: for "Ma_3=X", us 2 and eq 4 give mid(3, 1), "3",
// so 3.
int Scheduler::itemCount(const QString& item, int us)
{
    const int eq = int(item.indexOf(QLatin1Char('=')));
    return (eq < 0 ? item.mid(us + 1) : item.mid(us + 1, eq - us - 1)).toInt();
}

// What is left of each plan item: its count less the cells that hold its subject and teacher,
// counted in one pass over the week; -1 for an item without "_".
std::vector<int> Scheduler::remainingCounts() const
{
    const Frame& f = rules.school->frame;
    // The plan's heads and counts are read once per plan; a changed plan is a new list.
    if (m_planParsed.constData() != plan.constData() || m_planParsed.size() != plan.size()) {
        m_planParsed = plan;
        m_planCounts.assign(size_t(plan.size()), -1);
        m_planHeads.assign(size_t(plan.size()), -1);
        for (int i = 0; i < plan.size(); ++i) {
            const int us = int(plan[i].indexOf(QLatin1Char('_')));
            if (us >= 0) {
                m_planCounts[size_t(i)] = itemCount(plan[i], us);
                m_planHeads[size_t(i)] = us + 1;
            }
        }
    }
    std::vector<int> left = m_planCounts;
    for (int p = 1; p <= f.periods(); ++p)
        for (int d = 1; d <= f.days; ++d) {
            const QString& c = rules.cells[p][d];
            const int us = c.isEmpty() ? -1 : int(c.indexOf(QLatin1Char('_')));
            if (us < 0)
                continue;
            const QStringView head = QStringView(c).left(us + 1);
            // A cell counts against every item whose text up to and including "_" equals the
            // cell's, so two items with the same head both lose that lesson.
            for (int i = 0; i < plan.size(); ++i)
                if (m_planHeads[size_t(i)] == us + 1 && QStringView(plan[i]).left(us + 1) == head)
                    --left[size_t(i)];
        }
    return left;
}

QString Scheduler::remainingLine(int item, int left) const
{
    // Rewrites the count and keeps the rest: "Ma_3=X" with 1 left gives "Ma_1=X".
    const QString& text = plan[item];
    const int us = int(text.indexOf(QLatin1Char('_')));
    const int eq = int(text.indexOf(QLatin1Char('=')));
    return text.left(us + 1) + QString::number(left) + (eq < 0 ? QString() : text.mid(eq));
}

QStringList Scheduler::RemainingLines() const
{
    QStringList lines;
    const std::vector<int> left = remainingCounts();
    for (int i = 0; i < plan.size(); ++i)
        if (left[size_t(i)] > 0)
            lines << remainingLine(i, left[size_t(i)]);
    return lines;
}

bool Scheduler::ClassComplete() const
{
    for (int left : remainingCounts())
        if (left > 0)
            return false;
    return true;
}

template <class Pair>
void Scheduler::forEachDoublePeriod(const QString& subject, Pair&& pair) const
{
    const Frame& f = rules.school->frame;
    const int P = f.periods();
    const int n = f.noonRow();
    // A cell belongs to the subject when its text before the first "_" equals it exactly.
    auto has = [&](int p, int d) {
        const QString& c = rules.cells[p][d];
        const int us = int(c.indexOf(QLatin1Char('_')));
        return us >= 0 && QStringView(c).left(us) == subject;
    };
    for (int d = 1; d <= f.days; ++d) {
        auto run = [&](int from, int to) {
            // After a match the scan jumps past the upper cell, so lessons in periods 1, 2 and 3
            // make one pair, (1, 2).
            for (int p = from; p <= to; ++p)
                if (has(p - 1, d) && has(p, d)) {
                    pair(p - 1, d);
                    ++p;
                }
        };
        // With a noon row the scan runs in two stretches, and the second restarts at n + 1
        // whatever the first matched.
        if (n != 0) {
            run(2, std::min(n, P));
            run(n + 1, P);
        } else {
            run(2, P);
        }
    }
}

int Scheduler::CountDoublePeriods(const QString& subject) const
{
    int pairs = 0;
    forEachDoublePeriod(subject, [&](int, int) { ++pairs; });
    return pairs;
}

void Scheduler::keepPlacedPairs()
{
    m_placedPairs = {};
    for (const DoublePeriodWish& w : ReadDoublePeriodWishes(gradeRuleText)) {
        int kept = 0;
        forEachDoublePeriod(w.subject, [&](int u, int d) {
            // Only the first w.groups pairs found, day by day, are kept; further pairs stay
            // displaceable.
            if (kept++ >= w.groups)
                return;
            m_placedPairs[u][d] = 1;
            m_placedPairs[u + 1][d] = 1;
        });
    }
}

bool Scheduler::DoublePeriodsMet() const
{
    for (const DoublePeriodWish& w : ReadDoublePeriodWishes(gradeRuleText)) {
        bool inPlan = false;
        for (const QString& item : plan)
            inPlan = inPlan || item.startsWith(w.subject + QLatin1Char('_'));
        if (inPlan && CountDoublePeriods(w.subject) < w.groups)
            return false;
    }
    return true;
}

// The subjects of a plan that may not stand on neighbouring days: those with two lessons.
QStringList Scheduler::adjacentSubjectsOf(const QStringList& items)
{
    QStringList subjects;
    for (const QString& item : items) {
        const int us = int(item.indexOf(QLatin1Char('_')));
        // Matches a count of exactly 2 followed by "=": "Ma_2=X" qualifies, "Ma_20=X" and "Ma_2"
        // do not. At most 10 subjects are kept.
        if (us >= 0 && item.mid(us, 3) == QLatin1String("_2=") && subjects.size() < 10)
            subjects << item.left(us);
    }
    return subjects;
}

} // namespace sched
