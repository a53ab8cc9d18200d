/*
 * Turns the timetable grid's mouse events into hand-editing steps and paints the hint colours that
 * guide them. The constructor connects each grid signal through guarded, so every handler runs
 * inside the model's slot guard. Each handler builds a GridEventState snapshot and lets
 * DecideGridEvent choose the action: placing a plan item or room, picking a cell up, starting a
 * drag, or dropping. A pick-up paints the whole hint grid, then the drag hints over it, then the
 * source cell itself. A drop redraws the week and marks both cells. Mouse moves keep the grid's
 * current cell under the mouse and feed the prompts, info tips and small-grid hooks.
 */
#include "view/widgets/ViewEditing.h"

#include "platform/widgets/MSFlexGrid.h"
#include "platform/widgets/XInfoTip.h"
#include "view/core/Palette.h"
#include "view/core/SlotGuard.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"
#include "view/core/editing/CellInfo.h"
#include "view/core/editing/EditTexts.h"
#include "view/core/layout/CellPaint.h"
#include "view/core/layout/SmallGridLayout.h"
#include "view/widgets/CourseView.h"

#include <QColorDialog>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QSignalBlocker>

namespace {
// These modes are passed to the host's ShowPromptText: 1 for hints, 2 for status text.
constexpr int PromptHint = 1;
constexpr int PromptStatus = 2;
// Tips at the cursor appear 10 pixels above it.
constexpr int TipAboveCursor = 10;
constexpr int CursorTipStyle = 3;
constexpr int RemarkLimit = 98;
// The grid's button code for the left mouse button; other buttons are ignored.
constexpr int LeftButton = 1;

// Styles 0 to 3 are kept, and any other value becomes 3; for example, -1 gives 3.
int ClampStyle(int style)
{
    return style < 0 || style > 3 ? CursorTipStyle : style;
}
} // namespace

// The view is the QObject parent, so this object is deleted with it. The editor and the commands
// both work on the view's model, and the view's grid must already exist here.
CViewEditing::CViewEditing(CCourseView& view)
    : QObject(&view), m_view(view), m_editor(view.Model()), m_commands(view.Model())
{
    CMSFlexGrid* grid = view.Grid();
    connect(grid, &CMSFlexGrid::Click, this, [this] { guarded([this] { OnClickGrid(); }); });
    connect(grid, &CMSFlexGrid::DblClick, this, [this] { guarded([this] { OnDblClickGrid(); }); });
    connect(grid, &CMSFlexGrid::MouseMove, this, [this](int, int, int, int) { guarded([this] { OnMouseMoveGrid(); }); });
    connect(grid, &CMSFlexGrid::MouseDown, this,
            [this](int button, int, int, int) { guarded([this, button] { OnMouseDownGrid(button); }); });
    connect(grid, &CMSFlexGrid::MouseUp, this,
            [this](int button, int, int, int) { guarded([this, button] { OnMouseUpGrid(button); }); });
    // With a custom policy, a right click emits a position that OnContextMenu maps through the
    // grid's viewport.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { guarded([this, pos] { OnContextMenu(pos, false); }); });
}

void CViewEditing::guarded(const std::function<void()>& work)
{
    SlotGuard::Run(m_view.Model().State().prompts, work);
}

bool CViewEditing::PreTerm() const
{
    return m_view.Model().PreTerm();
}

// onSourceCell is true only when a source cell exists (its row is not -1) and it is the grid's
// current cell.
GridEventState CViewEditing::EventState() const
{
    const CourseModelState& s = m_view.Model().State();
    const CMSFlexGrid* grid = m_view.Grid();
    GridEventState e;
    e.editMode = s.editMode != 0;
    e.mouseMode = s.settings.mouseMode;
    e.preTerm = PreTerm();
    e.viewMode = s.viewMode;
    e.roomDisplay = m_editor.RoomDisplay();
    e.onSourceCell = s.sourceCell.row != -1 && s.sourceCell.row == grid->GetRow() && s.sourceCell.col == grid->GetCol();
    e.dragging = s.sourceCell.dragging;
    return e;
}

