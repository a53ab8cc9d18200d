#pragma once

#include "view/core/ModelModes.h"

#include <QString>
#include <QStringList>

struct TimetableSnapshot;

// The tab-aligned text file of a shown timetable. Lines end in "\n" here; the writer turns them
// into CR LF.

// Column width for the longest cell text (width-helper units): 16 below 16, else rounded down to
// a multiple of 8 plus 8.
int TxtCellWidth(int longest);
// Replaces the composite lessons of a class at class scope (display option 2 or 3) by numbered
// references in snapshot's texts and lists them in legend; the result is the column width.
int CollectCompositeLegend(TimetableSnapshot& snapshot, QStringList& legend);
// Strips the display markers of text, joins its lines and pads it with tabs to width w; the
// result is the marker flags.
int PadCellForTxt(QString& text, int w, ViewMode viewMode);
// The whole file's text for snapshot under caption.
QString TxtTimetable(TimetableSnapshot snapshot, const QString& caption);
