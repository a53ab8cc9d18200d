/*
 * Connect binds command ids to the handlers below in the frame's registry. Each handler fetches
 * the course view from the frame when it runs and works on that view's model. TXT and HTML saving
 * share one helper, as do printing and previewing. Batch output gathers the members of the current
 * view mode and passes the dialog callbacks into this object to show each member, read the stored
 * rows and print.
 */
#include "shell/widgets/commands/OutputCommands.h"

#include "platform/core/Database.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileKeys.h"
#include "platform/core/Prompts.h"
#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/DesktopOpen.h"
#include "shell/widgets/InputDlg.h"
#include "shell/widgets/PppView.h"
#include "school/store/TimetableRows.h"
#include "view/core/output/BatchOutput.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/SharedPrinter.h"
#include "shell/widgets/StatusPane.h"
#include "shell/widgets/commands/CommandRegistry.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/OutputTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/output/PrintSetDlg.h"
#include "view/widgets/output/ShowChangedMemberDlg.h"
#include "view/widgets/output/TimetableExport.h"
#include "view/widgets/output/TimetablePrinting.h"
#include "view/widgets/weeks/RoomSubjectPainter.h"

#include <QAction>

namespace {
// Text colours of the markers' status pane: black while markers are on, grey while off.
const QColor MarkersOnColour(0, 0, 0);
const QColor MarkersOffColour(128, 128, 128);
// The longest main title the input dialog accepts.
constexpr int MainTitleLimit = 50;
} // namespace

void COutputCommands::Connect()
{
    QList<CCommandRegistry::Entry> entries;
    // The lambda captures i by value, so each display-option command shows its own option rather
    // than the last index.
    for (int i = 0; i < CommandId::DisplayOptionCount; ++i) {
        const int id = CommandId::DisplayOptionFirst + i;
        entries.append({id, [this, i] { ShowDisplayOption(i); }});
    }
    entries.append({
        {CommandId::ClassStyle, [this] { CycleDisplayOption(); }},
        {CommandId::PaneMarks, [this] { ToggleMarkers(); }},
        {CommandId::PrinterSetup, [this] { RunPrinterSetup(&m_frame); }},
        {CommandId::SaveTxt, [this] { SaveShownAsTxt(); }},
        {CommandId::SaveHtml, [this] { SaveShownAsHtml(); }},
        {CommandId::PrintPreview, [this] { PreviewShown(); }},
        {CommandId::PrintSettings, [this] { EditPrintSettings(); }},
        {CommandId::BatchOutput, [this] { RunBatchOutput(); }},
    });
    entries.append({CommandId::MainTitle, [this] { ChangeMainTitle(); }});
    m_frame.Commands().Register(entries);
    // An opener assigned before Connect is kept; only an empty one gets the desktop opener.
    if (!m_open)
        m_open = OpenWithDesktop;
    // Shows the stored main title in the window title from the start.
    UpdateMainTitle();
}

bool COutputCommands::SaveShownAsTxt()
{
    return saveShown(false);
}

bool COutputCommands::SaveShownAsHtml()
{
    return saveShown(true);
}

// The suggested path is built from the program folder, the timetable's title and the format's
// suffix. An empty path from the dialog means the user cancelled, and nothing is written. Only the
// HTML writer receives today's date.
bool COutputCommands::saveShown(bool html)
{
    CCourseView* view = m_frame.CourseView();
    const QString title = view->GetTimetableTitle();
    const QString suffix = html ? OutputTexts::HtmlSuffix : OutputTexts::TxtSuffix;
    const QString path = m_prompts.SaveFileName(ShellTexts::SaveFileCaption,
                                                html ? OutputTexts::HtmlFilter : OutputTexts::TxtFilter,
                                                ExportFiles::DefaultExportPath(m_app.ProgramDir(), title, suffix));
    if (path.isEmpty())
        return false;
    QString why;
    const bool written = html ? WriteHtmlTimetable(*view, path, title, QDate::currentDate(), &why)
                              : WriteTxtTimetable(*view, path, title, &why);
    if (!written) {
        // Opening the path now could show an older file of that name as if it were this export.
        m_prompts.Message(ExportFiles::WriteFailureText(path, why), ShellTexts::HintCaption, IPrompts::Icon::Warning);
        return false;
    }
    ExportFiles::OpenOrSay(m_open, path, false, m_prompts);
    return true;
}