// Without a host the prompt is dropped.
void CViewEditing::Prompt(const QString& text, int mode)
{
    if (IViewHost* host = m_view.Model().State().host)
        host->ShowPromptText(text, mode);
}

// Out-of-range styles show the tip 10 pixels above the cursor with style 3. Otherwise the tip is
// anchored a third of the way into the current cell. For example, a 90×30 cell at (100,40) gives
// (130,50) in grid coordinates, which is then mapped to the screen.
void CViewEditing::ShowInfoTip(const QString& text, int style)
{
    CXInfoTip* tip = m_view.InfoTip();
    if (!tip)
        return;
    if (style < 0 || style > 3) {
        tip->Show(text, CursorTipStyle, QCursor::pos() - QPoint(0, TipAboveCursor));
        return;
    }
    const QRect cell = m_view.GetCurrentCellRect();
    const QPoint at = cell.topLeft() + QPoint(cell.width() / 3, cell.height() / 3);
    tip->Show(text, ClampStyle(style), m_view.Grid()->mapToGlobal(at));
}

// The grid's cell setters act on the current cell, so painting a cell first moves the current cell
// there; callers restore it afterwards if needed.
void CViewEditing::SelectCell(int period, int day)
{
    const GridGeometry g = m_editor.Geometry();
    m_view.Grid()->SetRow(g.RowOfPeriod(period));
    m_view.Grid()->SetCol(GridGeometry::ColOfDay(day));
}

void CViewEditing::PaintCellBack(int period, int day, quint32 colour)
{
    SelectCell(period, day);
    m_view.Grid()->SetCellBackColor(colour);
}

void CViewEditing::PaintHintGrid()
{
    const CCourseModel& m = m_view.Model();
    const GridGeometry g = m_editor.Geometry();
    CMSFlexGrid* grid = m_view.Grid();
    // The redraw flag is saved and restored, so a caller that already turned redraw off keeps it
    // off.
    const bool redraw = grid->GetRedraw();
    grid->SetRedraw(false);
    // Hints are clamped to 0–12 to index hintColours; a hint of 15 uses colour 12, and -1 uses
    // colour 0.
    for (int p = 1; p <= std::min(g.Periods(), Week::MaxPeriods); ++p)
        for (int d = 1; d <= g.Days(); ++d)
            PaintCellBack(p, d, m.State().hintColours[size_t(std::clamp(m.Hint(p, d), 0, 12))]);
    grid->SetRedraw(redraw);
}

void CViewEditing::PaintRoomMarks()
{
    const CCourseModel& m = m_view.Model();
    const GridGeometry g = m_editor.Geometry();
    const bool dark = Palette::IsDarkScheme(m.State().settings.whiteBack);
    CMSFlexGrid* grid = m_view.Grid();
    // Unlike PaintHintGrid, this turns redraw back on at the end, whatever it was before.
    grid->SetRedraw(false);
    for (int p = 1; p <= std::min(g.Periods(), Week::MaxPeriods); ++p) {
        for (int d = 1; d <= g.Days(); ++d) {
            const bool marked = m.Hint(p, d) > 0;
            // On a dark scheme, marked cells are navy and others near-black; otherwise hint
            // colours 7 and 0 are used.
            const quint32 colour = dark ? (marked ? MakeColorRef(0, 0, 128) : MakeColorRef(1, 1, 1))
                                        : m.State().hintColours[marked ? 7 : 0];
            PaintCellBack(p, d, colour);
        }
    }
    grid->SetRedraw(true);
}

void CViewEditing::PaintDragHints(int sp, int sd)
{
    const CCourseModel& m = m_view.Model();
    const WeekInts codes = m_editor.DragHintCodes(sp, sd);
    const GridGeometry g = m_editor.Geometry();
    CMSFlexGrid* grid = m_view.Grid();
    for (int p = 1; p <= std::min(g.Periods(), Week::MaxPeriods); ++p) {
        for (int d = 1; d <= g.Days(); ++d) {
            // Cells with code 0 keep their current look; the others get the background of their
            // code and raised-light text in the first subject colour.
            if (codes[p][d] == 0)
                continue;
            PaintCellBack(p, d, m.State().hintColours[size_t(codes[p][d])]);
            grid->SetCellForeColor(m_view.SubjectColour(0));
            grid->SetCellFontItalic(m.State().fontItalic == 0);
            grid->SetCellFontBold(m.State().settings.fondBord == 0);
            grid->SetCellTextStyle(CMSFlexGrid::TextRaisedLight);
        }
    }
}

