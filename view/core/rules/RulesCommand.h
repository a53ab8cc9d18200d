#pragma once

#include "scheduling/core/rules/RulesSession.h"

#include <functional>

class CCourseModel;
class IProfile;

// The rules dialog's host over the timetable model: the trials go to the model and, at once,
// to the profile; the model rereads its framework and rule lists from the committed tables.
class ModelRulesHost : public IRulesHost {
public:
    ModelRulesHost(CCourseModel& model, IProfile* profile) : m_model(model), m_profile(profile) {}
    int MaxAuto() const override;
    int AdjacentDaySwitch() const override;
    void ApplySavedRules(const Saved& saved) override;

private:
    CCourseModel& m_model;
    IProfile* m_profile;
};

// The rules command of the view, up to the school check after a change.
namespace RulesCommand {

// runDialog gets the editable flag and tells whether the dialog ended with OK and a rule
// changed; writeReport writes the compliance report of the school on show.
struct Steps {
    std::function<bool()> checkEditPermission;
    std::function<bool(bool editable, bool* rulesChanged)> runDialog;
    std::function<void()> writeReport;
};
// TRUE when the dialog ended with OK.
bool Run(CCourseModel& model, const Steps& steps);

} // namespace RulesCommand
