#include "school/store/LessonCarry.h"

#include "platform/core/Database.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/RenameLog.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "school/store/StoredTexts.h"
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

QString lessonOf(const QString& cell)
{
    return cell.left(caretOf(cell));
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
    const QString lesson = lessonOf(cell);
    if (lesson.isEmpty() || lesson == EmptyTextMark)
        return cell;
    const QString changed = f(lesson);
    return changed == lesson ? cell : withLesson(cell, changed);
}

// after, a change of before's lesson, recorded as daily management records a change by hand: the
// day and the lesson the cell held, the remark kept; a lesson emptied stays "-" for its memo.
QString dated(const QString& before, const QString& after, const QString& changeDate)
{
    const QString now = lessonOf(after);
    if (changeDate.isEmpty() || lessonOf(before) == now)
        return after;
    return DatedChange(before, now, changeDate,
                       ExtractDescriptorPart(before, PartRemark) + ExtractDescriptorPart(before, PartOddEven));
}

QSet<QString> nameSet(const QStringList& names)
{
    return QSet<QString>(names.begin(), names.end());
}

// The names of the teacher part each mapped (empty: the name is gone). A joint lesson loses a
// name that is gone; a split-subject lesson, whose k-th teacher teaches its k-th subject, loses
// the whole part (subject, teacher and room at k); no name left empties the lesson.
template <typename Map>
QString mapTeachers(const QString& cell, Map map)
{
    return changeLesson(cell, [&](const QString& lesson) {
        Lesson l = parse(lesson);
        if (!l.split || l.teacher.isEmpty())
            return lesson;
        QStringList subjects = l.subject.split(QLatin1Char('+'));
        QStringList teachers = l.teacher.split(QLatin1Char('+'));
        QStringList rooms = l.hasRoom ? l.room.split(QLatin1Char('+')) : QStringList();
        const bool composite = subjects.size() > 1;
        bool hadName = false, removed = false;
        for (qsizetype k = teachers.size() - 1; k >= 0; --k) {
            const QString piece = teachers[k];
            if (piece.isEmpty() || piece == NoNameText)
                continue;
            hadName = true;
            teachers[k] = map(piece);
            if (!teachers[k].isEmpty())
                continue;
            teachers.removeAt(k);
            removed = true;
            if (composite && k < subjects.size()) {
                subjects.removeAt(k);
                if (k < rooms.size())
                    rooms.removeAt(k);
            }
        }
        if (subjects.isEmpty() || (hadName && !composite && LessonTeacherNames(teachers.join(QLatin1Char('+'))).isEmpty()))
            return QString();
        // A room list is tidied only where a part left it; a lesson the log does not reach stays as written.
        while (removed && !rooms.isEmpty() && rooms.last().isEmpty())
            rooms.removeLast();
        l.subject = subjects.join(QLatin1Char('+'));
        l.teacher = teachers.join(QLatin1Char('+'));
        l.room = rooms.join(QLatin1Char('+'));
        l.hasRoom = !rooms.isEmpty();
        return join(l);
    });
}

