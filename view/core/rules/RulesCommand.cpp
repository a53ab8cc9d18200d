#include "view/core/rules/RulesCommand.h"

#include "platform/core/Profile.h"
#include "platform/core/ProfileKeys.h"
#include "platform/core/Prompts.h"
#include "scheduling/core/rules/RulesTexts.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewTexts.h"

namespace {
constexpr int kPauseBeforeReport = 500;
}

int ModelRulesHost::MaxAuto() const
{
    return m_model.State().settings.maxAuto;
}

int ModelRulesHost::AdjacentDaySwitch() const
{
    return m_model.State().adjacentDaySwitch;
}

void ModelRulesHost::ApplySavedRules(const Saved& saved)
{
    if (saved.maxAutoChanged) {
        m_model.SetMaxAuto(saved.maxAuto);
        if (m_profile)
            m_profile->WriteInt(ProfileSection::vdset, ProfileKeys::MaxAuto, m_model.State().settings.maxAuto);
    }
    if (saved.teacherListsChanged)
        m_model.SetTeacherRuleLists(saved.sameDayList, saved.teacherForbiddenList);
    m_model.LoadFramework();
}

namespace RulesCommand {

bool Run(CCourseModel& model, const Steps& steps)
{
    IPrompts* prompts = model.State().prompts;
    if (model.State().totalClassCount == 0) {
        if (prompts)
            prompts->Message(ViewTexts::NoClassesWarning, ViewTexts::NoClassesCaption, IPrompts::Icon::Warning);
        return false;
    }
    const bool editable = steps.checkEditPermission && steps.checkEditPermission();
    bool accepted = false;
    bool changed = false;
    // The dialog's OK hands the saved rules to the model itself (ModelRulesHost): nothing else on
    // show needs building again, and the school check below asks about an unsaved week. The OK
    // closes the dialog only when its save went through (a refused one keeps it open).
    model.ChangeSchoolData([&] { accepted = steps.runDialog && steps.runDialog(editable, &changed); },
                           {false, CCourseModel::Rebuild::None});
    if (!accepted)
        return false;
    if (!changed)
        return true;
    if (prompts && prompts->YesNo(RulesTexts::CheckSchoolQuestion, RulesTexts::CheckSchoolCaption)) {
        if (model.GetViewMode() != ViewMode::Class)
            model.SwitchToClassView();
        // A chosen save that failed keeps the week in its view: the check waits for another time.
        if (model.GetViewMode() == ViewMode::Class)
            model.EnterSchoolScope();
        if (model.GetViewMode() == ViewMode::Class && model.GetScopeLevel() == ScopeLevel::School) {
            prompts->Pause(kPauseBeforeReport);
            if (steps.writeReport)
                steps.writeReport();
        }
    }
    return true;
}

} // namespace RulesCommand
