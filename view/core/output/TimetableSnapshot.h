#pragma once

#include "view/core/Palette.h"
#include "school/store/Week.h"
#include "view/core/ModelModes.h"
#include "view/core/layout/GridGeometry.h"

#include <QList>
#include <QString>
#include <QStringList>

class CCourseModel;

// What the view shows, taken once for one output: the painted grid's texts and text colours as
// laid out for the framework, and the model's numbers the outputs need. Whatever kind of week the
// view paints, the outputs read it from here.
struct TimetableSnapshot {
    ViewMode viewMode = ViewMode::Class;
    ScopeLevel scopeLevel = ScopeLevel::Class;
    int displayOption = 0;
    int morning = 0, afternoon = 0, evening = 0;
    int weekendMode = 0;
    bool monochrome = false;
    // [row][col] of the painted grid; missing cells read empty.
    QList<QStringList> texts;
    QList<QList<ColorRef>> colours;
    // The model's cell grid (descriptors in the class view, class lines in the teacher view).
    WeekCells cells;

    int Days() const { return 5 + qBound(0, weekendMode, 2); }
    GridGeometry Geometry() const { return GridGeometry::From(morning, afternoon, evening, Days()); }
    QString Text(int row, int col) const;
    ColorRef Colour(int row, int col) const;
    // The painted text of a period and day (1-based).
    QString CellText(int period, int day) const;
    ColorRef CellColour(int period, int day) const;
    void SetText(int row, int col, const QString& text);
    void SetColour(int row, int col, ColorRef colour);
};

// The model's part of a snapshot (the grid's texts are the view's to add).
TimetableSnapshot SnapshotOfModel(const CCourseModel& model);
