#include "shell/widgets/commands/DataCommands.h"

#include "shell/core/CourseApp.h"
#include "shell/core/backup/BackupCommands.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/commands/CommandRegistry.h"

void CDataCommands::Connect()
{
    m_frame.Commands().Register({
        {CommandId::Backup, [this] { Backup(); }},
        {CommandId::Restore, [this] { Restore(); }},
        {CommandId::RestoreAuto, [this] { RestoreFromDailyCopy(); }},
        {CommandId::AutoBackup, [this] { ToggleAutoBackup(); }},
    });
}

void CDataCommands::Backup()
{
    if (m_frame.CheckEditPermission())
        BackupCommands::Backup(m_app.Database(), m_prompts);
}

void CDataCommands::Restore()
{
    restoreWith(&BackupCommands::RestoreFromPick);
}

void CDataCommands::RestoreFromDailyCopy()
{
    restoreWith(&BackupCommands::RestoreFromDailyCopy);
}

void CDataCommands::restoreWith(RestoreStep step)
{
    if (!m_frame.CheckEditPermission())
        return;
    if (step(m_app.Database(), m_app.m_shellView, m_app.ProgramDir(), m_prompts) == BackupCommands::RestoreOutcome::Done)
        m_frame.CloseDirectly();
}

void CDataCommands::ToggleAutoBackup()
{
    m_frame.SetAutoBackup(!m_frame.AutoBackup());
    m_frame.Action(CommandId::AutoBackup)->setChecked(m_frame.AutoBackup());
}
