#include "scheduling/core/Scheduler.h"

#include "platform/core/Prompts.h"
#include "scheduling/core/SchedulingTexts.h"

#include <algorithm>

// The trials of one class: load it, place its double periods and then the rest, and discard a
// trial that leaves something out; in a grade or school run the repair takes over from them.
namespace sched {

using namespace SchedulingTexts;

Scheduler::Scheduler(PlacementRules& rules, StoredTimetable& stored, CRandom& random, SchedulerHooks hooks)
    : rules(rules), stored(stored), random(random), hooks(std::move(hooks))
{
}

int Scheduler::ClampMaxAuto(int maxAuto)
{
    return std::clamp(maxAuto, ProfileTable::MaxAutoLow, MaxAutoCap);
}

void Scheduler::loadClass(int ordinal)
{
    rules.shownOrdinal = ordinal;
    rules.cells = classBase && classBase->first == ordinal ? classBase->second : stored.classWeek(ordinal);
    for (auto& row : rules.conflictNotes)
        for (QString& n : row)
            n.clear();
    pairCells = {};
    m_placedPairs = {};
}

bool Scheduler::ScheduleClass(int ordinal)
{
    return scheduleClass(ordinal, false);
}

int Scheduler::RunTrials(int maxAuto)
{
    return maxAuto <= 3 ? maxAuto : std::max(3, maxAuto / 6);
}

bool Scheduler::scheduleClass(int ordinal, bool inRun)
{
    m_inRun = inRun;
    IPrompts* prompts = rules.prompts;
    loadClass(ordinal);
    plan = ClassPlanOf(ordinal);
    if (plan.isEmpty()) {
        if (prompts)
            prompts->Message(NoSubjectsWarning, WarningCaption, IPrompts::Icon::Warning);
        return false;
    }
    if (inRun)
        orderItems();
    if (rules.school->adjacentSwitch)
        rules.adjacentSubjects = adjacentSubjectsOf(plan);
    const int savedMode = rules.checkMode;
    rules.checkMode = AutoRun;
    const int maxAuto = ClampMaxAuto(rules.maxAuto);
    rules.maxAuto = maxAuto;
    rules.trial = 0;
    lastDoublePeriodsOk = true;
    // In a grade or school run the later trials give way to the repair, which also places the
    // double periods that the trials could not.
    const int trials = inRun ? RunTrials(maxAuto) : maxAuto;
    // A class complete before the run is left as it is; after a trial its pairs must hold too.
    bool ranTrial = false;
    auto done = [&] { return ClassComplete() && (!ranTrial || DoublePeriodsMet()); };
    while (!done()) {
        if (inRun && !keepGoing(rules.trial + 1))
            break;
        ranTrial = true;
        pairCells = {};
        keepPlacedPairs();
        lastDoublePeriodsOk = PlaceDoublePeriods();
        if (lastDoublePeriodsOk) {
            PlaceRemainingItems();
            if (hooks.status)
                hooks.status(TrialStatus.arg(rules.trial + 1));
        } else if (hooks.status) {
            hooks.status(DoublePeriodFailed);
        }
        ++stats.trials;
        ++rules.trial;
        if (rules.trial == maxAuto || rules.trial >= trials)
            break;
        if (!done()) {
            ++stats.discards;
            loadClass(ordinal);
        }
    }
    m_completedTrial = std::max(0, rules.trial - 1);
    const bool complete = done();
    // A stopped run ends here with the class as its last trial left it; the run says why.
    if (stats.stopped) {
        rules.checkMode = savedMode;
        return false;
    }
    if (!complete && inRun && rules.trial < maxAuto && repairClass(ordinal)) {
        rules.checkMode = savedMode;
        return true;
    }
    rules.checkMode = savedMode;
    // A stop during the repair, likewise: the class is as its last trial left it.
    if (stats.stopped)
        return false;
    if (!lastDoublePeriodsOk) {
        if (prompts)
            prompts->Message(DoublePeriodFailed, QString(), IPrompts::Icon::Information);
        loadClass(ordinal);
        return false;
    }
    if (complete)
        return true;
    if (prompts)
        prompts->Message(ClassFailedWarning, HintCaption, IPrompts::Icon::Warning);
    return false;
}

} // namespace sched
