#include "view/core/ModelBridge.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/store/RowUpkeep.h"
#include "view/core/CourseModel.h"
#include "view/core/LeftPanePort.h"

#include <QDir>

namespace sched {

using namespace SchedulingTexts;

SchoolData SchoolFromModel(const CCourseModel& m)
{
    SchoolData s;
    s.frame = {m.State().morningPeriods, m.State().afternoonPeriods, m.State().eveningPeriods, m.State().days};
    for (int i = 0; i < m.State().subjects.size() && m.State().subjects[i] != QLatin1String("-1"); ++i)
        s.subjects.append({m.State().subjects[i], m.State().memberLists.value(i), m.State().forbiddenCells.value(i),
                           m.State().simultaneousLimits.value(i)});
    for (int g = 0; g < m.State().gradeKeys.size() && m.State().gradeKeys[g] != QLatin1String("-1"); ++g) {
        s.gradeKeys << m.State().gradeKeys[g];
        s.classCounts << m.State().classCounts.value(g + 1);
        s.gradeRules << m.State().gradeRules.value(g);
        s.gradeAssignments << m.State().gradeMembers.value(g);
    }
    s.sameDayTeachers = m.State().sameDayTeachers;
    s.teacherForbidden = m.State().teacherForbiddenCells;
    s.schoolType = m.State().schoolType;
    s.adjacentSwitch = m.State().adjacentDaySwitch != 0;
    if (m.State().customNamesShown && m.State().leftPane) {
        const ILeftPane* pane = m.State().leftPane;
        const QStringList keys = s.gradeKeys;
        s.customClassName = [pane, keys](int g, int n) { return pane->GetClassNameAt(keys.value(g), n); };
    }
    return s;
}

static StoredTimetable loadStored(const CCourseModel& m, const SchoolData& s)
{
    if (!m.State().db)
        return StoredTimetable(s.classCount(), s.frame.periods());
    return StoredTimetable::Load(*m.State().db, s.classCount(), s.frame.periods());
}

ModelSession::ModelSession(CCourseModel& m)
    : model(m), school(SchoolFromModel(m)), stored(loadStored(m, school)),
      rules(school, stored, m.State().prompts, m.WeeksForRun().cells, m.WeeksForRun().notes,
            m.WeeksForRun().conflictNotes)
{
    rules.viewMode = m.GetViewMode() == ::ViewMode::Teacher ? TeacherView : ClassView;
    rules.checkMode = m.State().checkMode;
    rules.trial = m.State().trialCounter;
    rules.maxAuto = Scheduler::ClampMaxAuto(m.State().settings.maxAuto);
    rules.shownOrdinal = m.GetShownClassOrdinal();
    rules.morningLimits = m.State().morningLimits;
    rules.afternoonLimits = m.State().afternoonLimits;
    rules.adjacentSubjects = m.State().adjacentDaySubjects;
    rules.currentTeacher = m.State().currentTeacher;
    rules.sourceRow = m.State().sourceCell.row;
    rules.sourceText = m.State().sourceCell.text;
    rules.mouseMode = m.State().settings.mouseMode;
    if (m.State().db && !m.State().currentTeacher.isEmpty()) {
        // The teacher on show, found by name: never whatever record a cursor was left on.
        const QList<DbRow> rows = m.State().db->Query(
            QStringLiteral("SELECT WantTogether FROM TeacherPlan WHERE TeacherName = ? ORDER BY id LIMIT 1"),
            {m.State().currentTeacher});
        rules.wantTogether = !rows.isEmpty() && rows.first().value(0).toInt() != 0;
    }
}

int ModelSession::CheckPlacement(int period, int day, const QString& descriptor)
{
    return rules.CheckPlacement(period, day, descriptor);
}

int ModelSession::CheckTeacherPlacement(int period, int day, const QString& line, bool testOnly)
{
    return rules.CheckTeacherPlacement(period, day, line, testOnly);
}

QString ModelSession::DescribeHintCode(int code, bool thisCell)
{
    return rules.DescribeHintCode(code, thisCell);
}

void ModelSession::Apply(const WeekCells* keepWeek, WeekOutcome outcome)
{
    model.ApplySessionResult({keepWeek, rules.morningLimits, rules.afternoonLimits, rules.adjacentSubjects,
                              rules.trial, outcome});
}

// A class week cleared for a new run as the clear command's first mode clears it: cells with a
// unified arrangement or a memo stay. Only the week the run works on is cleared; the stored rows
// change with a save of the run's week.
static WeekCells clearedForRun(WeekCells week, int periods, int weekendMode)
{
    for (int p = 1; p <= periods && p <= MaxPeriods; ++p)
        for (int d = 1; d <= MaxDays; ++d)
            week[p][d] = RowUpkeep::ClearedField(week[p][d], ClearContent::Unmarked, d, weekendMode);
    return week;
}

static WeekOutcome runOutcome(const Scheduler& scheduler)
{
    return scheduler.lastDoublePeriodsOk ? WeekOutcome::Placed : WeekOutcome::Reloaded;
}

bool RunAutoScheduling(CCourseModel& model, CRandom& random, const SchedulerHooks& given)
{
    if (model.GetViewMode() != ::ViewMode::Teacher && model.GetViewMode() != ::ViewMode::Class)
        return false;
    // The teacher run starts from the teacher's stored week as well: an unsaved week is asked for.
    if (!model.BeginRun())
        return false;
    model.SetCheckMode(AutoRun);
    model.ResetContextCell();
    ModelSession session(model);
    SchedulerHooks hooks = given;
    hooks.saveClass = [&](int ordinal, const WeekCells& week) {
        if (!model.State().db)
            return false;
        try {
            session.stored.SaveClass(*model.State().db, ordinal, week, session.school.plainNames());
        } catch (const DbError& e) {
            if (model.State().prompts)
                model.State().prompts->Message(e.message(), HintCaption, IPrompts::Icon::Warning);
            return false;
        }
        return true;
    };
    // A grade or school run writes its completed classes together, so that a run broken off
    // leaves the rows as they were.
    hooks.saveRun = [&](int first, const QList<WeekCells>& weeks) {
        if (!model.State().db)
            return false;
        try {
            session.stored.SaveClasses(*model.State().db, first, weeks, session.school.plainNames());
        } catch (const DbError& e) {
            if (model.State().prompts)
                model.State().prompts->Message(e.message(), HintCaption, IPrompts::Icon::Warning);
            return false;
        }
        return true;
    };
    Scheduler scheduler(session.rules, session.stored, random, hooks);
    bool ok = false;
    try {
        if (model.GetViewMode() == ::ViewMode::Teacher) {
            QString weekPlan;
            model.FindTeacherRecord(model.State().currentTeacher, &weekPlan);
            // Trials start from the week the teacher view builds from the stored rows, so that the
            // cells the run does not touch stay exactly as the view's save expects them.
            if (model.RefreshTeacherView()) {
                scheduler.teacherBase = std::make_pair(model.State().cellGrid, model.State().noteGrid);
            }
            ok = scheduler.AutoScheduleTeacher(model.State().currentTeacher, weekPlan, session.rules.wantTogether);
            session.Apply(nullptr, WeekOutcome::Placed);
        } else if (model.GetScopeLevel() == ScopeLevel::Class) {
            const int ordinal = model.GetShownClassOrdinal();
            scheduler.ParseGradeRules(session.school.gradeOfOrdinal(ordinal));
            scheduler.plan = scheduler.ClassPlanOf(ordinal);
            session.rules.cells = session.stored.classWeek(ordinal);
            if (!scheduler.plan.isEmpty() && scheduler.ClassComplete() && model.State().prompts
                && model.State().prompts->YesNo(ClassCompleteQuestion, ClassCompleteCaption, IPrompts::Icon::Question))
                scheduler.classBase = std::make_pair(
                    ordinal, clearedForRun(session.rules.cells, session.school.frame.periods(), model.State().weekendMode));
            ok = scheduler.ScheduleClass(ordinal);
            // The run starts from the class's stored rows, so its week is unsaved exactly when it
            // differs from them: a complete class left as it was (否 to clearing it), or one
            // reloaded after a double-period failure, has nothing to save; a cleared one has.
            session.Apply(nullptr, WeekOutcome::Reloaded);
        } else {
            if (model.GetScopeLevel() == ScopeLevel::Grade)
                ok = scheduler.AutoScheduleGrade(model.GradeIndex());
            else
                ok = scheduler.AutoScheduleAllGrades();
            // The run works at class scope; the class it ended with stays on show: the one that
            // could not be completed (unsaved), else the last one saved.
            const int failed = scheduler.stats.firstFailedOrdinal;
            const int shown = failed > 0 ? failed : session.rules.shownOrdinal;
            if (shown > 0) {
                // The reload fills the notes; the week of a class that could not be completed
                // stays as the run left it.
                const WeekCells unsaved = model.State().cellGrid;
                // A class that could not be loaded leaves its run week unshown rather than under
                // another class's name; so does a run whose save failed, which ends on another class.
                if (model.ShowClass(shown) && failed > 0 && failed == session.rules.shownOrdinal)
                    session.Apply(&unsaved, runOutcome(scheduler));
            }
        }
    } catch (const DbError& e) {
        if (model.State().prompts)
            model.State().prompts->Message(e.message(), HintCaption, IPrompts::Icon::Warning);
        ok = false;
    }
    model.SetCheckMode(Interactive);
    model.RefillPlanList();
    return ok;
}

QString WriteModelComplianceReport(CCourseModel& model, const QString& folder)
{
    const SchoolData school = SchoolFromModel(model);
    const StoredTimetable stored = loadStored(model, school);
    const QList<int> ordinals =
        ReportOrdinals(school, int(model.GetScopeLevel()), model.GetShownClassOrdinal(), model.GradeIndex());
    const QString report = BuildComplianceReport(school, stored, ordinals, QDate::currentDate());
    const QString path = QDir(folder).filePath(ReportFileName);
    if (!WriteComplianceReportFile(path, report)) {
        if (model.State().prompts)
            model.State().prompts->Message(ReportWriteFailed.arg(path), HintCaption, IPrompts::Icon::Warning);
        return QString();
    }
    return path;
}

} // namespace sched
