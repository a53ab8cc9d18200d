/*
 * Runs the automatic timetable for one grade or for all grades, class by class, and reports to an
 * optional progress hook that can ask to stop. beginRun snapshots the stored timetable.
 * runClassesOfGrade then schedules each class, or takes one a repair finished ahead, writes its
 * week into the stored timetable and appends it to m_runDone. endRun has finishRun save that list
 * and roll back any ahead class the run never reached. keepGoing, keepSearching and report share
 * m_progress, and a false answer from the hook sets stats.stopped, which keepGoing and
 * keepSearching then return at once.
 */
#include "scheduling/core/Scheduler.h"

#include "platform/core/Prompts.h"
#include "scheduling/core/SchedulingTexts.h"

// A grade or school run: its classes in order, the completed ones saved together in one
// transaction at its end, and what a repair completed ahead of a run that broke off put back.
namespace sched {

using namespace SchedulingTexts;

// Outside a run, or without a hook, it only checks the stop flag. Completed and done count the
// run's finished classes together with those a repair finished ahead.
bool Scheduler::keepGoing(int round, RunProgress::Step step)
{
    if (stats.stopped)
        return false;
    if (!m_inRun || !hooks.progress)
        return true;
    m_progress.round = round;
    m_progress.rounds = rules.maxAuto;
    m_progress.step = step;
    m_progress.completed = m_progress.done = int(m_runDone.size() + m_ahead.size());
    m_progress.workedOn = m_progress.ordinal;
    m_progress.searched = m_progress.clean = 0;
    if (!hooks.progress(m_progress))
        stats.stopped = true;
    return !stats.stopped;
}

// A non-negative roundStartMoves marks the start of a round: moves shows 0 and roundMoves shows
// that value. A negative one reports the moves the search has made against those it allows. Unlike
// keepGoing, it reports outside a run too.
bool Scheduler::keepSearching(const ScopeSearch& search, int roundStartMoves)
{
    if (stats.stopped)
        return false;
    if (!hooks.progress)
        return true;
    m_progress.step = RunProgress::Step::Repair;
    m_progress.rounds = rules.maxAuto;
    m_progress.done = int(m_runDone.size() + m_ahead.size());
    m_progress.searched = search.ClassCount();
    if (search.Built()) {
        // The classes a repair completed ahead before wait outside this search, complete.
        m_progress.clean = search.ClassesWithoutConflict();
        m_progress.completed = m_progress.clean + int(m_ahead.size());
        m_progress.workedOn = search.MovingOrdinal() > 0 ? search.MovingOrdinal() : m_progress.ordinal;
    } else {
        m_progress.clean = int(m_runDone.size());
        m_progress.completed = int(m_runDone.size() + m_ahead.size());
        m_progress.workedOn = m_progress.ordinal;
    }
    m_progress.moves = roundStartMoves >= 0 ? 0 : search.MovesDone();
    m_progress.roundMoves = roundStartMoves >= 0 ? roundStartMoves : search.MovesAllowed();
    if (!hooks.progress(m_progress))
        stats.stopped = true;
    return !stats.stopped;
}

// A workedOn of 0 or less names the run's current class. At Save the counts leave out the ahead
// classes, because only m_runDone is saved.
void Scheduler::report(RunProgress::Step step, int workedOn)
{
    if (!hooks.progress)
        return;
    m_progress.step = step;
    m_progress.workedOn = workedOn > 0 ? workedOn : m_progress.ordinal;
    if (step == RunProgress::Step::Save)
        m_progress.completed = m_progress.done = int(m_runDone.size());
    // The answer is taken at the next report that can stop: the gate keeps it.
    hooks.progress(m_progress);
}

// Must precede each run, because finishRun restores the ahead classes from the snapshot kept in
// m_runStart.
void Scheduler::beginRun()
{
    m_runStart = stored;
    m_progress = {};
    stats.stopped = false;
    m_runDone.clear();
    m_ahead.clear();
    m_teacherCells.clear();
    stats.classesSaved = 0;
    stats.firstFailedOrdinal = 0;
}

// saveRun gets all weeks at once with the first ordinal. Without it, saveClass goes class by class
// and stops at the first failure, and with neither hook the save counts as done. classesSaved is
// set only when everything saved. A failure records the run's first class unless a failure is
// already recorded.
bool Scheduler::finishRun(bool ok)
{
    if (!m_runDone.isEmpty()) {
        report(RunProgress::Step::Save);
        const int first = m_runDone.first().ordinal;
        QList<WeekCells> weeks;
        for (const RunClass& r : m_runDone)
            weeks << stored.classWeek(r.ordinal);
        bool saved = true;
        if (hooks.saveRun) {
            saved = hooks.saveRun(first, weeks);
        } else if (hooks.saveClass) {
            for (int i = 0; i < weeks.size() && saved; ++i)
                saved = hooks.saveClass(m_runDone[i].ordinal, weeks[i]);
        }
        if (saved) {
            stats.classesSaved = int(m_runDone.size());
        } else {
            if (stats.firstFailedOrdinal == 0)
                stats.firstFailedOrdinal = first;
            ok = false;
        }
    }
    m_runDone.clear();
    // What a repair completed ahead of the run's end stays as it was before the run.
    for (auto it = m_ahead.cbegin(); it != m_ahead.cend(); ++it)
        stored.setClassWeek(it.key(), m_runStart.classWeek(it.key()), rules.school->frame.days);
    m_ahead.clear();
    m_runStart = StoredTimetable();
    return ok;
}

// The first class that cannot be taken or scheduled is recorded and ends the grade with false. The
// classes before it stay in m_runDone to be saved.
bool Scheduler::runClassesOfGrade(int grade)
{
    const SchoolData& s = *rules.school;
    ParseGradeRules(grade);
    const int first = s.firstOrdinalOfGrade(grade);
    for (int k = 0; k < s.classCounts.value(grade); ++k) {
        const int ordinal = first + k;
        m_progress.ordinal = ordinal;
        ++m_progress.index;
        // Its record moves from m_ahead to m_runDone with its pair cells and adjacent subjects, so
        // finishRun saves it instead of rolling it back.
        if (auto it = m_ahead.find(ordinal); it != m_ahead.end()) {
            // A repair has already completed it.
            loadClass(ordinal);
            if (!keepGoing(1, RunProgress::Step::Take)) {
                stats.firstFailedOrdinal = ordinal;
                return false;
            }
            pairCells = it->pairs;
            rules.adjacentSubjects = it->adjacentSubjects;
            m_runDone.append(*it);
            m_ahead.erase(it);
            continue;
        }
        if (!scheduleClass(ordinal, true)) {
            stats.firstFailedOrdinal = ordinal;
            return false;
        }
        stored.setClassWeek(ordinal, rules.cells, s.frame.days);
        m_runDone.append({ordinal, m_completedTrial, pairCells, rules.adjacentSubjects});
    }
    return true;
}

// A No from the prompter returns false before anything is reset. m_runLast is the grade's last
// ordinal: a first ordinal of 5 and 3 classes give 7.
bool Scheduler::AutoScheduleGrade(int grade)
{
    IPrompts* prompts = rules.prompts;
    if (prompts && !prompts->YesNo(GradeRunQuestion.arg(rules.school->gradeKeys.value(grade)), RunQuestionCaption,
                                   IPrompts::Icon::Question))
        return false;
    beginRun();
    m_progress.total = rules.school->classCounts.value(grade);
    m_runLast = rules.school->firstOrdinalOfGrade(grade) + m_progress.total - 1;
    return endRun(runClassesOfGrade(grade));
}

// classCounts.value gives 0 for a grade without a count, and the first failing grade stops the
// rest.
bool Scheduler::AutoScheduleAllGrades()
{
    IPrompts* prompts = rules.prompts;
    if (prompts && !prompts->YesNo(AllGradesRunQuestion, RunQuestionCaption, IPrompts::Icon::Question))
        return false;
    beginRun();
    for (int g = 0; g < rules.school->gradeCount(); ++g)
        m_progress.total += rules.school->classCounts.value(g);
    m_runLast = rules.school->classCount();
    bool ok = true;
    for (int g = 0; g < rules.school->gradeCount() && ok; ++g)
        ok = runClassesOfGrade(g);
    return endRun(ok);
}

// The save comes first, so even a stopped run keeps its finished classes before the message
// appears.
bool Scheduler::endRun(bool ok)
{
    ok = finishRun(ok);
    if (stats.stopped && rules.prompts)
        rules.prompts->Message(RunStoppedMessage, HintCaption, IPrompts::Icon::Information);
    return ok;
}

} // namespace sched
