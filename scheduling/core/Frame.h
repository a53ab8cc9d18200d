#pragma once

#include <QString>

namespace sched {

// The period layout of a school day and the timetable grid drawn from it: row 0 the day
// headings, the period rows with a separator row at noon and one before the evening; column d + 2
// holds day d. The model, the grid, the rules and the scheduler all count rows this way.
struct Frame {
    int morning = 4;
    int afternoon = 3;
    int evening = 0;
    int days = 5;

    int periods() const { return morning + afternoon + evening; }
    // The grid row between morning and the later periods; 0 when there is no such break.
    int noonRow() const { return (morning > 0 && afternoon + evening > 0) ? morning + 1 : 0; }
    int eveningRow() const
    {
        if (afternoon <= 0 || evening <= 0)
            return 0;
        return morning + afternoon + 1 + (noonRow() != 0 ? 1 : 0);
    }
    int separators() const { return (noonRow() != 0 ? 1 : 0) + (eveningRow() != 0 ? 1 : 0); }
    int rowOfPeriod(int period) const
    {
        int row = period;
        if (noonRow() != 0 && period > morning)
            ++row;
        if (eveningRow() != 0 && period > morning + afternoon)
            ++row;
        return row;
    }
    // The inverse of rowOfPeriod; the scheduler's searches draw separator rows too, and a
    // separator row gives the period after it.
    void gridToPeriodDay(int row, int column, int& period, int& day) const
    {
        period = row;
        if (noonRow() != 0 && period > noonRow())
            --period;
        if (eveningRow() != 0 && period >= eveningRow())
            --period;
        day = column - 2;
    }
    // Weekday name and the half-day with the period number, as captions and the report show it.
    QString cellPosition(int period, int day) const;
};

} // namespace sched
