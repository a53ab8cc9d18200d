#pragma once

#include "scheduling/core/SchoolData.h"
#include "school/store/StoredTimetable.h"

#include <QHash>

#include <cstdint>
#include <functional>
#include <vector>

class CRandom;

namespace sched {

// The repair of a grade or school run: when a class cannot be completed, the lessons of the
// run's classes are moved (a min-conflicts search with a tabu list) until no rule of the
// automatic placement test is broken. A move swaps two cells of a class, or of the chain of
// classes whose teachers meet in those two cells (so a swap brings no teacher clash with it), or
// moves a double period as a whole to another pair of periods. The rules are counted here from
// indexes built once (teacher ids, busy counts per cell, forbidden cells as sets); the real
// placement test is the judge of a result (Scheduler::VerifyClass), so a fault here can only
// make a repair fail, never let a broken week be saved.
class ScopeSearch {
public:
    // What the rules say of each teacher; a run keeps it for all its repairs.
    struct TeacherCells {
        std::vector<char> blocked;  // by cell: his and his groups' forbidden cells
        bool sameDay = false;
    };
    using TeacherCache = QHash<QString, TeacherCells>;
    ScopeSearch(const SchoolData& school, const StoredTimetable& stored, TeacherCache* teacherCache = nullptr);

    struct ClassSetup {
        int ordinal = 0;
        WeekCells week;      // its lessons now
        WeekInts fixed{};    // cells that stay: the rows from before the run
        WeekInts pairs{};    // the cells of its double periods, which move as pairs
        bool strict = true;  // the relaxable rules still apply to it
        QStringList adjacentSubjects;
    };
    // Classes of the run whose unfixed lessons may move; every other class stays as stored.
    void AddClass(const ClassSetup& setup);
    // Takes back the last added class, before the search has begun.
    void RemoveLastClass();
    // The upper periods u at which a double period (u, u + 1) may stand.
    void SetPairUppers(const QList<int>& uppers) { m_pairUppers = uppers; }
    // Lessons of the last added class still to place (descriptors), and double periods still to
    // place (a descriptor each); they go into its free cells. FALSE when they do not fit.
    bool AddUnplaced(const QStringList& descriptors, const QStringList& pairDescriptors = {});
    void SetStrict(int ordinal, bool strict);

    // Up to iterations moves; TRUE when no conflict is left.
    bool Search(int iterations, CRandom& random);
    // Asked every KeepGoingMoves moves of a search; FALSE ends the search at once.
    static constexpr int KeepGoingMoves = 256;
    void SetKeepGoing(std::function<bool()> keepGoing) { m_keepGoing = std::move(keepGoing); }
    // For the progress of a repair: the run class whose lesson the search moved last (0 before
    // the first move), the run classes of the search, and those of them with no rule broken now.
    bool Built() const { return m_built; }
    int MovingOrdinal() const { return m_movingOrdinal; }
    // The moves of the current (or last) Search call, and the moves it may take.
    int MovesDone() const { return m_movesDone; }
    int MovesAllowed() const { return m_movesAllowed; }
    int ClassCount() const { return int(m_classes.size()); }
    int ClassesWithoutConflict() const;
    int Cost() const { return m_cost; }
    // The week of a run class as the search left it.
    WeekCells WeekOf(int ordinal) const;
    // The double-period cells of a run class as the search left them.
    WeekInts PairsOf(int ordinal) const;
    // The ordinals of the run classes whose movable cells differ from what they held when added.
    QList<int> ChangedOrdinals() const;

private:
    struct Lesson {
        int cls = -1;   // index into m_classes; -1 for a class outside the run
        int cell = 0;   // (period - 1) * days + day - 1
        int subject = 0;
        bool movable = false;
        int partner = -1;  // the other lesson of its double period
        std::vector<int> names;
        std::vector<int> sameDayNames;
        QString text;
    };
    struct RunClass {
        ClassSetup setup;
        QStringList unplaced;
        QStringList unplacedPairs;
        std::vector<int> at;          // lesson by cell, -1 empty
        std::vector<char> movable;
        std::vector<int> initialAt;
        std::vector<int> dayCount;    // subject * (D + 1) + day
        std::vector<int> pairCount;   // the same, double-period cells only
        std::vector<int> halfCount;   // subject * 2 + (0 morning, 1 later)
        std::vector<int> periodCount; // subject * (P + 1) + period
        std::vector<int> dayMovable, halfMovable, periodMovable; // the same, lessons that may move
        std::vector<int> morningLimit, afternoonLimit; // by subject, -1 none
        std::vector<char> adjacent;   // by subject
        std::vector<char> forbidden;  // subject * N + cell
    };

