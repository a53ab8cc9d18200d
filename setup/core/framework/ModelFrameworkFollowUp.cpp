#include "setup/core/framework/ModelFrameworkFollowUp.h"

#include "platform/core/Prompts.h"
#include "view/core/CourseModel.h"
#include "view/core/weeks/WeeksTexts.h"

ModelFrameworkFollowUp::ModelFrameworkFollowUp(CCourseModel& model, IPrompts& prompts, std::function<int()> preTermMode,
                                               FrameworkReloads reloads)
    : m_model(model), m_prompts(prompts), m_preTermMode(std::move(preTermMode)), m_reloads(std::move(reloads))
{
}

bool ModelFrameworkFollowUp::Run(const std::function<void()>& command)
{
    m_results.reset();
    // A week saved after the framework changed would go into rows laid out for the old one: it is
    // asked for first. The dialog and the wizard hold no transaction while they wait; the model
    // reads the framework and builds what is on show once, after both, from what the file holds.
    const bool committed = m_model.ChangeSchoolData(command, {true, CCourseModel::Rebuild::All});
    if (!m_results)
        return committed;
    const FrameworkResults r = *m_results;
    // The grid and the small grids are drawn again only where the rows or their layout changed.
    if (m_reloads.redraw && (r.gradeSubjectsChanged || r.gradesChanged || r.periodLayout != 0 || r.rowsRebuilt))
        m_reloads.redraw(r.periodLayout != 0);
    return committed;
}

void ModelFrameworkFollowUp::AfterFramework(const FrameworkResults& results, int, int)
{
    // The rows were given the new framework in the dialog's own transaction, committed by now.
    m_results = results;
    const bool classesOrSubjects = results.gradeSubjectsChanged || results.gradesChanged;
    const int preTerm = m_preTermMode ? m_preTermMode() : 1;
    if (classesOrSubjects && preTerm == 1) {
        m_prompts.Message(WeeksTexts::ClassesOrSubjectsChanged, WeeksTexts::FollowUpCaption);
        // The wizard reads the school from the file; its saves are changes of their own, and the
        // model takes them with the framework when the command ends.
        if (m_reloads.runTeacherWizard)
            m_reloads.runTeacherWizard();
    }
}
