#pragma once

#include <QString>

// The decisions of moving lessons by mouse: what may be picked up, what a drop asks, and the text
// a dropped lesson leaves in a cell. The model's editing operations apply them.
namespace DragDrop {

enum class PickUp {
    PutDown,   // no lesson here, or the source cell again: the source cell is dropped
    Unified,   // an arrangement for a whole scope: refused with a tip
    Combined,  // a lesson shared with other classes: refused with a tip
    Composite, // a composite cell of a teacher week: refused without a word
    Allowed,
};
struct PickUpInput {
    bool lessonCell = false;     // a lesson row and a day column
    bool isSourceCell = false;
    QString lesson;              // the cell's lesson (class view) or class line (teacher view)
    bool teacherView = false;
    bool combined = false;       // other classes share it (from the note grid, not the painting)
    bool composite = false;      // teacher view: several lessons in one cell
};
PickUp DecidePickUp(const PickUpInput& in);

// The first step of a drop, from the hint code of the target.
enum class DropStep {
    EndDrag,     // same content, a composite lesson, or the teacher is busy: nothing happens
    AskCombined, // code 2: becomes a combined lesson with another class
    AskAnyway,   // another refusal the user may override
    Go,
};
DropStep FirstDropStep(int hint);

// The text a drop leaves in a cell. descriptor: what is dropped (a whole descriptor, memo
// included; a class line in the teacher view; empty for a cell emptied); present: what the cell
// holds now; changeDay: the day the change records (ChangeDay), "" when it is not dated.
struct DropContext {
    bool roomsFollow = true;
    bool teacherView = false;
    QString changeDay;
};
QString DroppedCellText(const QString& descriptor, const QString& present, const DropContext& context);

// The room of a class-view lesson (after the first "-"), of a teacher-view line (after the first
// blank); trimmed.
QString LessonRoom(const QString& lesson, bool teacherView);

} // namespace DragDrop
