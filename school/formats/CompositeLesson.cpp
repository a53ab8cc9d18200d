/*
 * Pairs the k-th parts of the "+"-joined subject, teacher and room lists of a composite lesson for
 * the grid, room and teacher views. Each function splits all three lists itself, and PartAt gives
 * "" past the end, so lists of different lengths never index out of range.
 */
#include "school/formats/CompositeLesson.h"

#include <QStringList>

namespace {
QString PartAt(const QStringList& parts, qsizetype k)
{
    return k < parts.size() ? parts[k] : QString();
}

// Part k of a list cut alongside a subject list of count parts: extra parts stay with the last
// subject part (a multi-teacher lesson of one subject keeps all its teachers), missing ones are
// empty.
QString AlongsidePart(const QStringList& parts, qsizetype k, qsizetype count)
{
    // With subjects "Ma+Ph" and teachers "Li+Wu+Zo", part 1 gets "Wu+Zo".
    if (k == count - 1 && parts.size() > count)
        return parts.mid(k).join(QLatin1Char('+'));
    return PartAt(parts, k);
}
} // namespace

QString FormatCompositeCellText(const QString& subjects, const QString& teachers,
                                const QString& rooms, bool withRooms)
{
    const QStringList s = subjects.split(QLatin1Char('+'));
    const QStringList t = teachers.split(QLatin1Char('+'));
    const QStringList r = rooms.split(QLatin1Char('+'));
    QStringList lines;
    // One line for each subject part; room parts are cut alongside the subjects just as teacher
    // parts are.
    for (qsizetype k = 0; k < s.size(); ++k) {
        QString line = s[k] + QLatin1Char('_') + AlongsidePart(t, k, s.size());
        if (withRooms)
            line += QLatin1Char(' ') + AlongsidePart(r, k, s.size());
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QString SelectCompositePartsByRoom(const QString& subjects, const QString& teachers,
                                   const QString& rooms, const QString& room)
{
    const QStringList s = subjects.split(QLatin1Char('+'));
    const QStringList t = teachers.split(QLatin1Char('+'));
    const QStringList r = rooms.split(QLatin1Char('+'));
    QStringList subjectParts, teacherParts;
    // The loop runs over the rooms, so a part without a room of its own is never selected; when no
    // room matches, the result is "\n".
    for (qsizetype k = 0; k < r.size(); ++k) {
        if (r[k] != room)
            continue;
        subjectParts << PartAt(s, k);
        teacherParts << PartAt(t, k);
    }
    return subjectParts.join(QLatin1Char('+')) + QLatin1Char('\n') + teacherParts.join(QLatin1Char('+'));
}

QString FindCompositePartOfTeacher(const QString& subjects, const QString& teachers,
                                   const QString& rooms, const QString& teacher)
{
    const QStringList s = subjects.split(QLatin1Char('+'));
    const QStringList t = teachers.split(QLatin1Char('+'));
    const QStringList r = rooms.split(QLatin1Char('+'));
    // The last teacher part is never compared. With teachers "Li+Wu", "Li" gives subject 0 and
    // room 0, and anything else falls to the last parts. split never returns an empty list, so
    // last() always has an element.
    for (qsizetype k = 0; k + 1 < t.size(); ++k)
        if (t[k] == teacher)
            return PartAt(s, k) + QLatin1Char(' ') + PartAt(r, k);
    return s.last() + QLatin1Char(' ') + r.last();
}
