#pragma once

#include "view/core/ModelModes.h"

#include <QString>

#include <functional>

// The five mouse events of the timetable grid and what each does from the view's state.
enum class GridEvent { Click, DblClick, MouseMove, MouseDown, MouseUp };

enum class GridAction {
    None,
    AskPermissionThenEdit,  // a double-click in browse mode: only the edit flag is set
    PlaceRoom,
    PlaceItem,              // the selected plan line, then the hints of the still selected line
    DailyTip,               // "only during pre-term" status text
    PickUp,
    StartDrag,
    Drop,
};

struct GridEventState {
    bool editMode = false;
    int mouseMode = 1;          // 0 click, 1 double-click, 2 double-click then drag
    bool preTerm = true;
    ViewMode viewMode = ViewMode::Class;
    bool roomDisplay = false;   // class view at class scope with display option 3
    bool onSourceCell = false;  // the grid's current cell is the source cell
    bool dragging = false;
};

// The first row of the decision table that fits. MouseMove is handled on its own.
GridAction DecideGridEvent(GridEvent event, const GridEventState& state);

// Pointer shapes of the grid (CMSFlexGrid's numbers).
namespace GridPointer {
inline constexpr int Busy = 13;
inline constexpr int SizeAll = 15;
inline constexpr int Neutral = 99;
} // namespace GridPointer

// The pointer over a cell; lessonCell: column >= 3 and row >= 1.
int PointerFor(const GridEventState& state, bool lessonCell);

// The status text of a hover while no source text is set; empty for none.
QString HoverStatusText(const GridEventState& state);

// The info tip of a hover while a source text is set.
struct HoverTip {
    enum class Kind { Hide, Keep, Show } kind = Kind::Keep;
    QString text;
    int style = 0;
};
struct HoverTipInput {
    int mouseMode = 1;
    int hint = 0;                // hint grid of the hovered cell
    bool isSourceCell = false;
    bool plainBackground = true; // the cell's background is hint colour 0
    int colourCode = 0;          // the hint code of the cell's background colour
};
// The two wordings of a hint explanation (the thisCell flag of DescribeHintCode). The hint grid
// says why the source lesson (or the selected plan line) may not come to a cell; a drag colour
// says why the cell's own lesson may not go back to the source cell.
namespace HintWording {
inline constexpr bool SourceHere = false;
inline constexpr bool ThisCellAtSource = true;
} // namespace HintWording

// describe(code, thisCell) gives the hint explanation; conflictNote is the cell's conflict note.
HoverTip ChooseHoverTip(const HoverTipInput& in, const QString& conflictNote,
                        const std::function<QString(int, bool)>& describe);