void COutputCommands::ChangeMainTitle()
{
    CCourseView* view = m_frame.CourseView();
    CInputDlg dlg(m_prompts, &m_frame);
    dlg.m_prefix = ShellTexts::MainTitlePrefix;
    dlg.m_limit = MainTitleLimit;
    dlg.m_refuseReserved = false;
    // Without the edit permission the dialog still opens, flagged as not editable.
    dlg.m_editable = m_frame.CheckEditPermission();
    dlg.m_text = view->Model().State().mainTitle;
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The model is updated before UpdateMainTitle, which reads the title back from the model. The
    // profile copy keeps the title for later sessions.
    view->Model().SetMainTitle(dlg.m_text);
    m_profile.WriteString(ProfileSection::vdset, ProfileKeys::TitleSub, dlg.m_text);
    UpdateMainTitle();
}

void COutputCommands::UpdateMainTitle()
{
    // The window title is the application title, two spaces, then the main title; an empty main
    // title leaves only the application title and the spaces.
    m_frame.setWindowTitle(ShellTexts::AppTitle + QStringLiteral("  ") + m_frame.CourseView()->Model().State().mainTitle);
}

void COutputCommands::ShowDisplayOption(int option)
{
    m_frame.CourseView()->SetDisplayOption(option);
}

void COutputCommands::CycleDisplayOption()
{
    const CCourseModel& m = m_frame.CourseView()->Model();
    // Other views ignore the command. The modulo wraps around: with N options, option N-1 is
    // followed by option 0.
    if (m.GetViewMode() == ViewMode::Class)
        ShowDisplayOption((m.State().settings.classShow + 1) % CommandId::DisplayOptionCount);
}

void COutputCommands::ToggleMarkers()
{
    CCourseView* view = m_frame.CourseView();
    const CCourseModel& m = view->Model();
    // Outside the class and teacher views, the markers are left unchanged and a hint is shown
    // instead.
    if (m.GetViewMode() != ViewMode::Teacher && m.GetViewMode() != ViewMode::Class) {
        m_frame.ShowPromptText(CommandTexts::MarkersOnlyInClassAndTeacherViews, 2);
        return;
    }
    // A zero markersOn means the markers are off now, so they are switched on, and vice versa. The
    // pane colour follows the new state.
    const bool on = m.State().markersOn == 0;
    view->SetMarkersOn(on);
    m_frame.Pane(CommandId::PaneMarks)->SetTextColour(on ? MarkersOnColour : MarkersOffColour);
}


bool COutputCommands::PreviewShown()
{
    return printOrPreview(true);
}

bool COutputCommands::PrintShown(QString* pdf, QString* why)
{
    return printOrPreview(false, pdf, why);
}

// The heading combines the application title and the main title. AimDirectPrint is consulted only
// when printing, never for a preview. *pdf receives the fallback path only when printing went to a
// file, succeeded, and the caller asked for the path.
bool COutputCommands::printOrPreview(bool preview, QString* pdf, QString* why)
{
    CCourseView* view = m_frame.CourseView();
    const QString heading = ShellTexts::AppTitle + OutputTexts::TitleGap + view->Model().State().mainTitle;
    const QString fallback = ExportFiles::DefaultExportPath(m_app.ProgramDir(), view->GetTimetableTitle(), OutputTexts::PdfSuffix);
    const bool toFile = !preview && AimDirectPrint(SharedPrinter(), fallback);
    const bool done = PrintOrPreview(*view, SharedPrinter(), preview, heading, &m_prompts, &m_frame, why);
    if (done && toFile && pdf)
        *pdf = fallback;
    return done;
}

