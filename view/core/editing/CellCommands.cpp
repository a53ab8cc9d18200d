/*
 * Builds the cell context menu's item list and decides which commands are enabled from the view
 * mode and the cell's texts. Small parsers pull a teacher or a room out of a class-view lesson, a
 * teacher-view line or a room-view descriptor. CycleCounter steps through "+"-joined parts, so
 * repeated jumps on a composite cell visit each part in turn. ReadCellRemark and WithCellRemark
 * split a descriptor into lesson and memo and rebuild it with a new remark, and ParseClassOfCell
 * splits a class name into department, grade key and class text.
 */
#include "view/core/editing/CellCommands.h"

#include "school/formats/CellDescriptor.h"

namespace {

const QString NoName = QStringLiteral("*");

// A name counts only when it is non-empty and not the "*" placeholder, so a "*" teacher or room
// never enables a jump.
bool Named(const QString& name)
{
    return !name.isEmpty() && name != NoName;
}

// The lesson of a cell that names a teacher or room: no removed lesson, no unified one.
QString PlainLesson(const QString& descriptor)
{
    // A descriptor that starts with "-" gives an empty lesson, so the callers find neither a
    // teacher nor a room in it.
    if (descriptor.startsWith(QLatin1Char('-')))
        return QString();
    const QString lesson = ExtractDescriptorPart(descriptor, PartLesson);
    // A "(" anywhere in the lesson also gives empty, so a lesson that holds a marker offers no
    // teacher and no room.
    return lesson.contains(QLatin1Char('(')) ? QString() : lesson;
}

} // namespace

const QList<CellMenuItem>& CellMenuItems()
{
    // Built once, on the first call; entries with id 0 and empty text are separators, and the list
    // order is the menu order.
    static const QList<CellMenuItem> items = {
        {CellCommandId::EditCell, QStringLiteral("编辑此格课表")},
        {CellCommandId::EditRemark, QStringLiteral("编辑此格备注")},
        {0, QString()},
        {CellCommandId::ClassOfCell, QStringLiteral("此格班级课表")},
        {CellCommandId::TeacherOfCell, QStringLiteral("此格教师课表")},
        {CellCommandId::RoomOfCell, QStringLiteral("此格教室课表")},
        {0, QString()},
        {CellCommandId::CellSurvey, QStringLiteral("此单元格的全校安排")},
        {0, QString()},
        {CellCommandId::SubjectColour, QStringLiteral("调整此学科颜色")},
        {CellCommandId::HeadTeacher, QStringLiteral("此格教师设为班主任")},
        {0, QString()},
        {CellCommandId::SmallGridSync, QStringLiteral("同步右侧小课表　→")},
    };
    return items;
}

QString ClassCellTeacher(const QString& descriptor)
{
    const QString lesson = PlainLesson(descriptor);
    // Without "_" the lesson has no teacher part, so nothing is returned even when
    // ExtractDescriptorPart would find text.
    if (!lesson.contains(QLatin1Char('_')))
        return QString();
    const QString teacher = ExtractDescriptorPart(lesson, PartTeacher);
    return Named(teacher) ? teacher : QString();
}

QString ClassCellRoom(const QString& descriptor)
{
    const QString lesson = PlainLesson(descriptor);
    // The room is everything after the first "-" of the lesson, trimmed: "Math_A-101" gives "101",
    // and "Math_A" gives empty.
    const int dash = int(lesson.indexOf(QLatin1Char('-')));
    if (dash < 0)
        return QString();
    const QString room = lesson.mid(dash + 1).trimmed();
    return Named(room) ? room : QString();
}

QString TeacherLineRoom(const QString& line)
{
    if (line.startsWith(QLatin1Char('-')))
        return QString();
    // Further classes follow a tab; the room belongs to the first class's line.
    const QString first = line.section(QLatin1Char('\t'), 0, 0);
    // In the first class's text the room follows the first blank: "C1 Lab" gives "Lab", and a text
    // with no blank has no room.
    const int blank = int(first.indexOf(QLatin1Char(' ')));
    const QString room = blank < 0 ? QString() : first.mid(blank + 1).trimmed();
    return Named(room) ? room : QString();
}

QString DescriptorLine(const QString& descriptor, int n)
{
    const QStringList lines = descriptor.split(QLatin1Char('\n'));
    // An n at or past the line count gives an empty string instead of reading past the list.
    return n < lines.size() ? lines[n] : QString();
}

