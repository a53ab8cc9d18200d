/*
 * Builds the tab-aligned text file of a timetable snapshot. TxtTimetable first lets
 * CollectCompositeLegend replace composite lessons with numbered references and pick the column
 * width. It then pads every cell with PadCellForTxt and writes the rows with rule lines, followed
 * by the notes and the legend entries.
 */
#include "view/core/output/TxtExport.h"

#include "platform/core/TextWidth.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "view/core/layout/CellPaint.h"
#include "view/core/output/OutputTexts.h"
#include "view/core/output/TimetableSnapshot.h"

namespace {

// A tab inside a cell would break the column alignment that the tabs after it make.
QString WithoutTabs(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// A lesson of several subjects: a "+" in the subject part.
bool IsSubjectComposite(const QString& descriptor)
{
    const int plus = descriptor.indexOf(QLatin1Char('+'));
    const int underscore = descriptor.indexOf(QLatin1Char('_'));
    // The subject part ends at the first '_': "A+B_x" is composite, but "A_x+y" is not.
    return plus >= 0 && (underscore < 0 || plus < underscore);
}

} // namespace

int TxtCellWidth(int longest)
{
    // A longest width of 15 gives 16, while 16 and 20 both give 24: a text already at a multiple
    // of 8 still gets a full tab stop after it.
    return longest < 16 ? 16 : longest / 8 * 8 + 8;
}

int CollectCompositeLegend(TimetableSnapshot& snap, QStringList& legend)
{
    const GridGeometry g = snap.Geometry();
    const bool references = snap.viewMode == ViewMode::Class && snap.scopeLevel == ScopeLevel::Class
                            && (snap.displayOption == DisplayOption::SubjectTeacher
                                || snap.displayOption == DisplayOption::SubjectTeacherRoom);
    int oddEvenCount = 0, splitCount = 0, longest = 0;
    for (int period = 1; period <= std::min(g.Periods(), Week::MaxPeriods); ++period) {
        for (int day = 1; day <= g.Days(); ++day) {
            // In the teacher view the model's class line is measured, not the painted text.
            QString text = snap.viewMode == ViewMode::Teacher ? snap.cells[period][day] : snap.CellText(period, day);
            text = WithoutTabs(text);
            const QString& descriptor = snap.cells[period][day];
            if (!text.isEmpty() && references && IsSubjectComposite(descriptor)) {
                QString label;
                // A descriptor ending in ';' is an odd/even lesson with its own numbering; any
                // other composite is a split-subject lesson. The moved text is cleared afterwards
                // so it does not widen the column.
                if (descriptor.endsWith(QLatin1Char(';'))) {
                    label = OutputTexts::OddEvenLabel.arg(++oddEvenCount);
                    text.remove(CellMarks::OddEven);
                } else {
                    label = OutputTexts::SplitSubjectLabel.arg(++splitCount);
                }
                snap.SetText(g.RowOfPeriod(period), GridGeometry::ColOfDay(day), label);
                StripCellMarkers(text);
                text.replace(QLatin1Char('\n'), OutputTexts::LegendGap);
                legend.append(label + OutputTexts::LegendGap + text);
                text.clear();
            }
            if (!text.isEmpty())
                longest = std::max(longest, GbkWidth(text));
        }
    }
    return TxtCellWidth(longest);
}

int PadCellForTxt(QString& text, int w, ViewMode viewMode)
{
    int flags = 0;
    if (!text.isEmpty()) {
        flags = StripCellMarkers(text);
        const bool joinWithBlank = viewMode == ViewMode::Class || viewMode == ViewMode::Subject;
        // Class and subject views keep a blank between joined lines; other views join them
        // directly.
        text.replace(QLatin1Char('\n'), joinWithBlank ? QStringLiteral(" ") : QString());
        text = WithoutTabs(text);
    }
    const int a = w - GbkWidth(text);
    if (a > 0)
        text += QString(a / 8 + (a % 8 ? 1 : 0), QLatin1Char('\t'));
    return flags;
}

QString TxtTimetable(TimetableSnapshot snap, const QString& caption)
{
    QStringList legend;
    // Works on its own copy of the snapshot, because the legend pass rewrites cell texts.
    const int w = CollectCompositeLegend(snap, legend);
    const GridGeometry g = snap.Geometry();
    const int rows = g.Rows(), cols = g.Cols();
    const int lineLength = w * (cols - 3) + 8;
    const QString equals(std::max(0, lineLength), QLatin1Char('='));
    const QString dashes(std::max(0, lineLength), QLatin1Char('-'));

    QString out = caption + QStringLiteral("\n\n") + equals + QLatin1Char('\n');
    bool combined = false, oddEven = false;
    // Row rows−1 is never written. A separator row that follows is turned into a dashed line and
    // skipped.
    for (int i = 0; i <= rows - 2; ++i) {
        out += QStringLiteral("  ") + snap.Text(i, 2) + QLatin1Char('\t');
        for (int j = 3; j < cols; ++j) {
            QString cell = snap.Text(i, j);
            const int flags = PadCellForTxt(cell, w, snap.viewMode);
            // Flags of 2 or more mark a combined lesson, and 1 or 3 an odd/even one; each note
            // appears once if any cell had it.
            combined = combined || flags > 1;
            oddEven = oddEven || flags == 1 || flags == 3;
            out += cell;
        }
        out += QLatin1Char('\n');
        if (i == 0) {
            out += equals + QLatin1Char('\n');
        } else if (i < rows - 2 && g.IsSeparatorRow(i + 1)) {
            out += dashes + QLatin1Char('\n');
            ++i;
        } else {
            out += QLatin1Char('\n');
        }
    }
    out += OutputTexts::NotesHeading;
    if (combined)
        out += OutputTexts::CombinedNote;
    if (oddEven)
        out += OutputTexts::OddEvenNote;
    for (const QString& entry : legend)
        out += entry + QStringLiteral("\n\n");
    return out;
}
