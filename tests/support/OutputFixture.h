#pragma once

#include "school/formats/SharedTexts.h"
#include "view/core/output/TimetableSnapshot.h"

// A snapshot laid out as the view lays out its grid: the header row, the period numbers and the
// separator rows; the test puts the cell texts in.
inline TimetableSnapshot FramedSnapshot(int morning, int afternoon, int evening, int weekendMode)
{
    TimetableSnapshot s;
    s.morning = morning;
    s.afternoon = afternoon;
    s.evening = evening;
    s.weekendMode = weekendMode;
    const GridGeometry g = s.Geometry();
    for (int col = 1; col < g.Cols(); ++col)
        s.SetText(0, col, GridHeaderTexts.value(col - 1));
    for (int row = 1; row < g.Rows(); ++row) {
        s.SetText(row, 1, g.SectionLabel(row));
        s.SetText(row, 2, g.PeriodNumberText(row));
        for (int col = 3; col < g.Cols(); ++col)
            s.SetText(row, col, g.IsSeparatorRow(row) ? QStringLiteral(" ") : QString());
    }
    return s;
}

inline void PutCell(TimetableSnapshot& s, int period, int day, const QString& text, const QString& descriptor = {})
{
    s.SetText(s.Geometry().RowOfPeriod(period), GridGeometry::ColOfDay(day), text);
    s.cells[period][day] = descriptor.isEmpty() ? text : descriptor;
}
