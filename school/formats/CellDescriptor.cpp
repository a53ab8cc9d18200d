/*
 * Takes apart and builds the text of one timetable cell: the lesson is everything before the first
 * "^", and the memo is everything after it. ExtractDescriptorPart picks a path by the sign of the
 * part code. Positive codes go through LessonOf to LessonPart, and negative codes go to MemoPart
 * on the memo. MemoPart relies on ChangeRecordEnd, which skips every ")" that closes a unified
 * marker. WriteCellDescriptor writes the parts that ReadCellMemo reads. DatedChange joins
 * HeldLesson and WriteCellDescriptor, so each new change records the lesson the cell held before
 * it. StripCellMarkers works separately, on painted grid text.
 */
#include "school/formats/CellDescriptor.h"

#include "school/store/RecordSets.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"

namespace {
// Cuts at the first "^" only, so "a^b^c" gives "a"; a descriptor without a memo is returned whole.
QString LessonOf(const QString& descriptor)
{
    const qsizetype caret = descriptor.indexOf(QLatin1Char('^'));
    return caret < 0 ? descriptor : descriptor.left(caret);
}

// The ")" at position at closes a marker only when "(" stands two characters before it and the
// character between them equals the middle character of one of the three unified markers; at < 2
// leaves no room for both.
bool ClosesUnifiedMarker(const QString& text, qsizetype at)
{
    if (at < 2 || text[at - 2] != QLatin1Char('('))
        return false;
    const QChar scope = text[at - 1];
    return scope == SchoolMarker[1] || scope == DepartmentMarker[1] || scope == GradeMarker[1];
}

// The day of a change record: six digits yymmdd.
bool IsChangeDate(QStringView day)
{
    // Exactly ChangeDateLength characters, each an ASCII digit 0..9: "25031" and "2503a1" both
    // fail.
    if (day.size() != ChangeDateLength)
        return false;
    for (const QChar c : day)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Worked example on "Ma_Li-101": subject "Ma", teacher "Li", room "101", subject-teacher "Ma_Li".
// The first "_" and the first "-" are found once and shared by every code.
QString LessonPart(const QString& lesson, int code)
{
    const qsizetype underscore = lesson.indexOf(QLatin1Char('_'));
    const qsizetype dash = lesson.indexOf(QLatin1Char('-'));
    switch (code) {
    case PartLesson:
        return lesson;
    case PartSubject: {
        // Without "_", only a text before "(" counts as a subject, so "Meeting" alone gives "".
        if (underscore >= 0)
            return lesson.left(underscore);
        const qsizetype paren = lesson.indexOf(QLatin1Char('('));
        return paren >= 0 ? lesson.left(paren) : QString();
    }
    case PartTeacher: {
        // The teacher lies between the first "_" and the first "-"; "Ma_Li" gives "Li", and a
        // lesson without "_" before its dash gives "".
        const QString head = dash >= 0 ? lesson.left(dash) : lesson;
        const qsizetype u = head.indexOf(QLatin1Char('_'));
        return u >= 0 ? head.mid(u + 1) : QString();
    }
    case PartRoom:
        // Everything after the first "-", a trailing unified marker included.
        return dash >= 0 ? lesson.mid(dash + 1) : QString();
    case PartSubjectTeacher:
        // A removed lesson "-" stays "-": only a "-" after the subject cuts.
        return dash > 0 ? lesson.left(dash) : lesson;
    default:
        return QString();
    }
}

// Works on the memo alone. For "250301Ma_Li)note;", separator is 11, which gives the date
// "250301", the previous lesson "Ma_Li", the remark "note" and the odd/even ";". An empty record
// "^)x" has separator 0, so its date and previous lesson are "".
QString MemoPart(const QString& memo, int code)
{
    const qsizetype separator = ChangeRecordEnd(memo);
    switch (code) {
    case PartMemo:
        return memo;
    case PartChangeDate:
        return separator >= ChangeDateLength ? memo.left(ChangeDateLength) : QString();
    case PartPreviousLesson:
        return separator >= ChangeDateLength ? memo.mid(ChangeDateLength, separator - ChangeDateLength) : QString();
    case PartRemark: {
        // A memo that cannot be taken apart is all remark: written back, it keeps every text.
        QString remark = separator < 0 ? memo : memo.mid(separator + 1);
        // The final ";" belongs to the odd/even flag, not to the remark, so it is chopped here and
        // reported by PartOddEven.
        if (remark.endsWith(QLatin1Char(';')))
            remark.chop(1);
        return remark;
    }
    case PartOddEven:
        // Looks at the whole memo, so even a memo that cannot be taken apart reports a final ";".
        return memo.endsWith(QLatin1Char(';')) ? QStringLiteral(";") : QString();
    default:
        return QString();
    }
}
} // namespace

// Code 0 gives the whole text, and positive codes give lesson parts. Negative codes need a "^":
// without one, every memo code gives "". Unknown codes fall to the switch defaults and give "".
QString ExtractDescriptorPart(const QString& descriptor, int code)
{
    if (descriptor.isEmpty())
        return QString();
    if (code == PartWhole)
        return descriptor;
    if (code > 0)
        return LessonPart(LessonOf(descriptor), code);
    const qsizetype caret = descriptor.indexOf(QLatin1Char('^'));
    if (caret < 0)
        return QString();
    return MemoPart(descriptor.mid(caret + 1), code);
}

QString GetRowCellPart(const CTimetableRowSet& row, int day, int code)
{
    // An out-of-range day is read as an empty descriptor, which gives "" for every code.
    if (day < 1 || day > 7)
        return ExtractDescriptorPart(QString(), code);
    return ExtractDescriptorPart(row.Day(day), code);
}

bool IsUnifiedLesson(const QString& lesson)
{
    // Any "(" counts; the marker itself is not checked.
    return lesson.contains(QLatin1Char('('));
}

LessonParts SplitCellDescriptor(const QString& lesson)
{
    // A whole descriptor is cut to its lesson, so a memo's "-" or "_" cannot leak in.
    const QString text = LessonOf(lesson);
    LessonParts parts;
    const qsizetype underscore = text.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return parts;
    parts.subject = text.left(underscore);
    // The dash is searched only after the "_". For "Ma_Li-101(marker)", the teacher is "Li" and
    // the room is "101(marker)".
    const qsizetype dash = text.indexOf(QLatin1Char('-'), underscore + 1);
    if (dash < 0) {
        parts.teacher = text.mid(underscore + 1);
    } else {
        parts.teacher = text.mid(underscore + 1, dash - underscore - 1);
        parts.room = text.mid(dash + 1);
    }
    return parts;
}

bool LessonUsesRoom(const QString& lesson, const QString& room)
{
    // Without this guard, a lesson without rooms would split to one empty piece and match an empty
    // room.
    if (room.isEmpty())
        return false;
    QString rooms = SplitCellDescriptor(lesson).room;
    // Each marker is checked once, in this order, and only at the end of the room text.
    for (const QString& marker : {SchoolMarker, DepartmentMarker, GradeMarker})
        if (rooms.endsWith(marker))
            rooms.chop(marker.size());
    return rooms.split(QLatin1Char('+')).contains(room);
}

QStringList LessonTeacherNames(const QString& teacherPart)
{
    // Splitting "" gives one empty piece, which is dropped, so an empty teacher part gives no
    // names.
    QStringList names;
    for (const QString& name : teacherPart.split(QLatin1Char('+')))
        if (!name.isEmpty() && name != NoNameText)
            names << name;
    return names;
}

// "Ma_6=Li+Wu" gives "Ma_Li+Wu": the periods are dropped. A sole item with nobody assigned,
// "Ma_6=", gives "Ma_". An empty item, EmptyTextMark, or an item without "_" gives "".
QString AssignmentItemToDescriptor(const QString& item)
{
    if (item.isEmpty() || item == EmptyTextMark)
        return QString();
    const qsizetype underscore = item.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return QString();
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    if (equals < 0)
        return item.left(underscore) + QLatin1Char('_') + item.mid(underscore + 1);
    // Empty pieces left by older deletions ("=赵六+") would make a composite with an empty teacher.
    QStringList teachers = item.mid(equals + 1).split(QLatin1Char('+'));
    teachers.removeAll(QString());
    return item.left(underscore) + QLatin1Char('_') + teachers.join(QLatin1Char('+'));
}

qsizetype ChangeRecordEnd(const QString& memo)
{
    // Only the first ")" that does not close a marker decides. In "250301Ma(marker))x", the first
    // ")" is skipped and the second ends the record. A later ")" is never tried once one fails.
    for (qsizetype at = memo.indexOf(QLatin1Char(')')); at >= 0; at = memo.indexOf(QLatin1Char(')'), at + 1)) {
        if (ClosesUnifiedMarker(memo, at))
            continue;
        // A change record is empty or begins with its six date digits; any other text is none.
        if (at == 0)
            return 0;
        return at >= ChangeDateLength && IsChangeDate(QStringView(memo).left(ChangeDateLength)) ? at : -1;
    }
    return -1;
}

bool HasMemo(const QString& descriptor)
{
    return descriptor.contains(QLatin1Char('^'));
}

CellMemo ReadCellMemo(const QString& descriptor)
{
    // Each part re-parses the descriptor; without "^" every field is empty and oddEven is false.
    CellMemo memo;
    memo.changeDate = ExtractDescriptorPart(descriptor, PartChangeDate);
    memo.previousLesson = ExtractDescriptorPart(descriptor, PartPreviousLesson);
    memo.remark = ExtractDescriptorPart(descriptor, PartRemark);
    memo.oddEven = !ExtractDescriptorPart(descriptor, PartOddEven).isEmpty();
    return memo;
}

QString WriteCellDescriptor(const QString& lesson, const CellMemo& memo, EmptyMemo empty)
{
    // An empty memo written with Keep comes out as lesson "^)".
    if (memo == CellMemo{} && empty == EmptyMemo::Drop)
        return lesson;
    // As the reader takes it: without a whole date before it no lesson is a record, and a lesson
    // written alone would read back as a date.
    const QString record = IsChangeDate(memo.changeDate) ? memo.changeDate + memo.previousLesson : QString();
    return lesson + QLatin1Char('^') + record + QLatin1Char(')') + memo.remark
           + (memo.oddEven ? QStringLiteral(";") : QString());
}

QString ChangeDay(bool preTerm, const QDate& date)
{
    // The rightmost ChangeDateLength characters of FormatToday's text; in pre-term scheduling, ""
    // makes WriteCellDescriptor write no record.
    return preTerm ? QString() : FormatToday(true, date).right(ChangeDateLength);
}

bool IsRemovedLesson(const QString& descriptor)
{
    return HasMemo(descriptor) && LessonOf(descriptor) == EmptyTextMark;
}

// For "-^250301Ma_Li)x" this gives "Ma_Li", so a chain of changes keeps naming the lesson that was
// held first. A bare "-" has no memo and gives "".
QString HeldLesson(const QString& descriptor)
{
    const QString lesson = LessonOf(descriptor);
    if (lesson != EmptyTextMark)
        return lesson;
    return ExtractDescriptorPart(descriptor, PartPreviousLesson);
}

QString DatedChange(const QString& before, const QString& lesson, const QString& day, const QString& remark)
{
    // The remark's final ";" is moved into the oddEven flag, so WriteCellDescriptor writes it
    // exactly once, at the end.
    CellMemo memo{day, HeldLesson(before), remark, remark.endsWith(QLatin1Char(';'))};
    if (memo.oddEven)
        memo.remark.chop(1);
    // An empty lesson becomes EmptyTextMark, so the cell stays a removed lesson carrying its memo
    // and is not left without a lesson part.
    return WriteCellDescriptor(lesson.isEmpty() ? EmptyTextMark : lesson, memo);
}

// The order matters: one trailing Change mark is chopped first, so that an OddEven mark before it
// is seen at the end. Combined is tested before the leading Change mark, so a Change right after
// Combined is removed while Combined stays. Empty text gives 0.
int StripCellMarkers(QString& text)
{
    if (text.isEmpty())
        return 0;
    int flags = 0;
    if (text.endsWith(CellMarks::Change))
        text.chop(1);
    if (text.endsWith(CellMarks::OddEven))
        flags |= MarkerOddEven;
    if (text.startsWith(CellMarks::Combined)) {
        flags |= MarkerCombined;
        if (text.size() > 1 && text[1] == CellMarks::Change)
            text.remove(1, 1);
    }
    if (text.startsWith(CellMarks::Change))
        text.remove(0, 1);
    return flags;
}
