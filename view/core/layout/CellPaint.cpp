#include "view/core/layout/CellPaint.h"

#include "school/formats/CompositeLesson.h"
#include "school/formats/SharedTexts.h"
#include "platform/core/TextWidth.h"
#include "school/formats/CellDescriptor.h"

namespace {

struct MemoMarks {
    bool change = false;
    bool remark = false;
    bool oddEven = false;
};

// Marks of a memo ("change record ) remark [;]"); the memo is the text after the first "^".
MemoMarks ReadMemo(const QString& memo)
{
    MemoMarks m;
    if (memo.isEmpty())
        return m;
    m.change = memo.at(0) != QLatin1Char(')');
    const int close = memo.indexOf(QLatin1Char(')'));
    if (close >= 0 && close + 1 < memo.size())
        m.remark = memo.at(close + 1) != QLatin1Char(';');
    m.oddEven = memo.endsWith(QLatin1Char(';'));
    return m;
}

LessonParts SplitLesson(const QString& lesson)
{
    if (!lesson.contains(QLatin1Char('_')))
        return {lesson, QString(), QString()}; // a subject written alone names the lesson
    return SplitCellDescriptor(lesson);
}

QString LessonText(const LessonParts& p, int option)
{
    const bool composite = p.teacher.contains(QLatin1Char('+'));
    switch (option) {
    case DisplayOption::Teacher:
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
        if (p.room.isEmpty())
            return p.subject + QLatin1Char('\n') + p.teacher;
        return p.subject + QLatin1Char('\n') + p.teacher + QLatin1Char('\n') + p.room;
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
    const int caret = descriptor.indexOf(QLatin1Char('^'));
    const QString lesson = caret < 0 ? descriptor : descriptor.left(caret);
    const QString memo = caret < 0 ? QString() : descriptor.mid(caret + 1);
    const MemoMarks marks = ReadMemo(memo);

    if (lesson == EmptyTextMark) {
        paint.kind = CellPaint::Kind::Removed;
        paint.text = lesson;
        if (markersOn && !memo.isEmpty()) {
            if (marks.change)
                paint.text.prepend(CellMarks::Change);
            if (marks.remark)
                paint.text.append(CellMarks::Change);
        }
        return paint;
    }

    paint.kind = CellPaint::Kind::Lesson;
    bool combined = false;
    const int open = lesson.indexOf(QLatin1Char('('));
    if (open >= 0) {
        // An arrangement for a whole scope shows its lesson part as it stands.
        // A unified lesson with a teacher takes its subject's colour, as the same lesson elsewhere.
        paint.colourSubject = ExtractDescriptorPart(lesson, PartSubject);
        paint.text = lesson;
    } else {
        const LessonParts parts = SplitLesson(lesson);
        paint.colourSubject = parts.subject;
        combined = !note.isEmpty();
        paint.text = LessonText(parts, displayOption);
    }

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
    paint.smallFont = NeedsSmallFont(paint.text);
    return paint;
}

QString TeacherCellText(const QString& cellText, const QString& loadedText, bool markersOn,
                        const std::function<QString(const QString&)>& shortName)
{
    if (cellText.isEmpty())
        return {};
    const int tab = cellText.indexOf(QLatin1Char('\t'));
    const QString firstLine = tab < 0 ? cellText : cellText.left(tab);
    const QString others = tab < 0 ? QString() : cellText.mid(tab);

    QString prefix, suffix;
    if (markersOn) {
        if (!others.isEmpty())
            prefix += CellMarks::Combined;
        // The first class's descriptor: the further classes behind the tab never end in ";".
        const QString loaded = loadedText.section(QLatin1Char('\t'), 0, 0).trimmed();
        const int gt = loaded.indexOf(QLatin1Char('>'));
        const int caret = gt < 0 ? -1 : loaded.indexOf(QLatin1Char('^'), gt + 1);
        if (caret >= 0) {
            const QString memo = loaded.mid(caret + 1);
            const int close = memo.indexOf(QLatin1Char(')'));
            if (close > 0)
                prefix += CellMarks::Change;
            if (loaded.endsWith(QLatin1Char(';')))
                suffix += CellMarks::OddEven;
            if (close >= 0 && close + 1 < memo.size() && memo.at(close + 1) != QLatin1Char(';'))
                suffix += CellMarks::Change;
        }
    }
    const int gt = firstLine.indexOf(QLatin1Char('>'));
    const QString className = gt < 0 ? firstLine : firstLine.left(gt);
    const QString lesson = gt < 0 ? QString() : firstLine.mid(gt + 1);
    const QString shortClass = shortName ? shortName(className) : className;
    return prefix + lesson + QLatin1Char('\n') + shortClass + others + suffix;
}
