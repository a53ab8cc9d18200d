/*
 * Turns the model's cell texts into what a timetable cell shows. ClassCellPaint takes the lesson
 * part of a class-view descriptor and reads its memo. It chooses an empty, removed or lesson cell,
 * formats the lesson by the display option through LessonText, and adds the memo and combined
 * marks. It then asks NeedsSmallFont about the finished text. TeacherCellText builds a
 * teacher-week cell from its tab-separated class lines, with the lesson shown above the short
 * class name. The memo marks come from the same loaded descriptor.
 */
#include "view/core/layout/CellPaint.h"

#include "school/formats/CompositeLesson.h"
#include "school/formats/SharedTexts.h"
#include "platform/core/TextWidth.h"
#include "school/formats/CellDescriptor.h"

namespace {

// Set from the memo: change when it carries a change date, remark when it carries a remark,
// oddEven when its odd/even flag is set.
struct MemoMarks {
    bool change = false;
    bool remark = false;
    bool oddEven = false;
};

// The marks of a descriptor's memo, as the descriptor's reader takes the memo apart.
MemoMarks ReadMemo(const QString& descriptor)
{
    const CellMemo memo = ReadCellMemo(descriptor);
    return {!memo.changeDate.isEmpty(), !memo.remark.isEmpty(), memo.oddEven};
}

LessonParts SplitLesson(const QString& lesson)
{
    // Text without '_' is taken as the subject alone, so the teacher and room come back empty.
    if (!lesson.contains(QLatin1Char('_')))
        return {lesson, QString(), QString()}; // a subject written alone names the lesson
    return SplitCellDescriptor(lesson);
}

QString LessonText(const LessonParts& p, int option)
{
    // A '+' in the teacher marks a composite lesson, which FormatCompositeCellText formats; only
    // option 3 asks it to include the room.
    const bool composite = p.teacher.contains(QLatin1Char('+'));
    switch (option) {
    case DisplayOption::Teacher:
        // A lesson with a subject but no teacher shows NoNameText instead of a blank cell.
        if (p.teacher.isEmpty() && !p.subject.isEmpty())
            return NoNameText;
        return p.teacher;
    case DisplayOption::SubjectTeacher:
        if (composite)
            return FormatCompositeCellText(p.subject, p.teacher, p.room, false);
        return p.subject + QLatin1Char('\n') + p.teacher;
    case DisplayOption::SubjectTeacherRoom:
        if (composite)
            return FormatCompositeCellText(p.subject, p.teacher, p.room, true);
        // Without a room, option 3 shows the same two lines as option 2, with no trailing empty
        // line.
        if (p.room.isEmpty())
            return p.subject + QLatin1Char('\n') + p.teacher;
        return p.subject + QLatin1Char('\n') + p.teacher + QLatin1Char('\n') + p.room;
    // Covers Subject (0) and any option value outside 1..3.
    default:
        return p.subject;
    }
}

} // namespace

bool NeedsSmallFont(const QString& text)
{
    return GbkWidth(text) > CellTextMaxWidth;
}

CellPaint ClassCellPaint(const QString& descriptor, const QString& note, int displayOption,
                         bool markersOn)
{
    CellPaint paint;
    if (descriptor.isEmpty())
        return paint;
    const QString lesson = ExtractDescriptorPart(descriptor, PartLesson);
    const MemoMarks marks = ReadMemo(descriptor);

    // A removed lesson gets only the change and remark marks. A remark appends the Change mark,
    // and odd/even and combined are never added here.
    if (lesson == EmptyTextMark) {
        paint.kind = CellPaint::Kind::Removed;
        paint.text = lesson;
        if (markersOn) {
            if (marks.change)
                paint.text.prepend(CellMarks::Change);
            if (marks.remark)
                paint.text.append(CellMarks::Change);
        }
        return paint;
    }

    paint.kind = CellPaint::Kind::Lesson;
    bool combined = false;
    // A lesson containing '(' is shown verbatim, with its colour taken from its subject part.
    // combined stays false, so the note is ignored.
    const int open = lesson.indexOf(QLatin1Char('('));
    if (open >= 0) {
        // An arrangement for a whole scope shows its lesson part as it stands.
        // A unified lesson with a teacher takes its subject's colour, as the same lesson elsewhere.
        paint.colourSubject = ExtractDescriptorPart(lesson, PartSubject);
        paint.text = lesson;
    } else {
        const LessonParts parts = SplitLesson(lesson);
        paint.colourSubject = parts.subject;
        // The combined mark depends only on the note grid having an entry for this cell.
        combined = !note.isEmpty();
        paint.text = LessonText(parts, displayOption);
    }

    // Combined is prepended after Change, so it ends up leftmost. For a cell with a change date
    // and a note, the text becomes Combined, then Change, then the lesson.
    if (markersOn) {
        if (marks.change)
            paint.text.prepend(CellMarks::Change);
        if (marks.oddEven)
            paint.text.append(CellMarks::OddEven);
        if (marks.remark)
            paint.text.append(CellMarks::Change);
        if (combined)
            paint.text.prepend(CellMarks::Combined);
    }
    // Measured on the final text, so the added marks count toward the width limit.
    paint.smallFont = NeedsSmallFont(paint.text);
    return paint;
}

QString TeacherCellText(const QString& cellText, const QString& loadedText, bool markersOn,
                        const std::function<QString(const QString&)>& shortName)
{
    if (cellText.isEmpty())
        return {};
    // Only the first tab splits the text. others keeps that tab and every further class line.
    const int tab = cellText.indexOf(QLatin1Char('\t'));
    const QString firstLine = tab < 0 ? cellText : cellText.left(tab);
    const QString others = tab < 0 ? QString() : cellText.mid(tab);

    QString prefix, suffix;
    if (markersOn) {
        // The combined mark appears whenever other classes follow the tab, independent of the
        // memo.
        if (!others.isEmpty())
            prefix += CellMarks::Combined;
        // The first class's descriptor: the further classes behind the tab never end in ";".
        const QString loaded = loadedText.section(QLatin1Char('\t'), 0, 0).trimmed();
        // Without a '>' in the loaded first line there is no memo to read, and no change, odd/even
        // or remark mark is added.
        const int gt = loaded.indexOf(QLatin1Char('>'));
        if (gt >= 0) {
            const MemoMarks marks = ReadMemo(loaded.mid(gt + 1));
            if (marks.change)
                prefix += CellMarks::Change;
            if (marks.oddEven)
                suffix += CellMarks::OddEven;
            if (marks.remark)
                suffix += CellMarks::Change;
        }
    }
    const int gt = firstLine.indexOf(QLatin1Char('>'));
    // Without a '>' the whole first line is the class name and the lesson is empty. "7A>Math"
    // gives lesson "Math" and class "7A".
    const QString className = gt < 0 ? firstLine : firstLine.left(gt);
    const QString lesson = gt < 0 ? QString() : firstLine.mid(gt + 1);
    // An empty shortName function leaves the class name unchanged.
    const QString shortClass = shortName ? shortName(className) : className;
    // The lesson and the short class sit on two lines. Any further classes stay after the short
    // class with their leading tab.
    return prefix + lesson + QLatin1Char('\n') + shortClass + others + suffix;
}
