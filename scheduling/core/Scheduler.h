#pragma once

#include "scheduling/core/PlacementRules.h"
#include "scheduling/core/ScopeSearch.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CRandom;

namespace sched {

// Where a grade or school run is, for its progress dialog.
struct RunProgress {
    // Trials of the class; the repair's search for it; the placement test of a class the repair
    // changed; taking a class that a repair has already completed; saving the completed classes.
    enum class Step { Trial, Repair, Check, Take, Save };
    int ordinal = 0;  // the class being scheduled
    int index = 0;    // its place in the run, from 1
    int total = 0;    // the classes of the run
    int round = 0;    // the trial or search round of this class, from 1
    int rounds = 0;   // the rounds a class may take (MaxAuto)
    Step step = Step::Trial;
    // Classes of the run complete: those done and those a repair completed ahead; in a repair,
    // the classes of its search with no rule broken as it stands, and those ahead.
    int completed = 0;
    int done = 0;      // the classes done and completed ahead, which a stop keeps
    int workedOn = 0;  // Repair: the class whose lesson the search moved last; Check: the class tested
    int searched = 0;  // Repair: the classes of the search
    int clean = 0;     // Repair: those of them with no rule broken as it stands
    int moves = 0;     // Repair: the moves of this round so far, and the moves it may take
    int roundMoves = 0;
};

// What a run reports and how it saves a completed class. Every member may be unset.
struct SchedulerHooks {
    std::function<void(const QString&)> status;      // status-bar pane 0
    std::function<void(const QString&)> hintWindow;  // the hint window
    // Writes the class's week; FALSE when the save failed (the run then stops).
    std::function<bool(int ordinal, const WeekCells& week)> saveClass;
    // Grade and school runs: writes the weeks of the completed classes, ordinals firstOrdinal
    // on, in one transaction at the end of the run; FALSE when nothing could be written. Unset:
    // saveClass for each of them.
    std::function<bool(int firstOrdinal, const QList<WeekCells>& weeks)> saveRun = nullptr;
    // Grade and school runs: called at every class, trial and search round, every few hundred
    // moves of a search, at every class the repair's result is tested on and before the save;
    // FALSE stops the run, which then ends as at a class it cannot complete (the completed
    // classes are saved, the current one stays on show, unsaved). A stop asked during a test or
    // the save takes effect at the next report that can stop.
    std::function<bool(const RunProgress&)> progress = nullptr;
};

// Counters of one run, for the benchmark and the tests.
struct SchedulerStats {
    int trials = 0;
    int steps = 0;
    int randomDraws = 0;
    int kickOuts = 0;
    int discards = 0;
    int firstFailedOrdinal = 0;
    int classesSaved = 0;
    int repairs = 0;         // classes completed by the repair of a grade or school run
    int repairMoves = 0;
    bool stopped = false;    // the progress hook asked the run to stop
};

// The automatic scheduler on the rules' week on show. Failed trials are discarded by restoring
// the class from the stored rows in memory, which is what a reload from the table gives.
class Scheduler {
public:
    static constexpr int MaxAutoCap = ProfileTable::MaxAutoHigh;
    static constexpr int StepLimit = 6000;
    static constexpr int RandomDrawLimit = 40;
    static constexpr int RandomKickOutLimit = 50;
    static constexpr int DoublePeriodPasses = 100;
    static constexpr int DoublePeriodDraws = 100;
    static constexpr int TeacherDraws = 200;

    Scheduler(PlacementRules& rules, StoredTimetable& stored, CRandom& random, SchedulerHooks hooks = {});

    // MaxAuto as a run uses it: at least 1, at most MaxAutoCap.
    static int ClampMaxAuto(int maxAuto);

    // ---- class runs ----
    // The week a class run starts from in place of the class's stored rows (a week cleared for
    // the run, which only a save writes); every trial of that class starts from it again.
    std::optional<std::pair<int, WeekCells>> classBase;  // ordinal and week
    // The class's assignment items (its part of the grade assignment text cut at ",").
    QStringList ClassPlanOf(int ordinal) const;
    void ParseGradeRules(int grade);
    // Loads the class from the stored rows and runs the trials; TRUE when it is complete. The
    // result stays in rules.cells, unsaved.
    bool ScheduleClass(int ordinal);
    // Question, then every class of the grade; the run stops at the first class that cannot be
    // completed, even after the repair that may move the lessons of the run's earlier classes.
    // The completed classes are saved together at the end (hooks.saveRun), so a run that breaks
    // off leaves the rows as they were. FALSE when it stopped or was declined.
    bool AutoScheduleGrade(int grade);
    // Question, then every class of every grade of every department, in grade order.
    bool AutoScheduleAllGrades();
    // Greedy trials of a class in a grade or school run before its repair rounds; the rounds
    // continue the trial counter up to MaxAuto, so the relaxation applies to them as to trials.
    static int RunTrials(int maxAuto);
    static constexpr int RepairMovesPerRound = 1500;
    // The placement test of every cell of the week that the run filled, with that cell empty
    // (a double period with its partner's once-per-day rule), as the run's trial `trial` makes it.
    bool VerifyClass(int ordinal, const WeekCells& week, const WeekInts& filled, const WeekInts& pairs, int trial,
                     const QStringList& adjacentSubjects);

    // ---- teacher run ----
    // The teacher's week from the stored rows, as the teacher view shows it; when the view has
    // handed its own freshly built week (teacherBase), that one.
    void LoadTeacherWeek(const QString& teacher);
    std::optional<std::pair<WeekCells, WeekCells>> teacherBase;  // cells and notes
    bool AutoScheduleTeacher(const QString& teacher, const QString& weekPlan, bool wantTogether);
    // The teacher plan lines with something left to place: item "_" remaining.
    QStringList TeacherPlanLines() const;

