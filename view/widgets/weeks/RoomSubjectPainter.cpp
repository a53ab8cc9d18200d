/*
 * Turns room and subject week requests into grid painting. ShowRoom and ShowSubject first ask
 * ModelRoomSubjectWeeks to load the week, and repaint only when it succeeds. Both redraws share
 * PaintCells, which resets each lesson cell's background and hands the cell to a per-view lambda
 * that reads texts and hints from the view's model.
 */
#include "view/widgets/weeks/RoomSubjectPainter.h"

#include "platform/core/TextWidth.h"
#include "platform/widgets/MSFlexGrid.h"
#include "view/core/CourseModel.h"
#include "view/core/Palette.h"
#include "view/widgets/CourseView.h"

#include <functional>

namespace {
// The old grid's small-font rule: a text wider than 30 bytes gets the smallest font.
constexpr int kWideText = 30;

// Near-black when the palette reports a dark scheme for the whiteBack setting, otherwise white.
quint32 Background(const CCourseModel& model)
{
    return Palette::IsDarkScheme(model.State().settings.whiteBack) ? MakeColorRef(1, 1, 1) : MakeColorRef(255, 255, 255);
}
} // namespace

bool RoomSubjectPainter::ShowRoom(const QString& room, const QString& category)
{
    // A refused week leaves the grid untouched and no redraw happens.
    if (!m_weeks.ShowRoomTimetable(room, category))
        return false;
    RedrawRoomView();
    return true;
}

bool RoomSubjectPainter::ShowSubjectAgain()
{
    const CourseModelState& s = m_view.Model().State();
    // Repeats the choice using the range and subject held in the model state.
    return ShowSubject(s.subjectRange, s.currentSubject);
}

bool RoomSubjectPainter::ShowSubject(const QString& range, const QString& subject)
{
    if (!m_weeks.ShowSubjectStatistics(range, subject, true))
        return false;
    RedrawSubjectView();
    return true;
}

namespace {

// Every lesson cell of the grid with the shown week's background, then paint fills in the rest.
void PaintCells(CCourseView& view, const std::function<void(CMSFlexGrid&, int period, int day)>& paint)
{
    view.RefitCellLines();
    CMSFlexGrid* grid = view.Grid();
    const GridGeometry g = view.Geometry();
    const quint32 background = Background(view.Model());
    // Redraw stays off for the whole loop so the grid repaints once, at SetRedraw(true).
    grid->SetRedraw(false);
    // Periods beyond Week::MaxPeriods are not painted even when the geometry has more rows.
    for (int p = 1; p <= qMin(g.Periods(), Week::MaxPeriods); ++p)
        for (int d = 1; d <= g.Days(); ++d) {
            // SetRow and SetCol select the current cell that the setters below and the paint
            // callback act on.
            grid->SetRow(g.RowOfPeriod(p));
            grid->SetCol(GridGeometry::ColOfDay(d));
            grid->SetCellBackColor(background);
            paint(*grid, p, d);
        }
    grid->SetRedraw(true);
}

} // namespace

void RoomSubjectPainter::RedrawRoomView()
{
    const CCourseModel& model = m_view.Model();
    const CourseModelState& s = model.State();
    PaintCells(m_view, [&](CMSFlexGrid& grid, int p, int d) {
        const QString& text = model.Cell(p, d);
        // Empty cells get no new fore colour; filled cells take the colour of the subject found in
        // the room cell text.
        if (!text.isEmpty())
            grid.SetCellForeColor(m_view.SubjectColour(model.FindSubjectIndex(RoomSubjectWeeks::RoomCellSubject(text))));
        grid.SetCellFontName(s.settings.fondName);
        // A GbkWidth of 31 gives font size 0, while a width of exactly 30 keeps the view's cell
        // points.
        grid.SetCellFontSize(GbkWidth(text) > kWideText ? 0.0f : float(m_view.CellFontPoints()));
        grid.SetText(text);
    });
}

void RoomSubjectPainter::RedrawSubjectView()
{
    const CCourseModel& model = m_view.Model();
    const CourseModelState& s = model.State();
    PaintCells(m_view, [&](CMSFlexGrid& grid, int p, int d) {
        // With tColor set, every cell uses colour 19; otherwise the hint is reduced modulo 20, so
        // a hint of 23 gives colour 3.
        grid.SetCellForeColor(m_view.SubjectColour(s.settings.tColor ? 19 : model.Hint(p, d) % 20));
        grid.SetCellFontSize(float(m_view.CellFontPoints()));
        grid.SetText(model.Cell(p, d));
    });
}
