/*
 * Copies what the course view's grid paints into a snapshot and writes that snapshot as a text
 * file or web page with CRLF line ends. SnapshotOfView starts from the model's snapshot and
 * overlays each cell's text and foreground colour. Each writer takes a fresh snapshot, so a file
 * shows the grid as it is at the moment of the call.
 */
#include "view/widgets/output/TimetableExport.h"

#include "platform/widgets/MSFlexGrid.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/HtmlExport.h"
#include "view/core/output/TimetableSnapshot.h"
#include "view/core/output/TxtExport.h"
#include "view/widgets/CourseView.h"

TimetableSnapshot SnapshotOfView(CCourseView& view)
{
    TimetableSnapshot snap = SnapshotOfModel(view.Model());
    CMSFlexGrid* grid = view.Grid();
    // The grid is read through its current cell, so the loop moves it; the saved row and column
    // put the user's cell back afterwards.
    const long row0 = grid->GetRow(), col0 = grid->GetCol();
    for (int row = 0; row < grid->GetRows(); ++row) {
        grid->SetRow(row);
        for (int col = 0; col < grid->GetCols(); ++col) {
            grid->SetCol(col);
            snap.SetText(row, col, grid->GetText());
            snap.SetColour(row, col, grid->GetCellForeColor());
        }
    }
    grid->SetRow(row0);
    grid->SetCol(col0);
    return snap;
}

bool WriteTxtTimetable(CCourseView& view, const QString& path, const QString& caption, QString* error)
{
    return ExportFiles::WriteWithCrLf(path, TxtTimetable(SnapshotOfView(view), caption), error);
}

bool WriteHtmlTimetable(CCourseView& view, const QString& path, const QString& caption, const QDate& date,
                        QString* error)
{
    return ExportFiles::WriteWithCrLf(path, HtmlTimetable(SnapshotOfView(view), caption, date), error);
}