// Every room of the lesson mapped at once (empty: taken off). A composite lesson's rooms stand
// by position, so a room taken off leaves its place.
QString mapRooms(const QString& cell, const QHash<QString, QString>& rooms)
{
    return changeLesson(cell, [&](const QString& lesson) {
        Lesson l = parse(lesson);
        if (!l.hasRoom)
            return lesson;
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

Tally walk(CDatabase& db, const CellChange& change, bool write)
{
    Tally tally;
    for (const StoredTexts::Change& c : StoredTexts::Walk(db, StoredTexts::Column::DayCells, change, write)) {
        ++tally.lessons;
        if (SubjectCount(c.after) < SubjectCount(c.before))
            ++tally.returned;
    }
    return tally;
}
} // namespace

int SubjectCount(const QString& cell)
{
    const QString lesson = lessonOf(cell);
    if (lesson.isEmpty() || lesson == EmptyTextMark)
        return 0;
    return int(parse(lesson).subject.count(QLatin1Char('+'))) + 1;
}

QString RenameTeachersInCell(const QString& cell, const CRenameLog& log, const QString& changeDate)
{
    if (log.IsEmpty())
        return cell;
    // The renames alone are no change of the lesson; what the deletions take from it is, and
    // it is recorded with the names of today.
    const QString renamed = mapTeachers(cell, [&](const QString& name) {
        const QString mapped = log.Map(name);
        return mapped.isEmpty() ? name : mapped;
    });
    return dated(renamed, mapTeachers(cell, [&](const QString& name) { return log.Map(name); }), changeDate);
}

QString RenameRoomInCell(const QString& cell, const QString& room, const QString& newRoom, const QString& changeDate)
{
    if (room.isEmpty() || room == newRoom)
        return cell;
    return RenameRoomsInCell(cell, {{room, newRoom}}, changeDate);
}

QString RenameRoomsInCell(const QString& cell, const QHash<QString, QString>& rooms, const QString& changeDate)
{
    if (rooms.isEmpty())
        return cell;
    // As with teachers, only a room taken off is a change of the lesson.
    QHash<QString, QString> renames = rooms;
    renames.removeIf([](const auto& room) { return room.value().isEmpty(); });
    return dated(mapRooms(cell, renames), mapRooms(cell, rooms), changeDate);
}

QString RemoveSubjectFromCell(const QString& cell, const QString& subject, const QString& changeDate)
{
    if (subject.isEmpty())
        return cell;
    return dated(cell, changeLesson(cell, [&](const QString& lesson) {
                     return parse(lesson).subject.split(QLatin1Char('+')).contains(subject) ? QString() : lesson;
                 }),
                 changeDate);
}

QString SetTeachersInCell(const QString& cell, const QStringList& teachers, const QString& changeDate)
{
    return dated(cell, changeLesson(cell, [&](const QString& lesson) {
                     Lesson l = parse(lesson);
                     if (!l.split)
                         return lesson;
                     if (LessonTeacherNames(teachers.join(QLatin1Char('+'))).isEmpty())
                         return QString();
                     l.teacher = teachers.join(QLatin1Char('+'));
                     return join(l);
                 }),
                 changeDate);
}

Tally Count(CDatabase& db, const CellChange& change)
{
    return walk(db, change, false);
}

Tally Apply(CDatabase& db, const CellChange& change)
{
    return walk(db, change, true);
}

Tally RenameTeachers(CDatabase& db, const CRenameLog& log, const QString& changeDate)
{
    if (log.IsEmpty())
        return {};
    return Apply(db, [&](const QString& cell) { return RenameTeachersInCell(cell, log, changeDate); });
}

Tally CountTeacher(CDatabase& db, const QString& name)
{
    CRenameLog log;
    log.LogRename(name, QString());
    return Count(db, [&](const QString& cell) { return RenameTeachersInCell(cell, log); });
}

Tally RenameRoom(CDatabase& db, const QString& room, const QString& newRoom, const QString& changeDate)
{
    return Apply(db, [&](const QString& cell) { return RenameRoomInCell(cell, room, newRoom, changeDate); });
}

Tally RenameRooms(CDatabase& db, const QHash<QString, QString>& rooms, const QString& changeDate)
{
    if (rooms.isEmpty())
        return {};
    return Apply(db, [&](const QString& cell) { return RenameRoomsInCell(cell, rooms, changeDate); });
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

Tally RemoveSubject(CDatabase& db, const QString& subject, const QString& changeDate)
{
    return Apply(db, [&](const QString& cell) { return RemoveSubjectFromCell(cell, subject, changeDate); });
}

Tally CountSubject(CDatabase& db, const QString& subject)
{
    return Count(db, [&](const QString& cell) { return RemoveSubjectFromCell(cell, subject); });
}

Replaced ReplaceTeachers(CDatabase& db, StoredTimetable& stored, int ordinal, const QString& subject,
                         const QStringList& oldTeachers, const QStringList& newTeachers, const FreeTest& free,
                         const QString& changeDate)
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
            const QString text = carry ? SetTeachersInCell(c.text, after, changeDate)
                                       : dated(c.text, withLesson(c.text, QString()), changeDate);
            TimetableRows::WriteDay(db, ids[at], d, text);
            stored.setText(ordinal, p, d, text);
            ++(carry ? result.carried : result.emptied);
        }
    }
    return result;
}

} // namespace LessonCarry
