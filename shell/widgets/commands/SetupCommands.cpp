#include "shell/widgets/commands/SetupCommands.h"

#include "shell/core/CourseApp.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"

#include <QAction>

void CSetupCommands::Connect()
{
    m_frame.AddMenuCommand(0, CommandId::CustomClassNames, CommandTexts::CustomClassNames)->setCheckable(true);
    m_frame.Commands().Register({
        {CommandId::CustomClassNames, [this] { ToggleClassNameEditing(); }},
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
