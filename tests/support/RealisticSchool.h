#pragma once

// Schools as a timetable officer meets them, for the scheduler benchmark: every cell of the
// week is a lesson, teachers teach 2 to 5 classes, often in several grades, about a fifth of the
// teachers have forbidden half days, 体育 has a limit per period and every class one double
// period of 数学. A complete timetable is built first (days per subject, then each day's
// periods by alternating-path edge colouring), the rules are derived so that it satisfies them,
// and the week is blanked. The tight profile also forbids most of each teacher's cells that the
// known week leaves free (80% of them; the very tight profile 90%).

#include "platform/core/Random.h"
#include "scheduling/core/SchoolData.h"
#include "school/formats/TeacherRuleText.h"
#include "school/store/StoredTimetable.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace realistic {

struct Options {
    int grades = 3;
    int classesPerGrade = 4;
    bool tight = false;
    uint32_t seed = 1;
    int tightPercent = 80;  // share of a teacher's free cells the tight profile forbids
};

struct School {
    sched::SchoolData school;
    StoredTimetable solution;
    StoredTimetable blank;
};

namespace detail {

struct Subject {
    QString name;
    int lessons;
};

inline const QList<Subject>& Subjects()
{
    // 35 lessons for the 35 cells of a week of 4 + 3 periods on 5 days.
    static const QList<Subject> list = {
        {QStringLiteral("语文"), 6}, {QStringLiteral("数学"), 6}, {QStringLiteral("英语"), 5},
        {QStringLiteral("物理"), 3}, {QStringLiteral("化学"), 3}, {QStringLiteral("体育"), 2},
        {QStringLiteral("历史"), 2}, {QStringLiteral("地理"), 2}, {QStringLiteral("生物"), 2},
        {QStringLiteral("政治"), 2}, {QStringLiteral("音乐"), 1}, {QStringLiteral("美术"), 1},
    };
    return list;
}

constexpr int PairSubject = 1;  // 数学

template <typename T>
void Shuffle(std::vector<T>& v, CRandom& r)
{
    for (int i = int(v.size()) - 1; i > 0; --i)
        std::swap(v[size_t(i)], v[size_t(r.Below(i + 1))]);
}

struct Edge {
    int cls, teacher, subject;
    int period = 0;
    bool fixed = false;
};

// Colours the edges of one day with periods 1..P so that no class and no teacher has two
// lessons in one period; fixed edges and a teacher's blocked periods stay. Kempe chains keep the
// colouring proper; a chain through a fixed edge gives up the attempt.
inline bool ColourDay(std::vector<Edge>& edges, int C, int T, int P, const std::vector<std::vector<bool>>& blocked,
                      CRandom& rng)
{
    std::vector<std::vector<int>> atClass(size_t(C), std::vector<int>(size_t(P + 1), -1));
    std::vector<std::vector<int>> atTeacher(size_t(T), std::vector<int>(size_t(P + 1), -1));
    for (int t = 0; t < T; ++t)
        for (int p = 1; p <= P; ++p)
            if (blocked[size_t(t)][size_t(p)])
                atTeacher[size_t(t)][size_t(p)] = -2;
    std::vector<int> order;
    for (int i = 0; i < int(edges.size()); ++i) {
        Edge& e = edges[size_t(i)];
        if (e.fixed) {
            atClass[size_t(e.cls)][size_t(e.period)] = i;
            atTeacher[size_t(e.teacher)][size_t(e.period)] = i;
        } else {
            order.push_back(i);
        }
    }
    Shuffle(order, rng);
    for (int i : order) {
        Edge& e = edges[size_t(i)];
        auto& cs = atClass[size_t(e.cls)];
        auto& ts = atTeacher[size_t(e.teacher)];
        std::vector<int> freeC, freeT;
        for (int p = 1; p <= P; ++p) {
            if (cs[size_t(p)] == -1)
                freeC.push_back(p);
            if (ts[size_t(p)] == -1)
                freeT.push_back(p);
        }
        if (freeC.empty() || freeT.empty())
            return false;
        Shuffle(freeC, rng);
        int chosen = 0;
        for (int a : freeC)
            if (ts[size_t(a)] == -1) {
                chosen = a;
                break;
            }
        // Flips the path from a vertex along colours want, other, want, ...; FALSE when it runs
        // into a fixed edge or a blocked period.
        auto flip = [&](int v, bool atT, int want, int other) {
            std::vector<int> path;
            const int a = want, b = other;
            for (;;) {
                const int id = atT ? atTeacher[size_t(v)][size_t(want)] : atClass[size_t(v)][size_t(want)];
                if (id == -1)
                    break;
                if (id == -2 || edges[size_t(id)].fixed)
                    return false;
                path.push_back(id);
                const Edge& pe = edges[size_t(id)];
                v = atT ? pe.cls : pe.teacher;
                atT = !atT;
                want = want == a ? b : a;
            }
            for (int id : path) {
                Edge& pe = edges[size_t(id)];
                atClass[size_t(pe.cls)][size_t(pe.period)] = -1;
                atTeacher[size_t(pe.teacher)][size_t(pe.period)] = -1;
            }
            for (int id : path) {
                Edge& pe = edges[size_t(id)];
                pe.period = pe.period == a ? b : a;
                atClass[size_t(pe.cls)][size_t(pe.period)] = id;
                atTeacher[size_t(pe.teacher)][size_t(pe.period)] = id;
            }
            return true;
        };
        for (size_t ai = 0; ai < freeC.size() && chosen == 0; ++ai)
            for (size_t bi = 0; bi < freeT.size() && chosen == 0; ++bi) {
                const int a = freeC[ai], b = freeT[bi];
                // Free a at the teacher (path a, b, ... from him) or b at the class.
                if (ts[size_t(a)] >= 0 && flip(e.teacher, true, a, b) && cs[size_t(a)] == -1 && ts[size_t(a)] == -1)
                    chosen = a;
                else if (cs[size_t(b)] >= 0 && flip(e.cls, false, b, a) && cs[size_t(b)] == -1 && ts[size_t(b)] == -1)
                    chosen = b;
            }
        if (chosen == 0)
            return false;
        e.period = chosen;
        cs[size_t(chosen)] = i;
        ts[size_t(chosen)] = i;
    }
    return true;
}

inline QString TeacherName(int subject, int k)
{
    return QStringLiteral("师%1%2").arg(subject, 2, 10, QLatin1Char('0')).arg(k, 3, 10, QLatin1Char('0'));
}

} // namespace detail

