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
#include "view/core/output/ExportFiles.h"
#include "view/core/trees/TreeNameStore.h"
#include "setup/core/contacts/TeacherContacts.h"
#include "setup/widgets/contacts/TeacherExSetDlg.h"
#include "setup/widgets/rooms/ClassRoomPage.h"
#include "view/core/CourseModel.h"
#include "view/core/SlotGuard.h"
#include "view/widgets/CourseView.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

void CSetupCommands::Connect()
{
    m_frame.Commands().Register({
        {CommandId::CustomClassNames, [this] { ToggleClassNameEditing(); }},
        {CommandId::RestoreDefaultClassNames, [this] { RestoreDefaultClassNames(); }},
        {CommandId::Help, [this] { OpenHelp(); }},
        {CommandId::RoomDialog, [this] { EditRooms(); }},
    });
    if (CCourseView* view = m_frame.CourseView())
        // A button, not a command: the registry's last line does not cover it.
        QObject::connect(view->HeadTeacherButton(), &QPushButton::clicked, view,
                         [this] { SlotGuard::Run(&m_prompts, [this] { EditTeacherExtraData(); }); });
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
    // The names are stored data: changing them needs the edit permission like every other change.
    if (!m_frame.CheckEditPermission())
        return;
    if (!m_prompts.YesNo(CommandTexts::ConfirmRestoreClassNames, CommandTexts::RestoreClassNamesCaption,
                         IPrompts::Icon::Question))
        return;
    CCourseView* view = m_frame.CourseView();
    // The names carry no lessons; the class tree below shows the default names again.
    bool cleared = false;
    view->Model().ChangeSchoolData(
        [&] {
            try {
                TreeNameStore::ClearClassNames(m_app.Database());
                cleared = true;
            } catch (const DbError& e) {
                m_prompts.Message(e.message(), ShellTexts::HintCaption, IPrompts::Icon::Warning);
            }
        },
        {false, CCourseModel::Rebuild::None});
    if (!cleared)
        return;
    TreeNameStore::RemoveCustomClassFile(m_app.ProgramDir());
    view->Model().HideCustomNames();
    view->LoadClassTree();
}

void CSetupCommands::OpenHelp()
{
    const QString path = FileOps::FindNoCase(m_app.ProgramDir(), FileNames::Help);
    if (path.isEmpty()) {
        QApplication::beep();
        m_prompts.Message(CommandTexts::HelpMissing, ShellTexts::AppTitle, IPrompts::Icon::Warning);
        return;
    }
    if (!m_open(path))
        m_prompts.Message(CommandTexts::HelpNotOpened.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
                          ShellTexts::AppTitle, IPrompts::Icon::Information);
}

void CSetupCommands::EditRooms()
{
    CCourseModel& model = m_frame.CourseView()->Model();
    const bool editable = m_frame.CheckEditPermission();
    // Renamed and deleted rooms are carried into the placed lessons: an unsaved week is asked
    // for first, and the room on show follows its new code.
    QHash<QString, QString> codes;
    model.ChangeSchoolData(
        [&] {
            CClassRoomPage dialog(m_app.Database(), editable, model.State().departmentChooser.entries, m_prompts, &m_frame);
            dialog.changeDay = [&model] { return model.ChangeDayOf(QDate::currentDate()); };
            dialog.openFile = [this](const QString& path) { ExportFiles::OpenOrSay(m_open, path, false, m_prompts); };
            if (dialog.exec() == QDialog::Accepted && dialog.Changed())
                codes = dialog.SavedCodeChanges();
        },
        {editable, CCourseModel::Rebuild::All, &codes});
}

void CSetupCommands::EditTeacherExtraData()
{
    CCourseView* view = m_frame.CourseView();
    CCourseModel& model = view->Model();
    CTeacherContacts contacts(m_app.Database(), TeacherContactsOf::Classes(model), m_frame.CheckEditPermission(),
                              TeacherContactsOf::ChosenTeacher(model));
    try {
        contacts.Load();
    } catch (const DbError& e) {
        m_prompts.Message(e.message(), ShellTexts::HintCaption, IPrompts::Icon::Warning);
        return;
    }
    // The pages carry no lessons: an unsaved week stays valid and is asked for only before what
    // is on show is built again (a head teacher may have changed the caption of the class on show).
    model.ChangeSchoolData(
        [&] {
            CTeacherExSetDlg dialog(contacts, m_prompts, &m_frame);
            dialog.exec();
        },
        {false, CCourseModel::Rebuild::All});
}
