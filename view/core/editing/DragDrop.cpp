#include "view/core/editing/DragDrop.h"

#include "scheduling/core/SchoolData.h"
#include "school/formats/CellDescriptor.h"

namespace DragDrop {

namespace {
const QString RemovedLesson = QStringLiteral("-");

// A class line's further classes follow a tab: the room is read from the first class only.
QString TeacherLineRoom(const QString& line)
{
    const QString first = line.section(QLatin1Char('\t'), 0, 0);
    const int blank = int(first.indexOf(QLatin1Char(' ')));
    return blank < 0 ? QString() : first.mid(blank + 1).trimmed();
}

QString TeacherLineHead(const QString& line)
{
    const int blank = int(line.indexOf(QLatin1Char(' ')));
    return blank < 0 ? line : line.left(blank);
}

// The dropped lesson with the cell's own room in place of its own.
QString WithRoomOf(const QString& descriptor, const QString& present)
{
    const QString head = ExtractDescriptorPart(descriptor, PartSubjectTeacher);
    // A removed lesson is no subject and teacher: it takes no room ("-101" is no lesson).
    if (head.isEmpty() || head == RemovedLesson)
        return head;
    const QString room = ExtractDescriptorPart(present, PartRoom);
    return room.isEmpty() ? head : head + QLatin1Char('-') + room;
}
} // namespace

PickUp DecidePickUp(const PickUpInput& in)
{
    const QString lesson = in.lesson.trimmed();
    if (!in.lessonCell || in.isSourceCell || lesson.isEmpty() || lesson == RemovedLesson)
        return PickUp::PutDown;
    if (!in.teacherView && IsUnifiedLesson(ExtractDescriptorPart(lesson, PartLesson)))
        return PickUp::Unified;
    if (in.teacherView && lesson.contains(QLatin1Char('(')))
        return PickUp::Unified;
    if (in.combined)
        return PickUp::Combined;
    if (in.teacherView && in.composite)
        return PickUp::Composite;
    return PickUp::Allowed;
}

DropStep FirstDropStep(int hint)
{
    switch (hint) {
    case sched::Hint::SameContent:
    case sched::Hint::Composite:
    case sched::Hint::TeacherBusy:
        return DropStep::EndDrag;
    case sched::Hint::SameSubjectElsewhere:
        return DropStep::AskCombined;
    default:
        return hint > 0 ? DropStep::AskAnyway : DropStep::Go;
    }
}

QString LessonRoom(const QString& lesson, bool teacherView)
{
    if (teacherView)
        return TeacherLineRoom(lesson);
    const QString cut = ExtractDescriptorPart(lesson, PartLesson);
    const int dash = int(cut.indexOf(QLatin1Char('-')));
    return dash < 0 ? QString() : cut.mid(dash + 1).trimmed();
}

QString DroppedCellText(const QString& descriptor, const QString& present, const DropContext& c)
{
    if (c.teacherView) {
        // A class line: "class>subject room"; the room stays by keeping the cell's own.
        if (c.roomsFollow || descriptor.isEmpty())
            return descriptor;
        const QString room = TeacherLineRoom(present);
        const QString head = TeacherLineHead(descriptor);
        return room.isEmpty() ? head : head + QLatin1Char(' ') + room;
    }
    if (c.changeDay.isEmpty()) {
        if (c.roomsFollow || descriptor.isEmpty())
            return descriptor;
        return WriteCellDescriptor(WithRoomOf(descriptor, present), ReadCellMemo(descriptor));
    }
    // During the term the cell records when it changed and what it held, also when it is emptied,
    // which leaves the removed lesson "-"; the remark and the odd/even mark travel with the lesson.
    const QString lesson = c.roomsFollow ? ExtractDescriptorPart(descriptor, PartLesson) : WithRoomOf(descriptor, present);
    return DatedChange(present, lesson, c.changeDay,
                       ExtractDescriptorPart(descriptor, PartRemark) + ExtractDescriptorPart(descriptor, PartOddEven));
}

} // namespace DragDrop