void CViewEditing::CancelSourceCell()
{
    // The timetable is redrawn only when the editor reports that a picked-up cell was dropped.
    if (m_editor.CancelSourceCell())
        m_view.RedrawTimetable();
}

void CViewEditing::OnSelChangePlanList()
{
    // Any change of the plan-list selection first puts back a picked-up cell.
    CancelSourceCell();
    CCourseModel& m = m_view.Model();
    if (!m.IsEditMode() || m.GetViewMode() == ViewMode::Room || m.GetViewMode() == ViewMode::Subject)
        return;
    CMSFlexGrid* grid = m_view.Grid();
    // In the room display the editor decides the painting: Category leaves the grid as it is,
    // Plain resets the colours, and Painted paints the room marks.
    if (m_editor.RoomDisplay()) {
        switch (m_editor.PaintRoomHints()) {
        case CHandEditor::RoomHints::Category: return;
        case CHandEditor::RoomHints::Plain:
            grid->SetRedraw(false);
            m_view.ResetCellColors(false);
            grid->SetRedraw(true);
            return;
        case CHandEditor::RoomHints::Painted: PaintRoomMarks(); return;
        }
    }
    grid->SetRedraw(false);
    // When the editor has hints for the selected plan line, the hint grid is painted; otherwise
    // the plain colours come back.
    if (m_editor.ShowListHints(1))
        PaintHintGrid();
    else
        m_view.ResetCellColors(false);
    grid->SetRedraw(true);
}

void CViewEditing::OnClickGrid()
{
    switch (DecideGridEvent(GridEvent::Click, EventState())) {
    case GridAction::PlaceRoom: PlaceRoom(); break;
    case GridAction::PlaceItem: PlaceItem(); break;
    default: break;
    }
}

void CViewEditing::OnDblClickGrid()
{
    switch (DecideGridEvent(GridEvent::DblClick, EventState())) {
    case GridAction::AskPermissionThenEdit: {
        IViewHost* host = m_view.Model().State().host;
        // In browse mode a double click asks the host for permission; only when it is granted does
        // edit mode switch on.
        if (host && host->CheckEditPermission()) {
            m_view.SetEditMode(true);
            emit m_view.WeekShown(); // the main window's commands follow the new mode
        }
        break;
    }
    case GridAction::PlaceRoom: PlaceRoom(); break;
    case GridAction::PlaceItem: PlaceItem(); break;
    case GridAction::DailyTip: Prompt(EditTexts::DailyDragOnly, PromptStatus); break;
    case GridAction::PickUp: PickUp(); break;
    default: break;
    }
}

void CViewEditing::OnMouseDownGrid(int button)
{
    if (button != LeftButton)
        return;
    if (DecideGridEvent(GridEvent::MouseDown, EventState()) == GridAction::StartDrag) {
        // A drag starts only on a left press that DecideGridEvent accepts; the busy pointer shows
        // while it lasts.
        m_view.Model().SetDragging(true);
        m_view.Grid()->SetMousePointer(GridPointer::Busy);
    }
}

void CViewEditing::OnMouseUpGrid(int button)
{
    if (button != LeftButton)
        return;
    if (DecideGridEvent(GridEvent::MouseUp, EventState()) == GridAction::Drop)
        Drop();
}

void CViewEditing::PlaceItem()
{
    CMSFlexGrid* grid = m_view.Grid();
    if (m_editor.PlaceSelectedItem(int(grid->GetRow()), int(grid->GetCol())))
        m_view.RedrawTimetable();
    // This runs even when nothing was placed, so the hints follow the plan list's selection again.
    OnSelChangePlanList();
}

void CViewEditing::PlaceRoom()
{
    CMSFlexGrid* grid = m_view.Grid();
    if (m_editor.PlaceSelectedRoom(int(grid->GetRow()), int(grid->GetCol())) == CHandEditor::RoomPlacement::Composite)
        ShowInfoTip(m_editor.DescribeHintCode(12, true), 2);
}

