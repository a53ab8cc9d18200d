/*
 * Builds the grid cell's context menu and carries out the chosen command. OnContextMenu makes the
 * clicked cell the grid's current cell and tells the model it is the context cell. RunCellCommand
 * then reads the current cell back and converts it to period and day. Cell editing goes through
 * EditCell, which runs the dialog directly in class view. In teacher and room views it wraps the
 * dialog in the model's ChangeSchoolData, because there the dialog writes the stored rows.
 * Optional hooks such as askText, showLeftTab, showRoom and smallGridSync are tested before each
 * call.
 */
#include "view/widgets/ViewEditing.h"

#include "platform/widgets/ColorRefColor.h"
#include "platform/widgets/MSFlexGrid.h"
#include "view/core/editing/CellEditClasses.h"
#include "view/core/editing/EditTexts.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/weeks/CellSurveyCommand.h"
#include "platform/core/Database.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QMenu>

// The cell context menu and its commands (the jumps, the remark, the colour, the head teacher).

namespace {
// With no mouse position, a menu opened from the keyboard appears 5 pixels right of and below the
// view's top-left corner.
constexpr int KeyboardMenuOffset = 5;
// Remarks are cut to 98 characters, and askText receives the same limit.
constexpr int RemarkLimit = 98;
// Indexes of the left pane's tabs, handed to showLeftTab after a jump.
constexpr int ClassTab = 0, TeacherTab = 1, RoomTab = 2;
} // namespace

void CViewEditing::OnContextMenu(const QPoint& viewportPos, bool keyboard)
{
    // With no focused widget and no active window, the application is not in front, so no menu
    // opens.
    if (!QApplication::focusWidget() && !QApplication::activeWindow())
        return;
    CMSFlexGrid* grid = m_view.Grid();
    // From the keyboard the cell under the last mouse position is used; from the mouse, the cell
    // under the click point in viewport coordinates.
    const int row = keyboard ? int(grid->GetMouseRow()) : grid->rowAt(viewportPos.y());
    const int col = keyboard ? int(grid->GetMouseCol()) : grid->columnAt(viewportPos.x());
    if (!m_editor.IsLessonCell(row, col))
        return;
    // RunCellCommand reads GetRow and GetCol, so the clicked cell must become the current cell
    // before the menu runs.
    grid->SetRow(row);
    grid->SetCol(col);
    m_view.Model().SetContextCell(row, col);

    int p = row, d = col;
    m_editor.Geometry().GridToPeriodDay(p, d);
    CellMenuInput in;
    in.viewMode = m_view.Model().GetViewMode();
    in.shownText = grid->GetText();
    in.descriptor = m_view.Model().Cell(p, d);
    in.col = col;
    // The noon separator row gets its own menu states from CellMenuStates.
    in.noonRow = row == m_editor.Geometry().NoonSeparatorRow();
    const QMap<int, bool> states = CellMenuStates(in);

    QMenu menu(m_view.window());
    for (const CellMenuItem& item : CellMenuItems()) {
        // Items with id 0 are separators.
        if (item.id == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item.text);
        action->setData(item.id);
        // An item missing from the state map stays enabled.
        action->setEnabled(states.value(item.id, true));
    }
    const QPoint at = keyboard ? m_view.mapToGlobal(QPoint(KeyboardMenuOffset, KeyboardMenuOffset))
                               : grid->viewport()->mapToGlobal(viewportPos);
    // exec blocks until an item is chosen; if the menu is dismissed it returns null and no command
    // runs.
    QAction* chosen = menu.exec(at);
    if (chosen)
        RunCellCommand(chosen->data().toInt());
}

void CViewEditing::RunCellCommand(int id)
{
    CCourseModel& m = m_view.Model();
    CMSFlexGrid* grid = m_view.Grid();
    int p = int(grid->GetRow()), d = int(grid->GetCol());
    if (!m_editor.IsLessonCell(p, d))
        return;
    m_editor.Geometry().GridToPeriodDay(p, d);
    switch (id) {
    case CellCommandId::EditCell:
        EditCell();
        break;
    case CellCommandId::EditRemark: {
        // The askText hook is used when it is set. Otherwise a plain input dialog opens, and its
        // text is cut to RemarkLimit. Cancelling either way gives nullopt.
        const auto ask = [this](const QString& remark, bool editable) -> std::optional<QString> {
            if (askText)
                return askText(EditTexts::RemarkCaption, remark, RemarkLimit, editable);
            bool ok = false;
            const QString text = QInputDialog::getText(&m_view, EditTexts::RemarkCaption, QString(), QLineEdit::Normal,
                                                       remark, &ok);
            return ok ? std::optional<QString>(text.left(RemarkLimit)) : std::nullopt;
        };
        // The week is redrawn only when the remark command reports a change.
        if (m_commands.EditCellRemark(p, d, ask))
            m_view.RedrawTimetable();
        break;
    }
    case CellCommandId::ClassOfCell:
        // The left tab switches only when the jump succeeded, but the timetable is redrawn in both
        // cases.
        if (m_commands.ShowClassOfCell(p, d) && showLeftTab)
            showLeftTab(ClassTab);
        m_view.RedrawTimetable();
        break;
    case CellCommandId::TeacherOfCell:
        if (m_commands.ShowTeacherOfCell(p, d) && showLeftTab)
            showLeftTab(TeacherTab);
        m_view.RedrawTimetable();
        break;
    case CellCommandId::RoomOfCell: {
        const QString room = m_commands.RoomOfCell(p, d);
        // If the cell has no room or the view cannot switch to room mode, nothing else happens.
        if (room.isEmpty() || !m.SwitchToView(ViewMode::Room))
            break;
        m.FillRoomList(QString());
        if (showLeftTab)
            showLeftTab(RoomTab);
        if (showRoom)
            showRoom(room);
        break;
    }
    case CellCommandId::CellSurvey:
        CellSurveyCommand::Run(m_view, printSurvey);
        break;
    case CellCommandId::SubjectColour: {
        // The cell's text colour is looked up among the subject colours. A negative result means
        // it is no subject colour, so no colour dialog opens.
        const int position = m.FindSubjectColour(grid->GetCellForeColor());
        if (position < 0)
            break;
        const QColor chosen = QColorDialog::getColor(QColorFromRef(grid->GetCellForeColor()), &m_view);
        // An invalid colour means the dialog was cancelled.
        if (!chosen.isValid())
            break;
        m.SetSubjectColour(position, RefFromQColor(chosen));
        m_view.RedrawTimetable();
        break;
    }
    case CellCommandId::HeadTeacher:
        // The teacher wizard hook is passed on so the command can open it.
        m_commands.SetHeadTeacherFromCell(p, d, openTeacherWizard);
        break;
    case CellCommandId::SmallGridSync:
        if (smallGridSync)
            smallGridSync();
        break;
    default:
        break;
    }
}