    // ---- the steps of a class trial (public for the tests) ----
    int CountDoublePeriods(const QString& subject) const;
    bool PlaceDoublePeriods();
    bool PlaceOneDoublePeriod(const QString& subject);
    // The pair drawn for r = rand() % P: its upper period (the pair is (u, u + 1)); 0 when r is
    // one of the values that are drawn again.
    int PairUpperPeriod(int r) const;
    void PlaceRemainingItems();
    bool FirstPeriodHasGap() const;
    bool TryPlaceItem(int period, int day, const QString& item);
    void PutItemUnchecked(int period, int day, const QString& item);
    bool PlaceInFirstFreeCell(const QString& item);
    bool NextEmptyCell(int& period, int& day) const;
    bool FindSwapCellBackward(const QString& item);
    bool FindSwapCellRandom(const QString& item);
    // The plan lines after the two fixed ones: items with lessons left, as head, remaining
    // count and the text from "=" on.
    QStringList RemainingLines() const;
    bool ClassComplete() const;
    bool DoublePeriodsMet() const;

    PlacementRules& rules;
    StoredTimetable& stored;
    CRandom& random;
    SchedulerHooks hooks;
    QStringList plan;          // class plan items
    int gradeIndex = 0;
    QString gradeRuleText;
    int contextRow = 0;        // the last kick-out cell, in grid numbering
    int contextCol = 0;
    WeekInts pairCells{};      // cells of this trial's double periods: kept out of displacement
    bool lastDoublePeriodsOk = true;
    SchedulerStats stats;

private:
    struct RunClass {
        int ordinal;
        int trial;           // the trial or repair round that completed it
        WeekInts pairs;
        QStringList adjacentSubjects;
    };
    static int itemCount(const QString& item, int us);
    // Calls pair(upper period, day) for each double period of subject in the week, as
    // CountDoublePeriods counts them.
    template <class Pair>
    void forEachDoublePeriod(const QString& subject, Pair&& pair) const;
    // The double periods that the week holds before a trial and that its wishes count, kept out
    // of displacement as the trial's own: a kick-out that broke one would leave the wish unmet
    // with nothing left to place it again.
    void keepPlacedPairs();
    WeekInts m_placedPairs{};
    bool displaceable(int period, int day) const { return !pairCells[period][day] && !m_placedPairs[period][day]; }
    static QStringList adjacentSubjectsOf(const QStringList& items);
    std::vector<int> remainingCounts() const;
    mutable QStringList m_planParsed;
    mutable std::vector<int> m_planCounts, m_planHeads;
    QString remainingLine(int item, int left) const;
    std::vector<int> itemOrder() const;
    void orderItems();
    bool tryPlaceDescriptor(int period, int day, QString descriptor);
    std::vector<int> m_itemOrder;
    QStringList m_orderedPlan;
    void loadClass(int ordinal);
    bool scheduleClass(int ordinal, bool inRun);
    bool repairClass(int ordinal);
    // Rounds of a repair over the classes done so far before the classes ahead join the search,
    // and the moves a round of that wider search adds per class ahead.
    static constexpr int NarrowRepairRounds = 2;
    static constexpr int WideMovesPerClass = 100;
    enum class RoundResult { Unsolved, Rejected, Solved };
    RoundResult repairRound(ScopeSearch& search, int ordinal, int round, int moves, QList<RunClass>& ahead);
    bool lessonsToPlace(QStringList& unplaced, QStringList& unplacedPairs) const;
    WeekInts fixedInRun(int ordinal, const WeekCells& week, const WeekInts& pairs) const;
    void addClassesAhead(ScopeSearch& search, int ordinal, QList<RunClass>& ahead);
    struct ClassState;
    ClassState saveState() const;
    void restoreState(const ClassState& state);
    // The plan, grade rules and week of a class as the scheduler's current class.
    void enterClass(int ordinal, const WeekCells& week);
    // Classes after the current one that a repair completed, stored but not yet taken by the
    // run; the rows of those the run never reaches are put back when it ends.
    QHash<int, RunClass> m_ahead;
    int m_runLast = 0;  // the last class of the run
    WeekInts filledByRun(int ordinal, const WeekCells& week) const;
    void beginRun();
    bool finishRun(bool ok);
    // finishRun, then the message of a stopped run.
    bool endRun(bool ok);
    bool runClassesOfGrade(int grade);
    StoredTimetable m_runStart;     // the rows when the grade or school run began
    QList<RunClass> m_runDone;      // its completed classes, in order
    ScopeSearch::TeacherCache m_teacherCells;
    int m_completedTrial = 0;
    bool m_inRun = false;
    // The progress of the run on its current class; FALSE once the hook asked to stop.
    bool keepGoing(int round, RunProgress::Step step = RunProgress::Step::Trial);
    // A report during a repair's search; at the start of a round, the moves it may take.
    bool keepSearching(const ScopeSearch& search, int roundStartMoves = -1);
    // A report that cannot stop the run (a test of the repair's result, the save).
    void report(RunProgress::Step step, int workedOn = 0);
    RunProgress m_progress;
    int randomPeriodBound() const;
    bool swapCandidate(int row, int col, const QString& item) const;
    // Places item at a grid cell by displacing its lesson; records the cell on success.
    bool KickOutAt(int row, int col, const QString& item);
    QStringList m_teacherLines;  // teacher plan lines as listed (item "_" total)
    QString m_teacher;
};

} // namespace sched
