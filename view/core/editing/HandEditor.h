#pragma once

#include "view/core/editing/DragDrop.h"
#include "view/core/layout/GridGeometry.h"
#include "school/store/Week.h"

#include <QDate>
#include <QString>

#include <functional>

class CCourseModel;

// Editing the shown week by mouse, without a window: the hint grids of a plan line or of a
// picked-up lesson, placing plan lines and rooms, picking up and dropping. Every change goes
// through the model's named operations; the placement tests come from the scheduling rules.
// The view paints what the model then holds and shows the tips this returns.
class CHandEditor {
public:
    explicit CHandEditor(CCourseModel& model) : m_model(model) {}

    // Today's date of the drop memos; tests fix it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    GridGeometry Geometry() const;
    // A lesson row and a day column of the shown framework; every handler asks this one test.
    bool IsLessonCell(int row, int col) const;

    // ---- hints ----
    // Mode 1: the selected plan line; mode 0: the lesson of the source cell. FALSE when there is
    // nothing to hint (the cells go back to their plain colours).
    bool ShowListHints(int mode);
    // For every cell whose own lesson may not come back into the source cell (and where the
    // source lesson may go): the code of why; 0 elsewhere.
    WeekInts DragHintCodes(int sourcePeriod, int sourceDay);
    // Room marks of the selected room line: the hint grid becomes 1 where the room is in use.
    enum class RoomHints { Category, Plain, Painted };
    RoomHints PaintRoomHints();

    // ---- placing ----
    // The selected plan line at a grid cell, by the view's routing. TRUE when the week changed.
    bool PlaceSelectedItem(int row, int col);
    // The selected room into the class cell at a grid cell.
    enum class RoomPlacement { Ignored, Composite, Placed };
    RoomPlacement PlaceSelectedRoom(int row, int col);

    // ---- rooms ----
    // Classes using the room at (period, day) in the stored rows, names matched exactly.
    bool RoomUsedAt(const QString& room, int period, int day) const;
    // "● 教室【room】此位置已安排给【class lesson】..." and keeps it as the model's room-clash text.
    QString BuildRoomClashText(const QString& room, int period, int day);

    // ---- drag and drop ----
    struct PickUpResult {
        DragDrop::PickUp kind = DragDrop::PickUp::PutDown;
        bool redraw = false;  // a source cell was put down: the hints go
    };
    PickUpResult PickUp(int row, int col);
    enum class Dropped { Ignored, OnSource, Refused, Declined, Moved, Swapped, Replaced };
    struct DropResult {
        Dropped kind = Dropped::Ignored;
        int hint = 0;
        int sourcePeriod = 0, sourceDay = 0, targetPeriod = 0, targetDay = 0;
    };
    DropResult Drop(int row, int col);
    // Forgets the source cell; TRUE when one was set (the view then repaints).
    bool CancelSourceCell();

    QString DescribeHintCode(int code, bool thisCell) const;
    // Teacher view: several lessons share the cell.
    bool IsCompositeCell(int period, int day) const;
    // The room display: class view, class scope, display option 3.
    bool RoomDisplay() const;

private:
    bool SourceCellAt(int row, int col) const;
    int HintAt(int period, int day) const;
    QString SelectedLine() const;

    CCourseModel& m_model;
};
