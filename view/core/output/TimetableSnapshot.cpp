/*
 * Gives bounds-checked access to a snapshot's painted grid, by row and column or by period and day
 * through its GridGeometry. Reads outside the stored rows give an empty text or colour 0, and
 * writes grow the grid as needed. SnapshotOfModel copies the model's modes and period numbers and
 * leaves texts and colours empty for the view to fill.
 */
#include "view/core/output/TimetableSnapshot.h"

#include "view/core/CourseModel.h"

QString TimetableSnapshot::Text(int row, int col) const
{
    if (row < 0 || row >= texts.size())
        return {};
    return texts[row].value(col);
}

ColorRef TimetableSnapshot::Colour(int row, int col) const
{
    if (row < 0 || row >= colours.size())
        return 0;
    return colours[row].value(col);
}

QString TimetableSnapshot::CellText(int period, int day) const
{
    return Text(Geometry().RowOfPeriod(period), GridGeometry::ColOfDay(day));
}

ColorRef TimetableSnapshot::CellColour(int period, int day) const
{
    return Colour(Geometry().RowOfPeriod(period), GridGeometry::ColOfDay(day));
}

void TimetableSnapshot::SetText(int row, int col, const QString& text)
{
    if (row < 0 || col < 0)
        return;
    // Missing rows and columns are padded with empty texts, so writes may come in any order;
    // negative indices are ignored.
    while (texts.size() <= row)
        texts.append(QStringList());
    while (texts[row].size() <= col)
        texts[row].append(QString());
    texts[row][col] = text;
}

void TimetableSnapshot::SetColour(int row, int col, ColorRef colour)
{
    if (row < 0 || col < 0)
        return;
    while (colours.size() <= row)
        colours.append(QList<ColorRef>());
    while (colours[row].size() <= col)
        colours[row].append(0);
    colours[row][col] = colour;
}

TimetableSnapshot SnapshotOfModel(const CCourseModel& model)
{
    const CourseModelState& s = model.State();
    TimetableSnapshot snap;
    snap.viewMode = s.viewMode;
    snap.scopeLevel = s.scopeLevel;
    snap.displayOption = s.settings.classShow;
    snap.morning = s.morningPeriods;
    snap.afternoon = s.afternoonPeriods;
    snap.evening = s.eveningPeriods;
    snap.weekendMode = s.weekendMode;
    snap.monochrome = s.settings.tColor != 0;
    snap.cells = s.cellGrid;
    return snap;
}
