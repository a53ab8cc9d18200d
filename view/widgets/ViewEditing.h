#pragma once

#include "view/core/editing/CellCommandRunner.h"
#include "view/core/editing/GridEvents.h"
#include "view/core/editing/HandEditor.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class CCourseView;

// Editing the timetable grid by mouse: maps the grid's five events to the editing decisions,
// paints the hints, shows the tips and prompts, and runs the cell context menu. The rules are in
// the core (GridEvents, CHandEditor, CCellCommandRunner); this shows what they decide.
class CViewEditing : public QObject {
    Q_OBJECT
public:
    explicit CViewEditing(CCourseView& view);

    CHandEditor& Editor() { return m_editor; }
    CCellCommandRunner& Commands() { return m_commands; }

    // ---- what the main window hands in (each may stay unset) ----
    std::function<void(const QString& text, int kind)> setSmallGridOwners;
    std::function<void(int period, int day)> markSmallGridCell;
    // The text-input dialog of a remark: caption, remark, limit, editable; nothing for Cancel.
    std::function<std::optional<QString>(const QString& caption, const QString& remark, int limit, bool editable)> askText;
    std::function<void()> openTeacherWizard;
    std::function<void(const QString& room)> showRoom;
    // Prints the cell survey's page (its "打印" button).
    std::function<void()> printSurvey;
    std::function<void()> smallGridSync;
    // The left pane's tab: 0 classes, 1 teachers, 2 rooms.
    std::function<void(int tab)> showLeftTab;

    // The plan list's selection changed: the source cell goes and the hints of the line come.
    void OnSelChangePlanList();
    // Forgets the source cell and repaints when one was set.
    void CancelSourceCell();
    void ShowInfoTip(const QString& text, int style);
    void SelectCell(int period, int day);
    // The context menu at a position of the grid's viewport; keyboard: from the menu key.
    void OnContextMenu(const QPoint& viewportPos, bool keyboard);
    void RunCellCommand(int id);
    // Command 32856: the cell dialog on the current cell.
    void EditCell();

    // ---- the five grid events ----
    void OnClickGrid();
    void OnDblClickGrid();
    void OnMouseMoveGrid();
    void OnMouseDownGrid(int button);
    void OnMouseUpGrid(int button);

private:
    // The grid's events reach the school's file: nothing may leave them into Qt's event loop.
    void guarded(const std::function<void()>& work);
    GridEventState EventState() const;
    bool PreTerm() const;
    void Prompt(const QString& text, int mode);
    void PaintHintGrid();
    void PaintRoomMarks();
    void PaintDragHints(int sourcePeriod, int sourceDay);
    void PaintCellBack(int period, int day, quint32 colour);
    void PickUp();
    void Drop();
    void PlaceItem();
    void PlaceRoom();
    void HoverInformation(int period, int day);
    void ShowCellInfo(const QString& text);
    // The cell dialog on a lesson cell (period and day); TRUE after its OK.
    bool runCellDialog(int period, int day, ViewMode mode);

    CCourseView& m_view;
    CHandEditor m_editor;
    CCellCommandRunner m_commands;
};
