/*
 * Builds the whole-school survey of one lesson cell and paints it as a page. Run turns the grid's
 * current cell into a period and day, collects each class's short name, and has CellSurvey compute
 * lines from all timetable rows before showing them in a dialog. If printing is chosen, Run stores
 * the pieces and title in the model before calling print, and PaintPage draws whatever lines and
 * title it is handed.
 */
#include "view/widgets/weeks/CellSurveyCommand.h"

#include "platform/widgets/MSFlexGrid.h"
#include "view/core/CourseModel.h"
#include "view/core/weeks/CellSurvey.h"
#include "view/core/weeks/WeeksTexts.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/weeks/SeeOneGridAllDlg.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace CellSurveyCommand {

bool Run(CCourseView& view, const std::function<void()>& print)
{
    CCourseModel& model = view.Model();
    const CourseModelState& s = model.State();
    int period = int(view.Grid()->GetRow());
    int day = int(view.Grid()->GetCol());
    view.GridToPeriodDay(period, day);
    // With no database, or a cell outside the periods or days (such as a header), it returns false
    // and shows nothing.
    if (!s.db || period < 1 || period > s.periodsPerDay || day < 1 || day > s.days)
        return false;
    QStringList shortNames;
    for (int n = 1; n <= s.totalClassCount; ++n)
        shortNames << model.ShortClassName(model.GetClassDisplayName(n, true), false);
    const QStringList lines = CellSurvey::Lines(TimetableRows::ReadAll(*s.db), s.periodsPerDay, period, day, shortNames);
    const QString title = view.FormatCellPosition(period, day, true) + WeeksTexts::SurveyTitleSuffix;
    CSeeOneGridAllDlg dialog(lines, title, &view);
    // A cancel, or closing without choosing print, still counts as handled and returns true.
    if (dialog.exec() != QDialog::Accepted || !dialog.PrintChosen())
        return true;
    // Stored before print is called, so the printing path finds this page in the model.
    model.SetSurveyPage(CellSurvey::PrintPieces(dialog.PrintText()), title);
    if (print)
        print();
    return true;
}

void PaintPage(QPainter& painter, const QRectF& page, const QStringList& lines, const QString& title, const QFont& body)
{
    QFont bold = body;
    bold.setBold(true);
    const QFontMetricsF titleMetrics(bold, painter.device());
    const QFontMetricsF bodyMetrics(body, painter.device());
    const CellSurvey::PageLayout layout = CellSurvey::Layout(lines, page.width(), page.height(), titleMetrics.height(),
                                                             bodyMetrics.boundingRect(QStringLiteral("鱼")).height());
    painter.save();
    painter.translate(page.topLeft());
    painter.setFont(bold);
    const double titleWidth = titleMetrics.horizontalAdvance(title);
    painter.drawText(QPointF(layout.titleCentre.x() - titleWidth / 2, layout.titleCentre.y() + titleMetrics.ascent()), title);
    painter.setPen(QPen(Qt::red, 3));
    // The rule covers the middle eight tenths of the width: on a page 1000 wide it runs from 100
    // to 900 at layout.ruleY.
    painter.drawLine(QPointF(page.width() / 10, layout.ruleY), QPointF(9 * page.width() / 10, layout.ruleY));
    painter.setPen(Qt::black);
    painter.setFont(body);
    for (const CellSurvey::Placement& p : layout.pieces)
        painter.drawText(QPointF(p.at.x(), p.at.y() + bodyMetrics.ascent()), p.text);
    painter.restore();
}

} // namespace CellSurveyCommand
