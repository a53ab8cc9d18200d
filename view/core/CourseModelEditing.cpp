#include "view/core/CourseModel.h"

#include "platform/core/Database.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "school/store/HeadTeachers.h"
#include "view/core/ModelObserver.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"

// The model's operations for editing by hand: the source cell of a drag, the hints painted for
// it, and changes made directly in a cell.

bool CCourseModel::PreTerm() const
{
    return !host || host->PreTermMode() != 0;
}

QString CCourseModel::ChangeDayOf(const QDate& date) const
{
    return ChangeDay(PreTerm(), date);
}

void CCourseModel::SetSourceCell(int row, int col)
{
    sourceCell.row = row;
    sourceCell.col = col;
    sourceCell.dragging = false;
    sourceCell.text.clear();
}

void CCourseModel::SetSourceText(const QString& text)
{
    sourceCell.text = text;
}

void CCourseModel::SetDragging(bool on)
{
    sourceCell.dragging = on;
}

void CCourseModel::SetHintGrid(const WeekInts& hints)
{
    hintGrid = hints;
}

void CCourseModel::SetRoomClashText(const QString& text)
{
    roomClashText = text;
}

void CCourseModel::SetRoomsFollowDrag(bool on)
{
    roomsFollowDrag = on ? 1 : 0;
    notifyFlags();
}

void CCourseModel::SetContextCell(int row, int col)
{
    contextCell.row = row;
    contextCell.col = col;
}

void CCourseModel::SetCellByHand(int period, int day, const QString& descriptor, DirtyState kind)
{
    if (!Week::Valid(period, day))
        return;
    cellGrid[period][day] = descriptor;
    if (observer)
        observer->CellChanged(period, day);
    SetDirty(kind == DirtyState::Clean ? DirtyState::CellEdited : kind);
}

bool CCourseModel::SetHeadTeacherOfShownClass(const QString& teacher)
{
    const QString className = GetClassPlainName(GetShownClassOrdinal());
    if (!db || teacher.isEmpty() || className.isEmpty())
        return false;
    // A head teacher carries no lesson: an unsaved week stays valid, and the caption follows
    // below; a refused write is said by the change itself and rebuilds from the file.
    bool written = false;
    ChangeSchoolData(
        [&] {
            HeadTeachers::Set(*db, className, teacher);
            written = true;
        },
        {false, Rebuild::None});
    if (!written)
        return false;
    headTeacher = teacher;
    headTeacherText = ViewTexts::HeadTeacherPrefix + teacher;
    notifyControls();
    notifyFlags();
    return true;
}

void CCourseModel::SetSubjectColour(int position, ColorRef colour)
{
    if (position < 0 || position >= subjectColours.size())
        return;
    subjectColours[position] = colour;
    notifyDisplay();
}