void CViewEditing::PickUp()
{
    CMSFlexGrid* grid = m_view.Grid();
    const int row = int(grid->GetRow()), col = int(grid->GetCol());
    {
        // Line 0 is selected from here: its change handler must not put the cell down again.
        const QSignalBlocker blocker(m_view.PlanList());
        m_view.PlanList()->setCurrentRow(0);
    }
    // Unified and combined cells cannot be dragged and only get a tip; any result other than
    // Allowed stops here.
    const CHandEditor::PickUpResult r = m_editor.PickUp(row, col);
    if (r.redraw)
        m_view.RedrawTimetable();
    switch (r.kind) {
    case DragDrop::PickUp::Unified: ShowInfoTip(EditTexts::UnifiedNoDrag, 3); return;
    case DragDrop::PickUp::Combined: ShowInfoTip(EditTexts::CombinedNoDrag, 3); return;
    case DragDrop::PickUp::Allowed: break;
    default: return;
    }
    int p = row, d = col;
    m_editor.Geometry().GridToPeriodDay(p, d);
    grid->SetRedraw(false);
    // The hint grid is painted first and the drag hints over it. Then the source cell is shown
    // inverted, unless it is empty or the empty-cell line.
    PaintHintGrid();
    PaintDragHints(p, d);
    const QString& text = m_view.Model().State().sourceCell.text;
    if (!text.isEmpty() && text != ViewTexts::EmptyCellLine) {
        PaintCellBack(p, d, m_view.SubjectColour(0));
        grid->SetCellForeColor(m_view.Model().State().hintColours[0]);
    }
    // Painting moved the current cell, so it goes back to the picked-up cell.
    grid->SetRow(row);
    grid->SetCol(col);
    grid->SetRedraw(true);
}

void CViewEditing::Drop()
{
    CMSFlexGrid* grid = m_view.Grid();
    const CHandEditor::DropResult r = m_editor.Drop(int(grid->GetRow()), int(grid->GetCol()));
    // A refused drop only restores the move pointer and leaves the week as it was; other unlisted
    // results do nothing.
    switch (r.kind) {
    case CHandEditor::Dropped::Moved:
    case CHandEditor::Dropped::Swapped:
    case CHandEditor::Dropped::Replaced:
        break;
    case CHandEditor::Dropped::Refused:
        grid->SetMousePointer(GridPointer::SizeAll);
        return;
    default:
        return;
    }
    m_view.RedrawTimetable();
    // After the redraw, the source and target cells both get hint colour 10 to show the exchange.
    const quint32 swapped = m_view.Model().State().hintColours[10];
    PaintCellBack(r.targetPeriod, r.targetDay, swapped);
    PaintCellBack(r.sourcePeriod, r.sourceDay, swapped);
}

