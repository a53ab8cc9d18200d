#pragma once

#include "setup/core/teachers/TeacherWizard.h"

class CDatabase;
class IPrompts;
class ITeacherWizardHost;
class QWidget;

// The teacher command: runs the teacher wizard modally over the database. The shell's command
// handler (and the first run's step) calls it with the edit permission and the pre-term mode,
// and afterwards sets the changed-in-run flag and reloads the view when the code is above 0.
class CAssignTeachersCommand {
public:
    CAssignTeachersCommand(CDatabase& db, ITeacherWizardHost& host, IPrompts& prompts, QWidget* parent = nullptr);
    // The wizard change code of the run, after OK and after Cancel alike; 0 when it could not open.
    int Run(const CTeacherWizard::Options& options);

private:
    CDatabase& m_db;
    ITeacherWizardHost& m_host;
    IPrompts& m_prompts;
    QWidget* m_parent;
};
