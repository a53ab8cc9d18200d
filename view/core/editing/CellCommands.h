#pragma once

#include "school/formats/CellDescriptor.h"
#include "view/core/ModelModes.h"

#include <QMap>
#include <QString>

// The cell context menu's commands: ids, texts, when each is enabled, and the texts they take
// out of a cell.
namespace CellCommandId {
inline constexpr int EditCell = 32856;
inline constexpr int EditRemark = 32828;
inline constexpr int ClassOfCell = 32775;
inline constexpr int TeacherOfCell = 32822;
inline constexpr int RoomOfCell = 33029;
inline constexpr int CellSurvey = 32835;
inline constexpr int SubjectColour = 32821;
inline constexpr int HeadTeacher = 33006;
inline constexpr int SmallGridSync = 32978;
} // namespace CellCommandId

struct CellMenuItem {
    int id = 0;          // 0: a separator
    QString text;
};
// Menu 126 in order.
const QList<CellMenuItem>& CellMenuItems();

struct CellMenuInput {
    ViewMode viewMode = ViewMode::Class;
    QString shownText;   // the grid's displayed text of the current cell
    QString descriptor;  // the cell grid text of the current cell
    int col = 0;
    bool noonRow = false;
};
// The enabled state of the seven view commands; ids absent from the map are always enabled.
QMap<int, bool> CellMenuStates(const CellMenuInput& in);

// The teacher part of a class-view lesson ("_" to the next "-"), empty when the cell has none
// (a removed lesson, a unified one, "*").
QString ClassCellTeacher(const QString& descriptor);
// The room part of a class-view lesson (after the first "-"), empty likewise.
QString ClassCellRoom(const QString& descriptor);
// The room of a teacher-view line (after its first blank), empty for none or "*".
QString TeacherLineRoom(const QString& line);
// Line n (0-based) of a room-view descriptor; empty when there is none.
QString DescriptorLine(const QString& descriptor, int n);

// Walks the "+"-joined parts of a composite cell one by one, shared by every cell for the run.
class CycleCounter {
public:
    static constexpr int MaxParts = 5;
    // The whole text when it holds no "+"; otherwise the next part.
    QString Next(const QString& joined);
private:
    int m_counter = 0;
};

// The remark of a cell and what editing it makes of the descriptor: the memo as the cell
// descriptor reads it (remark without the odd/even mark), so the change record goes back whole.
struct CellRemark : CellMemo {
    QString lesson;       // before the first "^"
    bool hasMemo = false;
};
CellRemark ReadCellRemark(const QString& descriptor);
// The descriptor with the remark newRemark (trimmed); a memo the cell had stays, emptied or not.
// Outside the teacher view a removed lesson without any memo left becomes an empty cell.
QString WithCellRemark(const CellRemark& parts, const QString& newRemark, bool teacherView);

// Department (before "^"), grade key and class text of a class name "dep^grade.n" or "grade.n".
struct ClassOfCell {
    QString department;
    QString grade;
    QString classText;
};
ClassOfCell ParseClassOfCell(const QString& name);
