#include "shell/widgets/commands/OutputCommands.h"

#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/SharedPrinter.h"
#include "shell/widgets/StatusPane.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/widgets/CourseView.h"

#include <QAction>

namespace {
const QColor MarkersOnColour(0, 0, 0);
const QColor MarkersOffColour(128, 128, 128);
} // namespace

void COutputCommands::Connect()
{
    QList<CCommandRegistry::Entry> entries;
    for (int i = 0; i < CommandId::DisplayOptionCount; ++i) {
        const int id = CommandId::DisplayOptionFirst + i;
        m_frame.AddMenuCommand(2, id, CommandTexts::DisplayOptions[i])->setCheckable(true);
        entries.append({id, [this, i] { ShowDisplayOption(i); }});
    }
    entries.append({
        {CommandId::ClassStyle, [this] { CycleDisplayOption(); }},
        {CommandId::PaneMarks, [this] { ToggleMarkers(); }},
        {CommandId::PrinterSetup, [this] { RunPrinterSetup(&m_frame); }},
    });
    m_frame.Commands().Register(entries);
}

void COutputCommands::ShowDisplayOption(int option)
{
    m_frame.CourseView()->SetDisplayOption(option);
}

void COutputCommands::CycleDisplayOption()
{
    const CCourseModel& m = m_frame.CourseView()->Model();
    if (m.GetViewMode() == ViewMode::Class)
        ShowDisplayOption((m.State().settings.classShow + 1) % CommandId::DisplayOptionCount);
}

void COutputCommands::ToggleMarkers()
{
    CCourseView* view = m_frame.CourseView();
    const CCourseModel& m = view->Model();
    if (m.GetViewMode() != ViewMode::Teacher && m.GetViewMode() != ViewMode::Class) {
        m_frame.ShowPromptText(CommandTexts::MarkersOnlyInClassAndTeacherViews, 2);
        return;
    }
    const bool on = m.State().markersOn == 0;
    view->SetMarkersOn(on);
    m_frame.Pane(CommandId::PaneMarks)->SetTextColour(on ? MarkersOnColour : MarkersOffColour);
}
