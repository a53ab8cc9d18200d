#include "shell/widgets/commands/FrameworkCommands.h"

#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "setup/core/framework/ModelFrameworkFollowUp.h"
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

#include <QDate>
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
    FrameworkReloads reloads;
    reloads.runTeacherWizard = [this] { runTeacherWizard(false, 1, true); };
    reloads.redraw = [this](bool layoutChanged) {
        if (layoutChanged)
            m_frame.CourseView()->LayoutGrid();
        m_frame.CourseView()->RedrawTimetable();
        m_frame.RightPane()->RebuildSmallGridFrames();
    };
    ModelFrameworkFollowUp followUp(model, m_prompts, [this] { return m_frame.PreTermMode(); }, reloads);
    FrameworkCommandDlg command(m_app.Database(), host, followUp, m_prompts,
                                QDir(m_app.ProgramDir()).filePath(FileNames::Departments), &m_frame);
    followUp.Run([&] { command.Run(); });
}

void CFrameworkCommands::AssignTeachers()
{
    runTeacherWizard(m_frame.CheckEditPermission(), m_frame.PreTermMode(), false);
}

int CFrameworkCommands::runTeacherWizard(bool editable, int preTermMode, bool startAtAssignments)
{
    CCourseModel& model = m_frame.CourseView()->Model();
    // The trees and the grades' assignments on show follow the wizard's saves when the command
    // ends, from the file: inside the framework command the model still holds the old framework.
    CFunctionWizardHost host;
    host.changeDay = [&model] { return model.ChangeDayOf(QDate::currentDate()); };
    int code = 0;
    // The wizard may carry placed lessons to other teachers: an unsaved week is asked for first.
    // After a save the grades' assignments are read again, so that a run places the new teachers.
    model.ChangeSchoolData(
        [&] {
            code = CAssignTeachersCommand(m_app.Database(), host, m_prompts, &m_frame)
                       .Run({editable, preTermMode, startAtAssignments});
        },
        {editable, CCourseModel::Rebuild::All});
    return code;
}
