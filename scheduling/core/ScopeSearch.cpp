/*
 * Collects the run's classes and their lessons and, once build is called, turns the whole school's
 * week into flat tables on which the search counts its rules. AddClass, RemoveLastClass and
 * AddUnplaced only record setups before build. build reads every stored class and gives each
 * distinct lesson text a subject id and teacher-name ids. It then puts still-unplaced lessons into
 * shuffled free cells, links double periods, fills the per-class and per-teacher tables and enters
 * every lesson through place. A cell is numbered (period - 1) * days + day - 1 everywhere, and
 * WeekOf, PairsOf and ChangedOrdinals read the result back as week grids.
 */
#include "scheduling/core/ScopeSearch.h"

#include "platform/core/Random.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/TeacherRuleText.h"

#include <algorithm>

// The search's classes and lessons: what a run hands it, the indexes built from them once, and
// the weeks it gives back.
namespace sched {

namespace {

// The subject of a cell text is everything before its first underscore, or the whole text when
// there is none: "X_Y" gives "X".
QString CellSubjectOf(const QString& text)
{
    const int us = int(text.indexOf(QLatin1Char('_')));
    return us < 0 ? text : text.left(us);
}

} // namespace

// Periods and days are clamped to MaxPeriods and MaxDays so every p, d loop stays inside them, and
// N is the cell count. The school and the store are held by reference, so they must outlive the
// search.
ScopeSearch::ScopeSearch(const SchoolData& school, const StoredTimetable& stored, TeacherCache* teacherCache)
    : m_school(school), m_stored(stored), m_teacherCache(teacherCache)
{
    m_P = std::min(school.frame.periods(), MaxPeriods);
    m_D = std::min(school.frame.days, MaxDays);
    m_N = std::max(0, m_P * m_D);
}

// The index is recorded before the push, so it equals the new element's position; adding an
// ordinal twice leaves the map pointing at the later copy.
void ScopeSearch::AddClass(const ClassSetup& setup)
{
    RunClass k;
    k.setup = setup;
    m_classOfOrdinal.insert(setup.ordinal, int(m_classes.size()));
    m_classes.push_back(std::move(k));
}

// Does nothing once build has run, because lessons and tables then hold class indexes; before that
// it undoes the last AddClass, ordinal entry included.
void ScopeSearch::RemoveLastClass()
{
    if (m_classes.empty() || m_built)
        return;
    m_classOfOrdinal.remove(m_classes.back().setup.ordinal);
    m_classes.pop_back();
}

// Attaches to the most recently added class only, so it must follow that class's AddClass.
bool ScopeSearch::AddUnplaced(const QStringList& descriptors, const QStringList& pairDescriptors)
{
    if (m_classes.empty())
        return false;
    RunClass& k = m_classes.back();
    // Free means neither fixed nor holding text. Each double period needs two free cells, so with
    // 5 free cells, 2 lessons and 2 pairs ask for 6 and are refused. The pairs must also fit the
    // non-overlapping pairs freePairs finds.
    int free = 0;
    for (int p = 1; p <= m_P; ++p)
        for (int d = 1; d <= m_D; ++d)
            free += isFree(k.setup, p, d) ? 1 : 0;
    if (free < descriptors.size() + 2 * pairDescriptors.size()
        || freePairs(k.setup).size() < size_t(pairDescriptors.size()))
        return false;
    // On refusal nothing is stored; a later accepted call replaces the lists rather than
    // appending.
    k.unplaced = descriptors;
    k.unplacedPairs = pairDescriptors;
    return true;
}

// Ids are handed out densely in first-seen order and m_subjects[id] gives the name back, so an id
// is also the index into every per-subject table.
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

// Same scheme for teacher names: the id indexes m_names and every name * N table.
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

// Appends a lesson at the given cell and returns its index; cls -1 marks a class outside the run.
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
        // Teachers are read from the part before the first caret, while the subject is taken from
        // the whole text.
        const int caret = int(text.indexOf(QLatin1Char('^')));
        const QString lesson = caret < 0 ? text : text.left(caret);
        parsed.subject = subjectId(CellSubjectOf(text));
        const LessonParts parts = SplitCellDescriptor(lesson);
        // An empty teacher part or "*" leaves the lesson with no names, so it takes part in no
        // teacher clash or blocked cell.
        if (!parts.teacher.isEmpty() && parts.teacher != QLatin1String("*"))
            for (const QString& n : LessonTeacherNames(parts.teacher)) {
                const int id = nameId(n);
                // A teacher named twice is kept once, so a lesson never clashes with itself.
                if (std::find(parsed.names.begin(), parsed.names.end(), id) == parsed.names.end())
                    parsed.names.push_back(id);
            }
        // The parse cache is keyed by the full text, caret part included.
        known = m_parsed.insert(text, parsed);
    }
    l.subject = known->subject;
    l.names = known->names;
    m_lessons.push_back(std::move(l));
    return int(m_lessons.size()) - 1;
}

