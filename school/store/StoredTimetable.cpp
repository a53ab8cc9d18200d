/*
 * Holds an in-memory copy of the timetable rows together with an index of each (period, day) slot.
 * Rows sit in one flat vector at (ordinal - 1) * periods + (period - 1), and each row's days array
 * is indexed 1 to 7, leaving slot 0 unused. Every cell change goes through store, which takes the
 * old cell out of the index, parses the new text and puts it back, so classesOfTeacher and
 * subjectCount reflect every write. Load fills the copy from TimetableRows, and SaveClasses writes
 * to the table first and only then to the copy.
 */
#include "school/store/StoredTimetable.h"

#include "platform/core/Database.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "school/store/TimetableRows.h"

#include <algorithm>

static void fillCell(StoredCell& c, const QString& text)
{
    c.text = text;
    const int caret = int(text.indexOf(QLatin1Char('^')));
    // The lesson is the text before the first caret, so "X^note" gives "X", and a text without a
    // caret is its own lesson.
    c.lesson = caret < 0 ? text : text.left(caret);
    const LessonParts parts = SplitCellDescriptor(c.lesson);
    c.subject = parts.subject;
    c.teacher = parts.teacher;
    c.room = parts.room;
}

// Negative counts give empty vectors rather than a negative size.
StoredTimetable::StoredTimetable(int classCount, int periods)
    : m_classes(classCount), m_periods(periods), m_rows(size_t(std::max(0, classCount * periods))),
      m_index(size_t(std::max(0, periods) * 7))
{
}

void StoredTimetable::indexCell(int ordinal, int period, int day, const StoredCell& c, int sign)
{
    // For example, period 2 and day 3 use slot (2 - 1) * 7 + 3 - 1 = 9.
    CellIndex& at = m_index[size_t((period - 1) * 7 + day - 1)];
    if (!c.subject.isEmpty()) {
        int& n = at.subjects[c.subject];
        n += sign;
        // A subject is removed once its count reaches zero, so the hash holds only subjects that
        // are present.
        if (n <= 0)
            at.subjects.remove(c.subject);
    }
    QStringList names = LessonTeacherNames(c.teacher);
    // Duplicates are removed so that a teacher named twice in one cell still lists the class only
    // once.
    names.removeDuplicates();
    for (const QString& name : names) {
        QList<int>& list = at.teachers[name];
        // Each list stays sorted by ordinal; the lower_bound position both keeps that order and
        // detects whether the ordinal is already present.
        const auto it = std::lower_bound(list.begin(), list.end(), ordinal);
        if (sign > 0 && (it == list.end() || *it != ordinal))
            list.insert(it, ordinal);
        else if (sign < 0 && it != list.end() && *it == ordinal)
            list.erase(it);
        if (list.isEmpty())
            at.teachers.remove(name);
    }
}

void StoredTimetable::store(int ordinal, int period, int day, const QString& text)
{
    StoredCell& c = m_rows[size_t(index(ordinal, period))].days[size_t(day)];
    if (c.text == text)
        return;
    // The old cell must leave the index before fillCell overwrites it; otherwise its subject and
    // teachers would never be removed.
    indexCell(ordinal, period, day, c, -1);
    fillCell(c, text);
    indexCell(ordinal, period, day, c, 1);
}

const QList<int>& StoredTimetable::classesOfTeacher(int period, int day, const QString& name) const
{
    // An unknown teacher or an out-of-range slot gets this shared empty list. A found list is a
    // reference into the index and can change with the next write.
    static const QList<int> none;
    if (period < 1 || period > m_periods || day < 1 || day > 7)
        return none;
    const CellIndex& at = m_index[size_t((period - 1) * 7 + day - 1)];
    const auto it = at.teachers.constFind(name);
    return it == at.teachers.constEnd() ? none : it.value();
}

int StoredTimetable::subjectCount(int period, int day, const QString& subject) const
{
    if (period < 1 || period > m_periods || day < 1 || day > 7)
        return 0;
    return m_index[size_t((period - 1) * 7 + day - 1)].subjects.value(subject, 0);
}

const StoredCell& StoredTimetable::cell(int ordinal, int period, int day) const
{
    static const StoredCell empty;
    if (ordinal < 1 || ordinal > m_classes || period < 1 || period > m_periods || day < 1 || day > 7)
        return empty;
    return m_rows[size_t(index(ordinal, period))].days[size_t(day)];
}

void StoredTimetable::setText(int ordinal, int period, int day, const QString& text)
{
    if (ordinal < 1 || ordinal > m_classes || period < 1 || period > m_periods || day < 1 || day > 7)
        return;
    store(ordinal, period, day, text);
}

