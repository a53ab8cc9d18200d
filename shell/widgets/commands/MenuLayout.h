/*
 * The toolbar's menu structure as plain data: each MenuItem pairs a command id with its text,
 * whether it is checkable and an optional tip. DropDowns holds the four lists in display order,
 * the third built by a loop over the display options. Unlisted holds the items outside every list.
 * Adding a command to a menu means adding a row here, in the position it should appear.
 */
#pragma once

#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/commands/CommandTexts.h"

#include <QList>
#include <QString>

#include <array>

// The four drop-down lists of the toolbar, item by item in their order, and the commands that
// are in no list (the cell menu's synchronisation). The main window builds every action from
// this table; the areas only register their handlers.
struct MenuItem {
    // Items are unchecked and have no tip by default, so most table rows give only an id and a
    // text; the braced rows below pass two to four arguments to this constructor.
    MenuItem(int i, const QString& t, bool check = false, const QString& tipText = QString())
        : id(i), text(t), checkable(check), tip(tipText) {}
    int id;
    QString text;
    bool checkable;
    QString tip;   // the text when empty
};

namespace MenuLayout {

// Builds one checkable item per display option, pairing consecutive ids with texts by the same
// index. For example, option 2 gets id DisplayOptionFirst + 2 and the text DisplayOptions[2].
// CommandTexts::DisplayOptions must therefore hold at least DisplayOptionCount texts.
inline QList<MenuItem> DisplayOptionItems()
{
    QList<MenuItem> items;
    for (int i = 0; i < CommandId::DisplayOptionCount; ++i)
        items.append({CommandId::DisplayOptionFirst + i, CommandTexts::DisplayOptions[i], true});
    return items;
}

// The outer braces initialise std::array and the inner ones its built-in array. List index 2 is
// the generated display-option list. The three mouse-mode ids are consecutive from MouseModeFirst
// and must match the three MouseModes texts.
inline const std::array<QList<MenuItem>, 4> DropDowns = {{
    {
        {CommandId::MainTitle, CommandTexts::MainTitle},
        {CommandId::PreTerm, CommandTexts::PreTermScheduling, true},
        {CommandId::Daily, CommandTexts::DailyManagement, true},
        {CommandId::EditFramework, CommandTexts::EditFramework},
        {CommandId::AssignTeachers, CommandTexts::AssignTeachers},
        {CommandId::RoomDialog, CommandTexts::RoomDialog},
        {CommandId::SchedulingRules, CommandTexts::SchedulingRules},
        {CommandId::ComplianceReport, CommandTexts::ComplianceReport},
        {CommandId::CustomClassNames, CommandTexts::CustomClassNames, true},
        {CommandId::RestoreDefaultClassNames, CommandTexts::RestoreDefaultClassNames},
        {CommandId::Help, CommandTexts::Help},
        {CommandId::Exit, CommandTexts::Exit},
    },
    {
        {CommandId::DeleteTimetable, CommandTexts::DeleteTimetable},
        {CommandId::Backup, ShellTexts::CmdBackup, false, ShellTexts::CmdBackupTip},
        {CommandId::Restore, ShellTexts::CmdRestore, false, ShellTexts::CmdRestoreTip},
        {CommandId::AutoBackup, ShellTexts::CmdAutoBackup, true, ShellTexts::CmdAutoBackupTip},
        {CommandId::RestoreAuto, ShellTexts::CmdRestoreAuto, false, ShellTexts::CmdRestoreAutoTip},
        {CommandId::MouseModeFirst, CommandTexts::MouseModes[0], true},
        {CommandId::MouseModeFirst + 1, CommandTexts::MouseModes[1], true},
        {CommandId::MouseModeFirst + 2, CommandTexts::MouseModes[2], true},
        {CommandId::RoomsFollowDrag, CommandTexts::RoomsFollowDrag, true},
    },
    DisplayOptionItems(),
    {
        {CommandId::PrintSettings, CommandTexts::PrintSettings},
        {CommandId::PrinterSetup, ShellTexts::CmdPrinterSetup},
    },
}};

// Commands with an action but no place in any drop-down.
inline const QList<MenuItem> Unlisted = {
    {CommandId::SmallGridSync, CommandTexts::SmallGridSync, true},
};

} // namespace MenuLayout
