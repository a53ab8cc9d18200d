#include "school/store/LessonCarry.h"

#include "platform/core/Database.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/RenameLog.h"
#include "school/formats/SharedTexts.h"
#include "school/store/StoredTimetable.h"
#include "school/store/TimetableRows.h"

#include <QSet>

namespace LessonCarry {

namespace {
// A lesson part taken apart by the one splitter, with the unified marker held apart from the
// last position it stands on, so that names can change and the lesson be joined again as it was.
struct Lesson {
    bool split = false;  // holds "_"
    QString subject;
    QString teacher;
    QString room;
    bool hasRoom = false;
    QString marker;
};

const QString kMarkers[] = {SchoolMarker, DepartmentMarker, GradeMarker};

QString takeMarker(QString& text)
{
    for (const QString& marker : kMarkers)
        if (text.endsWith(marker)) {
            text.chop(marker.size());
            return marker;
        }
    return QString();
}

Lesson parse(const QString& lesson)
{
    Lesson l;
    const qsizetype underscore = lesson.indexOf(QLatin1Char('_'));
    if (underscore < 0) {
        // A unified lesson without teachers: subject and marker.
        l.subject = lesson;
        l.marker = takeMarker(l.subject);
        return l;
    }
    const LessonParts parts = SplitCellDescriptor(lesson);
    l.split = true;
    l.subject = parts.subject;
    l.teacher = parts.teacher;
    l.room = parts.room;
    l.hasRoom = lesson.indexOf(QLatin1Char('-'), underscore + 1) >= 0;
    l.marker = takeMarker(l.hasRoom ? l.room : l.teacher);
    return l;
}

// Subjects, teachers and rooms of a composite lesson are "+"-joined lists whose k-th parts
// belong together.
bool isComposite(const Lesson& l)
{
    return l.subject.contains(QLatin1Char('+'));
}

QString join(const Lesson& l)
{
    if (!l.split)
        return l.subject + l.marker;
    return l.subject + QLatin1Char('_') + l.teacher + (l.hasRoom ? QLatin1Char('-') + l.room : QString()) + l.marker;
}

qsizetype caretOf(const QString& cell)
{
    const qsizetype caret = cell.indexOf(QLatin1Char('^'));
    return caret < 0 ? cell.size() : caret;
}

// The cell with its lesson part replaced; the memo stays byte for byte.
QString withLesson(const QString& cell, const QString& lesson)
{
    return lesson + cell.mid(caretOf(cell));
}

// Applies the lesson change to the cell's lesson part.
template <typename F>
QString changeLesson(const QString& cell, F f)
{
    const QString lesson = cell.left(caretOf(cell));
    if (lesson.isEmpty() || lesson == QLatin1String("-"))
        return cell;
    const QString changed = f(lesson);
    return changed == lesson ? cell : withLesson(cell, changed);
}

QSet<QString> nameSet(const QStringList& names)
{
    return QSet<QString>(names.begin(), names.end());
}

Tally walk(CDatabase& db, const CellChange& change, bool write)
{
    Tally tally;
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    const QList<qint64> ids = write ? TimetableRows::Ids(db) : QList<qint64>();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TimetableRow row = rows[i];
        bool rowChanged = false;
        for (QString& text : row.day) {
            const QString changed = change(text);
            if (changed == text)
                continue;
            ++tally.lessons;
            if (!LessonEmpty(text) && LessonEmpty(changed))
                ++tally.emptied;
            text = changed;
            rowChanged = true;
        }
        if (write && rowChanged)
            TimetableRows::WriteRow(db, ids[i], row);
    }
    return tally;
}
} // namespace

bool LessonEmpty(const QString& cell)
{
    return caretOf(cell) == 0;
}

QString RenameTeachersInCell(const QString& cell, const CRenameLog& log)
{
    if (log.IsEmpty())
        return cell;
    return changeLesson(cell, [&](const QString& lesson) {
        Lesson l = parse(lesson);
        if (!l.split || l.teacher.isEmpty())
            return lesson;
        // The k-th teacher of a composite lesson belongs to its k-th subject: a deleted one
        // leaves "*" in his place. A joint lesson just loses him.
        const bool composite = isComposite(l);
        QStringList kept;
        bool hadName = false;
        for (const QString& piece : l.teacher.split(QLatin1Char('+'))) {
            if (piece.isEmpty() || piece == NoNameText) {
                kept << piece;
                continue;
            }
            hadName = true;
            const QString mapped = log.Map(piece);
            if (!mapped.isEmpty())
                kept << mapped;
            else if (composite)
                kept << NoNameText;
        }
        if (hadName && LessonTeacherNames(kept.join(QLatin1Char('+'))).isEmpty())
            return QString();
        l.teacher = kept.join(QLatin1Char('+'));
        return join(l);
    });
}

QString RenameRoomInCell(const QString& cell, const QString& room, const QString& newRoom)
{
    if (room.isEmpty() || room == newRoom)
        return cell;
    return RenameRoomsInCell(cell, {{room, newRoom}});
}