void COutputCommands::EditPrintSettings()
{
    CPrintSetDlg dlg(m_frame.CourseView()->Model(), &m_frame);
    dlg.exec();
}

// A class member is split at its first dot: "7.2" becomes "7" and "2". A room's category comes
// from the pane; if the pane has none, the current room group is used. A subject is always looked
// up in the current subject group.
bool COutputCommands::ShowBatchMember(const QString& member)
{
    CCourseView* view = m_frame.CourseView();
    CCourseModel& model = view->Model();
    CPppView* pane = m_frame.LeftPane();
    switch (model.GetViewMode()) {
    case ViewMode::Teacher:
        return model.SelectTeacherByName(member);
    case ViewMode::Class:
        return model.SelectClassByName(member.section(QLatin1Char('.'), 0, 0), member.section(QLatin1Char('.'), 1));
    case ViewMode::Room: {
        const QString category = pane->CategoryOfRoom(member);
        return view->RoomSubjects().ShowRoom(member, category.isEmpty() ? pane->GetCurrentGroupText(ViewMode::Room) : category);
    }
    case ViewMode::Subject:
        return view->RoomSubjects().ShowSubject(pane->GetCurrentGroupText(ViewMode::Subject), member);
    }
    // Reached only for a view mode the switch does not handle.
    return false;
}

// Gathers the members and the range text for the current view mode, then hands the dialog
// callbacks that call back into this object. Any nonzero pre-term mode counts as pre-term.
void COutputCommands::RunBatchOutput()
{
    CCourseView* view = m_frame.CourseView();
    CPppView* pane = m_frame.LeftPane();
    const CCourseModel& model = view->Model();
    const ViewMode mode = model.GetViewMode();
    BatchOutputServices s;
    s.preTerm = m_frame.PreTermMode() != 0;
    switch (mode) {
    case ViewMode::Teacher:
        s.treeMembers = pane->ListTeacherTreeChildren();
        s.rangeText = pane->GetCurrentGroupText(mode);
        // Without a group chosen in the tree, the teacher on show.
        if (s.treeMembers.isEmpty() && !model.State().currentTeacher.isEmpty())
            s.treeMembers = QStringList{model.State().currentTeacher};
        // With no group text, the range is named after the teacher on show, which may itself be
        // empty.
        if (s.rangeText.isEmpty())
            s.rangeText = model.State().currentTeacher;
        break;
    case ViewMode::Class: {
        QStringList classes;
        // As the class chooser names them, so that each member can be shown by its name.
        for (int k = 1; k <= model.State().totalClassCount; ++k)
            classes.append(model.GetClassDisplayName(k, true));
        s.rangeText = model.GetScopeKey();
        s.treeMembers = ListClassesOfScope(model.GetScopeLevel(), s.rangeText, classes);
        break;
    }
    case ViewMode::Room:
        s.treeMembers = pane->ListRoomTreeChildren();
        s.rangeText = pane->GetCurrentGroupText(mode);
        break;
    case ViewMode::Subject:
        s.treeMembers = pane->ListSubjectTreeChildren();
        s.rangeText = pane->GetCurrentGroupText(mode);
        break;
    }
    s.showMember = [this](const QString& member) { return ShowBatchMember(member); };
    // A database error is reported here and yields an empty row list, so the dialog receives no
    // rows instead of an exception.
    s.readRows = [this] {
        try {
            return TimetableRows::ReadAll(m_app.Database());
        } catch (const DbError& e) {
            m_prompts.Message(e.message(), ShellTexts::HintCaption, IPrompts::Icon::Warning);
            return QList<TimetableRow>();
        }
    };
    s.printShown = [this](QString* pdf, QString* why) { return PrintShown(pdf, why); };
    s.printSettings = [this] { EditPrintSettings(); };
    s.printerSetup = [this] { RunPrinterSetup(&m_frame); };
    s.editTeacherData = editTeacherData;
    // The dialog gets a copy of the opener as it stands at this moment.
    s.open = m_open;
    CShowChangedMemberDlg dlg(*view, m_prompts, s, &m_frame);
    dlg.exec();
}
