/*
 * Maps each mouse event on the timetable grid to an editing action, using the edit flag, the mouse
 * mode, the view, whether it is pre-term, and the drag state. It also chooses the pointer shape
 * and the hover status text. When a source text is set, it chooses the info tip, getting its
 * wording through a describe callback. Only the teacher and class views ever yield an action or a
 * non-neutral pointer.
 */
#include "view/core/editing/GridEvents.h"

#include "view/core/editing/EditTexts.h"

namespace {

bool TeacherOrClass(ViewMode mode)
{
    return mode == ViewMode::Teacher || mode == ViewMode::Class;
}

// A double-click does nothing in click mode. In browse mode it only asks for editing. In
// double-click mode it places, but only before the term. In drag mode it picks up in the class
// view, or in the teacher view before the term.
GridAction DecideDblClick(const GridEventState& s)
{
    if (s.mouseMode == 0 || !TeacherOrClass(s.viewMode))
        return GridAction::None;
    if (!s.editMode)
        return GridAction::AskPermissionThenEdit;
    if (s.mouseMode == 1) {
        if (!s.preTerm)
            return GridAction::DailyTip;
        // The room display places the selected room; otherwise the selected plan line is placed.
        return s.roomDisplay ? GridAction::PlaceRoom : GridAction::PlaceItem;
    }
    if (s.viewMode == ViewMode::Class || s.preTerm)
        return GridAction::PickUp;
    return GridAction::DailyTip;
}

// A single click acts only in click mode, in edit mode, before the term.
GridAction DecideClick(const GridEventState& s)
{
    if (s.mouseMode != 0 || !TeacherOrClass(s.viewMode) || !s.editMode || !s.preTerm)
        return GridAction::None;
    return s.roomDisplay ? GridAction::PlaceRoom : GridAction::PlaceItem;
}

bool DragEvent(const GridEventState& s)
{
    return s.mouseMode == 2 && TeacherOrClass(s.viewMode) && s.editMode;
}

} // namespace

GridAction DecideGridEvent(GridEvent event, const GridEventState& s)
{
    switch (event) {
    case GridEvent::DblClick: return DecideDblClick(s);
    case GridEvent::Click: return DecideClick(s);
    // A press starts a drag only on the cell already picked up as source.
    case GridEvent::MouseDown: return DragEvent(s) && s.onSourceCell ? GridAction::StartDrag : GridAction::None;
    case GridEvent::MouseUp: return DragEvent(s) && s.dragging ? GridAction::Drop : GridAction::None;
    case GridEvent::MouseMove: break;
    }
    return GridAction::None;
}

int PointerFor(const GridEventState& s, bool lessonCell)
{
    if (!s.editMode || !TeacherOrClass(s.viewMode))
        return GridPointer::Neutral;
    // In drag mode the pointer is busy while dragging and shows all-direction movement before the
    // drag.
    if (s.mouseMode == 2 && (s.viewMode == ViewMode::Class || s.preTerm))
        return s.dragging ? GridPointer::Busy : GridPointer::SizeAll;
    // Outside drag mode, lesson cells show busy only before the term.
    return lessonCell && s.preTerm ? GridPointer::Busy : GridPointer::Neutral;
}

QString HoverStatusText(const GridEventState& s)
{
    if (!s.editMode)
        return EditTexts::BrowsePrompt;
    switch (s.mouseMode) {
    case 0: return EditTexts::ClickPrompt;
    case 1: return EditTexts::DblClickPrompt;
    default: break;
    }
    if (s.viewMode == ViewMode::Class || s.preTerm)
        return EditTexts::DragPrompt;
    // An empty string stands for no status text, such as the teacher view in drag mode after the
    // term.
    return QString();
}

HoverTip ChooseHoverTip(const HoverTipInput& in, const QString& conflictNote,
                        const std::function<QString(int, bool)>& describe)
{
    if (in.mouseMode == 2 && in.isSourceCell)
        return {HoverTip::Kind::Show, EditTexts::SourceCellTip, 2};
    if (in.hint >= 1) {
        // Hints under 9 show with style 0. Higher hints show with style 2, except in drag mode,
        // where they stay at 0.
        const int style = (in.hint < 9 || in.mouseMode == 2) ? 0 : 2;
        return {HoverTip::Kind::Show, describe(in.hint, HintWording::SourceHere) + conflictNote, style};
    }
    // A default HoverTip has kind Keep, so the current tip stays unchanged.
    if (in.mouseMode != 2 || in.hint < 0)
        return {};
    if (in.plainBackground)
        return {HoverTip::Kind::Hide, QString(), 0};
    // The colour code explains why this cell's own lesson may not go back to the source cell.
    return {HoverTip::Kind::Show, describe(in.colourCode, HintWording::ThisCellAtSource), 1};
}