    // The lessons and indexes of the search (ScopeSearch.cpp).
    void build(CRandom& random);
    TeacherCells teacherCells(const QString& name) const;
    static bool isFree(const ClassSetup& setup, int p, int d);
    std::vector<int> freePairs(const ClassSetup& setup) const;
    int subjectId(const QString& name);
    int nameId(const QString& name);
    int addLesson(const QString& text, int cls, int cell, bool movable);
    // Where the search starts (ScopeSearchStart.cpp).
    int placingCost(const Lesson& l, int cell) const;
    void placeGreedily(const std::vector<int>& lessons, std::vector<std::vector<int>>& freeOf, CRandom& random);
    // A move: lessons and the cells they go to.
    using Move = std::vector<std::pair<int, int>>;
    // The cost model and the cost of a move (ScopeSearchCost.cpp).
    void place(int lesson, int cell, int sign);
    int classSubjectCost(const RunClass& k, int s) const;
    int clashCost(int name, int cell) const;
    int simCost(int s, int cell) const;
    int sameDayCost(int name, int day) const;
    int unaryCost(const Lesson& l, int cell) const;
    int termCost(uint64_t key) const;
    int fullCost() const;
    int moveDelta(const Move& move);
    void apply(const Move& move);
    // The moves (ScopeSearchMoves.cpp).
    void swapMove(int cls, int c1, int c2, Move& move) const;
    bool chainMove(int cls, int c1, int c2, Move& move);
    bool pairMove(int lesson, int upperCell, Move& move) const;
    bool pairFits(int lesson, int upperCell) const;
    // The loop's choice of lessons (ScopeSearchLoop.cpp).
    bool conflicted(int lesson) const;
    void touch(const Move& move);
    // The ejection chains (ScopeSearchChain.cpp).
    static constexpr int EjectWidth = 3;  // first cells an ejection chain tries
    static constexpr int EjectDepth = 4;  // lessons a chain moves at most
    bool ejectionChain(int lesson, int& delta);
    std::vector<int> m_swapDelta;          // by cell: the swap of the lesson being moved there
    Move m_probeMove;

    const SchoolData& m_school;
    const StoredTimetable& m_stored;
    TeacherCache* m_teacherCache = nullptr;
    struct Parsed {
        int subject = 0;
        std::vector<int> names;
    };
    QHash<QString, Parsed> m_parsed;
    int m_P = 0, m_D = 0, m_N = 0;
    bool m_built = false;
    bool m_infeasible = false;  // the lessons to place did not fit
    QHash<QString, int> m_subjectIds, m_nameIds;
    QStringList m_names, m_subjects;
    std::vector<int> m_limit;              // simultaneous limit by subject, 0 none
    std::vector<char> m_blocked;           // name * N + cell: teacher and group forbidden cells
    std::vector<char> m_sameDay;           // by name
    std::vector<int> m_occ, m_occFixed;    // name * N + cell
    std::vector<std::vector<int>> m_occLessons; // name * N + cell: its lessons there
    QList<int> m_pairUppers;
    std::function<bool()> m_keepGoing;
    std::vector<char> m_inChain;           // by run class
    std::vector<int> m_chain;
    Move m_undo, m_move, m_probe;
    std::vector<int> m_subjOcc, m_subjOccFixed; // subject * N + cell
    std::vector<int> m_sdMorning, m_sdLater, m_sdStrictMorning, m_sdStrictLater; // name * (D+1) + day
    std::vector<Lesson> m_lessons;
    std::vector<RunClass> m_classes;
    QHash<int, int> m_classOfOrdinal;
    std::vector<int> m_tabu;               // lesson * N + cell: the iteration until which it is tabu
    // The best week the search has seen; it goes back there, shaken, when it stalls.
    static constexpr int StallMoves = 3000;
    static constexpr int PerturbMoves = 8;
    void collectCandidates();
    void keepBest();
    void restoreBest();
    std::vector<int> m_bestCells;  // by lesson
    int m_bestCost = 0;
    int m_bestIteration = 0;
    int m_walkLeft = 0;
    std::vector<int> m_candidates;
    std::vector<char> m_inCandidates;
    std::vector<uint64_t> m_keys;
    int m_cost = 0;
    int m_iteration = 0;
    int m_movingOrdinal = 0;
    int m_movesDone = 0, m_movesAllowed = 0;
};

} // namespace sched
