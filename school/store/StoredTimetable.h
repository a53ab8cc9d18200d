#pragma once

#include "school/store/Week.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CDatabase;

// The stored lesson of one class at one period and day, taken apart once.
struct StoredCell {
    QString text;     // the whole day field, memo included
    QString lesson;   // before the first "^"
    QString subject;  // SplitCellDescriptor parts of the lesson
    QString teacher;
    QString room;
};

// An in-memory copy of the timetable rows (P rows per class, classes in ordinal order), read
// and written through TimetableRows, which the rules, the scheduler and the report read in
// place of the table. A run keeps it for its whole length: a discarded trial restores the class
// from here, and a saved class is written to the table and then here.
class StoredTimetable {
public:
    StoredTimetable() = default;
    StoredTimetable(int classCount, int periods);

    int classCount() const { return m_classes; }
    int periods() const { return m_periods; }

    const StoredCell& cell(int ordinal, int period, int day) const;
    void setText(int ordinal, int period, int day, const QString& text);
    const QString& memo(int ordinal, int period) const;
    void setMemo(int ordinal, int period, const QString& memo);

    // The week of a class as loading puts it into the cell grid (whole texts).
    WeekCells classWeek(int ordinal) const;
    void setClassWeek(int ordinal, const WeekCells& week, int days);

    // The classes whose stored lesson at (period, day) names the teacher (one of the names of
    // its teacher part), in ordinal order; and how many classes hold the subject there. Kept
    // current by every write, so the placement rules look them up instead of walking the classes.
    const QList<int>& classesOfTeacher(int period, int day, const QString& name) const;
    int subjectCount(int period, int day, const QString& subject) const;

    // Rows in table order; the table holds classCount * periods rows (missing rows read empty).
    static StoredTimetable Load(CDatabase& db, int classCount, int periods);
    // Writes the seven day fields of the class's rows and its plain name in the first row's memo,
    // in one transaction (TimetableRows::WriteRows). classNames holds the plain names of every
    // class of the framework by ordinal; a class whose rows are not its own under them
    // (TimetableRows::ClassRowsFit) is not written. Throws DbError, nothing written; the copy is
    // changed only after the commit.
    void SaveClass(CDatabase& db, int ordinal, const WeekCells& week, const QStringList& classNames);
    // The same for consecutive classes from firstOrdinal on, all in one transaction.
    void SaveClasses(CDatabase& db, int firstOrdinal, const QList<WeekCells>& weeks, const QStringList& classNames);

private:
    struct Row {
        std::array<StoredCell, 8> days;
        QString memo;
    };
    int index(int ordinal, int period) const { return (ordinal - 1) * m_periods + (period - 1); }
    struct CellIndex {
        QHash<QString, QList<int>> teachers;
        QHash<QString, int> subjects;
    };
    void indexCell(int ordinal, int period, int day, const StoredCell& c, int sign);
    void store(int ordinal, int period, int day, const QString& text);

    int m_classes = 0;
    int m_periods = 0;
    std::vector<Row> m_rows;
    std::vector<CellIndex> m_index;  // (period - 1) * 7 + day - 1
};
