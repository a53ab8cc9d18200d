/*
 * Builds random schools whose timetable is known to exist. Make seeds one CRandom and calls
 * TryMake until an attempt succeeds, so every retry continues the same random stream. TryMake
 * fills each class's week in class order and records every placed lesson in a map of busy cells
 * per teacher, which later classes must avoid. It then writes each grade's assignment and rule
 * texts from the subject counts. When rules are wanted, it also reads forbidden cells, the 体育
 * limit and an art teacher group off the finished solution. The blank timetable has the solution's
 * size and no lessons.
 */
#pragma once

// Synthetic schools for the scheduler benchmark and tests: a complete timetable is built first
// (no teacher in two places, subjects spread over the week, one double period of 数学), the
// rules are derived so that it satisfies them, and the week is then blanked. A timetable is
// therefore known to exist for every school made here.

#include "platform/core/Random.h"
#include "scheduling/core/SchoolData.h"
#include "school/formats/TeacherRuleText.h"
#include "school/store/StoredTimetable.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <optional>

namespace planted {

struct Options {
    int grades = 1;
    int classesPerGrade = 2;
    sched::Frame frame{4, 3, 0, 5};
    int freeCells = 2;      // cells of each class's week left free
    // A teacherLoad below 1 is treated as 1 when teachers are named.
    int teacherLoad = 2;    // classes per teacher
    bool withRules = true;  // forbidden cells, groups, limits, double periods
    uint32_t seed = 1;
};

struct School {
    sched::SchoolData school;
    StoredTimetable solution;  // the complete timetable the rules were derived from
    StoredTimetable blank;     // the same shape, empty: what the scheduler starts from
};

// Returns r.Below(n); callers use it as an index below n, e.g. Draw(rng, D) + 1 for a day.
inline int Draw(CRandom& r, int n) { return r.Below(n); }

template <typename T>
void Shuffle(QList<T>& list, CRandom& r)
{
    // Shuffles from the end: each position i swaps with one drawn below i + 1.
    for (int i = int(list.size()) - 1; i > 0; --i)
        list.swapItemsAt(i, Draw(r, i + 1));
}

// Weekly lessons per subject, adding up to the cells to fill.
inline QList<QPair<QString, int>> SubjectCounts(int cells, int days)
{
    const QStringList names = {QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语"),
                               QStringLiteral("物理"), QStringLiteral("化学"), QStringLiteral("体育"),
                               QStringLiteral("音乐"), QStringLiteral("美术"), QStringLiteral("历史"),
                               QStringLiteral("地理"), QStringLiteral("生物"), QStringLiteral("政治"),
                               QStringLiteral("信息")};
    // Wanted weekly lessons for the name at the same index; the first three follow the number of
    // days. Example: 33 cells on 5 days take 6, 6, 5, 3, 3 and then 2 each from 体育 to 地理, reaching
    // 33 with ten subjects, so 生物 to 信息 get no entry.
    const int want[] = {days + 1, days + 1, days, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2};
    QList<QPair<QString, int>> counts;
    int left = cells;
    for (int i = 0; i < names.size() && left > 0; ++i) {
        const int n = std::min(want[i], left);
        counts.append({names[i], n});
        left -= n;
    }
    // Fill what is left with more of the later subjects, never above one a day.
    for (int i = int(counts.size()) - 1; left > 0 && i >= 3; --i) {
        // Only subjects from 物理 on are topped up, each to at most one lesson a day; if these
        // cannot take the rest, the counts add up to fewer than the cells.
        const int add = std::min(left, days - counts[i].second);
        if (add > 0) {
            counts[i].second += add;
            left -= add;
        }
    }
    return counts;
}

inline QString TeacherName(int grade, int subject, int k)
{
    // The subject index is zero-padded to two digits right after the grade character, which the
    // art-group filter reads with mid(2, 2); k separates teachers of one subject in one grade.
    return QStringLiteral("师%1%2%3").arg(QChar(0x7532 + grade)).arg(subject, 2, 10, QLatin1Char('0')).arg(k);
}

// Returns nullopt when some class cannot be placed in 300 attempts; rng has advanced either way,
// so a following call draws differently.
inline std::optional<School> TryMake(const Options& o, CRandom& rng)
{
    using namespace sched;
    const Frame& f = o.frame;
    const int P = f.periods(), D = f.days;
    const int C = o.grades * o.classesPerGrade;
    School out;
    SchoolData& s = out.school;
    s.frame = f;
    s.schoolType = 2;
    for (int g = 0; g < o.grades; ++g) {
        s.gradeKeys << QStringLiteral("高^") + QString::number(g + 1);
        s.classCounts << o.classesPerGrade;
    }
    const QList<QPair<QString, int>> counts = SubjectCounts(P * D - o.freeCells, D);
    out.solution = StoredTimetable(C, P);
    out.blank = StoredTimetable(C, P);
    // Keys pack period and day as p * 8 + d, distinct while d stays below 8. A class's lessons are
    // added only after its whole week succeeds, so failed attempts leave no trace for later
    // classes.
    QMap<QString, QSet<int>> busy;  // teacher -> p * 8 + d
    QList<QStringList> plans(C);
    // Index 1 of the counts is 数学; -1 turns the double period off when rules are off or there are
    // fewer than two periods or days.
    const int pairSubject = o.withRules && P >= 2 && D >= 2 ? 1 : -1;  // 数学

    for (int u = 1; u <= C; ++u) {
        const int g = (u - 1) / o.classesPerGrade;
        const int c = (u - 1) % o.classesPerGrade;
        QStringList teachers;
        for (int si = 0; si < counts.size(); ++si) {
            // With teacherLoad 2, classes 0 and 1 of a grade share k 0 for each subject, and class
            // 2 gets k 1.
            const QString t = TeacherName(g, si, c / std::max(1, o.teacherLoad));
            teachers << t;
            plans[u - 1] << counts[si].first + QLatin1Char('_') + QString::number(counts[si].second) + QLatin1Char('=') + t;
        }
        bool placed = false;
        for (int attempt = 0; attempt < 300 && !placed; ++attempt) {
            WeekCells week;
            QList<QSet<int>> dayLessons(D + 1);  // subjects by day
            QList<QList<int>> perDay(D + 1);
            QList<int> load(D + 1, 0);
            QSet<int> used;  // class cells
            bool ok = true;
            int pairDay = 0;
            if (pairSubject >= 0) {
                // The pair goes on a random day, at the first start period q in shuffled order
                // where the 数学 teacher is free at q and q + 1; the class's cells are still empty
                // here, so only the teacher is checked.
                pairDay = Draw(rng, D) + 1;
                QList<int> us;
                for (int q = 1; q < P; ++q)
                    us << q;
                Shuffle(us, rng);
                const QString& t = teachers[pairSubject];
                bool got = false;
                for (int q : us) {
                    if (busy[t].contains(q * 8 + pairDay) || busy[t].contains((q + 1) * 8 + pairDay))
                        continue;
                    week[q][pairDay] = week[q + 1][pairDay] = counts[pairSubject].first + QLatin1Char('_') + t;
                    used << q * 8 + pairDay << (q + 1) * 8 + pairDay;
                    got = true;
                    break;
                }
                // With no free pair for the teacher that day, the attempt is dropped and another
                // day is drawn.
                if (!got)
                    continue;
                load[pairDay] += 2;
            }
            for (int si = 0; si < counts.size(); ++si) {
                // The two pair lessons are already placed, and the rest of 数学 stays off the pair
                // day.
                int n = counts[si].second - (si == pairSubject ? 2 : 0);
                QList<int> days;
                for (int d = 1; d <= D; ++d)
                    if (!(si == pairSubject && d == pairDay))
                        days << d;
                Shuffle(days, rng);
                // Shuffling before a stable sort by load puts the least-loaded days first, with
                // random ties; load grows as each subject is placed, so later subjects lean
                // towards the days that are still light.
                std::stable_sort(days.begin(), days.end(), [&](int a, int b) { return load[a] < load[b]; });
                QList<int> chosen;
                for (int k = 0; k < n && k < days.size(); ++k)
                    chosen << days[k];
                // Above one a day: a second lesson on the least-loaded days again.
                for (int k = int(days.size()); k < n; ++k)
                    chosen << days[(k - int(days.size())) % days.size()];
                for (int d : chosen) {
                    perDay[d] << si;
                    ++load[d];
                }
            }
            for (int d = 1; d <= D && ok; ++d) {
                // A day with more lessons than periods cannot be filled, so the attempt fails.
                if (load[d] > P) {
                    ok = false;
                    break;
                }
                QList<int> lessons = perDay[d];
                Shuffle(lessons, rng);
                for (int si : lessons) {
                    const QString& t = teachers[si];
                    QList<int> free;
                    for (int p = 1; p <= P; ++p)
                        if (!used.contains(p * 8 + d) && !busy[t].contains(p * 8 + d))
                            free << p;
                    if (free.isEmpty()) {
                        ok = false;
                        break;
                    }
                    // A random period free for both class and teacher; when none is left, the
                    // attempt fails even if another order would have fit.
                    const int p = free[Draw(rng, int(free.size()))];
                    used << p * 8 + d;
                    week[p][d] = counts[si].first + QLatin1Char('_') + t;
                }
            }
            if (!ok)
                continue;
            // Teacher names are read back from the cell text after the first '_', so the 数学 pair
            // lessons are recorded too.
            for (int p = 1; p <= P; ++p)
                for (int d = 1; d <= D; ++d)
                    if (!week[p][d].isEmpty()) {
                        const QString t = week[p][d].mid(week[p][d].indexOf(QLatin1Char('_')) + 1);
                        busy[t] << p * 8 + d;
                    }
            out.solution.setClassWeek(u, week, D);
            placed = true;
        }
        // One class that cannot be placed aborts the whole school.
        if (!placed)
            return std::nullopt;
    }

    for (int g = 0; g < o.grades; ++g) {
        // Per grade: "(0)", then "(n)" and each class's comma-joined "subject_count=teacher"
        // plans, with n counting from 1.
        QString text = QStringLiteral("(0)");
        for (int c = 0; c < o.classesPerGrade; ++c)
            text += QLatin1Char('(') + QString::number(c + 1) + QLatin1Char(')') + plans[g * o.classesPerGrade + c].join(QLatin1Char(','));
        s.gradeAssignments << text;
    }
    for (const auto& sc : counts)
        s.subjects.append({sc.first, {}, {}, 0});

    // Counts the classes first..last (1-based) whose solution cell at period p, day d holds the
    // subject.
    auto countAt = [&](const QString& subject, int first, int last, int p, int d) {
        int n = 0;
        for (int u = first; u <= last; ++u)
            n += out.solution.cell(u, p, d).subject == subject ? 1 : 0;
        return n;
    };
    for (int g = 0; g < o.grades; ++g) {
        QStringList items;
        for (int si = 0; si < counts.size(); ++si) {
            // Each rule item is "subject_count-" followed by "0", or for 数学 by "1." and the
            // largest morning and afternoon 数学 counts over the grade's classes, joined by '^'.
            // Periods up to f.morning count as morning. As maxima, these limits hold for every
            // class of the solution.
            QString item = counts[si].first + QLatin1Char('_') + QString::number(counts[si].second) + QLatin1Char('-');
            if (o.withRules && si == pairSubject) {
                int mMax = 0, aMax = 0;
                for (int c = 0; c < o.classesPerGrade; ++c) {
                    const int u = g * o.classesPerGrade + c + 1;
                    int mc = 0, ac = 0;
                    for (int p = 1; p <= P; ++p)
                        for (int d = 1; d <= D; ++d)
                            if (out.solution.cell(u, p, d).subject == counts[si].first)
                                (p <= f.morning ? mc : ac) += 1;
                    mMax = std::max(mMax, mc);
                    aMax = std::max(aMax, ac);
                }
                item += QStringLiteral("1.%1^%2").arg(mMax).arg(aMax);
            } else {
                item += QLatin1Char('0');
            }
            items << item;
        }
        s.gradeRules << items.join(QLatin1Char(','));
    }
    // Without rules, no forbidden cells, limits or groups are added.
    if (!o.withRules)
        return out;

    // Cells that the solution leaves free of a subject (school-wide) or a teacher become forbidden.
    auto freeCellsText = [&](const QString& subject, int first, int last, double share) {
        QStringList cells;
        // Each cell that no class in the range uses for the subject is kept when Draw(rng, 100)
        // falls below share * 100, e.g. 50 for 0.5; the solution never uses these cells, so
        // forbidding them keeps it valid.
        for (int p = 1; p <= P; ++p)
            for (int d = 1; d <= D; ++d)
                if (countAt(subject, first, last, p, d) == 0 && Draw(rng, 100) < int(share * 100))
                    cells << QString::number(p) + QLatin1Char('_') + QString::number(d);
        return cells.join(QLatin1Char(','));
    };
    for (SubjectEntry& e : s.subjects) {
        if (e.name == QStringLiteral("体育")) {
            const QString cells = freeCellsText(e.name, 1, C, 0.5);
            if (!cells.isEmpty())
                e.forbidden = QStringLiteral("全校=") + cells + QLatin1Char(']');
            // The limit is the most classes the solution has in 体育 in any one cell, and never
            // below 1.
            int most = 1;
            for (int p = 1; p <= P; ++p)
                for (int d = 1; d <= D; ++d)
                    most = std::max(most, countAt(e.name, 1, C, p, d));
            e.simultaneousLimit = most;
        }
        if (e.name == QStringLiteral("音乐")) {
            for (int g = 0; g < o.grades; ++g) {
                const int first = g * o.classesPerGrade + 1;
                // Each grade gets its own 音乐 entry under its grade key, appended after the earlier
                // ones and closed by ']'.
                const QString cells = freeCellsText(e.name, first, first + o.classesPerGrade - 1, 0.3);
                if (!cells.isEmpty())
                    e.forbidden += s.gradeKeys[g] + QLatin1Char('=') + cells + QLatin1Char(']');
            }
        }
    }
    // Teacher forbidden cells: a fifth of the free cells of every third teacher.
    QStringList names = busy.keys();
    // busy.keys() is sorted, so every third teacher is taken in name order; each cell the teacher
    // does not teach is kept on 20 in 100 draws.
    for (int i = 0; i < names.size(); i += 3) {
        QList<CellPos> cells;
        for (int p = 1; p <= P; ++p)
            for (int d = 1; d <= D; ++d)
                if (!busy[names[i]].contains(p * 8 + d) && Draw(rng, 100) < 20)
                    cells.append({p, d});
        // Called for each chosen teacher even when no cell was drawn.
        AppendTeacherForbiddenEntry(s.teacherForbidden, names[i], WriteDisablePos(cells));
    }
    // A teacher group of the art teachers, forbidden where none of them teaches.
    QStringList art;
    // Characters 2 and 3 of a name are the subject index; 06 and 07 are 音乐 and 美术.
    for (const QString& n : names)
        if (n.mid(2, 2) == QStringLiteral("06") || n.mid(2, 2) == QStringLiteral("07"))
            art << n;
    if (!art.isEmpty()) {
        QStringList cells;
        for (int p = 1; p <= P; ++p)
            for (int d = 1; d <= D; ++d) {
                bool anyBusy = false;
                for (const QString& n : art)
                    anyBusy = anyBusy || busy[n].contains(p * 8 + d);
                if (!anyBusy && Draw(rng, 100) < 30)
                    cells << QString::number(p) + QLatin1Char('_') + QString::number(d);
            }
        // The group entry holds the teacher names joined by commas and, when any cell was drawn,
        // the cells where none of them teaches; its limit stays 0.
        s.subjects.append({QStringLiteral("^艺术组"), art.join(QLatin1Char(',')),
                           cells.isEmpty() ? QString() : QStringLiteral("全校=") + cells.join(QLatin1Char(',')) + QLatin1Char(']'), 0});
    }
    return out;
}

inline School Make(const Options& o)
{
    CRandom rng(o.seed);
    // There is no retry limit: the loop ends only when TryMake succeeds.
    for (;;)
        if (auto s = TryMake(o, rng))
            return *s;
}

} // namespace planted