// A fixed cell counts as taken even when it is empty.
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
        // Uppers are tried in the order SetPairUppers gave them, and u must leave room for u + 1.
        // u > below skips an upper that would overlap the pair just taken: with uppers 1, 2, 3 all
        // free, a day yields 1 and 3.
        for (int u : m_pairUppers)
            if (u >= 1 && u < m_P && u > below && isFree(setup, u, d) && isFree(setup, u + 1, d)) {
                // The upper cell is returned; its lower cell is this plus m_D, one period down.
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
    // Forbidden cells beyond the clamped frame are dropped.
    for (const CellPos& c : ReadDisablePos(TeacherForbiddenEntry(m_school.teacherForbidden, name)))
        if (c.period <= m_P && c.day <= m_D)
            t.blocked[size_t((c.period - 1) * m_D + c.day - 1)] = 1;
    for (const SubjectEntry& g : m_school.subjects) {
        // Only caret-prefixed entries are read as groups here, and only when they forbid something
        // and list this teacher; their cells are checked against the school-wide range.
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
    // From here on RemoveLastClass is refused and WeekOf reads the search's cells. The steps must
    // keep this order: the cost tables are sized from the subject and name ids that adding lessons
    // creates.
    m_built = true;
    // Lessons of every class: the run's classes as set up, the others as stored.
    std::vector<std::pair<int, int>> pending;  // lesson, cell still to place
    std::vector<int> deferred;                 // lessons to place, placed after the others
    std::vector<std::vector<int>> freeOf(m_classes.size());
    // A stored class that is not in the run adds its stored lessons as immovable and outside the
    // run; a run class adds its setup week, movable where not fixed.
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
        // Fisher-Yates shuffle with the run's random source, so unplaced double periods get a
        // random choice among the free pairs.
        for (int i = int(uppers.size()) - 1; i > 0; --i)
            std::swap(uppers[size_t(i)], uppers[size_t(random.Below(i + 1))]);
        // With too few pairs or cells, m_infeasible is set and only as many lessons as fit are
        // added; the rest never enter the search.
        if (uppers.size() < size_t(k.unplacedPairs.size()))
            m_infeasible = true;
        for (int i = 0; i < k.unplacedPairs.size() && i < int(uppers.size()); ++i) {
            const QString& text = k.unplacedPairs[i];
            const int c = uppers[size_t(i)];
            // A double period becomes two lessons, at upper cell c and at c + m_D below it. They
            // are linked as partners and marked taken, so no single lesson is given those cells.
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
        // Single lessons get shuffled free cells but go to deferred, not pending; placeGreedily
        // places them after everything else, using each class's free cells in freeOf.
        for (int i = 0; i < k.unplaced.size() && i < int(freeCells.size()); ++i)
            deferred.push_back(addLesson(k.unplaced[i], int(ci), freeCells[size_t(i)], true));
        freeOf[ci] = std::move(freeCells);
    }
    // The double periods the trials placed: two cells of one subject, one above the other.
    std::vector<int> lessonAt(size_t(m_N), -1);
    // Existing double periods are found from setup.pairs. A pair cell whose lesson has no partner
    // yet is linked to the pair cell just below when both lessons are movable and share a subject.
    // Each day is walked top down, so the upper half is met first.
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
                    // An unmatched pair cell is pinned. A pair cell at the last period, or one
                    // whose lower half has another subject, stays where it is.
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
    // A simultaneous limit outside 1..99 stays 0, which simCost reads as no limit.
    for (int s = 0; s < S; ++s)
        if (const SubjectEntry* e = m_school.findSubject(m_subjects[s]))
            if (e->simultaneousLimit >= 1 && e->simultaneousLimit <= 99)
                m_limit[size_t(s)] = e->simultaneousLimit;
    m_blocked.assign(size_t(T * m_N), 0);
    m_sameDay.assign(size_t(T), 0);
    // The caller's cache is used when given, otherwise a local one that lives only for this build;
    // each name is worked out once per cache.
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
    // Each lesson keeps only those of its teachers with a same-day wish, so place skips the
    // same-day tallies for the others.
    for (Lesson& l : m_lessons)
        for (int n : l.names)
            if (m_sameDay[size_t(n)])
                l.sameDayNames.push_back(n);
    for (RunClass& k : m_classes) {
        k.at.assign(size_t(m_N), -1);
        k.movable.assign(size_t(m_N), 1);
        // Counts are indexed subject * (D + 1) + day and subject * (P + 1) + period, leaving slot
        // 0 unused so days and periods stay 1-based.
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
        // A subject's forbidden cells count for this class when they are forbidden school-wide,
        // for its grade key (the name up to the first dot), or for the class name itself.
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
                // Cells start movable unless fixed; the loop after this one also pins every cell
                // that holds an immovable run lesson, such as an unmatched pair cell.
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
    // Pending lessons go in first, then the deferred ones greedily. initialAt is taken after both,
    // so ChangedOrdinals compares against the starting week.
    for (const auto& [lesson, cell] : pending)
        place(lesson, cell, 1);
    placeGreedily(deferred, freeOf, random);
    for (RunClass& k : m_classes)
        k.initialAt = k.at;
    // Tabu has one entry per lesson and cell, so it is sized only once all lessons exist; the
    // starting cost is computed in full.
    m_tabu.assign(m_lessons.size() * size_t(m_N), 0);
    m_inCandidates.assign(m_lessons.size(), 0);
    m_cost = fullCost();
}

// Classes outside the run come from the store, and before build the setup week is returned. After
// build every cell in the frame is rewritten from at, so a cell the search emptied becomes an
// empty string.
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

// After build, pair cells are rebuilt from partner links only, so a pinned setup pair is no longer
// marked. cell / m_D + 1 is the period: with 5 days, cell 7 is period 2, day 3.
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

// A class counts as changed when it had lessons to place or its cells differ from initialAt.
QList<int> ScopeSearch::ChangedOrdinals() const
{
    QList<int> out;
    for (const RunClass& k : m_classes)
        if (!k.unplaced.isEmpty() || !k.unplacedPairs.isEmpty() || k.at != k.initialAt)
            out << k.setup.ordinal;
    return out;
}

} // namespace sched
