/*
 * Keeps one on-or-off mark per period and day of the week, and turns clicks on the week grid into
 * changes of those marks. The marks sit in one flat vector, period-major: the cell for period p
 * and day d is at index (p - 1) * days + d - 1. At, SetCells, Marked, setAll and Click all use
 * that same index. Both counts are clamped once, in the constructor, and every access checks
 * against them. WeekGridRowLabels and WeekGridHeader build the grid's row and header texts with
 * the same caps, so the grid and the marks agree in size.
 */
#include "scheduling/core/rules/WeekMarks.h"

#include "scheduling/core/rules/RulesTexts.h"

#include <algorithm>

namespace {
// The period cap is shared with WeekGridRowLabels, which stops adding rows at the same count.
constexpr int kMaxPeriods = 14;
constexpr int kMaxDays = 7;
// Grid columns 0 to 2 are the selector, section and period columns, so day d is in column d + 2;
// this is why Click subtracts 2.
constexpr int kFirstDayColumn = 3;
} // namespace

// Both counts are clamped before the vector is sized. For example, a frame with 9 days gives 7
// columns of marks, and a negative count gives 0.
WeekMarks::WeekMarks(const sched::Frame& frame)
    : m_periods(std::clamp(frame.periods(), 0, kMaxPeriods)),
      m_days(std::clamp(frame.days, 0, kMaxDays)),
      m_marks(m_periods * m_days, false)
{
}

bool WeekMarks::At(int period, int day) const
{
    // A coordinate of 0 or one past the week reads as unmarked instead of indexing outside the
    // vector.
    if (period < 1 || period > m_periods || day < 1 || day > m_days)
        return false;
    return m_marks[(period - 1) * m_days + day - 1];
}

void WeekMarks::Clear()
{
    std::fill(m_marks.begin(), m_marks.end(), false);
}

void WeekMarks::SetCells(const QList<CellPos>& cells)
{
    // Clearing first means the week holds exactly the listed cells. A cell listed twice is simply
    // set twice.
    Clear();
    for (const CellPos& c : cells)
        if (c.period >= 1 && c.period <= m_periods && c.day >= 1 && c.day <= m_days)
            m_marks[(c.period - 1) * m_days + c.day - 1] = true;
}

QList<CellPos> WeekMarks::Marked() const
{
    QList<CellPos> cells;
    for (int p = 1; p <= m_periods; ++p)
        for (int d = 1; d <= m_days; ++d)
            if (At(p, d))
                cells.append({p, d});
    return cells;
}

void WeekMarks::setAll(bool on, int period, int day)
{
    // A period or day of 0 matches every row or column, so (0, 0) sets the whole week and (3, 0)
    // sets all of period 3.
    for (int p = 1; p <= m_periods; ++p)
        for (int d = 1; d <= m_days; ++d)
            if ((period == 0 || p == period) && (day == 0 || d == day))
                m_marks[(p - 1) * m_days + d - 1] = on;
}

bool WeekMarks::Click(int row, int column)
{
    // Column 0 with row 0 is the corner. Column 0 with a row is a period selector. Row 0 from
    // column 3 on is a day header. Anything else outside the week is ignored.
    if (m_periods == 0 || m_days == 0 || row < 0 || row > m_periods || column < 0
        || column >= kFirstDayColumn + m_days || column == 1 || column == 2)
        return false;
    // With 6 periods and 5 days, Click(2, 4) gives day 2 and flips index (2 - 1) * 5 + 1 = 6. For
    // the selector branches the day value is not used.
    const int day = column - 2;
    if (row >= 1 && column >= kFirstDayColumn) {
        m_marks[(row - 1) * m_days + day - 1] = !At(row, day);
    } else if (row == 0 && column == 0) {
        // The whole week becomes the opposite of period 1 on day 1: if that cell is marked, every
        // cell is cleared, and otherwise every cell is marked.
        setAll(!At(1, 1), 0, 0);
    } else if (column == 0) {
        setAll(!At(row, 1), row, 0);
    } else {
        setAll(!At(1, day), 0, day);
    }
    return true;
}

QList<WeekGridRowLabel> WeekGridRowLabels(const sched::Frame& frame)
{
    QList<WeekGridRowLabel> rows;
    const struct { int count; const QString& name; } sections[] = {
        {frame.morning, RulesTexts::Morning}, {frame.afternoon, RulesTexts::Afternoon}, {frame.evening, RulesTexts::Evening}};
    for (const auto& s : sections)
        for (int n = 1; n <= s.count && rows.size() < kMaxPeriods; ++n)
            rows.append({n == 1 ? s.name : QString(), n});
    return rows;
}

QStringList WeekGridHeader(const sched::Frame& frame)
{
    static const char* const kDays[] = {"一", "二", "三", "四", "五", "六", "日"};
    QStringList header{RulesTexts::SectionColumn, RulesTexts::PeriodColumn};
    // One day name per day, clamped like WeekMarks, so the header never runs past the seven names
    // in the table.
    for (int d = 0; d < std::clamp(frame.days, 0, kMaxDays); ++d)
        header << QString::fromUtf8(kDays[d]);
    return header;
}
