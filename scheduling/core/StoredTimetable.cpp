/*
 * Keeps an in-memory copy of the Wendrix table, one row per class and period, each with seven day
 * cells and a memo. Load fills the rows by position in id order, and SaveClass writes one class's
 * rows back in a transaction before updating the copy. The accessors ignore out-of-range ordinals,
 * periods and days, and readers return a shared empty value for them.
 */
#include "scheduling/core/StoredTimetable.h"

#include "platform/core/Database.h"
#include "school/formats/CellDescriptor.h"

namespace sched {

// The whole text is kept, but only the part before the first caret is split into subject, teacher
// and room; for "A B^x" the lesson is "A B".
static void fillCell(StoredCell& c, const QString& text)
{
    c.text = text;
    const int caret = int(text.indexOf(QLatin1Char('^')));
    c.lesson = caret < 0 ? text : text.left(caret);
    const LessonParts parts = SplitCellDescriptor(c.lesson);
    c.subject = parts.subject;
    c.teacher = parts.teacher;
    c.room = parts.room;
}

// A negative product of classCount and periods gives zero rows, not a huge size.
StoredTimetable::StoredTimetable(int classCount, int periods)
    : m_classes(classCount), m_periods(periods), m_rows(size_t(std::max(0, classCount * periods)))
{
}

const StoredCell& StoredTimetable::cell(int ordinal, int period, int day) const
{
    // Out-of-range coordinates get this shared empty cell by reference; days run from 1 to 7.
    static const StoredCell empty;
    if (ordinal < 1 || ordinal > m_classes || period < 1 || period > m_periods || day < 1 || day > 7)
        return empty;
    return m_rows[size_t(index(ordinal, period))].days[size_t(day)];
}

void StoredTimetable::setText(int ordinal, int period, int day, const QString& text)
{
    if (ordinal < 1 || ordinal > m_classes || period < 1 || period > m_periods || day < 1 || day > 7)
        return;
    fillCell(m_rows[size_t(index(ordinal, period))].days[size_t(day)], text);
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
    m_rows[size_t(index(ordinal, period))].memo = memo;
}

WeekCells StoredTimetable::classWeek(int ordinal) const
{
    WeekCells week;
    // Only periods up to MaxPeriods are copied into the week.
    for (int p = 1; p <= m_periods && p <= MaxPeriods; ++p)
        for (int d = 1; d <= 7; ++d)
            week[p][d] = cell(ordinal, p, d).text;
    return week;
}

// Only days 1 to days are written; the other weekdays keep their cells.
void StoredTimetable::setClassWeek(int ordinal, const WeekCells& week, int days)
{
    for (int p = 1; p <= m_periods && p <= MaxPeriods; ++p)
        for (int d = 1; d <= days && d <= 7; ++d)
            setText(ordinal, p, d, week[p][d]);
}

StoredTimetable StoredTimetable::Load(CDatabase& db, int classCount, int periods)
{
    StoredTimetable t(classCount, periods);
    // Rows are matched by position: with 8 periods, class 3 is rows 17 to 24, the same rows
    // SaveClass reaches through OFFSET (ordinal - 1) * periods. Surplus rows are ignored, and
    // missing ones leave empty cells.
    const QList<DbRow> rows = db.Query(QStringLiteral(
        "SELECT Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Memo FROM Wendrix ORDER BY id"));
    const int n = std::min<int>(int(rows.size()), classCount * periods);
    for (int i = 0; i < n; ++i) {
        Row& r = t.m_rows[size_t(i)];
        for (int d = 1; d <= 7; ++d)
            fillCell(r.days[size_t(d)], rows[i].value(d - 1).toString());
        r.memo = rows[i].value(7).toString();
    }
    return t;
}

void StoredTimetable::SaveClass(CDatabase& db, int ordinal, const WeekCells& week, const QString& plainName)
{
    if (ordinal < 1 || ordinal > m_classes)
        return;
    const QList<DbRow> ids = db.Query(QStringLiteral("SELECT id FROM Wendrix ORDER BY id LIMIT ? OFFSET ?"),
                                      {m_periods, (ordinal - 1) * m_periods});
    // The check runs before any write, so a short table changes nothing.
    if (ids.size() < m_periods)
        throw DbError(QStringLiteral("Wendrix: rows of class %1 are missing").arg(plainName));
    {
        DbTransaction tx(db);
        for (int p = 1; p <= m_periods; ++p) {
            QVariantList values;
            for (int d = 1; d <= 7; ++d)
                values << week[p][d];
            // Period 1's memo is overwritten with the class name; the other periods keep their
            // current memo.
            values << (p == 1 ? plainName : memo(ordinal, p));
            values << ids[p - 1].value(0);
            db.Execute(QStringLiteral("UPDATE Wendrix SET Monday = ?, Tuesday = ?, Wednesday = ?, Thursday = ?,"
                                      " Friday = ?, Saturday = ?, Sunday = ?, Memo = ? WHERE id = ?"),
                       values);
        }
        tx.commit();
    }
    // The memory copy is updated only after commit, so an exception from the database leaves it
    // untouched.
    for (int p = 1; p <= m_periods; ++p) {
        for (int d = 1; d <= 7; ++d)
            setText(ordinal, p, d, week[p][d]);
        if (p == 1)
            setMemo(ordinal, p, plainName);
    }
}

} // namespace sched
