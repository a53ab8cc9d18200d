#include "shell/widgets/commands/SetupCommands.h"

#include "shell/core/CourseApp.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "platform/core/Prompts.h"
#include "school/store/FileNames.h"
#include "shell/core/ShellTexts.h"
#include "shell/widgets/DesktopOpen.h"
#include "view/core/trees/TreeNameStore.h"
#include "view/widgets/CourseView.h"

#include <QAction>
#include <QApplication>
#include <QDir>

void CSetupCommands::Connect()
{
    m_frame.Commands().Register({
        {CommandId::CustomClassNames, [this] { ToggleClassNameEditing(); }},
        {CommandId::RestoreDefaultClassNames, [this] { RestoreDefaultClassNames(); }},
        {CommandId::Help, [this] { OpenHelp(); }},
    });
}

void CSetupCommands::ToggleClassNameEditing()
{
    if (!m_frame.m_classNameEditing && !m_frame.CheckEditPermission())
        return;
    m_app.m_customClassNames = true;
    m_frame.m_classNameEditing = !m_frame.m_classNameEditing;
    m_frame.LeftPane()->EnableClassTreeLabelEdit(m_frame.m_classNameEditing);
}

void CSetupCommands::RestoreDefaultClassNames()
{
    if (!m_prompts.YesNo(CommandTexts::ConfirmRestoreClassNames, CommandTexts::RestoreClassNamesCaption,
                         IPrompts::Icon::Question))
        return;
    CCourseView* view = m_frame.CourseView();
    try {
        // The grade list ends with its "-1" entry.
        TreeNameStore::ClearClassNames(m_app.Database(), int(view->Model().State().gradeKeys.size()) - 1);
    } catch (const DbError& e) {
        m_prompts.Message(e.message(), ShellTexts::HintCaption, IPrompts::Icon::Warning);
        return;
    }
    TreeNameStore::RemoveCustomClassFile(m_app.ProgramDir());
    view->Model().HideCustomNames();
    view->LoadClassTree();
}

void CSetupCommands::OpenHelp()
{
    const QString path = FileOps::FindNoCase(m_app.ProgramDir(), FileNames::Help);
    if (OpenWithDesktop(path))
        return;
    QApplication::beep();
    m_prompts.Message(CommandTexts::HelpMissing, ShellTexts::AppTitle, IPrompts::Icon::Warning);
}
