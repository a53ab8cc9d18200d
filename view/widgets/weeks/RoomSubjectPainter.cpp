#include "view/widgets/weeks/RoomSubjectPainter.h"

#include "platform/core/TextWidth.h"
#include "platform/widgets/MSFlexGrid.h"
#include "view/core/CourseModel.h"
#include "view/core/Palette.h"
#include "view/widgets/CourseView.h"

namespace {
// The old grid's small-font rule: a text wider than 30 bytes gets the smallest font.
constexpr int kWideText = 30;

quint32 Background(const CCourseModel& model)
{
    return Palette::IsDarkScheme(model.State().settings.whiteBack) ? MakeColorRef(1, 1, 1) : MakeColorRef(255, 255, 255);
}
} // namespace

void RoomSubjectPainter::ShowRoom(const QString& room, const QString& category)
{
    if (m_weeks.ShowRoomTimetable(room, category))
        RedrawRoomView();
}

void RoomSubjectPainter::ShowSubject(const QString& range, const QString& subject)
{
    if (m_weeks.ShowSubjectStatistics(range, subject, true))
        RedrawSubjectView();
}

void RoomSubjectPainter::RedrawRoomView()
{
    const CCourseModel& model = m_view.Model();
    const CourseModelState& s = model.State();
    CMSFlexGrid* grid = m_view.Grid();
    const GridGeometry g = m_view.Geometry();
    grid->SetRedraw(false);
    for (int p = 1; p <= qMin(g.Periods(), Week::MaxPeriods); ++p)
        for (int d = 1; d <= g.Days(); ++d) {
            grid->SetRow(g.RowOfPeriod(p));
            grid->SetCol(GridGeometry::ColOfDay(d));
            const QString& text = model.Cell(p, d);
            if (!text.isEmpty())
                grid->SetCellForeColor(m_view.SubjectColour(model.FindSubjectIndex(RoomSubjectWeeks::RoomCellSubject(text))));
            grid->SetCellBackColor(Background(model));
            grid->SetCellFontName(s.settings.fondName);
            grid->SetCellFontSize(GbkWidth(text) > kWideText ? 0.0f : float(s.settings.fondSize));
            grid->SetText(text);
        }
    grid->SetRedraw(true);
}

void RoomSubjectPainter::RedrawSubjectView()
{
    const CCourseModel& model = m_view.Model();
    const CourseModelState& s = model.State();
    CMSFlexGrid* grid = m_view.Grid();
    const GridGeometry g = m_view.Geometry();
    grid->SetRedraw(false);
    for (int p = 1; p <= qMin(g.Periods(), Week::MaxPeriods); ++p)
        for (int d = 1; d <= g.Days(); ++d) {
            grid->SetRow(g.RowOfPeriod(p));
            grid->SetCol(GridGeometry::ColOfDay(d));
            const int colour = s.settings.tColor ? 19 : model.Hint(p, d) % 20;
            grid->SetCellForeColor(m_view.SubjectColour(colour));
            grid->SetCellBackColor(Background(model));
            grid->SetCellFontSize(float(s.settings.fondSize));
            grid->SetText(model.Cell(p, d));
        }
    grid->SetRedraw(true);
}
