/*
 * The shared rule checks behind placement. Each reads the week on show in cells (class or teacher
 * view, per viewMode), the school settings in school, and the saved rows of every class in stored,
 * and reports through a bool or an int code. checkMode governs side effects: Interactive may ask
 * through prompts and warn, every mode but AutoRun records conflict notes, and AutoRun only
 * returns results. Two caches, the names parsed from the last teacher text and the forbidden cells
 * per teacher, live in members a const method can change, and are refreshed when their source text
 * changes. The free helpers at the end count placed lessons and the lines still left to place.
 */
#include "scheduling/core/PlacementRules.h"

#include "platform/core/Prompts.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeKey.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/TeacherRuleText.h"
#include "school/formats/TextHelpers.h"

#include <algorithm>

namespace sched {

using namespace SchedulingTexts;

QString PlacementRules::CellSubject(const QString& text)
{
    const int us = int(text.indexOf(QLatin1Char('_')));
    // The subject is the text before the first "_", or the whole text when there is none.
    return us < 0 ? text : text.left(us);
}

bool PlacementRules::ask(const QString& text, const QString& caption)
{
    // Without a prompts object every question is answered no.
    return prompts ? prompts->YesNo(text, caption, IPrompts::Icon::Question) : false;
}

void PlacementRules::warn(const QString& text, const QString& caption)
{
    if (prompts)
        prompts->Message(text, caption, IPrompts::Icon::Warning);
}

void PlacementRules::appendConflict(int period, int day, const QString& text)
{
    // Positions outside 1..MaxPeriods and 1..MaxDays are dropped; the notes for a cell pile up,
    // separated by a blank line.
    if (period >= 1 && period <= MaxPeriods && day >= 1 && day <= MaxDays)
        conflictNotes[period][day] += QStringLiteral("\n\n") + text;
}

// A teacher-view cell counts for text when it contains it; a class-view cell when its subject is it.
static bool dayCellHas(const QString& cell, const QString& subject, bool teacherView)
{
    if (teacherView)
        return !cell.isEmpty() && cell.contains(subject);
    return PlacementRules::CellSubject(cell) == subject && !cell.isEmpty();
}

// True refuses. Two or more lessons of the subject on the day refuse and none allows; exactly one
// refuses while any day of the week still lacks the subject. Example: five days with the subject
// only on day 1, so placing it on day 1 again is refused because day 2 has none.
bool PlacementRules::CheckOncePerDay(int day, const QString& subject) const
{
    const int P = school->frame.periods();
    const bool tv = viewMode == TeacherView;
    int count = 0;
    for (int p = 1; p <= P; ++p)
        if (dayCellHas(cells[p][day], subject, tv))
            ++count;
    if (count >= 2)
        return true;
    if (count == 0)
        return false;
    for (int d = 1; d <= school->frame.days; ++d) {
        bool has = false;
        for (int p = 1; p <= P && !has; ++p)
            has = dayCellHas(cells[p][d], subject, tv);
        if (!has)
            return true;
    }
    return false;
}

// True when the subject already sits at this period on more than two days, so three lessons there
// refuse a fourth.
bool PlacementRules::CheckSamePeriodSpread(int period, const QString& subject) const
{
    int count = 0;
    for (int d = 1; d <= school->frame.days; ++d)
        if (!cells[period][d].isEmpty() && CellSubject(cells[period][d]) == subject)
            ++count;
    return count > 2;
}

bool PlacementRules::HasSubjectOnAdjacentDay(int day, const QString& subject) const
{
    // Only subjects in adjacentSubjects apply, read up to the first empty entry and at most ten
    // entries.
    bool listed = false;
    for (int i = 0; i < adjacentSubjects.size() && i < 10; ++i) {
        if (adjacentSubjects[i].isEmpty())
            break;
        if (adjacentSubjects[i] == subject) {
            listed = true;
            break;
        }
    }
    if (!listed)
        return false;
    const int D = school->frame.days;
    const int P = school->frame.periods();
    for (int nd : {day - 1, day + 1}) {
        if (nd < 1 || nd > D)
            continue;
        for (int p = 1; p <= P; ++p)
            if (!cells[p][nd].isEmpty() && CellSubject(cells[p][nd]) == subject)
                return true;
    }
    return false;
}

// Returns 0, taken as refusal, when a teacher of the lesson who is on the same-day list already
// has a lesson in the other half of this day, in the week on show or in any stored class; 1
// otherwise.
int PlacementRules::CheckSameDayTeacher(int period, int day, const QString& teacher) const
{
    const Frame& f = school->frame;
    const int P = f.periods();
    const int m = f.morning;
    const int from = period <= m ? m + 1 : 1;
    const int to = period <= m ? P : m;
    for (const QString& name : teacherNames(teacher)) {
        if (!IsSameDayTeacher(school->sameDayTeachers, name))
            continue;
        // Framing with "+" makes a name match only a whole member of a "+"-joined teacher list:
        // "+AB+" is found in "+AB+CD+" but not in "+ABC+".
        const QString framed = QLatin1Char('+') + name + QLatin1Char('+');
        for (int p = from; p <= to; ++p) {
            const QString& c = cells[p][day];
            if (c.isEmpty())
                continue;
            const QString t = SplitCellDescriptor(c).teacher;
            if (!t.isEmpty() && (QLatin1Char('+') + t + QLatin1Char('+')).contains(framed))
                return 0;
        }
        // The class on show is its week above, not its stored rows, which an unsaved week has left.
        for (int p = from; p <= to; ++p)
            for (int g : stored->classesOfTeacher(p, day, name))
                if (viewMode != ClassView || g != shownOrdinal)
                    return 0;
    }
    return 1;
}

int PlacementRules::CheckTeacherDayAdjacency(int period, int day) const
{
    // 1 allows and 0 refuses; a day without lessons accepts any period. noonRow is morning + 1, so
    // with morning 4 and 7 periods, periods 4 and 7 only look back, periods 1 and 5 only look
    // ahead, and the others accept a neighbour on either side.
    const Frame& f = school->frame;
    const int P = f.periods();
    if (P <= 0)
        return 1;
    bool any = false;
    for (int p = 1; p <= P && !any; ++p)
        any = !cells[p][day].isEmpty();
    if (!any)
        return 1;
    const int n = f.noonRow();
    auto occupied = [&](int p) { return p >= 1 && p <= P && !cells[p][day].isEmpty(); };
    if (period == P || (n != 0 && n == period + 1))
        return occupied(period - 1) ? 1 : 0;
    if (period != 1 && period != n && occupied(period - 1))
        return 1;
    return occupied(period + 1) ? 1 : 0;
}

int PlacementRules::GetHalfDayLimit(const QString& subject, bool morning) const
{
    return HalfDayLimitOf(morning ? morningLimits : afternoonLimits, subject);
}

int PlacementRules::halfDayQuotaCount(const QString& subject, bool morning) const
{
    const Frame& f = school->frame;
    // The count covers every day of the half-day, including this cell when it already holds the
    // subject.
    const int from = morning ? 1 : f.morning + 1;
    const int to = morning ? f.morning : f.periods();
    int count = 0;
    for (int p = from; p <= to; ++p)
        for (int d = 1; d <= f.days; ++d)
            if (!cells[p][d].isEmpty() && CellSubject(cells[p][d]) == subject)
                ++count;
    return count;
}

bool PlacementRules::halfDayRefused(const QString& subject, int period, int day, bool report, int count,
                                    int limit)
{
    Q_UNUSED(subject);
    // A limit below 0 means no limit. report raises the threshold by one because the report counts
    // the tested cell itself: with limit 2, a placement is refused at a count of 2, a report at 3.
    // Interactive mode refuses only when the user answers no, and a limit of 0 asks its own
    // forbidden-half-day question.
    if (limit < 0 || count < limit + (report ? 1 : 0))
        return false;
    if (checkMode == Interactive) {
        const bool morning = period <= school->frame.morning;
        QString text;
        if (limit == 0)
            text = morning ? MorningForbiddenQuestion : AfternoonForbiddenQuestion;
        else
            text = (morning ? MorningLimitQuestion : AfternoonLimitQuestion).arg(limit);
        return !ask(text, school->frame.cellPosition(period, day));
    }
    return true;
}

bool PlacementRules::CheckHalfDayQuota(const QString& subject, int period, int day, bool report)
{
    const bool morning = period <= school->frame.morning;
    const int limit = GetHalfDayLimit(subject, morning);
    if (limit < 0)
        return true;
    return !halfDayRefused(subject, period, day, report, halfDayQuotaCount(subject, morning), limit);
}

bool PlacementRules::CheckSimultaneousLimit(int period, int day, int leftOut, const QString& subject, bool report)
{
    // With an empty subject argument CheckTeacherBusy counts stored cells whose subject equals the
    // text passed as teacher, leftOut excluded. A simultaneousLimit in 1..99 refuses once that
    // many other classes already have the subject here: with limit 2 and two others, it refuses.
    Q_UNUSED(report); // the count leaves the tested class out in both uses, so both compare c >= limit
    if (subject.isEmpty() || subject == QLatin1String("*"))
        return false;
    const SubjectEntry* s = school->findSubject(subject);
    if (!s)
        return false;
    const int limit = s->simultaneousLimit;
    if (limit < 1 || limit > 99)
        return false;
    const int c = CheckTeacherBusy(period, day, leftOut, subject, QString());
    if (c < limit)
        return false;
    if (checkMode == Interactive && !report)
        warn(SimultaneousWarningHead + subject + SimultaneousWarningMiddle + QString::number(limit)
                 + SimultaneousWarningTail,
             school->frame.cellPosition(period, day));
    return true;
}

int PlacementRules::CheckForbiddenPosition(int period, int day, const QString& subject, const QString& className)
{
    const SubjectEntry* s = school->findSubject(subject);
    if (!s || s->forbidden.isEmpty())
        return 0;
    // The grade key is the class name before ".", so "2.1" is checked against "2".
    const int dot = int(className.indexOf(QLatin1Char('.')));
    const QString gradeKey = dot < 0 ? className : className.left(dot);
    struct Range { QString range; const QString* tail; int level; };
    const Range ranges[3] = {{SchoolRange, &ForbiddenSchoolTail, 1},
                             {gradeKey, &ForbiddenGradeTail, 2},
                             {className, &ForbiddenClassTail, 3}};
    // Ranges run from school to grade to class; the first that forbids the cell gives its level,
    // unless an Interactive yes returns 0 at once without trying the narrower ranges.
    for (const Range& r : ranges) {
        if (!IsRangeCellForbidden(s->forbidden, r.range, period, day))
            continue;
        if (checkMode == Interactive && ask(ForbiddenQuestionHead + subject + *r.tail,
                                            school->frame.cellPosition(period, day)))
            return 0;
        return r.level;
    }
    return 0;
}

bool PlacementRules::CheckTeacherGroupForbidden(int period, int day, const QString& teacher)
{
    const QStringList names = teacherNames(teacher);
    if (names.isEmpty())
        return false;
    // Groups are the subjects whose names start with "^"; a teacher who is a member of a group
    // that forbids this cell at school range is refused.
    for (const SubjectEntry& g : school->subjects) {
        if (!g.name.startsWith(QLatin1Char('^')) || g.forbidden.isEmpty())
            continue;
        if (!IsRangeCellForbidden(g.forbidden, SchoolRange, period, day))
            continue;
        for (const QString& name : names) {
            if (!MemberListContains(g.members, name))
                continue;
            if (checkMode == Interactive)
                warn(GroupWarningHead + name + GroupWarningMiddle + g.name + GroupWarningTail,
                     school->frame.cellPosition(period, day));
            return true;
        }
    }
    return false;
}

// One placement test asks several rules about the same teacher text.
QStringList PlacementRules::teacherNames(const QString& teacher) const
{
    // The first call finds m_namesOf null and fills it; a null teacher is stored as an empty
    // string, so later calls compare by content.
    if (teacher != m_namesOf || m_namesOf.isNull()) {
        m_namesOf = teacher.isNull() ? QStringLiteral("") : teacher;
        m_names = LessonTeacherNames(teacher);
    }
    return m_names;
}

bool PlacementRules::IsForbiddenCell(const QString& teacher, int period, int day) const
{
    // The list can hold thousands of characters: each teacher's entry is read once, into the
    // cells of a week, while the list stays the same text.
    const QString& list = school->teacherForbidden;
    // The cache is dropped when the settings string differs in data pointer or length, which
    // avoids comparing thousands of characters on each call.
    if (list.constData() != m_forbiddenList.constData() || list.size() != m_forbiddenList.size()) {
        m_forbiddenList = list;
        m_forbiddenCells.clear();
    }
    // Positions outside the week grid are never forbidden.
    if (period < 0 || period > MaxPeriods || day < 0 || day > MaxDays)
        return false;
    for (const QString& name : teacherNames(teacher)) {
        auto it = m_forbiddenCells.find(name);
        if (it == m_forbiddenCells.end()) {
            ForbiddenWeek week{};
            for (const CellPos& c : ReadDisablePos(TeacherForbiddenEntry(list, name)))
                if (c.period <= MaxPeriods && c.day <= MaxDays)
                    week[size_t(c.period)][size_t(c.day)] = true;
            it = m_forbiddenCells.insert(name, week);
        }
        if ((*it)[size_t(period)][size_t(day)])
            return true;
    }
    return false;
}

int PlacementRules::CheckTeacherBusy(int period, int day, int leftOut, const QString& teacher, const QString& subject)
{
    if (teacher.isEmpty() || teacher == QLatin1String("*"))
        return 0;
    // With an empty subject it counts stored cells whose subject equals the text passed as
    // teacher, less leftOut's cell. Otherwise it walks the classes of the lesson's teachers here
    // and returns 0 when free, -2 when another teacher text shares a "+" member, -1 when the same
    // teacher text has another subject, a count of classes with the same subject and teacher, or
    // -4 when the user agrees to combine them.
    const bool counting = subject.isEmpty();
    if (counting) {
        const int all = stored->subjectCount(period, day, teacher);
        return all - (leftOut >= 1 && stored->cell(leftOut, period, day).subject == teacher ? 1 : 0);
    }
    // Only the classes that share a name with the teacher can stop the walk or count; they are
    // looked up in the stored rows' index and taken in class order.
    const QStringList names = teacherNames(teacher);
    QList<int> classes;
    // A teacher text that yields no names makes every stored class take part in the walk.
    if (names.isEmpty()) {
        for (int g = 1; g <= stored->classCount(); ++g)
            classes << g;
    } else {
        for (const QString& name : names)
            classes += stored->classesOfTeacher(period, day, name);
        std::sort(classes.begin(), classes.end());
        classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    }
    int count = 0;
    QString classList = QStringLiteral(" ");
    for (int g : classes) {
        if (g == leftOut)
            continue;
        const StoredCell& c = stored->cell(g, period, day);
        if (counting) {
            if (!c.subject.isEmpty() && c.subject == teacher)
                ++count;
            continue;
        }
        if (c.teacher.isEmpty())
            continue;
        if (c.teacher != teacher) {
            if (ListsShareItem(teacher, c.teacher, QLatin1Char('+')) == 0)
                continue;
            const QString msg = BracketOpen + school->displayName(g) + c.teacher + BracketClose;
            if (checkMode != AutoRun)
                appendConflict(period, day, msg);
            if (checkMode == Interactive)
                warn(msg, TeacherBusyCaption);
            return -2;
        }
        if (c.subject != subject) {
            const QString msg = BracketOpen + school->displayName(g) + c.subject + BracketClose;
            if (checkMode != AutoRun)
                appendConflict(period, day, msg);
            if (checkMode == Interactive)
                warn(msg, TeacherBusyCaption);
            return -1;
        }
        ++count;
        classList += school->displayName(g);
    }
    // Every mode but AutoRun returns a count found in stored rows alone as 0 when the teacher-view
    // cell here is empty.
    if (counting || count == 0 || checkMode == AutoRun)
        return count;
    if (viewMode == TeacherView && cells[period][day].isEmpty())
        return 0;
    const QString note = BracketOpen + classList + QStringLiteral("】 【") + subject + QLatin1Char('_') + teacher
                         + BracketClose;
    appendConflict(period, day, note);
    if (checkMode != Interactive)
        return count;
    // An Interactive yes to combining the listed classes returns -4; a no keeps the count.
    return ask(note + CombinedClassQuestion, CombinedClassCaption) ? -4 : count;
}

void PlacementRules::CheckRoomOccupied(const QString& room, WeekInts& flags) const
{
    if (room.isEmpty())
        return;
    // Marks with 1 each position where any stored class lesson uses the room; positions already
    // nonzero are left as they are.
    for (int g = 1; g <= stored->classCount(); ++g)
        for (int p = 1; p <= stored->periods() && p <= MaxPeriods; ++p)
            for (int d = 1; d <= school->frame.days; ++d)
                if (flags[p][d] == 0 && LessonUsesRoom(stored->cell(g, p, d).lesson, room))
                    flags[p][d] = 1;
}

QString PlacementRules::TeacherCellStoredForm(const QString& cell)
{
    const int tab = int(cell.indexOf(QLatin1Char('\t')));
    QString first = tab < 0 ? cell : cell.left(tab);
    const int gt = int(first.indexOf(QLatin1Char('>')));
    // Only a memo after the ">" of the first entry is cut, and the tab-separated classes are kept:
    // "1.2>Ma^x\t  1.3" becomes "1.2>Ma\t  1.3"; text without ">" is unchanged.
    const int caret = int(first.indexOf(QLatin1Char('^'), gt < 0 ? 0 : gt));
    if (gt >= 0 && caret >= 0)
        first.truncate(caret);
    return tab < 0 ? first : first + cell.mid(tab);
}

bool PlacementRules::IsCompositeCell(int period, int day) const
{
    if (cells[period][day].isEmpty())
        return false;
    // A non-empty cell counts as composite when its note, memo removed, holds "+".
    return TeacherCellStoredForm(notes[period][day]).contains(QLatin1Char('+'));
}

QString PlacementRules::ShortClassName(const QString& name) const
{
    QStringList departments;
    // Distinct departments are counted over gradeKeys, grades without one grouped as "-";
    // ShortGradeName is told whether there is only one.
    for (const QString& k : school->gradeKeys) {
        // The grades without a department count as one department of their own.
        const QString dep = HasDepartment(k) ? GradeKey::Parse(k).Department() : QStringLiteral("-");
        if (!departments.contains(dep))
            departments << dep;
    }
    return ShortGradeName(name, departments.size() == 1);
}

int PlacementRules::CountPlacedLessons(const QString& text, bool classView) const
{
    return sched::CountPlacedLessons(cells, school->frame.periods(), school->frame.days, text, classView);
}

QStringList RemainingTeacherLines(const QStringList& lines, const std::function<int(const QString&)>& placed)
{
    QStringList kept;
    for (const QString& line : lines) {
        // Each line is item_total: the leading ASCII digits after "_" give the total, less what
        // placed reports for the item, and lines with nothing left are dropped. Example: "a_5x"
        // with 3 placed becomes "a_2"; a line without "_" has an empty item and reads its digits
        // from the start.
        const qsizetype us = line.indexOf(QLatin1Char('_'));
        const QString item = us < 0 ? QString() : line.left(us);
        const QStringView total = us < 0 ? QStringView(line) : QStringView(line).mid(us + 1);
        qsizetype digits = 0;
        while (digits < total.size() && total[digits].isDigit() && total[digits].unicode() < 128)
            ++digits;
        const int left = total.left(digits).toInt() - placed(item);
        if (left > 0)
            kept << item + QLatin1Char('_') + QString::number(left);
    }
    return kept;
}

int CountPlacedLessons(const WeekCells& cells, int periods, int days, const QString& text, bool classView)
{
    periods = std::min(periods, Week::MaxPeriods);
    days = std::min(days, Week::MaxDays);
    int count = 0;
    // In the class view the text must end with "_": "Ma_" matches "Ma_T1" because the cell is
    // compared up to and including its first "_".
    if (classView) {
        for (int p = 1; p <= periods; ++p)
            for (int d = 1; d <= days; ++d) {
                const QString& c = cells[p][d];
                const int us = int(c.indexOf(QLatin1Char('_')));
                if (us >= 0 && QStringView(c).left(us + 1) == text)
                    ++count;
            }
        return count;
    }
    QString key = text;
    // In the teacher view the key is the trimmed text after ")", in "class>subject" form.
    const int paren = int(key.indexOf(QLatin1Char(')')));
    if (paren >= 0)
        key = key.mid(paren + 1);
    key = key.trimmed();
    const int keyGt = int(key.indexOf(QLatin1Char('>')));
    const QString keyClass = keyGt < 0 ? QString() : key.left(keyGt);
    const QString keySubject = keyGt < 0 ? QString() : key.mid(keyGt + 1);
    // Further classes of a cell are shown by their short name: without the department in a school
    // of one department (the first class names it), else with the "^" removed.
    const GradeKey keyGrade = GradeKey::Parse(keyClass);
    const auto isShortName = [&](const QString& shown, const QString& firstClass) {
        if (!HasDepartment(keyClass) || HasDepartment(shown))
            return false;
        if (shown == keyGrade.Department() + keyGrade.Grade())
            return true;
        return shown == keyGrade.Grade() && HasDepartment(firstClass)
            && GradeKey::Parse(firstClass).Department() == keyGrade.Department();
    };
    for (int p = 1; p <= periods; ++p)
        for (int d = 1; d <= days; ++d) {
            const QString& c = cells[p][d];
            if (c.isEmpty())
                continue;
            const int tab = int(c.indexOf(QLatin1Char('\t')));
            // A cell without a tab, or a key without ">", is matched by the cell's first word
            // compared whole.
            if (tab < 0 || keyGt < 0) {
                const int blank = int(c.indexOf(QLatin1Char(' ')));
                if ((blank < 0 ? c : c.left(blank)) == key)
                    ++count;
                continue;
            }
            const QString first = c.left(tab);
            const int gt = int(first.indexOf(QLatin1Char('>')));
            QString subject = gt < 0 ? QString() : first.mid(gt + 1);
            const int blank = int(subject.indexOf(QLatin1Char(' ')));
            if (blank >= 0)
                subject.truncate(blank);
            QStringList classes{gt < 0 ? first : first.left(gt)};
            for (const QString& piece : c.mid(tab + 1).split(QLatin1Char('\t')))
                classes << piece.trimmed();
            // The subject is that of the first entry, shared by every class of the cell; each
            // listed class that matches the key, by full name or as a further class by short name,
            // adds one.
            for (int i = 0; i < classes.size(); ++i)
                if (subject == keySubject && (classes[i] == keyClass || (i > 0 && isShortName(classes[i], classes[0]))))
                    ++count;
        }
    return count;
}

} // namespace sched