void CViewEditing::OnMouseMoveGrid()
{
    CMSFlexGrid* grid = m_view.Grid();
    if (!grid->hasFocus())
        grid->setFocus(Qt::MouseFocusReason);
    const int row = int(grid->GetRow()), col = int(grid->GetCol());
    const int mr = int(grid->GetMouseRow()), mc = int(grid->GetMouseCol());
    // Nothing happens while the mouse stays in the current cell, so the work below runs once per
    // cell entered.
    if (row == mr && col == mc)
        return;
    const GridEventState state = EventState();
    // The pointer is chosen as if over the lesson area when the mouse is in column 3 or later and
    // row 1 or later.
    const int pointer = PointerFor(state, mc >= 3 && mr >= 1);
    if (pointer != grid->GetMousePointer())
        grid->SetMousePointer(pointer);
    if (!m_editor.IsLessonCell(mr, mc)) {
        Prompt(QString(), PromptHint);
        // Moving the current cell to 0,0 makes entering a lesson cell again count as a change.
        grid->SetRow(0);
        grid->SetCol(0);
        return;
    }
    grid->SetRow(mr);
    grid->SetCol(mc);
    const CCourseModel& m = m_view.Model();
    if (m.GetViewMode() == ViewMode::Subject)
        return;
    if (CXInfoTip* tip = m_view.InfoTip())
        tip->Hide();
    int p = mr, d = mc;
    m_editor.Geometry().GridToPeriodDay(p, d);
    const auto& src = m.State().sourceCell;
    // In browse mode, or with nothing picked up, the status text is shown. In edit mode an empty
    // status text does not overwrite the prompt.
    if (!state.editMode || src.text.isEmpty()) {
        const QString text = HoverStatusText(state);
        if (!state.editMode || !text.isEmpty())
            Prompt(text, PromptStatus);
    } else {
        HoverTipInput in;
        in.mouseMode = state.mouseMode;
        in.hint = m.Hint(p, d);
        in.isSourceCell = src.row == mr && src.col == mc;
        // The background tells the tip whether the cell carries a hint colour, and which one.
        const quint32 back = grid->GetCellBackColor();
        in.plainBackground = back == m.State().hintColours[0];
        in.colourCode = m_view.HintCodeFromColour(back);
        const HoverTip tip = ChooseHoverTip(in, m.ConflictNote(p, d),
                                            [this](int code, bool here) { return m_editor.DescribeHintCode(code, here); });
        if (tip.kind == HoverTip::Kind::Show)
            ShowInfoTip(tip.text, tip.style);
    }
    HoverInformation(p, d);
}

void CViewEditing::ShowCellInfo(const QString& text)
{
    Prompt(DescribeCellInfo(text, m_view.Model().GetViewMode() == ViewMode::Class), PromptHint);
}

// Shows the cell's text in the prompt and tells the small grid which owners to show;
// setSmallGridOwners and markSmallGridCell are optional.
void CViewEditing::HoverInformation(int p, int d)
{
    const CCourseModel& m = m_view.Model();
    const QString& descriptor = m.Cell(p, d);
    const auto owners = [this](const QString& text, int kind) {
        if (setSmallGridOwners)
            setSmallGridOwners(text, kind);
    };
    if (m.GetViewMode() == ViewMode::Class) {
        const QString& note = m.Note(p, d);
        ShowCellInfo(note.isEmpty() ? descriptor : descriptor + QLatin1Char('\t') + note);
        // The small grid and the room-clash tip are used only while checkMode is 0.
        if (m.State().checkMode == 0) {
            const SmallGridRequest request = SmallGridRequestOfCell(ViewMode::Class, descriptor);
            owners(request.text, request.kind);
            const int s = m.GetPlanListSelection();
            // The selected plan line is read as a room only beyond the department lines. For
            // example, with 3 departments the selection must be 6 or more, and the tip appears
            // only if the shown text does not already name that room.
            if (m.IsEditMode() && m.State().settings.classShow == DisplayOption::SubjectTeacherRoom
                && s > m.State().departmentCount + 2 && m.Hint(p, d) > 0) {
                const QString room = m.State().planList.lines.value(s).trimmed();
                const QString shown = m_view.Grid()->GetText();
                if (!room.isEmpty() && !shown.contains(room))
                    ShowInfoTip(m_editor.BuildRoomClashText(room, p, d), 0);
            }
        }
        if (markSmallGridCell)
            markSmallGridCell(p, d);
        return;
    }
    if (descriptor.isEmpty()) {
        Prompt(QString(), PromptHint);
    } else {
        const QString t = m_view.Grid()->GetText();
        // In teacher, room and subject views, the note appears only for marked cells: a "●▲" or
        // "▲" prefix, a "▲" or "■" suffix, or a composite cell in teacher view.
        const bool marked = t.startsWith(QStringLiteral("●▲")) || t.startsWith(QStringLiteral("▲"))
                         || t.endsWith(QStringLiteral("▲")) || t.endsWith(QStringLiteral("■"))
                         || (m.GetViewMode() == ViewMode::Teacher && m_editor.IsCompositeCell(p, d));
        if (marked)
            ShowCellInfo(m.Note(p, d));
        else
            Prompt(QString(), PromptHint);
    }
    const SmallGridRequest request = SmallGridRequestOfCell(m.GetViewMode(), descriptor);
    owners(request.text, request.kind);
}