QString RenameRoomsInCell(const QString& cell, const QHash<QString, QString>& rooms)
{
    if (rooms.isEmpty())
        return cell;
    return changeLesson(cell, [&](const QString& lesson) {
        Lesson l = parse(lesson);
        if (!l.hasRoom)
            return lesson;
        // A composite lesson's rooms stand by position, so a room taken off leaves its place.
        const bool composite = isComposite(l);
        QStringList kept;
        bool changed = false;
        for (const QString& piece : l.room.split(QLatin1Char('+'))) {
            const auto it = rooms.constFind(piece);
            if (piece.isEmpty() || it == rooms.constEnd()) {
                kept << piece;
                continue;
            }
            changed = true;
            if (composite || (!it->isEmpty() && !kept.contains(*it)))
                kept << *it;
        }
        if (!changed)
            return lesson;
        while (!kept.isEmpty() && kept.last().isEmpty())
            kept.removeLast();
        l.room = kept.join(QLatin1Char('+'));
        l.hasRoom = !kept.isEmpty();
        return join(l);
    });
}

QString RemoveSubjectFromCell(const QString& cell, const QString& subject)
{
    if (subject.isEmpty())
        return cell;
    return changeLesson(cell, [&](const QString& lesson) {
        return parse(lesson).subject.split(QLatin1Char('+')).contains(subject) ? QString() : lesson;
    });
}

QString SetTeachersInCell(const QString& cell, const QStringList& teachers)
{
    return changeLesson(cell, [&](const QString& lesson) {
        Lesson l = parse(lesson);
        if (!l.split)
            return lesson;
        if (LessonTeacherNames(teachers.join(QLatin1Char('+'))).isEmpty())
            return QString();
        l.teacher = teachers.join(QLatin1Char('+'));
        return join(l);
    });
}

Tally Count(CDatabase& db, const CellChange& change)
{
    return walk(db, change, false);
}

Tally Apply(CDatabase& db, const CellChange& change)
{
    return walk(db, change, true);
}

Tally RenameTeachers(CDatabase& db, const CRenameLog& log)
{
    if (log.IsEmpty())
        return {};
    return Apply(db, [&](const QString& cell) { return RenameTeachersInCell(cell, log); });
}

Tally CountTeacher(CDatabase& db, const QString& name)
{
    CRenameLog log;
    log.LogRename(name, QString());
    return Count(db, [&](const QString& cell) { return RenameTeachersInCell(cell, log); });
}

Tally RenameRoom(CDatabase& db, const QString& room, const QString& newRoom)
{
    return Apply(db, [&](const QString& cell) { return RenameRoomInCell(cell, room, newRoom); });
}

Tally RenameRooms(CDatabase& db, const QHash<QString, QString>& rooms)
{
    if (rooms.isEmpty())
        return {};
    return Apply(db, [&](const QString& cell) { return RenameRoomsInCell(cell, rooms); });
}

Tally CountRoom(CDatabase& db, const QString& room)
{
    return CountRooms(db, {room});
}

Tally CountRooms(CDatabase& db, const QStringList& rooms)
{
    QHash<QString, QString> off;
    for (const QString& room : rooms)
        if (!room.isEmpty())
            off.insert(room, QString());
    if (off.isEmpty())
        return {};
    return Count(db, [&](const QString& cell) { return RenameRoomsInCell(cell, off); });
}

Tally RemoveSubject(CDatabase& db, const QString& subject)
{
    return Apply(db, [&](const QString& cell) { return RemoveSubjectFromCell(cell, subject); });
}

Tally CountSubject(CDatabase& db, const QString& subject)
{
    return Count(db, [&](const QString& cell) { return RemoveSubjectFromCell(cell, subject); });
}

Replaced ReplaceTeachers(CDatabase& db, StoredTimetable& stored, int ordinal, const QString& subject,
                         const QStringList& oldTeachers, const QStringList& newTeachers, const FreeTest& free)
{
    Replaced result;
    const QSet<QString> before = nameSet(LessonTeacherNames(oldTeachers.join(QLatin1Char('+'))));
    const QStringList after = LessonTeacherNames(newTeachers.join(QLatin1Char('+')));
    if (ordinal < 1 || ordinal > stored.classCount() || subject.isEmpty() || before.isEmpty()
        || before == nameSet(after))
        return result;
    // Read only when a lesson changes: a save of many items mostly finds none in a class.
    QList<qint64> ids;
    bool idsRead = false;
    const QString joined = after.join(QLatin1Char('+'));
    for (int p = 1; p <= stored.periods(); ++p) {
        const qsizetype at = qsizetype(ordinal - 1) * stored.periods() + (p - 1);
        for (int d = 1; d <= 7; ++d) {
            const StoredCell& c = stored.cell(ordinal, p, d);
            const Lesson l = parse(c.lesson);
            if (!l.split || l.subject != subject || nameSet(LessonTeacherNames(l.teacher)) != before)
                continue;
            if (!idsRead) {
                ids = TimetableRows::Ids(db);
                idsRead = true;
            }
            if (at >= ids.size())
                return result;
            const bool carry = !after.isEmpty() && free && free(ordinal, p, d, joined);
            const QString text = carry ? SetTeachersInCell(c.text, after) : withLesson(c.text, QString());
            TimetableRows::WriteDay(db, ids[at], d, text);
            stored.setText(ordinal, p, d, text);
            ++(carry ? result.carried : result.emptied);
        }
    }
    return result;
}

} // namespace LessonCarry
