/*
 * Placement tests for one cell of the week held in cells: CheckPlacement for the class view,
 * CheckTeacherPlacement for the teacher view, plus the texts that explain the returned Hint codes.
 * Each test runs structural checks on the cell first, then in AutoRun the scheduler's spreading
 * rules, then the shared rules of PlacementRules.cpp, and returns the first Hint that refuses, so
 * the order of checks decides which reason is shown. checkMode decides whether a doubtful case is
 * asked about (Interactive) or refused outright. CheckTeacherPlacement also writes an accepted
 * line into the teacher cell unless testOnly is set.
 */
#include "scheduling/core/PlacementRules.h"

#include "platform/core/Prompts.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeRuleText.h"

namespace sched {

using namespace SchedulingTexts;

int PlacementRules::CheckPlacement(int period, int day, const QString& descriptor)
{
    const QString& cell = cells[period][day];
    // A fixed "-" cell refuses every placement outside Interactive mode; in Interactive mode the
    // checks go on.
    if (cell == QLatin1String("-") && checkMode != Interactive)
        return Hint::Refused;
    // Clearing the cell with an empty or "-" descriptor is allowed once past the fixed-cell test.
    if (descriptor.isEmpty() || descriptor == QLatin1String("-"))
        return Hint::Allowed;
    const int caret = int(cell.indexOf(QLatin1Char('^')));
    const QString lesson = caret < 0 ? cell : cell.left(caret);
    const int us = int(descriptor.indexOf(QLatin1Char('_')));
    // A descriptor without "_" is answered as a unified lesson before any other comparison.
    if (us < 0)
        return Hint::Unified;
    // The cell's lesson without its memo is compared with the whole descriptor.
    if (lesson == descriptor)
        return Hint::SameContent;
    // The subject is the text before "_" and the teacher the text between "_" and "-" or the end;
    // for example "Ma_T1-x" gives subject "Ma" and teacher "T1".
    const int dash = int(descriptor.indexOf(QLatin1Char('-')));
    const QString lessonPart = dash < 0 ? descriptor : descriptor.left(dash);
    const QString subject = lessonPart.left(us);
    const QString teacher = lessonPart.mid(us + 1);

    // A cell holding a unified lesson is never replaced automatically; an Interactive yes returns
    // Allowed at once, skipping every later rule.
    if (!lesson.isEmpty() && lesson.contains(QLatin1Char('('))) {
        if (checkMode != Interactive)
            return Hint::Unified;
        return ask(UnifiedCellQuestion, school->frame.cellPosition(period, day)) ? Hint::Allowed : Hint::Unified;
    }
    // Only the scheduler applies these: a cell with a memo, the once-per-day rule unless
    // skipOncePerDay is set, and, while trial is below classThreshold(), the same-period spread,
    // adjacent-day and same-day-teacher rules, which from that trial on are dropped.
    if (checkMode == AutoRun) {
        if (cell.contains(QLatin1Char('^')))
            return Hint::Refused;
        if (!skipOncePerDay && CheckOncePerDay(day, subject))
            return Hint::Refused;
        const bool relaxed = trial >= classThreshold();
        if (!relaxed && CheckSamePeriodSpread(period, subject))
            return Hint::Refused;
        if (!relaxed && school->adjacentSwitch && HasSubjectOnAdjacentDay(day, subject))
            return Hint::Refused;
        // CheckSameDayTeacher returns 0 when a teacher of this lesson on the same-day list already
        // teaches in the other half of this day, which refuses.
        if (!relaxed && !teacher.isEmpty() && CheckSameDayTeacher(period, day, teacher) == 0)
            return Hint::Refused;
    }
    // From here on, the order of the rules decides which hint is returned when several apply; the
    // Interactive ones may ask or warn along the way.
    if (!CheckHalfDayQuota(subject, period, day, false))
        return Hint::HalfDayLimit;
    if (CheckSimultaneousLimit(period, day, shownOrdinal, subject, false))
        return Hint::SimultaneousLimit;
    if (CheckForbiddenPosition(period, day, subject, school->plainName(shownOrdinal)) >= 1)
        return Hint::SubjectForbidden;
    if (CheckTeacherGroupForbidden(period, day, teacher))
        return Hint::GroupForbidden;
    if (IsForbiddenCell(teacher, period, day))
        return Hint::TeacherForbidden;
    // A positive result is the number of other classes holding the same subject and teacher here;
    // -1 and -2 are clashes with another subject or a shared teacher, while -4, given when the
    // user agrees to combine classes, falls through to Allowed like 0.
    const int r = CheckTeacherBusy(period, day, shownOrdinal, teacher, subject);
    if (r >= 1)
        return Hint::SameSubjectElsewhere;
    if (r == -1 || r == -2 || r == -3)
        return Hint::TeacherBusy;
    return Hint::Allowed;
}

// A teacher cell is "class>subject ..." for its first class, followed by tab-separated further
// classes; the class counts as listed when it is that first class or any further piece by its
// short or full name. Example: "1.2>Ma\t  1.3" lists "1.3" through its trimmed second piece.
bool PlacementRules::lineClassListed(const QString& cell, const QString& className) const
{
    const int tab = int(cell.indexOf(QLatin1Char('\t')));
    const QString first = tab < 0 ? cell : cell.left(tab);
    const int gt = int(first.indexOf(QLatin1Char('>')));
    if ((gt < 0 ? first : first.left(gt)) == className)
        return true;
    if (tab < 0)
        return false;
    const QString shortName = ShortClassName(className);
    for (const QString& piece : cell.mid(tab + 1).split(QLatin1Char('\t')))
        if (piece.trimmed() == shortName || piece.trimmed() == className)
            return true;
    return false;
}

// True when the teacher-view cell here holds the subject (between ">" and the first blank of the
// first entry) for className; used to count the line's class lessons from the week on show.
bool PlacementRules::teacherWeekLists(int period, int day, const QString& className, const QString& subject) const
{
    const QString& c = cells[period][day];
    if (c.isEmpty())
        return false;
    const int tab = int(c.indexOf(QLatin1Char('\t')));
    const QString first = tab < 0 ? c : c.left(tab);
    const int gt = int(first.indexOf(QLatin1Char('>')));
    QString s = gt < 0 ? QString() : first.mid(gt + 1);
    const int blank = int(s.indexOf(QLatin1Char(' ')));
    if (blank >= 0)
        s.truncate(blank);
    return s == subject && lineClassListed(c, className);
}

int PlacementRules::CheckTeacherPlacement(int period, int day, QString line, bool testOnly)
{
    // A line opening with "(" is a unified entry; the trimmed text between ")" and "_" (or the
    // end) becomes the line, so "(u)1.2>Ma_3" becomes "1.2>Ma".
    if (line.startsWith(QLatin1Char('('))) {
        const int close = int(line.indexOf(QLatin1Char(')')));
        const int us = int(line.indexOf(QLatin1Char('_')));
        const int from = close < 0 ? 0 : close + 1;
        line = (us < 0 ? line.mid(from) : line.mid(from, us - from)).trimmed();
    }
    // Composite cells are refused before anything else, clearing included.
    if (IsCompositeCell(period, day))
        return Hint::Composite;
    QString& cell = cells[period][day];
    if (line.isEmpty()) {
        if (!testOnly)
            cell.clear();
        return Hint::Allowed;
    }
    // The first word of the line is class>subject; without ">" both stay empty, and the line is
    // refused further down unless it equals the cell.
    QString cut = line;
    const int blank = int(cut.indexOf(QLatin1Char(' ')));
    if (blank >= 0)
        cut.truncate(blank);
    const int gt = int(cut.indexOf(QLatin1Char('>')));
    const QString className = gt < 0 ? QString() : cut.left(gt);
    const QString subject = gt < 0 ? QString() : cut.mid(gt + 1);

    // When the cell already lists several classes for the same subject and the line's class is
    // among them, that class is already placed here.
    if (cell.contains(QLatin1Char('\t'))) {
        const int tab = int(cell.indexOf(QLatin1Char('\t')));
        const QString first = cell.left(tab);
        const int cgt = int(first.indexOf(QLatin1Char('>')));
        QString cs = cgt < 0 ? QString() : first.mid(cgt + 1);
        const int cb = int(cs.indexOf(QLatin1Char(' ')));
        if (cb >= 0)
            cs.truncate(cb);
        if (cs == subject && lineClassListed(cell, className))
            return Hint::TeacherBusy;
    }
    // Placing the very line the cell holds toggles it: a test reports SameContent, and a real
    // placement clears the cell.
    if (line == cell) {
        if (testOnly)
            return Hint::SameContent;
        cell.clear();
        return Hint::Allowed;
    }
    if (subject.isEmpty())
        return Hint::Refused;
    // A class name that maps to no ordinal is refused.
    const int ordinal = school->ordinalOfPlainName(className);
    if (ordinal < 1)
        return Hint::Refused;
    const StoredCell& classCell = stored->cell(ordinal, period, day);
    // A unified lesson is the cell's own lesson part, as the class view reads it: one named in a
    // change record only (a removed or replaced unified lesson) leaves the cell to its lesson.
    if (classCell.lesson.contains(QLatin1Char('('))) {
        if (checkMode != Interactive)
            return Hint::Unified;
        if (!ask(UnifiedCellQuestion, school->frame.cellPosition(period, day)))
            return Hint::Unified;
    }
    // In AutoRun a memo in the class cell refuses, as do a second lesson of the line on the day,
    // and, while trial is below teacherThreshold() with wantTogether set, a period that
    // CheckTeacherDayAdjacency does not accept.
    if (checkMode == AutoRun) {
        if (classCell.text.contains(QLatin1Char('^')))
            return Hint::Refused;
        if (CheckOncePerDay(day, cut))
            return Hint::Refused;
        if (trial < teacherThreshold() && wantTogether && CheckTeacherDayAdjacency(period, day) == 0)
            return Hint::Refused;
    }
    // The class already holds another teacher's lesson (or a fixed "-") here: placing would
    // overwrite it when the week is saved, so it is refused and the tip names that lesson. A
    // lesson removed during the term leaves the cell free.
    if (!classCell.lesson.isEmpty() && !IsRemovedLesson(classCell.text)
        && !LessonTeacherNames(classCell.teacher).contains(currentTeacher)) {
        if (checkMode == AutoRun)
            return Hint::Refused;
        // The note names the class and the lesson it already holds here.
        appendConflict(period, day, BracketOpen + school->displayName(ordinal) + classCell.lesson + BracketClose);
        return Hint::TeacherBusy;
    }
    // Half-day limits of the line's class, counted in that class's week as the teacher's week
    // shows it: the teacher's own lessons from the week on show, the other lessons as stored.
    {
        const bool morning = period <= school->frame.morning;
        const int grade = school->gradeOfOrdinal(ordinal);
        const HalfDayLimits limits = ReadHalfDayLimits(school->gradeRules.value(grade));
        const int limit = HalfDayLimitOf(morning ? limits.morning : limits.afternoon, subject);
        if (limit >= 0) {
            const Frame& f = school->frame;
            const int from = morning ? 1 : f.morning + 1;
            const int to = morning ? f.morning : f.periods();
            int count = 0;
            for (int p = from; p <= to; ++p)
                for (int d = 1; d <= f.days; ++d) {
                    // A position counts once: either the teacher's week lists this class and
                    // subject there, or the stored class cell holds the subject from another
                    // teacher; the teacher's own stored lessons are skipped because the week on
                    // show stands for them.
                    if (teacherWeekLists(p, d, className, subject)) {
                        ++count;
                        continue;
                    }
                    const StoredCell& sc = stored->cell(ordinal, p, d);
                    if (sc.subject == subject && !sc.lesson.isEmpty()
                        && !LessonTeacherNames(sc.teacher).contains(currentTeacher))
                        ++count;
                }
            // Without report, the count of lessons already placed is checked; with a limit of 2
            // and 2 counted, the new lesson is refused.
            if (halfDayRefused(subject, period, day, false, count, limit))
                return Hint::HalfDayLimit;
        }
    }
    if (CheckSimultaneousLimit(period, day, ordinal, subject, false))
        return Hint::SimultaneousLimit;
    if (CheckForbiddenPosition(period, day, subject, className) >= 1)
        return Hint::SubjectForbidden;
    if (CheckTeacherGroupForbidden(period, day, currentTeacher))
        return Hint::GroupForbidden;
    if (IsForbiddenCell(currentTeacher, period, day))
        return Hint::TeacherForbidden;
    // Passing 0 leaves no class out, so every stored class is checked against the current teacher.
    const int r = CheckTeacherBusy(period, day, 0, currentTeacher, subject);
    if (r >= 1)
        return Hint::SameSubjectElsewhere;
    if (r == -1 || r == -2 || r == -3)
        return Hint::TeacherBusy;
    // An empty cell takes the line; otherwise the class is appended by its short name after a tab
    // and two blanks, the form that lineClassListed and CountPlacedLessons read back.
    if (!testOnly) {
        if (cell.isEmpty())
            cell = line;
        else
            cell += QStringLiteral("\t  ") + ShortClassName(className);
    }
    return Hint::Allowed;
}

// Part 0 gives the subject (after ">" and up to "_" in the teacher view, up to "_" in the class
// view); part 1 gives the teacher (after "=" in the class view, the current teacher in the teacher
// view). Other view modes and parts return the text as it is.
QString PlacementRules::GetItemSubjectOrTeacher(const QString& text, int part) const
{
    if (part == 0) {
        if (viewMode == TeacherView) {
            QString s = text;
            const int gt = int(s.indexOf(QLatin1Char('>')));
            if (gt >= 0)
                s = s.mid(gt + 1);
            const int us = int(s.indexOf(QLatin1Char('_')));
            return us < 0 ? s : s.left(us);
        }
        if (viewMode == ClassView) {
            const int us = int(text.indexOf(QLatin1Char('_')));
            return us < 0 ? text : text.left(us);
        }
        return text;
    }
    if (part == 1) {
        if (viewMode == ClassView) {
            const int eq = int(text.indexOf(QLatin1Char('=')));
            return eq < 0 ? text : text.mid(eq + 1);
        }
        if (viewMode == TeacherView)
            return currentTeacher;
        return text;
    }
    return text;
}

QString PlacementRules::DescribeHintCode(int code, bool thisCell) const
{
    const bool source = sourceRow != -1;
    const QString& line = sourceText;
    // Pick 0 words the hint for the cell itself, 1 for the source cell when sourceRow is set, and
    // 2 otherwise, where most codes name sourceText in brackets.
    const int pick = thisCell ? 0 : (source ? 1 : 2);
    auto three = [&](const QString& a, const QString& b, const QString& c) {
        return pick == 0 ? a : (pick == 1 ? b : c);
    };
    switch (code) {
    case Hint::Unified:
        return HintUnified;
    case Hint::SameSubjectElsewhere:
        return three(HintSameSubjectHere, HintSameSubjectSource, HintSameSubjectSource);
    case Hint::TeacherBusy:
        if (pick == 0)
            return HintBusyHere;
        if (viewMode == TeacherView)
            return BracketOpen + currentTeacher + HintBusyTeacherViewTail;
        return pick == 1 ? HintBusySource : BracketOpen + line + HintBusyLineTail;
    case Hint::HalfDayLimit:
        return three(HintHalfDayHere, HintHalfDaySource, BracketOpen + line + HintHalfDayLineTail);
    case Hint::SimultaneousLimit:
        return three(HintSimHere, HintSimSource, BracketOpen + line + HintSimLineTail);
    case Hint::SubjectForbidden:
        return three(HintForbiddenHere, HintForbiddenSource,
                     HintForbiddenLineHead + GetItemSubjectOrTeacher(line, 0) + HintForbiddenLineTail);
    case Hint::RoomUsed:
        return three(HintRoomHere, HintRoomSource, QString());
    case Hint::TeacherForbidden:
        return three(HintTeacherForbiddenHere, HintTeacherForbiddenSource,
                     BracketOpen + line + HintTeacherForbiddenLineTail);
    case Hint::SameContent:
        // mouseMode 2 and 1 each take their own wording; any other value takes the click wording.
        return mouseMode == 2 ? HintSameContentDrag
                              : (mouseMode == 1 ? HintSameContentDoubleClick : HintSameContentClick);
    case Hint::JustSwapped:
        return HintSwapped;
    case Hint::GroupForbidden:
        return three(HintGroupHere, HintGroupSource,
                     BracketOpen + GetItemSubjectOrTeacher(line, 1) + HintGroupLineTail);
    case Hint::Composite:
        return HintComposite;
    // Codes without a text give an empty string.
    default:
        return QString();
    }
}

} // namespace sched