QMap<int, bool> CellMenuStates(const CellMenuInput& in)
{
    const bool teacher = in.viewMode == ViewMode::Teacher;
    const bool cls = in.viewMode == ViewMode::Class;
    const bool room = in.viewMode == ViewMode::Room;
    const bool shown = !in.shownText.isEmpty();
    // Lesson columns start at column 3 and leave out the noon row; the class jump and the subject
    // colour are only offered there.
    const bool lessonColumn = in.col >= 3 && !in.noonRow;
    QMap<int, bool> m;
    // Cell edit is offered in all three editing views, but in the teacher view only on a cell that
    // shows text.
    m[CellCommandId::EditCell] = (teacher || cls || room) && (!teacher || shown);
    m[CellCommandId::EditRemark] = (teacher || cls || room) && shown;
    m[CellCommandId::ClassOfCell] = (teacher || room) && shown && lessonColumn;
    m[CellCommandId::SubjectColour] = in.viewMode != ViewMode::Subject && shown && lessonColumn;
    m[CellCommandId::RoomOfCell] = (teacher && !TeacherLineRoom(in.descriptor).isEmpty())
                                || (cls && !ClassCellRoom(in.descriptor).isEmpty());
    const QString roomTeacher = DescriptorLine(in.descriptor, 1);
    m[CellCommandId::TeacherOfCell] = (cls && !ClassCellTeacher(in.descriptor).isEmpty())
                                   || (room && !in.descriptor.startsWith(QLatin1Char('-'))
                                       && in.descriptor.contains(QLatin1Char('\n')) && roomTeacher != NoName);
    // The head-teacher command reads the descriptor with the class-view parser in both the teacher
    // and the class view.
    m[CellCommandId::HeadTeacher] = (teacher || cls) && !ClassCellTeacher(in.descriptor).isEmpty();
    return m;
}

QString CycleCounter::Next(const QString& joined)
{
    // Text without "+" comes back whole and leaves the counter as it was.
    if (!joined.contains(QLatin1Char('+')))
        return joined;
    // The counter moves before it is read, so for "A+B+C" calls from a fresh counter give B, C, A,
    // B; parts past MaxParts are never visited.
    const QStringList parts = joined.split(QLatin1Char('+')).mid(0, MaxParts);
    // The counter is shared between cells, so a count left over from a longer cell can pass a
    // shorter cell's size: count 3 on "A+B" becomes 4, which wraps to 0 and gives A.
    if (++m_counter >= parts.size())
        m_counter = 0;
    return parts.value(m_counter);
}

CellRemark ReadCellRemark(const QString& descriptor)
{
    // Memo, lesson part and memo presence are each read from the same descriptor.
    return {ReadCellMemo(descriptor), ExtractDescriptorPart(descriptor, PartLesson), HasMemo(descriptor)};
}

QString WithCellRemark(const CellRemark& parts, const QString& newRemark, bool teacherView)
{
    // The copy carries the change date, the previous lesson and the odd/even mark over, so only
    // the remark changes.
    CellMemo memo = parts;
    memo.remark = newRemark.trimmed();
    const QString out = WriteCellDescriptor(parts.lesson, memo, parts.hasMemo ? EmptyMemo::Keep : EmptyMemo::Drop);
    if (!teacherView && IsRemovedLesson(out) && memo == CellMemo{})
        return QString();
    return out;
}

ClassOfCell ParseClassOfCell(const QString& name)
{
    ClassOfCell c;
    const QString t = name.trimmed();
    // The caret is cut out but the department text stays in rest, so "D^G.3" gives department "D",
    // grade "DG" and class "3".
    const int caret = int(t.indexOf(QLatin1Char('^')));
    const QString rest = caret < 0 ? t : t.left(caret) + t.mid(caret + 1);
    if (caret >= 0)
        c.department = t.left(caret);
    // The rest is the grade key (which holds the department) "." class.
    const int dot = int(rest.lastIndexOf(QLatin1Char('.')));
    // Only the last "." splits; with no dot the whole rest is the grade and the class text is
    // empty.
    c.grade = dot < 0 ? rest : rest.left(dot);
    c.classText = dot < 0 ? QString() : rest.mid(dot + 1);
    return c;
}
