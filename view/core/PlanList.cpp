/*
 * Turns stored plan texts into the lines of the view's plan list, and takes parts back out of a
 * chosen line. Class items become edit-mode lines with their remaining counts, a teacher's week
 * plan is cut into entries and grade rules give their subjects. Surplus lines are built from, and
 * recognised by, their fixed middle and tail texts. The functions hold no state; callers pass in
 * the counts, mappers and current teacher.
 */
#include "view/core/PlanList.h"

#include "scheduling/core/LessonSurplus.h"
#include "school/formats/SharedTexts.h"
#include "view/core/ViewTexts.h"

namespace PlanLines {

QStringList SplitClassPart(const QString& part)
{
    QStringList items;
    if (part.isEmpty())
        return items;
    items = part.split(QLatin1Char(','));
    // Only one trailing empty piece is dropped: "a,b," gives a and b, but "a,," still gives a and
    // an empty item.
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

QStringList ClassEditLines(const QStringList& items, const std::function<int(const QString&)>& countPlaced)
{
    QStringList lines;
    for (const QString& item : items) {
        const int bar = item.indexOf(QLatin1Char('_'));
        if (bar < 0)
            continue;
        const QString head = item.left(bar + 1);
        const int eq = item.indexOf(QLatin1Char('='), bar + 1);
        // The count is the text between "_" and "=", or the end; text that is not a number reads
        // as 0, so that item is dropped. Example: "A_5=x" with 2 placed under "A_" gives "A_3=x".
        const int count = (eq < 0 ? item.mid(bar + 1) : item.mid(bar + 1, eq - bar - 1)).toInt();
        const int remaining = count - (countPlaced ? countPlaced(head) : 0);
        if (remaining > 0)
            lines.append(head + QString::number(remaining) + (eq < 0 ? QString() : item.mid(eq)));
    }
    return lines;
}

QString SurplusLine(const QString& subject, int over)
{
    return subject + ViewTexts::SurplusLineMiddle + QString::number(over) + ViewTexts::SurplusLineTail;
}

bool IsSurplusLine(const QString& line)
{
    return !line.contains(QLatin1Char('_')) && line.contains(ViewTexts::SurplusLineMiddle)
           && line.endsWith(ViewTexts::SurplusLineTail);
}

QStringList SurplusLines(const WeekCells& cells, int periods, int days, const QStringList& items)
{
    QStringList lines;
    for (const sched::LessonSurplus& over : sched::FindLessonSurplus(cells, periods, days, items))
        lines.append(SurplusLine(over.subject, over.over()));
    return lines;
}

// Traced cases: when s equals n it first steps back one, so s=4, n=4 gives 3; any s with n=3 gives
// 2; n=2 always gives 0; s=-1 with n=5 stays -1.
int SelectionAfterRefill(int s, int n)
{
    if (s == n)
        s = s - 1;
    if (n == 3)
        return 2;
    if (n == 2 || s >= n)
        return 0;
    return s;
}

QStringList TeacherPlanLines(const QString& weekPlan, const std::function<void(QString&)>& mapper)
{
    QStringList lines;
    if (weekPlan == EmptyTextMark)
        return lines;
    lines.append(QString());
    QString rest = weekPlan;
    // Entry k ends where "(k+1)" starts, minus the two characters before it. So "(1)A; (2)B" gives
    // "(1)A", then "(2)B" runs to the end because no "(3)" follows. An empty plan skips the loop
    // and leaves only the leading empty line.
    for (int k = 1; !rest.isEmpty(); ++k) {
        const QString key = QLatin1Char('(') + QString::number(k + 1) + QLatin1Char(')');
        const int at = rest.indexOf(key);
        QString line;
        if (at < 0) {
            line = rest;
            rest.clear();
        } else {
            line = rest.left(qMax(0, at - 2));
            rest = rest.mid(at);
        }
        if (mapper)
            mapper(line);
        lines.append(line);
    }
    return lines;
}

QStringList RoomListHead(const QStringList& departments)
{
    QStringList lines{ViewTexts::AllRoomsLine, ViewTexts::PublicRoomsLine};
    lines.append(departments);
    lines.append(QStringLiteral(" "));
    return lines;
}

QStringList GradeSubjects(const QString& ruleText)
{
    QStringList subjects;
    if (ruleText.isEmpty() || ruleText == QLatin1String("-") || ruleText == QLatin1String("_"))
        return subjects;
    for (const QString& item : ruleText.split(QLatin1Char(','))) {
        const int bar = item.indexOf(QLatin1Char('_'));
        const QString subject = bar < 0 ? item : item.left(bar);
        // Subjects keep the order they were first seen in: "A_5,B_4,A_1" gives A and B.
        if (!subject.isEmpty() && !subjects.contains(subject))
            subjects.append(subject);
    }
    return subjects;
}

namespace {
QString beforeFirst(const QString& text, QChar c)
{
    const int at = text.indexOf(c);
    return at < 0 ? text : text.left(at);
}
QString fromFirst(const QString& text, QChar c)
{
    const int at = text.indexOf(c);
    return at < 0 ? QString() : text.mid(at);
}
} // namespace

QString PlanLinePart(const QString& line, int code, const QString& currentTeacher)
{
    if (line.isEmpty())
        return QString();
    const QChar tab = QLatin1Char('\t');
    const QChar blank = QLatin1Char(' ');
    switch (code) {
    case 0: {
        const int at = line.indexOf(QLatin1Char('^'));
        return at < 0 ? QString() : line.left(at + 1);
    }
    case 2: {
        const int gt = line.indexOf(QLatin1Char('>'));
        if (gt < 0)
            return QString();
        return beforeFirst(beforeFirst(line.mid(gt + 1), tab), blank);
    }
    case 5:
        return beforeFirst(beforeFirst(line, tab), blank);
    case 6: {
        QString head = beforeFirst(line, tab);
        const int gt = head.indexOf(QLatin1Char('>'));
        // The memo is cut from the first "^" at or after the ">", or from the start of the head
        // when there is no ">"; the part from the tab on is kept.
        const int caret = head.indexOf(QLatin1Char('^'), qMax(0, gt));
        if (caret >= 0)
            head = head.left(caret);
        return head + fromFirst(line, tab);
    }
    case 7: {
        const QString head = beforeFirst(line, tab);
        const int at = head.indexOf(blank);
        // A head "X 3.1" with teacher T becomes "X_T-3.1"; a head without a blank just gets "_T"
        // appended.
        const QString lesson = at < 0 ? head + QLatin1Char('_') + currentTeacher
                                      : head.left(at) + QLatin1Char('_') + currentTeacher + QLatin1Char('-') + head.mid(at + 1);
        return lesson + fromFirst(line, tab);
    }
    default:
        return QString();
    }
}

} // namespace PlanLines
