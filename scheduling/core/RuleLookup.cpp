/*
 * Answers the placement rules' questions by scanning the stored rule strings as plain text. It
 * tests whether a rule segment lists a cell key, whether a teacher's forbidden-cell entry holds a
 * period and day, and whether a name is in a group or same-day list. It also reads half-day
 * limits, grade limits and double-period counts out of item lists. The functions share no state:
 * each takes the text and returns a flag, a number or a list. Each match is bounded by the
 * separator characters around a name or key, so a short name is not found inside a longer one.
 */
#include "scheduling/core/RuleLookup.h"

namespace sched {

bool RuleListContains(const QString& ruleText, const QString& marker, const QString& key)
{
    if (marker.isEmpty() || key.isEmpty())
        return false;
    int at = -1;
    // Passes over each occurrence that is neither at the start nor right after a "]"; if no
    // occurrence qualifies, the key cannot be listed.
    for (int from = 0;;) {
        const int i = int(ruleText.indexOf(marker, from));
        if (i < 0)
            return false;
        if (i == 0 || ruleText[i - 1] == QLatin1Char(']')) {
            at = i;
            break;
        }
        from = i + 1;
    }
    // Starting on the marker's closing "=" makes the segment's first key look like every later
    // one, with a separator right before it.
    const int start = at + int(marker.size()) - 1; // the "=" that ends the marker
    int end = int(ruleText.indexOf(QLatin1Char(']'), start));
    if (end < 0)
        end = int(ruleText.size());
    const QStringView segment = QStringView(ruleText).mid(start, end - start);
    for (int from = 0;;) {
        const int i = int(segment.indexOf(key, from));
        if (i < 0)
            return false;
        // A hit counts only between "=" or "," and "," or the segment end. Key "1_2" in
        // "=11_2,1_2" first matches inside "11_2", is refused, and matches again at the next ",".
        const QChar before = i > 0 ? segment[i - 1] : QChar();
        const int after = i + int(key.size());
        const bool beforeOk = before == QLatin1Char('=') || before == QLatin1Char(',');
        const bool afterOk = after == segment.size() || segment[after] == QLatin1Char(',');
        if (beforeOk && afterOk)
            return true;
        from = i + 1;
    }
}

bool IsTeacherForbiddenCell(const QString& list, const QString& teacher, int period, int day)
{
    if (teacher.isEmpty())
        return false;
    const QString head = QLatin1Char('(') + teacher + QLatin1Char(',');
    const int at = int(list.indexOf(head));
    if (at < 0)
        return false;
    // The teacher's entry runs up to the next "(", so a cell listed under another teacher is not
    // counted.
    int end = int(list.indexOf(QLatin1Char('('), at + 1));
    if (end < 0)
        end = int(list.size());
    // The period digits followed by the day digits, so period 3 and day 5 search for ",35,".
    const QString cell = QLatin1Char(',') + QString::number(period) + QString::number(day) + QLatin1Char(',');
    // The search starts inside the head, whose closing "," also serves as the first cell's leading
    // comma.
    const int found = int(list.indexOf(cell, at + 1));
    return found >= 0 && found < end;
}

bool IsGroupMember(const QString& members, const QString& name)
{
    if (name.isEmpty() || members.isEmpty())
        return false;
    if (members.contains(QLatin1Char(',') + name + QLatin1Char(',')))
        return true;
    // A first or last member has no comma on one side, so these two checks cover the ends that the
    // ",name," test misses. For "a,b,c" and "a", the text before the first comma is "a".
    const int first = int(members.indexOf(QLatin1Char(',')));
    if ((first < 0 ? members : members.left(first)) == name)
        return true;
    const int last = int(members.lastIndexOf(QLatin1Char(',')));
    return (last < 0 ? members : members.mid(last + 1)) == name;
}

bool IsSameDayListed(const QString& list, const QString& teacher)
{
    return !teacher.isEmpty() && list.contains(QLatin1Char('+') + teacher + QLatin1Char('+'));
}

QStringList TeacherNames(const QString& teacherPart)
{
    QStringList names;
    for (const QString& n : teacherPart.split(QLatin1Char('+')))
        if (!n.isEmpty() && n != QLatin1String("*"))
            names << n;
    return names;
}

bool TeachersShareName(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QStringList bn = TeacherNames(b);
    for (const QString& n : TeacherNames(a))
        if (bn.contains(n))
            return true;
    return false;
}

int HalfDayLimit(const QStringList& list, const QString& subject)
{
    // The first empty entry ends the list, as does the 30th entry.
    for (int i = 0; i < list.size() && i < 30; ++i) {
        const QString& e = list[i];
        if (e.isEmpty())
            break;
        const int us = int(e.indexOf(QLatin1Char('_')));
        if ((us < 0 ? e : e.left(us)) != subject)
            continue;
        // A subject entry without "_" counts as having no limit.
        if (us < 0)
            return -1;
        // As far as the text reads as a number.
        int value = 0;
        bool any = false;
        // Only the leading digits count: "_2x" gives 2 and "_x" gives 0.
        for (int k = us + 1; k < e.size() && e[k].isDigit(); ++k) {
            value = value * 10 + e[k].digitValue();
            any = true;
        }
        return any ? value : 0;
    }
    return -1;
}

void ParseGradeRuleLimits(const QString& ruleText, QStringList& morning, QStringList& afternoon)
{
    morning.clear();
    afternoon.clear();
    for (const QString& item : ruleText.split(QLatin1Char(','))) {
        if (item.isEmpty())
            continue;
        const int dot = int(item.indexOf(QLatin1Char('.')));
        if (dot < 0)
            continue;
        const QString limits = item.mid(dot + 1);
        const int caret = int(limits.indexOf(QLatin1Char('^')));
        if (caret < 0)
            continue;
        const int us = int(item.indexOf(QLatin1Char('_')));
        const QString prefix = us < 0 ? item + QLatin1Char('_') : item.left(us + 1);
        const QString m = limits.left(caret);
        const QString a = limits.mid(caret + 1);
        // For "语文_5.2^s" the morning list gets "语文_2" and the afternoon "s" is skipped.
        if (m != QLatin1String("s") && morning.size() < 30)
            morning << prefix + m;
        if (a != QLatin1String("s") && afternoon.size() < 30)
            afternoon << prefix + a;
    }
}

QList<DoublePeriodWant> DoublePeriodWants(const QString& ruleText)
{
    QList<DoublePeriodWant> wants;
    for (const QString& item : ruleText.split(QLatin1Char(','))) {
        const int dot = int(item.indexOf(QLatin1Char('.')));
        if (dot < 0)
            continue;
        const QString head = item.left(dot);
        // The count is read after the last "-" of the head, else from its last digit: "数学_5-2.x"
        // wants 2. A non-number after "-" gives 0 and drops the item.
        const int dash = int(head.lastIndexOf(QLatin1Char('-')));
        int groups = 0;
        if (dash >= 0) {
            bool ok = false;
            groups = head.mid(dash + 1).toInt(&ok);
            if (!ok)
                groups = 0;
        } else if (!head.isEmpty() && head.back().isDigit()) {
            groups = head.back().digitValue();
        }
        groups = std::clamp(groups, 0, 9);
        if (groups == 0)
            continue;
        const int us = int(item.indexOf(QLatin1Char('_')));
        wants.append({us < 0 ? item : item.left(us), groups});
    }
    return wants;
}

bool StripTrailingSemicolon(QString& text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    // A lone ";" is removed too, and the text left is empty.
    if (text == QLatin1String(";")) {
        text.clear();
        return true;
    }
    if (text.endsWith(QLatin1Char(';'))) {
        text.chop(1);
        return true;
    }
    return false;
}

QString ItemToDescriptor(const QString& item)
{
    if (item.isEmpty() || item == QLatin1String("-"))
        return QString();
    const int us = int(item.indexOf(QLatin1Char('_')));
    if (us < 0)
        return QString();
    const int eq = int(item.indexOf(QLatin1Char('=')));
    // "语文_2=张三" becomes "语文_张三"; "语文_2" stays as it is.
    return item.left(us + 1) + (eq < 0 ? item.mid(us + 1) : item.mid(eq + 1));
}

} // namespace sched