const QString& StoredTimetable::memo(int ordinal, int period) const
{
    static const QString empty;
    if (ordinal < 1 || ordinal > m_classes || period < 1 || period > m_periods)
        return empty;
    return m_rows[size_t(index(ordinal, period))].memo;
}

void StoredTimetable::setMemo(int ordinal, int period, const QString& memo)
{
    if (ordinal < 1 || ordinal > m_classes || period < 1 || period > m_periods)
        return;
    // Memos are not part of the index.
    m_rows[size_t(index(ordinal, period))].memo = memo;
}

WeekCells StoredTimetable::classWeek(int ordinal) const
{
    WeekCells week;
    for (int p = 1; p <= m_periods && p <= Week::MaxPeriods; ++p)
        for (int d = 1; d <= 7; ++d)
            week[p][d] = cell(ordinal, p, d).text;
    return week;
}

void StoredTimetable::setClassWeek(int ordinal, const WeekCells& week, int days)
{
    // Days past days are left as they are; periods stop at the copy's count or at
    // Week::MaxPeriods, whichever is smaller.
    for (int p = 1; p <= m_periods && p <= Week::MaxPeriods; ++p)
        for (int d = 1; d <= days && d <= 7; ++d)
            setText(ordinal, p, d, week[p][d]);
}

StoredTimetable StoredTimetable::Load(CDatabase& db, int classCount, int periods)
{
    StoredTimetable t(classCount, periods);
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    // Rows past classCount * periods are ignored, and missing rows leave their cells empty.
    // Position i maps to class i / periods + 1 and period i % periods + 1; for example, with 8
    // periods, position 17 is class 3, period 2.
    const int n = std::min<int>(int(rows.size()), classCount * periods);
    for (int i = 0; i < n; ++i) {
        for (int d = 1; d <= 7; ++d)
            t.store(i / std::max(1, periods) + 1, i % std::max(1, periods) + 1, d, rows[i].day[size_t(d - 1)]);
        // The memo is set directly because it is not indexed.
        t.m_rows[size_t(i)].memo = rows[i].memo;
    }
    return t;
}

void StoredTimetable::SaveClass(CDatabase& db, int ordinal, const WeekCells& week, const QStringList& classNames)
{
    SaveClasses(db, ordinal, {week}, classNames);
}

void StoredTimetable::SaveClasses(CDatabase& db, int firstOrdinal, const QList<WeekCells>& weeks,
                                  const QStringList& classNames)
{
    const int count = int(weeks.size());
    // The names list must reach the last class being saved; otherwise the call returns without
    // writing anything.
    if (count == 0 || firstOrdinal < 1 || firstOrdinal + count - 1 > m_classes || firstOrdinal + count - 1 > classNames.size())
        return;
    const QList<TimetableRow> stored = TimetableRows::ReadAll(db);
    const QSet<QString> names(classNames.begin(), classNames.end());
    QList<TimetableRow> rows;
    for (int i = 0; i < count; ++i) {
        const QString& name = classNames[firstOrdinal - 1 + i];
        // Each class is checked against the table as it stands before anything is written, so one
        // misfit throws with nothing written.
        if (!TimetableRows::ClassRowsFit(stored, index(firstOrdinal + i, 1), m_periods, name, names))
            throw DbError(RowsNotFitting.arg(name));
        for (int p = 1; p <= m_periods; ++p) {
            TimetableRow row;
            for (int d = 1; d <= 7; ++d)
                row.day[size_t(d - 1)] = weeks[i][p][d];
            // The first row's memo gets the plain class name, and later rows keep the memo held in
            // the copy.
            row.memo = p == 1 ? name : memo(firstOrdinal + i, p);
            rows.append(row);
        }
    }
    // WriteRows returns false when the table has too few rows from this position on; the error
    // then names the last class of the batch.
    if (!TimetableRows::WriteRows(db, index(firstOrdinal, 1), rows))
        throw DbError(RowsNotFitting.arg(classNames[firstOrdinal + count - 2]));
    // The copy is updated only here, after WriteRows has committed, so a throw leaves it as it
    // was.
    for (int i = 0; i < count; ++i)
        for (int p = 1; p <= m_periods; ++p) {
            for (int d = 1; d <= 7; ++d)
                setText(firstOrdinal + i, p, d, weeks[i][p][d]);
            if (p == 1)
                setMemo(firstOrdinal + i, p, classNames[firstOrdinal - 1 + i]);
        }
}