inline std::optional<School> TryMake(const Options& o, CRandom& rng)
{
    using namespace detail;
    const sched::Frame f{4, 3, 0, 5};
    const int P = f.periods(), D = f.days;
    const int C = o.grades * o.classesPerGrade;
    const QList<Subject>& subjects = Subjects();
    const int S = int(subjects.size());

    // Teachers: per subject, the classes in an order that mixes the grades, cut into runs of 2
    // to 5 classes (fewer for the subjects with many lessons, so that a week holds them).
    std::vector<std::vector<int>> teacherOf(size_t(C), std::vector<int>(size_t(S), -1));
    std::vector<int> teacherSubject;
    std::vector<std::vector<int>> classesOf;
    for (int s = 0; s < S; ++s) {
        // Neighbouring class numbers of neighbouring grades, a little shuffled: a teacher
        // often spans grades.
        std::vector<std::pair<int, int>> keyed;
        for (int u = 0; u < C; ++u)
            keyed.push_back({((u % o.classesPerGrade) * o.grades + u / o.classesPerGrade) * 2 + rng.Below(4), u});
        std::sort(keyed.begin(), keyed.end());
        std::vector<int> order;
        for (const auto& k : keyed)
            order.push_back(k.second);
        const int most = std::min(5, 30 / subjects[s].lessons);
        size_t at = 0;
        while (at < order.size()) {
            int n = 2 + rng.Below(std::max(1, most - 1));
            n = std::min<int>(n, int(order.size() - at));
            if (int(order.size() - at) - n == 1)
                n += (n < most) ? 1 : -1;
            std::vector<int> group(order.begin() + long(at), order.begin() + long(at + size_t(n)));
            at += size_t(n);
            const int t = int(teacherSubject.size());
            teacherSubject.push_back(s);
            for (int u : group)
                teacherOf[size_t(u)][size_t(s)] = t;
            classesOf.push_back(group);
        }
    }
    const int T = int(teacherSubject.size());

    // A fifth of the teachers have a forbidden half day.
    std::vector<std::vector<std::vector<bool>>> blocked(
        size_t(D + 1), std::vector<std::vector<bool>>(size_t(T), std::vector<bool>(size_t(P + 1), false)));
    // Only a teacher who can still see each of his classes on that day can lose half of it.
    for (int t = 0; t < T; ++t)
        if ((subjects[teacherSubject[size_t(t)]].lessons < D || classesOf[size_t(t)].size() <= 3)
            && rng.Below(100) < 30) {
            const int d = rng.Below(D) + 1;
            const bool morning = rng.Below(2) == 0;
            for (int p = morning ? 1 : f.morning + 1; p <= (morning ? f.morning : P); ++p)
                blocked[size_t(d)][size_t(t)][size_t(p)] = true;
        }
    auto capacity = [&](int t, int d) {
        int n = 0;
        for (int p = 1; p <= P; ++p)
            n += blocked[size_t(d)][size_t(t)][size_t(p)] ? 0 : 1;
        return n;
    };

    // Days: each class's lessons over the days, every day full, no teacher above his capacity.
    std::vector<std::vector<int>> teacherLoad(size_t(T), std::vector<int>(size_t(D + 1), 0));
    std::vector<std::vector<std::vector<int>>> lessonsOn(size_t(D + 1));  // day -> class -> subjects
    for (int d = 1; d <= D; ++d)
        lessonsOn[size_t(d)].assign(size_t(C), {});
    std::vector<int> pairDay(size_t(C), 0);
    for (int u = 0; u < C; ++u) {
        bool fits = false;
        for (int attempt = 0; attempt < 200 && !fits; ++attempt) {
            std::vector<int> load(size_t(D + 1), 0);
            std::vector<std::pair<int, int>> taken;  // subject, day
            std::vector<int> order;
            for (int s = 0; s < S; ++s)
                order.push_back(s);
            Shuffle(order, rng);
            std::stable_sort(order.begin(), order.end(),
                             [&](int a, int b) { return subjects[a].lessons > subjects[b].lessons; });
            for (int s : order) {
                const int t = teacherOf[size_t(u)][size_t(s)];
                const int n = subjects[s].lessons;
                std::vector<int> days;
                for (int d = 1; d <= D; ++d)
                    days.push_back(d);
                Shuffle(days, rng);
                auto cost = [&](int d) {
                    const int spare = capacity(t, d) - teacherLoad[size_t(t)][size_t(d)];
                    return load[size_t(d)] * 100 - spare * 10 + (spare <= 0 ? 10000 : 0);
                };
                std::stable_sort(days.begin(), days.end(), [&](int a, int b) { return cost(a) < cost(b); });
                // The pair's day takes two lessons, every other day one; more than a day's
                // share goes to the first days again.
                if (s == PairSubject)
                    pairDay[size_t(u)] = days.front();
                for (int k = 0; k < n; ++k) {
                    const int d = s == PairSubject ? days[size_t(k == 0 ? 0 : (k - 1) % D)] : days[size_t(k % D)];
                    ++load[size_t(d)];
                    ++teacherLoad[size_t(t)][size_t(d)];
                    taken.push_back({s, d});
                }
            }
            fits = true;
            for (int d = 1; d <= D; ++d)
                fits = fits && load[size_t(d)] == P;
            for (const auto& [s, d] : taken) {
                const int t = teacherOf[size_t(u)][size_t(s)];
                fits = fits && teacherLoad[size_t(t)][size_t(d)] <= capacity(t, d);
            }
            for (const auto& [s, d] : taken) {
                if (fits)
                    lessonsOn[size_t(d)][size_t(u)].push_back(s);
                else
                    --teacherLoad[size_t(teacherOf[size_t(u)][size_t(s)])][size_t(d)];
            }
        }
        if (!fits)
            return std::nullopt;
    }

    // Periods, day by day. The double periods are placed first, no teacher's two pairs together.
    std::vector<sched::WeekCells> weeks(static_cast<size_t>(C));
    for (int d = 1; d <= D; ++d) {
        bool done = false;
        for (int attempt = 0; attempt < 100 && !done; ++attempt) {
            std::vector<Edge> edges;
            std::vector<std::vector<bool>> taken = blocked[size_t(d)];
            bool ok = true;
            for (int u = 0; u < C && ok; ++u) {
                bool pairSkipped = false;
                if (pairDay[size_t(u)] == d) {
                    const int t = teacherOf[size_t(u)][PairSubject];
                    std::vector<int> uppers;
                    for (int q = 1; q < P; ++q)
                        if (q != f.morning)
                            uppers.push_back(q);
                    Shuffle(uppers, rng);
                    int got = 0;
                    for (int q : uppers)
                        if (!taken[size_t(t)][size_t(q)] && !taken[size_t(t)][size_t(q + 1)]) {
                            got = q;
                            break;
                        }
                    if (got == 0) {
                        ok = false;
                        break;
                    }
                    taken[size_t(t)][size_t(got)] = taken[size_t(t)][size_t(got + 1)] = true;
                    edges.push_back({u, t, PairSubject, got, true});
                    edges.push_back({u, t, PairSubject, got + 1, true});
                }
                for (int s : lessonsOn[size_t(d)][size_t(u)]) {
                    if (s == PairSubject && pairDay[size_t(u)] == d && !pairSkipped) {
                        // The two lessons of the pair were added above.
                        pairSkipped = true;
                        continue;
                    }
                    if (s == PairSubject && pairDay[size_t(u)] == d)
                        continue;
                    edges.push_back({u, teacherOf[size_t(u)][size_t(s)], s, 0, false});
                }
            }
            if (!ok || !ColourDay(edges, C, T, P, blocked[size_t(d)], rng))
                continue;
            for (const Edge& e : edges)
                weeks[size_t(e.cls)][e.period][d] = subjects[e.subject].name + QLatin1Char('_')
                                                  + TeacherName(e.subject, e.teacher);
            done = true;
        }
        if (!done)
            return std::nullopt;
    }

    School out;
    sched::SchoolData& sd = out.school;
    sd.frame = f;
    sd.schoolType = 2;
    out.solution = StoredTimetable(C, P);
    out.blank = StoredTimetable(C, P);
    for (int u = 0; u < C; ++u)
        out.solution.setClassWeek(u + 1, weeks[size_t(u)], D);
    for (int g = 0; g < o.grades; ++g) {
        sd.gradeKeys << QStringLiteral("高^") + QString::number(g + 1);
        sd.classCounts << o.classesPerGrade;
        QString text = QStringLiteral("(0)");
        QStringList rule;
        for (int c = 0; c < o.classesPerGrade; ++c) {
            const int u = g * o.classesPerGrade + c;
            QStringList items;
            for (int s = 0; s < S; ++s)
                items << subjects[s].name + QLatin1Char('_') + QString::number(subjects[s].lessons) + QLatin1Char('=')
                             + TeacherName(s, teacherOf[size_t(u)][size_t(s)]);
            text += QLatin1Char('(') + QString::number(c + 1) + QLatin1Char(')') + items.join(QLatin1Char(','));
        }
        // 数学 has one double period a week and half-day limits that the known week keeps.
        int mMax = 0, aMax = 0;
        for (int c = 0; c < o.classesPerGrade; ++c) {
            const int u = g * o.classesPerGrade + c + 1;
            int mc = 0, ac = 0;
            for (int p = 1; p <= P; ++p)
                for (int d = 1; d <= D; ++d)
                    if (out.solution.cell(u, p, d).subject == subjects[PairSubject].name)
                        (p <= f.morning ? mc : ac) += 1;
            mMax = std::max(mMax, mc);
            aMax = std::max(aMax, ac);
        }
        for (int s = 0; s < S; ++s)
            rule << subjects[s].name + QLatin1Char('_') + QString::number(subjects[s].lessons) + QLatin1Char('-')
                        + (s == PairSubject ? QStringLiteral("1.%1^%2").arg(mMax).arg(aMax) : QStringLiteral("0"));
        sd.gradeAssignments << text;
        sd.gradeRules << rule.join(QLatin1Char(','));
    }
    for (const Subject& s : subjects) {
        sched::SubjectEntry e{s.name, {}, {}, 0};
        if (s.name == QStringLiteral("体育")) {
            // The gym holds as many classes at a time as the known week needs at its fullest.
            int most = 1;
            for (int p = 1; p <= P; ++p)
                for (int d = 1; d <= D; ++d) {
                    int n = 0;
                    for (int u = 1; u <= C; ++u)
                        n += out.solution.cell(u, p, d).subject == s.name ? 1 : 0;
                    most = std::max(most, n);
                }
            e.simultaneousLimit = most;
        }
        sd.subjects.append(e);
    }
    // Teacher forbidden cells: the half days, and in the tight profile most free cells too.
    for (int t = 0; t < T; ++t) {
        const QString name = TeacherName(teacherSubject[size_t(t)], t);
        QList<CellPos> cells;
        for (int p = 1; p <= P; ++p)
            for (int d = 1; d <= D; ++d) {
                bool teaches = false;
                for (int u : classesOf[size_t(t)])
                    teaches = teaches || weeks[size_t(u)][p][d].endsWith(QLatin1Char('_') + name);
                if (teaches)
                    continue;
                if (blocked[size_t(d)][size_t(t)][size_t(p)] || (o.tight && rng.Below(100) < o.tightPercent))
                    cells.append({p, d});
            }
        AppendTeacherForbiddenEntry(sd.teacherForbidden, name, WriteDisablePos(cells));
    }
    return out;
}

inline School Make(const Options& o)
{
    CRandom rng(o.seed);
    for (;;)
        if (auto s = TryMake(o, rng))
            return *s;
}

} // namespace realistic
