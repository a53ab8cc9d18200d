#pragma once

#include "setup/core/teachers/AssignmentModel.h"
#include "setup/core/teachers/MemberListsModel.h"
#include "setup/core/teachers/RosterModel.h"
#include "setup/core/teachers/WizardFlow.h"

class CDatabase;
class IPrompts;
class ITeacherWizardHost;

// One run of the teacher wizard without its window: the three pages, the steps between them,
// and the saves each move runs. The widgets mirror it and forward the user's acts.
class CTeacherWizard {
public:
    struct Options {
        bool editable = false;          // the edit permission was granted
        int preTermMode = 1;            // 0 daily management; 1 and 2 pre-term scheduling
        bool startAtAssignments = false;
    };

    CTeacherWizard(CDatabase& db, ITeacherWizardHost& host, IPrompts& prompts);

    // Loads the pages; false (with the database's message shown) when they cannot be read.
    bool Open(const Options& options);
    // The moves; false when a save failed (its message shown) and the step stayed.
    bool Next();
    bool Back();
    // Saves as the form allows; false when a save failed and the wizard stays open.
    bool Finish();
    // What was saved while the wizard was open, by auto-save as well; Cancel delivers it too.
    int ChangeCode() const;

    CRosterModel roster;
    CMemberListsModel members;
    CAssignmentModel assignments;
    CWizardFlow flow;

private:
    bool run(const QList<CWizardFlow::Action>& actions);
    void enterStep();

    CDatabase& m_db;
    ITeacherWizardHost& m_host;
    IPrompts& m_prompts;
};
