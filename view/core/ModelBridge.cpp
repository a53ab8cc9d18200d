#include "view/core/ModelBridge.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/SchedulingTexts.h"
#include "view/core/CourseModel.h"
#include "view/core/LeftPanePort.h"

#include <QDir>

namespace sched {

using namespace SchedulingTexts;

SchoolData SchoolFromModel(const CCourseModel& m)
{
    SchoolData s;
    s.frame = {m.morningPeriods, m.afternoonPeriods, m.eveningPeriods, m.days};
    for (int i = 0; i < m.subjects.size() && m.subjects[i] != QLatin1String("-1"); ++i)
        s.subjects.append({m.subjects[i], m.memberLists.value(i), m.forbiddenCells.value(i),
                           m.simultaneousLimits.value(i)});
    for (int g = 0; g < m.gradeKeys.size() && m.gradeKeys[g] != QLatin1String("-1"); ++g) {
        s.gradeKeys << m.gradeKeys[g];
        s.classCounts << m.classCounts.value(g + 1);
        s.gradeRules << m.gradeRules.value(g);
        s.gradeAssignments << m.gradeMembers.value(g);
    }
    s.sameDayTeachers = m.sameDayTeachers;
    s.teacherForbidden = m.teacherForbiddenCells;
    s.schoolType = m.schoolType;
    s.adjacentSwitch = m.adjacentDaySwitch != 0;
    if (m.customNamesShown && m.leftPane) {
        const ILeftPane* pane = m.leftPane;
        const QStringList keys = s.gradeKeys;
        s.customClassName = [pane, keys](int g, int n) { return pane->GetClassNameAt(keys.value(g), n); };
    }
    return s;
}

static StoredTimetable loadStored(const CCourseModel& m, const SchoolData& s)
{
    if (!m.db)
        return StoredTimetable(s.classCount(), s.frame.periods());
    return StoredTimetable::Load(*m.db, s.classCount(), s.frame.periods());
}

ModelSession::ModelSession(CCourseModel& m)
    : model(m), school(SchoolFromModel(m)), stored(loadStored(m, school)),
      rules(school, stored, m.prompts, m.cellGrid, m.noteGrid, m.conflictNoteGrid)
{
    rules.viewMode = m.viewMode == 0 ? TeacherView : ClassView;
    rules.checkMode = m.checkMode;
    rules.trial = m.trialCounter;
    rules.maxAuto = Scheduler::ClampMaxAuto(m.maxAuto);
    rules.shownOrdinal = m.GetShownClassOrdinal();
    rules.morningLimits = m.morningLimits;
    rules.afternoonLimits = m.afternoonLimits;
    rules.adjacentSubjects = m.adjacentDaySubjects;
    rules.currentTeacher = m.currentTeacher;
    rules.sourceRow = m.sourceCell.row;
    rules.sourceText = m.sourceCell.text;
    rules.mouseMode = m.mouseMode;
    if (m.db && !m.currentTeacher.isEmpty()) {
        // The teacher on show, found by name: never whatever record a cursor was left on.
        const QList<DbRow> rows = m.db->Query(
            QStringLiteral("SELECT WantTogether FROM TeacherPlan WHERE TeacherName = ? ORDER BY id LIMIT 1"),
            {m.currentTeacher});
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

void ModelSession::Apply()
{
    model.morningLimits = rules.morningLimits;
    model.afternoonLimits = rules.afternoonLimits;
    model.adjacentDaySubjects = rules.adjacentSubjects;
    model.trialCounter = rules.trial;
}

// A class week cleared for a new run: cells with a unified arrangement or a memo stay.
static void clearUnmarkedCells(ModelSession& s, int ordinal)
{
    WeekCells week = s.stored.classWeek(ordinal);
    for (int p = 1; p <= s.school.frame.periods(); ++p)
        for (int d = 1; d <= 7; ++d)
            if (!week[p][d].contains(QLatin1Char('(')) && !week[p][d].contains(QLatin1Char('^')))
                week[p][d].clear();
    s.stored.SaveClass(*s.model.db, ordinal, week, s.school.plainName(ordinal));
}

bool RunAutoScheduling(CCourseModel& model, CRandom& random, const SchedulerHooks& given)
{
    if (model.viewMode != 0 && model.viewMode != 1)
        return false;
    if (model.viewMode == 1 && !model.AskSaveChanges())
        return false;
    model.checkMode = AutoRun;
    model.contextCell = {0, 0};
    ModelSession session(model);
    SchedulerHooks hooks = given;
    bool savedAny = false;
    hooks.saveClass = [&](int ordinal, const WeekCells& week) {
        if (!model.db)
            return false;
        try {
            session.stored.SaveClass(*model.db, ordinal, week, session.school.plainName(ordinal));
        } catch (const DbError& e) {
            if (model.prompts)
                model.prompts->Message(e.message(), HintCaption, IPrompts::Icon::Warning);
            return false;
        }
        savedAny = true;
        return true;
    };
    Scheduler scheduler(session.rules, session.stored, random, hooks);
    bool ok = false;
    try {
        if (model.viewMode == 0) {
            QString weekPlan;
            model.FindTeacherRecord(model.currentTeacher, &weekPlan);
            // Trials start from the week the teacher view builds from the stored rows, so that the
            // cells the run does not touch stay exactly as the view's save expects them.
            if (model.refreshTeacherView) {
                model.refreshTeacherView();
                scheduler.teacherBase = std::make_pair(model.cellGrid, model.noteGrid);
            }
            ok = scheduler.AutoScheduleTeacher(model.currentTeacher, weekPlan, session.rules.wantTogether);
            session.Apply();
            model.dirtyFlag = 1;
        } else if (model.scopeLevel == 3) {
            const int ordinal = model.GetShownClassOrdinal();
            scheduler.ParseGradeRules(session.school.gradeOfOrdinal(ordinal));
            scheduler.plan = scheduler.ClassPlanOf(ordinal);
            session.rules.cells = session.stored.classWeek(ordinal);
            if (!scheduler.plan.isEmpty() && scheduler.ClassComplete() && model.prompts
                && model.prompts->YesNo(ClassCompleteQuestion, ClassCompleteCaption, IPrompts::Icon::Question))
                clearUnmarkedCells(session, ordinal);
            ok = scheduler.ScheduleClass(ordinal);
            session.Apply();
            // After a double-period failure the class was reloaded: nothing changed.
            model.dirtyFlag = scheduler.lastDoublePeriodsOk ? 1 : 0;
        } else {
            if (model.scopeLevel == 2)
                ok = scheduler.AutoScheduleGrade(model.gradeIndex);
            else
                ok = scheduler.AutoScheduleAllGrades();
            // The run works at class scope; the class it ended with stays on show: the one that
            // could not be completed (unsaved), else the last one saved.
            const int failed = scheduler.stats.firstFailedOrdinal;
            const int shown = failed > 0 ? failed : session.rules.shownOrdinal;
            if (shown > 0) {
                model.scopeLevel = 3;
                model.SetViewMode(1);
                model.gradeIndex = session.school.gradeOfOrdinal(shown);
                model.ListClassesOfGrade();
                model.classChooser.current = session.school.classNumberOf(shown) - 1;
                model.SplitGradeAssignment(model.gradeIndex);
                // The reload fills the notes; the week of a class that could not be completed
                // stays as the run left it.
                const WeekCells unsaved = model.cellGrid;
                model.LoadClassTimetable(-1);
                if (failed > 0) {
                    model.cellGrid = unsaved;
                    session.Apply();
                    model.dirtyFlag = scheduler.lastDoublePeriodsOk ? 1 : 0;
                }
            }
        }
    } catch (const DbError& e) {
        if (model.prompts)
            model.prompts->Message(e.message(), HintCaption, IPrompts::Icon::Warning);
        ok = false;
    }
    if (savedAny)
        model.changedInRun = 1;
    model.checkMode = Interactive;
    model.RefillPlanList();
    return ok;
}

QString WriteModelComplianceReport(CCourseModel& model, const QString& folder)
{
    const SchoolData school = SchoolFromModel(model);
    const StoredTimetable stored = loadStored(model, school);
    const QList<int> ordinals =
        ReportOrdinals(school, model.scopeLevel, model.GetShownClassOrdinal(), model.gradeIndex);
    const QString report = BuildComplianceReport(school, stored, ordinals, QDate::currentDate());
    const QString path = QDir(folder).filePath(ReportFileName);
    if (!WriteComplianceReportFile(path, report)) {
        if (model.prompts)
            model.prompts->Message(ReportWriteFailed.arg(path), HintCaption, IPrompts::Icon::Warning);
        return QString();
    }
    return path;
}

} // namespace sched
