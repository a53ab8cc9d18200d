/*
 * Builds one teacher's week from the stored class timetables and fills that teacher's week plan by
 * random trials. AutoScheduleTeacher splits the plan into entries and switches rules to teacher
 * view and auto-run mode. Each trial loads the week with LoadTeacherWeek, draws random empty cells
 * and asks rules to place the first entry still open. Trials repeat from a fresh week until no
 * entry remains or maxAuto trials are spent, and the saved modes are put back at the end.
 */
#include "scheduling/core/Scheduler.h"

#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "school/formats/CellDescriptor.h"
#include "scheduling/core/SchedulingTexts.h"

namespace sched {

using namespace SchedulingTexts;

// The entries of a week plan text: "(1) ..." then "  (2) ..." and so on.
static QStringList weekPlanEntries(const QString& weekPlan)
{
    // Entries are split at "(2)", "(3)" and so on in turn, dropping two trailing spaces: "(1) a
    // (2) b" gives "(1) a" and "(2) b". "-" or an empty plan gives none.
    QStringList lines;
    if (weekPlan == QLatin1String("-") || weekPlan.isEmpty())
        return lines;
    QString rest = weekPlan;
    for (int k = 1; !rest.isEmpty(); ++k) {
        const QString key = QLatin1Char('(') + QString::number(k + 1) + QLatin1Char(')');
        const int at = int(rest.indexOf(key));
        if (at < 0) {
            lines << rest;
            break;
        }
        QString line = rest.left(at);
        if (line.endsWith(QLatin1String("  ")))
            line.chop(2);
        lines << line;
        rest = rest.mid(at);
    }
    return lines;
}

void Scheduler::LoadTeacherWeek(const QString& teacher)
{
    const SchoolData& s = *rules.school;
    const Frame& f = s.frame;
    // Every cell up to MaxPeriods and MaxDays is cleared before refilling, conflict notes
    // included.
    for (int p = 1; p <= MaxPeriods; ++p)
        for (int d = 1; d <= MaxDays; ++d) {
            rules.cells[p][d].clear();
            rules.notes[p][d].clear();
            rules.conflictNotes[p][d].clear();
        }
    // A teacherBase replaces the scan of the stored timetable; the conflict notes stay empty.
    if (teacherBase) {
        rules.cells = teacherBase->first;
        rules.notes = teacherBase->second;
        return;
    }
    for (int g = 1; g <= stored.classCount(); ++g)
        for (int p = 1; p <= f.periods(); ++p)
            for (int d = 1; d <= f.days; ++d) {
                const StoredCell& c = stored.cell(g, p, d);
                // A cell belongs to the teacher when the name is among the teacher names of the
                // cell's teacher part.
                if (!LessonTeacherNames(c.teacher).contains(teacher))
                    continue;
                const QString name = s.plainName(g);
                // The first class found at a cell gives "name>subject room" with trailing spaces
                // trimmed; each further class appends a tab, two spaces and its short name.
                if (rules.cells[p][d].isEmpty()) {
                    // A composite lesson keeps its whole subject part here; the view shows the
                    // teacher's own part, and the run never places into such a cell.
                    QString lesson = c.subject + QLatin1Char(' ') + c.room;
                    while (lesson.endsWith(QLatin1Char(' ')))
                        lesson.chop(1);
                    rules.cells[p][d] = name + QLatin1Char('>') + lesson;
                    rules.notes[p][d] = name + QLatin1Char('>') + c.text;
                } else {
                    const QString more = QStringLiteral("\t  ") + rules.ShortClassName(name);
                    rules.cells[p][d] += more;
                    rules.notes[p][d] += more;
                }
            }
}

QStringList Scheduler::TeacherPlanLines() const
{
    // The open entries are those RemainingTeacherLines still reports, given the count of placed
    // lessons per entry.
    return RemainingTeacherLines(m_teacherLines, [this](const QString& item) { return rules.CountPlacedLessons(item, false); });
}

bool Scheduler::AutoScheduleTeacher(const QString& teacher, const QString& weekPlan, bool wantTogether)
{
    IPrompts* prompts = rules.prompts;
    // An empty or "-" plan only warns and returns false before any state is changed.
    if (weekPlan.isEmpty() || weekPlan == QLatin1String("-")) {
        if (prompts)
            prompts->Message(NoWeekPlanWarning, PromptCaption, IPrompts::Icon::Warning);
        return false;
    }
    m_teacher = teacher;
    m_teacherLines = weekPlanEntries(weekPlan);
    const int savedView = rules.viewMode;
    const int savedMode = rules.checkMode;
    rules.viewMode = TeacherView;
    rules.checkMode = AutoRun;
    rules.currentTeacher = teacher;
    rules.wantTogether = wantTogether;
    const int maxAuto = ClampMaxAuto(rules.maxAuto);
    rules.maxAuto = maxAuto;
    rules.trial = 0;
    LoadTeacherWeek(teacher);
    const Frame& f = rules.school->frame;
    // Periods are drawn from 1 to bound and days from 1 to f.days.
    const int bound = randomPeriodBound();
    bool complete = TeacherPlanLines().isEmpty();
    while (!complete) {
        for (int draw = 0; draw < TeacherDraws && !complete; ++draw) {
            const QStringList lines = TeacherPlanLines();
            if (lines.isEmpty()) {
                complete = true;
                break;
            }
            const int period = random.Below(bound) + 1;
            const int day = random.Below(f.days) + 1;
            ++stats.randomDraws;
            // Only empty cells are tried, always with the first entry still open.
            if (rules.cells[period][day].isEmpty())
                rules.CheckTeacherPlacement(period, day, lines.first(), false);
            complete = TeacherPlanLines().isEmpty();
        }
        ++stats.trials;
        // A trial that completes ends the loop, as does reaching maxAuto trials; otherwise the
        // week is reloaded, discarding that trial's placements.
        if (complete || ++rules.trial == maxAuto)
            break;
        ++stats.discards;
        LoadTeacherWeek(teacher);
    }
    // Only the view and check modes are restored; currentTeacher, wantTogether and maxAuto keep
    // their new values.
    rules.checkMode = savedMode;
    rules.viewMode = savedView;
    if (complete)
        return true;
    if (prompts)
        prompts->Message(TeacherFailedWarning, PromptCaption, IPrompts::Icon::Warning);
    return false;
}

} // namespace sched
