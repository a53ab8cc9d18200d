#include "shell/widgets/commands/FrameworkCommands.h"

#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "setup/core/framework/ModelFrameworkHost.h"
#include "setup/core/teachers/TeacherWizardHost.h"
#include "setup/widgets/framework/FrameworkCommandDlg.h"
#include "setup/widgets/teachers/AssignTeachersCommand.h"
#include "shell/core/CourseApp.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/core/CourseModel.h"
#include "view/widgets/CourseView.h"

#include <QDir>

void CFrameworkCommands::Connect()
{
    m_frame.Commands().Register({
        {CommandId::EditFramework, [this] { EditFramework(); }},
        {CommandId::AssignTeachers, [this] { AssignTeachers(); }},
    });
    m_app.m_firstRunCommands = this;
}

void CFrameworkCommands::EditFramework()
{
    CCourseModel& model = m_frame.CourseView()->Model();
    ModelFrameworkHost host(model, m_frame);
    FrameworkCommandDlg command(m_app.Database(), host, *this, m_prompts,
                                QDir(m_app.ProgramDir()).filePath(FileNames::Departments), &m_frame);
    command.Run();
}

void CFrameworkCommands::AssignTeachers()
{
    runTeacherWizard(m_frame.CheckEditPermission(), m_frame.PreTermMode(), false);
}

int CFrameworkCommands::runTeacherWizard(bool editable, int preTermMode, bool startAtAssignments)
{
    CCourseView* view = m_frame.CourseView();
    CCourseModel& model = view->Model();
    CFunctionWizardHost host;
    host.loadClassTree = [view] { view->LoadClassTree(); };
    host.setGradeAssignment = [&model](const QString& gradeKey, const QString&) {
        // The stored text is the truth: the model reads it again for the grade it shows.
        if (gradeKey == model.CurrentGradeKey())
            model.SplitGradeAssignment(model.GetCurrentGradeIndex());
    };
    const int code = CAssignTeachersCommand(m_app.Database(), host, m_prompts, &m_frame)
                         .Run({editable, preTermMode, startAtAssignments});
    if (code > 0) {
        // What the wizard saved is part of this run: the close asks whether to keep it.
        model.SetChangedInRun(true);
        if (view->LoadClassTree()) {
            model.SplitGradeAssignment(model.GetCurrentGradeIndex());
            if (model.GetViewMode() == ViewMode::Class)
                model.OnSelChangeClassCombo(model.State().classChooser.current);
        }
    }
    return code;
}

void CFrameworkCommands::AfterFramework(const FrameworkResults& results, int, int)
{
    CCourseView* view = m_frame.CourseView();
    CCourseModel& model = view->Model();
    model.LoadFramework();
    if (results.gradeSubjectsChanged || results.gradesChanged) {
        if (m_frame.PreTermMode() == 1) {
            m_prompts.Message(CommandTexts::RefreshClassSubjects, CommandTexts::BangHintCaption,
                              IPrompts::Icon::Information);
            runTeacherWizard(false, 1, true);
        }
        model.SplitGradeAssignment(model.GetCurrentGradeIndex());
    }
    if (!results.gradeSubjectsChanged && !results.gradesChanged && results.periodLayout == 0) {
        reloadTreesAndPlanList();
        return;
    }
    reloadTreesAndPlanList();
    if (results.periodLayout != 0)
        view->LayoutGrid();
    view->RedrawTimetable();
    m_frame.RightPane()->RebuildSmallGridFrames();
}

void CFrameworkCommands::reloadTreesAndPlanList()
{
    CCourseView* view = m_frame.CourseView();
    view->LoadClassTree();
    view->Model().RefillPlanList();
}
