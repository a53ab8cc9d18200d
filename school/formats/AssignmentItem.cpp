/*
 * Reads and writes the assignment text used for subjects and their teachers. A part is a list of
 * items separated by ','. Each item has the form subject_periods=teacher+teacher, and a '(' begins
 * a class marker after an item's teachers. The helpers split and join parts and items, find an
 * item by its key or a teacher by whole name, and list the heads before a teacher.
 * RenameTeachersInText rewrites teacher names in place through a rename log. A teacher always runs
 * from '=' or '+' to ',', '+', '(' or the end of the text.
 */
#include "school/formats/AssignmentItem.h"

#include "school/formats/RenameLog.h"
#include "platform/core/TextWidth.h"

namespace {
// A joint item may not grow past this width.
constexpr int kJointItemMaxWidth = 100;

// The end of the text also ends a teacher, so a name at the very end counts as whole.
bool EndsTeacher(const QString& text, qsizetype at)
{
    if (at >= text.size())
        return true;
    const QChar c = text[at];
    return c == QLatin1Char(',') || c == QLatin1Char('+') || c == QLatin1Char('(');
}
} // namespace

QString AssignmentItemKey(const QString& subject, const QString& periods)
{
    // The key includes the '=', so "M" and "M_2" never match each other as prefixes.
    return subject + QLatin1Char('_') + periods + QLatin1Char('=');
}

QString AssignmentItemKey(const QString& subjectPart)
{
    return subjectPart + QLatin1Char('=');
}

// For "M_5=A+B" this gives subject "M", periods "5" and teachers A and B. Without '_', the whole
// item is the subject. Without '=', everything after '_' is the periods. An empty teacher text
// gives no teachers.
AssignmentItem ReadAssignmentItem(const QString& item)
{
    AssignmentItem result;
    const qsizetype underscore = item.indexOf(QLatin1Char('_'));
    if (underscore < 0) {
        result.subject = item;
        return result;
    }
    result.subject = item.left(underscore);
    const qsizetype equals = item.indexOf(QLatin1Char('='), underscore + 1);
    if (equals < 0) {
        result.periods = item.mid(underscore + 1);
        return result;
    }
    result.periods = item.mid(underscore + 1, equals - underscore - 1);
    const QString teachers = item.mid(equals + 1);
    if (!teachers.isEmpty())
        result.teachers = teachers.split(QLatin1Char('+'));
    return result;
}

QString WriteAssignmentItem(const AssignmentItem& item)
{
    return AssignmentItemKey(item.subject, item.periods) + item.teachers.join(QLatin1Char('+'));
}

QStringList SplitAssignmentPart(const QString& part)
{
    // An empty part gives an empty list rather than one empty item.
    if (part.isEmpty())
        return {};
    return part.split(QLatin1Char(','));
}

QString JoinAssignmentPart(const QStringList& items)
{
    return items.join(QLatin1Char(','));
}

QStringList AssignmentItemTeachers(const QString& item)
{
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    if (equals < 0)
        return {};
    // Empty teachers from a doubled or trailing '+' are dropped.
    QStringList teachers = item.mid(equals + 1).split(QLatin1Char('+'));
    teachers.removeAll(QString());
    return teachers;
}

int FindTeacherInAssignment(const QString& text, const QString& name)
{
    // An empty name would match everywhere, so it is never searched for.
    if (name.isEmpty())
        return -1;
    // The leftmost place where the name stands whole between a teacher's separators; a shorter
    // name is never found inside a longer one.
    for (qsizetype at = text.indexOf(name, 1); at > 0; at = text.indexOf(name, at + 1)) {
        // The search starts at 1 because a match needs a character before it. In "M_2=AB+A", the
        // name A at 4 is rejected because B follows, and the match at 7 is returned.
        const QChar before = text[at - 1];
        if ((before == QLatin1Char('=') || before == QLatin1Char('+')) && EndsTeacher(text, at + name.size()))
            return int(at);
    }
    return -1;
}

int FindItemWithKey(const QString& part, const QString& key)
{
    if (key.isEmpty() || part.isEmpty())
        return -1;
    const qsizetype equals = part.indexOf(QLatin1Char('='));
    // The first item has no comma before it, so its key is compared up to the first '='.
    if (equals >= 0 && part.left(equals + 1) == key)
        return 0;
    // Later items are found by ",key", and the returned position skips the comma. In
    // "M_2=A,E_3=B", key "E_3=" is found at 5, giving 6.
    const qsizetype at = part.indexOf(QLatin1Char(',') + key);
    return at < 0 ? -1 : int(at + 1);
}

QStringList WeekPlanHeadsInPart(const QString& part, const QString& name)
{
    QStringList heads;
    if (name.isEmpty())
        return heads;
    for (const QString& item : SplitAssignmentPart(part)) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = item.left(equals);
        const QStringList teachers = item.mid(equals + 1).split(QLatin1Char('+'));
        QStringList earlier;
        for (const QString& teacher : teachers) {
            // Each occurrence of the name yields the key plus the teachers before it. In
            // "M_2=A+B", B gives "M_2=A" and A gives "M_2". A name listed twice yields two heads.
            if (teacher == name)
                heads << (earlier.isEmpty() ? key : key + QLatin1Char('=') + earlier.join(QLatin1Char('+')));
            if (!teacher.isEmpty())
                earlier << teacher;
        }
    }
    return heads;
}

bool CanAddJointTeacher(const QString& item, const QString& name)
{
    // The 1 counts the '+' that joins the new name to the item.
    return GbkWidth(item) + 1 + GbkWidth(name) <= kJointItemMaxWidth;
}

bool RenameTeachersInText(QString& text, const CRenameLog& log)
{
    if (text.isEmpty() || log.IsEmpty())
        return false;
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        result += c;
        ++i;
        if (c != QLatin1Char('='))
            continue;
        // The teachers of one item run from its "=" to the next "," or class marker.
        qsizetype end = i;
        // The span stops before ',' or '(', and i is set to end afterwards. So the separator is
        // copied on the next pass, and any later '=' starts a new span.
        while (end < text.size() && text[end] != QLatin1Char(',') && text[end] != QLatin1Char('('))
            ++end;
        QStringList kept;
        for (const QString& teacher : text.mid(i, end - i).split(QLatin1Char('+'))) {
            if (!log.Renames(teacher)) {
                kept << teacher;
                continue;
            }
            // A deleted teacher goes together with one "+", so no empty teacher is left behind.
            const QString renamed = log.Map(teacher);
            // A name mapped to empty is dropped before joining. So "M_2=A+B+C" with B deleted
            // becomes "M_2=A+C".
            if (!renamed.isEmpty())
                kept << renamed;
        }
        result += kept.join(QLatin1Char('+'));
        i = end;
    }
    // The text is only assigned, and true only returned, when some teacher actually changed.
    if (result == text)
        return false;
    text = result;
    return true;
}
