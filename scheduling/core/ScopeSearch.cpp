#include "scheduling/core/ScopeSearch.h"

#include "platform/core/Random.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/TeacherRuleText.h"

#include <algorithm>

namespace sched {

namespace {

enum Term : uint64_t { Clash = 1, Simultaneous = 2, ClassSubject = 3, SameDay = 4 };

uint64_t Key(Term t, int a, int b)
{
    return (uint64_t(t) << 56) | (uint64_t(uint32_t(a)) << 28) | uint64_t(uint32_t(b));
}

QString CellSubjectOf(const QString& text)
{
    const int us = int(text.indexOf(QLatin1Char('_')));
    return us < 0 ? text : text.left(us);
}

} // namespace

ScopeSearch::ScopeSearch(const SchoolData& school, const StoredTimetable& stored, TeacherCache* teacherCache)
    : m_school(school), m_stored(stored), m_teacherCache(teacherCache)
{
    m_P = std::min(school.frame.periods(), MaxPeriods);
    m_D = std::min(school.frame.days, MaxDays);
    m_N = std::max(0, m_P * m_D);
}

void ScopeSearch::AddClass(const ClassSetup& setup)
{
    RunClass k;
    k.setup = setup;
    m_classOfOrdinal.insert(setup.ordinal, int(m_classes.size()));
    m_classes.push_back(std::move(k));
}

void ScopeSearch::RemoveLastClass()
{
    if (m_classes.empty() || m_built)
        return;
    m_classOfOrdinal.remove(m_classes.back().setup.ordinal);
    m_classes.pop_back();
}

bool ScopeSearch::AddUnplaced(const QStringList& descriptors, const QStringList& pairDescriptors)
{
    if (m_classes.empty())
        return false;
    RunClass& k = m_classes.back();
    int free = 0;
    for (int p = 1; p <= m_P; ++p)
        for (int d = 1; d <= m_D; ++d)
            free += isFree(k.setup, p, d) ? 1 : 0;
    if (free < descriptors.size() + 2 * pairDescriptors.size()
        || freePairs(k.setup).size() < size_t(pairDescriptors.size()))
        return false;
    k.unplaced = descriptors;
    k.unplacedPairs = pairDescriptors;
    return true;
}

int ScopeSearch::subjectId(const QString& name)
{
    auto it = m_subjectIds.constFind(name);
    if (it != m_subjectIds.constEnd())
        return it.value();
    const int id = int(m_subjects.size());
    m_subjectIds.insert(name, id);
    m_subjects << name;
    return id;
}

int ScopeSearch::nameId(const QString& name)
{
    auto it = m_nameIds.constFind(name);
    if (it != m_nameIds.constEnd())
        return it.value();
    const int id = int(m_names.size());
    m_nameIds.insert(name, id);
    m_names << name;
    return id;
}

int ScopeSearch::addLesson(const QString& text, int cls, int cell, bool movable)
{
    Lesson l;
    l.cls = cls;
    l.cell = cell;
    l.movable = movable;
    l.text = text;
    // A class holds the same lesson texts many times over: each is read once.
    auto known = m_parsed.constFind(text);
    if (known == m_parsed.constEnd()) {
        Parsed parsed;
        const int caret = int(text.indexOf(QLatin1Char('^')));
        const QString lesson = caret < 0 ? text : text.left(caret);
        parsed.subject = subjectId(CellSubjectOf(text));
        const LessonParts parts = SplitCellDescriptor(lesson);
        if (!parts.teacher.isEmpty() && parts.teacher != QLatin1String("*"))
            for (const QString& n : LessonTeacherNames(parts.teacher)) {
                const int id = nameId(n);
                if (std::find(parsed.names.begin(), parsed.names.end(), id) == parsed.names.end())
                    parsed.names.push_back(id);
            }
        known = m_parsed.insert(text, parsed);
    }
    l.subject = known->subject;
    l.names = known->names;
    m_lessons.push_back(std::move(l));
    return int(m_lessons.size()) - 1;
}

bool ScopeSearch::isFree(const ClassSetup& setup, int p, int d)
{
    return !setup.fixed[p][d] && setup.week[p][d].isEmpty();
}

// The upper cells of the free pairs of periods that do not overlap, taken from the top of each
// day.
std::vector<int> ScopeSearch::freePairs(const ClassSetup& setup) const
{
    std::vector<int> uppers;
    for (int d = 1; d <= m_D; ++d) {
        int below = 0;
        for (int u : m_pairUppers)
            if (u >= 1 && u < m_P && u > below && isFree(setup, u, d) && isFree(setup, u + 1, d)) {
                uppers.push_back((u - 1) * m_D + d - 1);
                below = u + 1;
            }
    }
    return uppers;
}

// A teacher's forbidden cells, his groups' and his same-day wish, as the rules read them.
ScopeSearch::TeacherCells ScopeSearch::teacherCells(const QString& name) const
{
    TeacherCells t;
    t.blocked.assign(size_t(m_N), 0);
    t.sameDay = IsSameDayTeacher(m_school.sameDayTeachers, name);
    for (const CellPos& c : ReadDisablePos(TeacherForbiddenEntry(m_school.teacherForbidden, name)))
        if (c.period <= m_P && c.day <= m_D)
            t.blocked[size_t((c.period - 1) * m_D + c.day - 1)] = 1;
    for (const SubjectEntry& g : m_school.subjects) {
        if (!g.name.startsWith(QLatin1Char('^')) || g.forbidden.isEmpty() || !MemberListContains(g.members, name))
            continue;
        for (int p = 1; p <= m_P; ++p)
            for (int d = 1; d <= m_D; ++d)
                if (IsRangeCellForbidden(g.forbidden, SchoolRange, p, d))
                    t.blocked[size_t((p - 1) * m_D + d - 1)] = 1;
    }
    return t;
}

void ScopeSearch::build(CRandom& random)
{
    m_built = true;
    // Lessons of every class: the run's classes as set up, the others as stored.
    std::vector<std::pair<int, int>> pending;  // lesson, cell still to place
    std::vector<int> deferred;                 // lessons to place, placed after the others
    std::vector<std::vector<int>> freeOf(m_classes.size());
    for (int ordinal = 1; ordinal <= m_stored.classCount(); ++ordinal) {
        const int ci = m_classOfOrdinal.value(ordinal, -1);
        for (int p = 1; p <= m_P; ++p)
            for (int d = 1; d <= m_D; ++d) {
                const int cell = (p - 1) * m_D + d - 1;
                if (ci < 0) {
                    const QString& t = m_stored.cell(ordinal, p, d).text;
                    if (!t.isEmpty())
                        pending.push_back({addLesson(t, -1, cell, false), cell});
                    continue;
                }
                const ClassSetup& s = m_classes[size_t(ci)].setup;
                const QString& t = s.week[p][d];
                if (!t.isEmpty())
                    pending.push_back({addLesson(t, ci, cell, !s.fixed[p][d]), cell});
            }
    }
    for (size_t ci = 0; ci < m_classes.size(); ++ci) {
        RunClass& k = m_classes[ci];
        std::vector<char> taken(size_t(m_N), 1);
        for (int p = 1; p <= m_P; ++p)
            for (int d = 1; d <= m_D; ++d)
                taken[size_t((p - 1) * m_D + d - 1)] = !isFree(k.setup, p, d);
        // Double periods still to place go to the free pairs of periods that AddUnplaced
        // counted, drawn at random.
        std::vector<int> uppers = freePairs(k.setup);
        for (int i = int(uppers.size()) - 1; i > 0; --i)
            std::swap(uppers[size_t(i)], uppers[size_t(random.Below(i + 1))]);
        if (uppers.size() < size_t(k.unplacedPairs.size()))
            m_infeasible = true;
        for (int i = 0; i < k.unplacedPairs.size() && i < int(uppers.size()); ++i) {
            const QString& text = k.unplacedPairs[i];
            const int c = uppers[size_t(i)];
            const int a = addLesson(text, int(ci), c, true), b = addLesson(text, int(ci), c + m_D, true);
            m_lessons[size_t(a)].partner = b;
            m_lessons[size_t(b)].partner = a;
            pending.push_back({a, c});
            pending.push_back({b, c + m_D});
            taken[size_t(c)] = taken[size_t(c + m_D)] = 1;
        }
        std::vector<int> freeCells;
        for (int c = 0; c < m_N; ++c)
            if (!taken[size_t(c)])
                freeCells.push_back(c);
        for (int i = int(freeCells.size()) - 1; i > 0; --i)
            std::swap(freeCells[size_t(i)], freeCells[size_t(random.Below(i + 1))]);
        if (freeCells.size() < size_t(k.unplaced.size()))
            m_infeasible = true;
        for (int i = 0; i < k.unplaced.size() && i < int(freeCells.size()); ++i)
            deferred.push_back(addLesson(k.unplaced[i], int(ci), freeCells[size_t(i)], true));
        freeOf[ci] = std::move(freeCells);
    }
    // The double periods the trials placed: two cells of one subject, one above the other.
    std::vector<int> lessonAt(size_t(m_N), -1);
    for (size_t ci = 0; ci < m_classes.size(); ++ci) {
        const ClassSetup& setup = m_classes[ci].setup;
        std::fill(lessonAt.begin(), lessonAt.end(), -1);
        for (const auto& [lesson, cell] : pending)
            if (m_lessons[size_t(lesson)].cls == int(ci))
                lessonAt[size_t(cell)] = lesson;
        for (int d = 1; d <= m_D; ++d)
            for (int p = 1; p <= m_P; ++p) {
                const int a = lessonAt[size_t((p - 1) * m_D + d - 1)];
                if (!setup.pairs[p][d] || a < 0 || m_lessons[size_t(a)].partner >= 0)
                    continue;
                const int b = p < m_P && setup.pairs[p + 1][d] ? lessonAt[size_t(p * m_D + d - 1)] : -1;
                if (b >= 0 && m_lessons[size_t(b)].partner < 0 && m_lessons[size_t(a)].movable
                    && m_lessons[size_t(b)].movable && m_lessons[size_t(a)].subject == m_lessons[size_t(b)].subject) {
                    m_lessons[size_t(a)].partner = b;
                    m_lessons[size_t(b)].partner = a;
                } else {
                    m_lessons[size_t(a)].movable = false;  // not a pair the search can move
                }
            }
    }
    // Subjects and names of the rules, so that every id below is known.
    for (const SubjectEntry& e : m_school.subjects)
        if (!e.name.startsWith(QLatin1Char('^')))
            subjectId(e.name);
    const int S = int(m_subjects.size());
    const int T = int(m_names.size());
    m_limit.assign(size_t(S), 0);
    for (int s = 0; s < S; ++s)
        if (const SubjectEntry* e = m_school.findSubject(m_subjects[s]))
            if (e->simultaneousLimit >= 1 && e->simultaneousLimit <= 99)
                m_limit[size_t(s)] = e->simultaneousLimit;
    m_blocked.assign(size_t(T * m_N), 0);
    m_sameDay.assign(size_t(T), 0);
    TeacherCache own;
    TeacherCache& cache = m_teacherCache ? *m_teacherCache : own;
    for (int n = 0; n < T; ++n) {
        const QString& name = m_names[n];
        auto it = cache.constFind(name);
        if (it == cache.constEnd())
            it = cache.insert(name, teacherCells(name));
        m_sameDay[size_t(n)] = it->sameDay ? 1 : 0;
        std::copy(it->blocked.begin(), it->blocked.end(), m_blocked.begin() + long(n * m_N));
    }
    for (Lesson& l : m_lessons)
        for (int n : l.names)
            if (m_sameDay[size_t(n)])
                l.sameDayNames.push_back(n);
    for (RunClass& k : m_classes) {
        k.at.assign(size_t(m_N), -1);
        k.movable.assign(size_t(m_N), 1);
        k.dayCount.assign(size_t(S * (m_D + 1)), 0);
        k.pairCount.assign(size_t(S * (m_D + 1)), 0);
        k.halfCount.assign(size_t(S * 2), 0);
        k.periodCount.assign(size_t(S * (m_P + 1)), 0);
        k.dayMovable = k.dayCount;
        k.halfMovable = k.halfCount;
        k.periodMovable = k.periodCount;
        const int grade = m_school.gradeOfOrdinal(k.setup.ordinal);
        const HalfDayLimits limits = ReadHalfDayLimits(m_school.gradeRules.value(grade));
        k.morningLimit.assign(size_t(S), -1);
        k.afternoonLimit.assign(size_t(S), -1);
        k.adjacent.assign(size_t(S), 0);
        k.forbidden.assign(size_t(S * m_N), 0);
        const QString className = m_school.plainName(k.setup.ordinal);
        const int dot = int(className.indexOf(QLatin1Char('.')));
        const QString gradeKey = dot < 0 ? className : className.left(dot);
        for (int s = 0; s < S; ++s) {
            k.morningLimit[size_t(s)] = HalfDayLimitOf(limits.morning, m_subjects[s]);
            k.afternoonLimit[size_t(s)] = HalfDayLimitOf(limits.afternoon, m_subjects[s]);
            k.adjacent[size_t(s)] = m_school.adjacentSwitch && k.setup.adjacentSubjects.contains(m_subjects[s]);
            const SubjectEntry* e = m_school.findSubject(m_subjects[s]);
            if (!e || e->forbidden.isEmpty())
                continue;
            for (int p = 1; p <= m_P; ++p)
                for (int d = 1; d <= m_D; ++d)
                    k.forbidden[size_t(s * m_N + (p - 1) * m_D + d - 1)] =
                        IsRangeCellForbidden(e->forbidden, SchoolRange, p, d)
                        || IsRangeCellForbidden(e->forbidden, gradeKey, p, d)
                        || IsRangeCellForbidden(e->forbidden, className, p, d);
        }
        for (int p = 1; p <= m_P; ++p)
            for (int d = 1; d <= m_D; ++d) {
                const int cell = (p - 1) * m_D + d - 1;
                k.movable[size_t(cell)] = k.setup.fixed[p][d] ? 0 : 1;
            }
    }
    for (const Lesson& l : m_lessons)
        if (l.cls >= 0 && !l.movable)
            m_classes[size_t(l.cls)].movable[size_t(l.cell)] = 0;
    m_occ.assign(size_t(T * m_N), 0);
    m_occFixed.assign(size_t(T * m_N), 0);
    m_occLessons.assign(size_t(T * m_N), {});
    m_inChain.assign(m_classes.size(), 0);
    m_subjOcc.assign(size_t(S * m_N), 0);
    m_subjOccFixed.assign(size_t(S * m_N), 0);
    m_sdMorning.assign(size_t(T * (m_D + 1)), 0);
    m_sdLater = m_sdStrictMorning = m_sdStrictLater = m_sdMorning;
    for (const auto& [lesson, cell] : pending)
        place(lesson, cell, 1);
    placeGreedily(deferred, freeOf, random);
    for (RunClass& k : m_classes)
        k.initialAt = k.at;
    m_tabu.assign(m_lessons.size() * size_t(m_N), 0);
    m_inCandidates.assign(m_lessons.size(), 0);
    m_cost = fullCost();
}

void ScopeSearch::place(int lesson, int cell, int sign)
{
    Lesson& l = m_lessons[size_t(lesson)];
    const int d = cell % m_D + 1;
    const int p = cell / m_D + 1;
    const bool morning = p <= m_school.frame.morning;
    if (l.cls >= 0) {
        RunClass& k = m_classes[size_t(l.cls)];
        k.at[size_t(cell)] = sign > 0 ? lesson : -1;
        k.dayCount[size_t(l.subject * (m_D + 1) + d)] += sign;
        k.halfCount[size_t(l.subject * 2 + (morning ? 0 : 1))] += sign;
        k.periodCount[size_t(l.subject * (m_P + 1) + p)] += sign;
        if (l.movable) {
            k.dayMovable[size_t(l.subject * (m_D + 1) + d)] += sign;
            k.halfMovable[size_t(l.subject * 2 + (morning ? 0 : 1))] += sign;
            k.periodMovable[size_t(l.subject * (m_P + 1) + p)] += sign;
        }
        if (l.partner >= 0)
            k.pairCount[size_t(l.subject * (m_D + 1) + d)] += sign;
    }
    if (sign > 0)
        l.cell = cell;
    for (int n : l.names) {
        std::vector<int>& here = m_occLessons[size_t(n * m_N + cell)];
        if (sign > 0) {
            here.push_back(lesson);
        } else {
            auto it = std::find(here.begin(), here.end(), lesson);
            if (it != here.end()) {
                *it = here.back();
                here.pop_back();
            }
        }
        m_occ[size_t(n * m_N + cell)] += sign;
        if (!l.movable)
            m_occFixed[size_t(n * m_N + cell)] += sign;
    }
    m_subjOcc[size_t(l.subject * m_N + cell)] += sign;
    if (!l.movable)
        m_subjOccFixed[size_t(l.subject * m_N + cell)] += sign;
    const bool strict = l.movable && l.cls >= 0 && m_classes[size_t(l.cls)].setup.strict;
    for (int n : l.sameDayNames) {
        (morning ? m_sdMorning : m_sdLater)[size_t(n * (m_D + 1) + d)] += sign;
        if (strict)
            (morning ? m_sdStrictMorning : m_sdStrictLater)[size_t(n * (m_D + 1) + d)] += sign;
    }
}

void ScopeSearch::SetStrict(int ordinal, bool strict)
{
    const int ci = m_classOfOrdinal.value(ordinal, -1);
    if (ci < 0)
        return;
    RunClass& k = m_classes[size_t(ci)];
    if (!m_built) {
        k.setup.strict = strict;
        return;
    }
    if (k.setup.strict == strict)
        return;
    std::vector<int> lessons;
    for (int cell = 0; cell < m_N; ++cell)
        if (k.at[size_t(cell)] >= 0)
            lessons.push_back(k.at[size_t(cell)]);
    for (int l : lessons)
        place(l, m_lessons[size_t(l)].cell, -1);
    k.setup.strict = strict;
    for (int l : lessons)
        place(l, m_lessons[size_t(l)].cell, 1);
    m_cost = fullCost();
}

int ScopeSearch::clashCost(int name, int cell) const
{
    const int occ = m_occ[size_t(name * m_N + cell)];
    return std::max(0, occ - std::max(1, m_occFixed[size_t(name * m_N + cell)]));
}

int ScopeSearch::simCost(int s, int cell) const
{
    const int limit = m_limit[size_t(s)];
    if (limit <= 0)
        return 0;
    return std::max(0, m_subjOcc[size_t(s * m_N + cell)] - std::max(limit, m_subjOccFixed[size_t(s * m_N + cell)]));
}

int ScopeSearch::sameDayCost(int name, int day) const
{
    const size_t i = size_t(name * (m_D + 1) + day);
    if (m_sdMorning[i] == 0 || m_sdLater[i] == 0)
        return 0;
    return m_sdStrictMorning[i] + m_sdStrictLater[i];
}

// The rules of a subject within a class. Only what a lesson that may move takes part in counts:
// the placement test judges the lessons the run placed, not the rows from before it.
int ScopeSearch::classSubjectCost(const RunClass& k, int s) const
{
    const int* day = &k.dayCount[size_t(s * (m_D + 1))];
    const int* dayMovable = &k.dayMovable[size_t(s * (m_D + 1))];
    const int* pair = &k.pairCount[size_t(s * (m_D + 1))];
    int cost = 0;
    bool zeroDay = false;
    for (int d = 1; d <= m_D; ++d)
        zeroDay = zeroDay || day[d] == 0;
    for (int d = 1; d <= m_D; ++d) {
        if (dayMovable[d] == 0)
            continue;
        if (pair[d] > 0) {
            // Nothing more of the subject on the day of its double period.
            cost += day[d] - pair[d];
            continue;
        }
        cost += std::max(0, day[d] - 2);
        if (day[d] == 2 && zeroDay)
            ++cost;
    }
    const int lm = k.morningLimit[size_t(s)], la = k.afternoonLimit[size_t(s)];
    if (lm >= 0 && k.halfMovable[size_t(s * 2)] > 0)
        cost += std::max(0, k.halfCount[size_t(s * 2)] - lm);
    if (la >= 0 && k.halfMovable[size_t(s * 2 + 1)] > 0)
        cost += std::max(0, k.halfCount[size_t(s * 2 + 1)] - la);
    if (k.setup.strict) {
        const int* per = &k.periodCount[size_t(s * (m_P + 1))];
        const int* perMovable = &k.periodMovable[size_t(s * (m_P + 1))];
        for (int p = 1; p <= m_P; ++p)
            if (perMovable[p] > 0)
                cost += std::max(0, per[p] - 3);
        if (k.adjacent[size_t(s)])
            for (int d = 1; d < m_D; ++d)
                cost += (day[d] > 0 && day[d + 1] > 0 && (dayMovable[d] > 0 || dayMovable[d + 1] > 0)) ? 1 : 0;
    }
    return cost;
}

int ScopeSearch::unaryCost(const Lesson& l, int cell) const
{
    if (!l.movable || l.cls < 0)
        return 0;
    int cost = m_classes[size_t(l.cls)].forbidden[size_t(l.subject * m_N + cell)];
    for (int n : l.names)
        cost += m_blocked[size_t(n * m_N + cell)];
    return cost;
}

int ScopeSearch::termCost(uint64_t key) const
{
    const int a = int((key >> 28) & 0xfffffff), b = int(key & 0xfffffff);
    switch (Term(key >> 56)) {
    case Clash:
        return clashCost(a, b);
    case Simultaneous:
        return simCost(a, b);
    case ClassSubject:
        return classSubjectCost(m_classes[size_t(a)], b);
    case SameDay:
        return sameDayCost(a, b);
    }
    return 0;
}

int ScopeSearch::fullCost() const
{
    int cost = 0;
    const int T = int(m_names.size()), S = int(m_subjects.size());
    for (int n = 0; n < T; ++n)
        for (int c = 0; c < m_N; ++c)
            cost += clashCost(n, c);
    for (int s = 0; s < S; ++s)
        for (int c = 0; c < m_N; ++c)
            cost += simCost(s, c);
    for (const RunClass& k : m_classes)
        for (int s = 0; s < S; ++s)
            cost += classSubjectCost(k, s);
    for (int n = 0; n < T; ++n)
        if (m_sameDay[size_t(n)])
            for (int d = 1; d <= m_D; ++d)
                cost += sameDayCost(n, d);
    for (const Lesson& l : m_lessons)
        cost += unaryCost(l, l.cell);
    return cost;
}

void ScopeSearch::swapMove(int cls, int c1, int c2, Move& move) const
{
    const RunClass& k = m_classes[size_t(cls)];
    if (k.at[size_t(c1)] >= 0)
        move.push_back({k.at[size_t(c1)], c2});
    if (k.at[size_t(c2)] >= 0)
        move.push_back({k.at[size_t(c2)], c1});
}

// The swap of cells c1 and c2 in class cls and in every run class that a teacher of a swapped
// lesson also teaches in c1 or c2, and so on: FALSE when the chain reaches a lesson that may not
// move, or no other class.
bool ScopeSearch::chainMove(int cls, int c1, int c2, Move& move)
{
    m_chain.clear();
    m_chain.push_back(cls);
    m_inChain[size_t(cls)] = 1;
    bool ok = true;
    for (size_t i = 0; i < m_chain.size() && ok; ++i) {
        const RunClass& k = m_classes[size_t(m_chain[i])];
        for (int c : {c1, c2}) {
            const int x = k.at[size_t(c)];
            if (x < 0)
                continue;
            for (int n : m_lessons[size_t(x)].names)
                for (int cc : {c1, c2})
                    for (int y : m_occLessons[size_t(n * m_N + cc)]) {
                        const Lesson& ly = m_lessons[size_t(y)];
                        if (y == x || (ly.cls >= 0 && m_inChain[size_t(ly.cls)]))
                            continue;
                        if (ly.cls < 0 || !ly.movable || ly.partner >= 0) {
                            ok = false;
                            continue;
                        }
                        const RunClass& ky = m_classes[size_t(ly.cls)];
                        const int other = ky.at[size_t(cc == c1 ? c2 : c1)];
                        if (!ky.movable[size_t(c1)] || !ky.movable[size_t(c2)]
                            || (other >= 0 && m_lessons[size_t(other)].partner >= 0)) {
                            ok = false;
                            continue;
                        }
                        m_inChain[size_t(ly.cls)] = 1;
                        m_chain.push_back(ly.cls);
                    }
        }
    }
    for (int c : m_chain)
        m_inChain[size_t(c)] = 0;
    if (!ok || m_chain.size() < 2)
        return false;
    for (int c : m_chain)
        swapMove(c, c1, c2, move);
    return true;
}

bool ScopeSearch::pairFits(int lesson, int upperCell) const
{
    const Lesson& a = m_lessons[size_t(lesson)];
    const RunClass& k = m_classes[size_t(a.cls)];
    if (upperCell == std::min(a.cell, m_lessons[size_t(a.partner)].cell))
        return false;
    for (int c : {upperCell, upperCell + m_D}) {
        if (c >= m_N || !k.movable[size_t(c)])
            return false;
        const int l = k.at[size_t(c)];
        if (l >= 0 && l != lesson && l != a.partner && m_lessons[size_t(l)].partner >= 0)
            return false;
    }
    return true;
}

// The double period of lesson to the periods from upperCell on; the lessons there take the
// cells it leaves.
bool ScopeSearch::pairMove(int lesson, int upperCell, Move& move) const
{
    const Lesson& a = m_lessons[size_t(lesson)];
    const Lesson& b = m_lessons[size_t(a.partner)];
    const RunClass& k = m_classes[size_t(a.cls)];
    const int top = std::min(a.cell, b.cell);
    if (!pairFits(lesson, upperCell))
        return false;
    const int source[2] = {top, top + m_D}, target[2] = {upperCell, upperCell + m_D};
    auto in = [](const int* cells, int c) { return cells[0] == c || cells[1] == c; };
    std::vector<int> freed;
    for (int c : source)
        if (!in(target, c))
            freed.push_back(c);
    size_t next = 0;
    for (int c : target)
        if (!in(source, c)) {
            const int l = k.at[size_t(c)];
            if (l >= 0)
                move.push_back({l, freed[next]});
            ++next;
        }
    move.push_back({a.cell == top ? lesson : a.partner, upperCell});
    move.push_back({a.cell == top ? a.partner : lesson, upperCell + m_D});
    return true;
}

int ScopeSearch::moveDelta(const Move& move)
{
    m_keys.clear();
    for (const auto& [l, to] : move) {
        const Lesson& x = m_lessons[size_t(l)];
        for (int c : {x.cell, to}) {
            for (int n : x.names)
                m_keys.push_back(Key(Clash, n, c));
            for (int n : x.sameDayNames)
                m_keys.push_back(Key(SameDay, n, c % m_D + 1));
            m_keys.push_back(Key(Simultaneous, x.subject, c));
        }
        m_keys.push_back(Key(ClassSubject, x.cls, x.subject));
    }
    std::sort(m_keys.begin(), m_keys.end());
    m_keys.erase(std::unique(m_keys.begin(), m_keys.end()), m_keys.end());
    int before = 0;
    for (uint64_t key : m_keys)
        before += termCost(key);
    for (const auto& [l, to] : move)
        before += unaryCost(m_lessons[size_t(l)], m_lessons[size_t(l)].cell);
    apply(move);
    m_probe.swap(m_undo);
    int after = 0;
    for (uint64_t key : m_keys)
        after += termCost(key);
    for (const auto& [l, to] : move)
        after += unaryCost(m_lessons[size_t(l)], to);
    apply(m_probe);
    return after - before;
}

void ScopeSearch::apply(const Move& move)
{
    m_undo.clear();
    for (const auto& [l, to] : move) {
        m_undo.push_back({l, m_lessons[size_t(l)].cell});
        place(l, m_lessons[size_t(l)].cell, -1);
    }
    for (const auto& [l, to] : move)
        place(l, to, 1);
}

bool ScopeSearch::conflicted(int lesson) const
{
    const Lesson& l = m_lessons[size_t(lesson)];
    if (!l.movable || l.cls < 0)
        return false;
    if (unaryCost(l, l.cell) > 0 || simCost(l.subject, l.cell) > 0)
        return true;
    for (int n : l.names)
        if (m_occ[size_t(n * m_N + l.cell)] > 1)
            return true;
    const int d = l.cell % m_D + 1;
    for (int n : l.sameDayNames)
        if (sameDayCost(n, d) > 0)
            return true;
    return classSubjectCost(m_classes[size_t(l.cls)], l.subject) > 0;
}

// After a move: every lesson that shares a rule term with its cells may now be in conflict.
void ScopeSearch::touch(const Move& move)
{
    auto add = [&](int l) {
        if (l >= 0 && !m_inCandidates[size_t(l)] && m_lessons[size_t(l)].movable) {
            m_inCandidates[size_t(l)] = 1;
            m_candidates.push_back(l);
        }
    };
    for (const auto& [l, from] : m_undo) {
        const Lesson& x = m_lessons[size_t(l)];
        if (!m_inChain[size_t(x.cls)]) {
            m_inChain[size_t(x.cls)] = 1;
            for (int c = 0; c < m_N; ++c)
                add(m_classes[size_t(x.cls)].at[size_t(c)]);
        }
        for (const RunClass& k : m_classes) {
            add(k.at[size_t(from)]);
            add(k.at[size_t(x.cell)]);
        }
        // A same-day teacher's other lessons on either day share his term.
        for (int n : x.sameDayNames)
            for (int d : {from % m_D, x.cell % m_D})
                for (int p = 0; p < m_P; ++p)
                    for (int y : m_occLessons[size_t(n * m_N + p * m_D + d)])
                        add(y);
    }
    for (const auto& [l, to] : move)
        m_inChain[size_t(m_lessons[size_t(l)].cls)] = 0;
}

bool ScopeSearch::Search(int iterations, CRandom& random)
{
    if (!m_built)
        build(random);
    if (m_infeasible)
        return false;
    if (m_cost == 0)
        return true;
    collectCandidates();
    if (m_bestCells.empty() || m_cost < m_bestCost)
        keepBest();
    struct Candidate {
        int target, kind, mover;
    };
    std::vector<Candidate> best;
    for (int it = 0; it < iterations && m_cost > 0; ++it) {
        if (m_keepGoing && it % KeepGoingMoves == KeepGoingMoves - 1 && !m_keepGoing())
            return false;
        ++m_iteration;
        if (m_cost < m_bestCost) {
            keepBest();
        } else if (m_iteration - m_bestIteration > StallMoves) {
            // Stalled: back to the best week seen, shaken by a few random moves.
            restoreBest();
            m_walkLeft = PerturbMoves;
        }
        int lesson = -1;
        while (!m_candidates.empty()) {
            const size_t i = size_t(random.Below(int(m_candidates.size())));
            const int l = m_candidates[i];
            if (conflicted(l)) {
                lesson = l;
                break;
            }
            m_inCandidates[size_t(l)] = 0;
            m_candidates[i] = m_candidates.back();
            m_candidates.pop_back();
        }
        if (lesson < 0) {
            m_cost = fullCost();
            return m_cost == 0;
        }
        const Lesson& l = m_lessons[size_t(lesson)];
        const int cls = l.cls;
        const int c1 = l.cell;
        const RunClass& k = m_classes[size_t(cls)];
        const bool walk = m_walkLeft > 0 || random.Below(100) < 3;
        if (m_walkLeft > 0)
            --m_walkLeft;
        int bestDelta = 1 << 30;
        best.clear();
        // A candidate: the target cell; 0 swap, 1 chain, 2 double period; the lesson that moves
        // there (for a double period, one of its two).
        auto build = [&](int target, int kind, int mover) {
            m_move.clear();
            if (kind == 0) {
                swapMove(cls, c1, target, m_move);
                return true;
            }
            return kind == 1 ? chainMove(cls, c1, target, m_move) : pairMove(mover, target, m_move);
        };
        auto consider = [&](int target, int kind, int mover, bool tabu) {
            if (walk) {
                if (!tabu && kind != 1)
                    best.push_back({target, kind, mover});
                return;
            }
            if (!build(target, kind, mover))
                return;
            const int delta = moveDelta(m_move);
            if (kind == 0)
                m_swapDelta[size_t(target)] = delta;
            if (tabu && m_cost + delta > 0)
                return;
            if (delta < bestDelta) {
                bestDelta = delta;
                best.clear();
            }
            if (delta == bestDelta)
                best.push_back({target, kind, mover});
        };
        auto considerPair = [&](int mover, bool coverOnly) {
            const int top = std::min(m_lessons[size_t(mover)].cell, m_lessons[size_t(m_lessons[size_t(mover)].partner)].cell);
            for (int u : m_pairUppers)
                for (int d = 1; d <= m_D && u >= 1 && u < m_P; ++d) {
                    const int t = (u - 1) * m_D + d - 1;
                    if ((!coverOnly || t == c1 || t + m_D == c1) && t != top && pairFits(mover, t))
                        consider(t, 2, mover, m_tabu[size_t(mover) * size_t(m_N) + size_t(t)] > m_iteration);
                }
        };
        m_swapDelta.assign(size_t(m_N), 1 << 30);
        if (l.partner >= 0) {
            considerPair(lesson, false);
        } else {
            for (int c2 = 0; c2 < m_N; ++c2) {
                if (c2 == c1 || !k.movable[size_t(c2)])
                    continue;
                const int b = k.at[size_t(c2)];
                if (b >= 0 && m_lessons[size_t(b)].partner >= 0) {
                    // A double period of the class may move onto this lesson's cell instead.
                    if (m_lessons[size_t(b)].cell < m_lessons[size_t(m_lessons[size_t(b)].partner)].cell)
                        considerPair(b, true);
                    continue;
                }
                if (b >= 0 && m_lessons[size_t(b)].text == l.text)
                    continue;
                const bool tabu = m_tabu[size_t(lesson) * size_t(m_N) + size_t(c2)] > m_iteration
                                  || (b >= 0 && m_tabu[size_t(b) * size_t(m_N) + size_t(c1)] > m_iteration);
                consider(c2, 0, lesson, tabu);
                consider(c2, 1, lesson, tabu);
            }
        }
        // No move improves: an ejection chain may.
        bool ejected = false;
        if (!walk && l.partner < 0 && bestDelta >= 0) {
            int delta = 0;
            ejected = ejectionChain(lesson, delta);
            if (ejected) {
                best.assign(1, {c1, 3, lesson});
                bestDelta = delta;
            }
        }
        if (best.empty())
            continue;
        const Candidate chosen = ejected ? best.front() : best[size_t(random.Below(int(best.size())))];
        if (!ejected)
            build(chosen.target, chosen.kind, chosen.mover);
        if (walk)
            bestDelta = moveDelta(m_move);
        const Lesson& mover = m_lessons[size_t(chosen.mover)];
        const int top = mover.partner >= 0 ? std::min(mover.cell, m_lessons[size_t(mover.partner)].cell) : mover.cell;
        apply(m_move);
        m_cost += bestDelta;
        const int tenure = 5 + random.Below(10);
        m_tabu[size_t(chosen.mover) * size_t(m_N) + size_t(top)] = m_iteration + tenure;
        if (mover.partner >= 0)
            m_tabu[size_t(mover.partner) * size_t(m_N) + size_t(top)] = m_iteration + tenure;
        for (const auto& [x, from] : m_undo)
            if (x != chosen.mover && x != mover.partner)
                m_tabu[size_t(x) * size_t(m_N) + size_t(from)] = m_iteration + tenure;
        touch(m_move);
    }
    return m_cost == 0;
}

// The lesson takes one of the cells where its swap cost least, the lesson there moves on to
// the best cell of its class for it, and so on for up to EjectDepth lessons; the last takes the
// cell the first left. TRUE, with the chain in m_move, when one lowers the cost.
bool ScopeSearch::ejectionChain(int lesson, int& delta)
{
    const Lesson& l = m_lessons[size_t(lesson)];
    const RunClass& k = m_classes[size_t(l.cls)];
    const int c1 = l.cell;
    std::vector<int> firsts;
    for (int c = 0; c < m_N; ++c)
        if (m_swapDelta[size_t(c)] < (1 << 30) && k.at[size_t(c)] >= 0)
            firsts.push_back(c);
    const size_t width = std::min(firsts.size(), size_t(EjectWidth));
    std::partial_sort(firsts.begin(), firsts.begin() + std::ptrdiff_t(width), firsts.end(),
                      [&](int a, int b) { return m_swapDelta[size_t(a)] < m_swapDelta[size_t(b)]; });
    firsts.resize(width);
    int bestDelta = 0;
    Move bestMove;
    std::vector<int> cells;
    auto rotation = [&](Move& move) {
        move.clear();
        for (size_t i = 0; i < cells.size(); ++i) {
            const int x = k.at[size_t(cells[i])];
            if (x >= 0)
                move.push_back({x, cells[(i + 1) % cells.size()]});
        }
    };
    for (int c2 : firsts) {
        cells.assign({c1, c2});
        for (int depth = 3; depth <= EjectDepth; ++depth) {
            int stepBest = 1 << 30, stepCell = -1;
            for (int c = 0; c < m_N; ++c) {
                if (!k.movable[size_t(c)] || std::find(cells.begin(), cells.end(), c) != cells.end())
                    continue;
                const int x = k.at[size_t(c)];
                if (x >= 0 && m_lessons[size_t(x)].partner >= 0)
                    continue;
                cells.push_back(c);
                rotation(m_probeMove);
                cells.pop_back();
                const int d = moveDelta(m_probeMove);
                if (d < bestDelta) {
                    bestDelta = d;
                    bestMove = m_probeMove;
                }
                // An empty cell ends a chain: nothing is displaced to move on.
                if (x >= 0 && d < stepBest) {
                    stepBest = d;
                    stepCell = c;
                }
            }
            if (stepCell < 0)
                break;
            cells.push_back(stepCell);
        }
    }
    if (bestDelta >= 0)
        return false;
    m_move = bestMove;
    delta = bestDelta;
    return true;
}

WeekCells ScopeSearch::WeekOf(int ordinal) const
{
    const int ci = m_classOfOrdinal.value(ordinal, -1);
    if (ci < 0)
        return m_stored.classWeek(ordinal);
    const RunClass& k = m_classes[size_t(ci)];
    if (!m_built)
        return k.setup.week;
    WeekCells week = k.setup.week;
    for (int p = 1; p <= m_P; ++p)
        for (int d = 1; d <= m_D; ++d) {
            const int l = k.at[size_t((p - 1) * m_D + d - 1)];
            week[p][d] = l < 0 ? QString() : m_lessons[size_t(l)].text;
        }
    return week;
}

WeekInts ScopeSearch::PairsOf(int ordinal) const
{
    WeekInts pairs{};
    const int ci = m_classOfOrdinal.value(ordinal, -1);
    if (ci < 0)
        return pairs;
    if (!m_built)
        return m_classes[size_t(ci)].setup.pairs;
    for (const Lesson& l : m_lessons)
        if (l.cls == ci && l.partner >= 0)
            pairs[l.cell / m_D + 1][l.cell % m_D + 1] = 1;
    return pairs;
}

QList<int> ScopeSearch::ChangedOrdinals() const
{
    QList<int> out;
    for (const RunClass& k : m_classes)
        if (!k.unplaced.isEmpty() || !k.unplacedPairs.isEmpty() || k.at != k.initialAt)
            out << k.setup.ordinal;
    return out;
}

} // namespace sched
