#include "setup/core/framework/ModelFrameworkFollowUp.h"

#include "platform/core/Prompts.h"
#include "view/core/CourseModel.h"
#include "view/core/weeks/WeeksTexts.h"

ModelFrameworkFollowUp::ModelFrameworkFollowUp(CCourseModel& model, IPrompts& prompts, std::function<int()> preTermMode,
                                               FrameworkReloads reloads)
    : m_model(model), m_prompts(prompts), m_preTermMode(std::move(preTermMode)), m_reloads(std::move(reloads))
{
}

void ModelFrameworkFollowUp::AfterFramework(const FrameworkResults& results, int, int)
{
    // The rows were given the new framework in the dialog's own transaction: here the model
    // and the window only read them again, after the teacher wizard the new classes may need.
    const bool classesOrSubjects = results.gradeSubjectsChanged || results.gradesChanged;
    m_model.ChangeSchoolData(
        [&] {
            m_model.LoadFramework(false);
            const int preTerm = m_preTermMode ? m_preTermMode() : 1;
            if (classesOrSubjects && preTerm == 1) {
                m_prompts.Message(WeeksTexts::ClassesOrSubjectsChanged, WeeksTexts::FollowUpCaption);
                // The wizard reads the assignments it saved back into the model, so the plan
                // list, the trees and a run in this session take them at once.
                if (m_reloads.runTeacherWizard)
                    m_reloads.runTeacherWizard();
            }
            return true;
        },
        {false, CCourseModel::Rebuild::All});
    // The grid and the small grids are drawn again only where the rows or their layout changed.
    if (m_reloads.redraw && (classesOrSubjects || results.periodLayout != 0 || results.rowsRebuilt))
        m_reloads.redraw(results.periodLayout != 0);
}
