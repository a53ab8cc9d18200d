#include "setup/core/framework/ModelFrameworkFollowUp.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/store/RowUpkeep.h"
#include "view/core/CourseModel.h"
#include "view/core/weeks/WeeksTexts.h"

ModelFrameworkFollowUp::ModelFrameworkFollowUp(CCourseModel& model, IPrompts& prompts, std::function<int()> preTermMode,
                                               FrameworkReloads reloads)
    : m_model(model), m_prompts(prompts), m_preTermMode(std::move(preTermMode)), m_reloads(std::move(reloads))
{
}

bool ModelFrameworkFollowUp::BeforeFramework()
{
    // A week saved after the framework changed would go into rows laid out for the old one.
    if (!m_model.AskSaveChanges())
        return false;
    const CourseModelState& s = m_model.State();
    m_oldNames = RowUpkeep::PlainClassNames(s.gradeKeys, s.classCounts);
    return true;
}

void ModelFrameworkFollowUp::AfterFramework(const FrameworkResults& results, int oldPeriodsPerDay, int oldTotalClasses)
{
    m_model.LoadFramework(false);
    const int preTerm = m_preTermMode ? m_preTermMode() : 1;
    if (results.gradeSubjectsChanged || results.gradesChanged) {
        if (preTerm == 1) {
            m_prompts.Message(WeeksTexts::ClassesOrSubjectsChanged, WeeksTexts::FollowUpCaption);
            if (m_reloads.runTeacherWizard)
                m_reloads.runTeacherWizard();
            m_model.SplitGradeAssignment(m_model.State().gradeIndex);
        }
    } else if (results.periodLayout == 0) {
        if (m_reloads.reloadClassTree)
            m_reloads.reloadClassTree();
        m_model.RefillPlanList();
        return;
    }
    if (results.periodLayout == 2 || results.gradesChanged) {
        if (preTerm != 0) {
            m_prompts.Message(WeeksTexts::RowsOrClassesChanged, WeeksTexts::FollowUpCaption);
            if (resizeRows())
                m_model.SetChangedInRun(true);
        } else if (relayoutRows(oldPeriodsPerDay, oldTotalClasses)) {
            m_model.SetChangedInRun(true);
        }
    }
    reloadAndRedraw(results.periodLayout != 0);
}

bool ModelFrameworkFollowUp::resizeRows()
{
    const CourseModelState& s = m_model.State();
    if (!s.db)
        return false;
    try {
        TimetableRows::Resize(*s.db, s.periodsPerDay, RowUpkeep::PlainClassNames(s.gradeKeys, s.classCounts));
    } catch (const DbError& e) {
        m_prompts.Message(WeeksTexts::RowsFailed + e.message(), WeeksTexts::FailureCaption, IPrompts::Icon::Warning);
        return false;
    }
    return true;
}

bool ModelFrameworkFollowUp::relayoutRows(int oldPeriods, int oldClasses)
{
    const CourseModelState& s = m_model.State();
    if (!s.db)
        return false;
    // The names remembered before the dialog hold only when they describe the old numbers.
    const QStringList oldNames = m_oldNames.size() == oldClasses ? m_oldNames : QStringList();
    try {
        const RowUpkeep::RelayoutPlan plan =
            RowUpkeep::PlanRelayout(TimetableRows::ReadAll(*s.db), oldNames, oldPeriods, oldClasses,
                                    RowUpkeep::PlainClassNames(s.gradeKeys, s.classCounts), s.periodsPerDay);
        if (!plan.lostClasses.isEmpty())
            m_prompts.Message(WeeksTexts::LostClassesHead + plan.lostClasses.join(QStringLiteral("，")),
                              WeeksTexts::FollowUpCaption, IPrompts::Icon::Warning);
        TimetableRows::ReplaceAll(*s.db, plan.rows);
    } catch (const DbError& e) {
        m_prompts.Message(WeeksTexts::RowsFailed + e.message(), WeeksTexts::FailureCaption, IPrompts::Icon::Warning);
        return false;
    }
    m_oldNames = RowUpkeep::PlainClassNames(s.gradeKeys, s.classCounts);
    return true;
}

void ModelFrameworkFollowUp::reloadAndRedraw(bool layoutChanged)
{
    if (m_reloads.reloadClassTree)
        m_reloads.reloadClassTree();
    m_model.LoadClassTimetable(-1);
    m_model.RefillPlanList();
    if (m_reloads.redraw)
        m_reloads.redraw(layoutChanged);
}