void CViewEditing::EditCell()
{
    CCourseModel& m = m_view.Model();
    CMSFlexGrid* grid = m_view.Grid();
    int p = int(grid->GetRow()), d = int(grid->GetCol());
    if (!m_editor.IsLessonCell(p, d))
        return;
    m_editor.Geometry().GridToPeriodDay(p, d);
    const ViewMode mode = m.GetViewMode();
    // Cells cannot be edited in subject view.
    if (mode == ViewMode::Subject)
        return;
    if (mode != ViewMode::Class) {
        // The dialog writes the stored rows: an unsaved teacher week is saved (or kept) first,
        // and the teacher week is built again from the rows written.
        if (m.ChangeSchoolData([&] { return runCellDialog(p, d, mode); }, {true, CCourseModel::Rebuild::Week}))
            m_view.RedrawTimetable();
        return;
    }
    // In class view the dialog's result is written only to the shown class's cell in the model, so
    // no school data changes.
    runCellDialog(p, d, mode);
}

bool CViewEditing::runCellDialog(int p, int d, ViewMode mode)
{
    CCourseModel& m = m_view.Model();
    CMSFlexGrid* grid = m_view.Grid();
    const CourseModelState& s = m.State();
    // Editing is allowed when there is no host, or when the host grants permission.
    const bool editable = !s.host || s.host->CheckEditPermission();

    CEditGridCellDlg::Setup setup;
    setup.editable = editable;
    setup.caption = m_view.FormatCellPosition(p, d, true);
    // A shown text starting with "●" marks a combined cell, which gets its own caption suffix.
    if (grid->GetText().startsWith(QStringLiteral("●")))
        setup.caption += EditTexts::CombinedCaption;
    if (!editable)
        setup.caption += EditTexts::BrowseCaption;
    setup.showSmallGrid = setSmallGridOwners;
    // Class view edits one class, and every class name maps to the model's cell text. The other
    // views list the classes found in the cell and read each class's part of the cell. They write
    // the rows back through writeClassCells.
    if (mode == ViewMode::Class) {
        setup.classes = {m.GetClassPlainName(m.GetShownClassOrdinal())};
        const QString descriptor = m.Cell(p, d);
        setup.descriptorOf = [descriptor](const QString&) { return descriptor; };
    } else {
        setup.classes = CellEditClasses::OfCell(m, p, d);
        setup.writeRows = true;
        // The lambdas capture the model by reference; they are used only while the modal dialog
        // below runs.
        setup.descriptorOf = [&m, p, d](const QString& name) { return m.GetClassCellPart(name, p, d, 0); };
        setup.writeClassCells = [&m, p, d](const QStringList& names, const QString& descriptor) {
            return CellEditClasses::Write(m, names, p, d, descriptor);
        };
    }

    CCellEditModel::School school;
    // Subjects are copied up to the list-end marker or the end of the list; grade keys are copied
    // the same way below.
    for (int i = 0; i < s.subjects.size() && s.subjects[i] != ViewTexts::ListEndEntry; ++i)
        school.subjects << s.subjects[i];
    school.memberLists = s.memberLists;
    for (int g = 0; g < s.gradeKeys.size() && s.gradeKeys[g] != ViewTexts::ListEndEntry; ++g)
        school.gradeKeys << s.gradeKeys[g];
    school.gradeRules = s.gradeRules;
    school.gradeAssignments = s.gradeMembers;
    school.teachers = s.teacherChooser.entries;
    school.period = p;
    school.day = d;
    school.preTerm = PreTerm();
    // Without a database the room list and stored timetable stay empty.
    if (s.db) {
        try {
            // Each room entry is its trimmed number and master, in id order.
            for (const DbRow& row : s.db->Query(QStringLiteral("SELECT ClassRoomNo, RoomMaster FROM ClassRoom ORDER BY id")))
                school.rooms.append({row.value(0).toString().trimmed(), row.value(1).toString().trimmed()});
            school.stored = StoredTimetable::Load(*s.db, s.totalClassCount, s.periodsPerDay);
        } catch (const DbError&) {
            // Without the rooms and stored rows the lists are only shorter; the cell still edits.
        }
    }
    CEditGridCellDlg dialog(CCellEditModel(std::move(school)), setup, s.prompts, &m_view);
    // On cancel false is returned, so EditCell's ChangeSchoolData call sees no change and does not
    // redraw.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The other views already wrote their rows through writeClassCells inside the dialog; only
    // class view sets the model cell here.
    if (mode == ViewMode::Class)
        m.SetCellByHand(p, d, dialog.Result());
    return true;
}
