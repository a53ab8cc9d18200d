#pragma once

#include "view/core/ModelModes.h"
#include "view/core/Palette.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Frame of the right pane's small week grids: row 0 the title, row 1 the day headings, then one
// row per period; column 0 the section labels, column 1 the period numbers, then one per day.
struct SmallGridLayout {
    struct Span {
        int row = 0, col = 0, rowSpan = 1, colSpan = 1;
    };
    int rows = 2;
    int cols = 2;
    int shownPeriods = 0;
    bool cut = false;            // the day has more periods than the grid can hold
    QStringList labels;          // column 0 text per row (first row of each section)
    QStringList numbers;         // column 1 text per row
    QStringList headings;        // row 1 texts per column
    QList<Span> spans;           // title, "节次" and the sections of two or more periods
};
// The small grid window holds at most this many rows, so longer days show their first periods.
inline constexpr int SmallGridMaxRows = 14;
SmallGridLayout MakeSmallGridLayout(int morning, int afternoon, int evening, int days);

struct SmallGridGeometry {
    int rowHeight = 0;
    int labelColWidth = 0; // columns 0 and 1
    int dayColWidth = 0;
};
SmallGridGeometry MakeSmallGridGeometry(int width, int height, int rows, int cols);

inline constexpr ColorRef SmallTitleBack = MakeColorRef(0, 64, 128);
inline constexpr ColorRef SmallTitleFore = MakeColorRef(255, 255, 255);
inline constexpr ColorRef SmallFrameBack = MakeColorRef(235, 235, 235);
// Day cells are black only when the side tables are dark (schemes 2 and 3).
ColorRef SmallDayCellBack(int backgroundScheme);

// Whose weeks the grids show.
namespace SmallGridOwner {
inline constexpr int None = -1;
inline constexpr int TeacherAndRoom = 0; // a cell's "teacher-room" part
inline constexpr int Teacher = 1;
inline constexpr int Room = 2;
} // namespace SmallGridOwner
struct SmallGridOwners {
    QString teacher;
    QString room;
};
// The wanted teacher and room for a request; kind 1 keeps the room and kind 2 the teacher.
SmallGridOwners SplitSmallGridOwners(const QString& text, int kind, const SmallGridOwners& before);

// What the grids are asked to show while the mouse is over a cell of the view: in the class view
// the teacher and room part of the lesson, in the teacher view the room of the first class line,
// in the room view the teacher on the second line; {empty, None} when the cell names none.
struct SmallGridRequest {
    QString text;
    int kind = SmallGridOwner::None;
};
SmallGridRequest SmallGridRequestOfCell(ViewMode mode, const QString& descriptor);

// One week of star marks: teacher flags 0/1/2 (2 = the whole team teaches there) and room marks,
// indexed [period][day] with period 1..14 and day 1..7.
struct SmallGridStars {
    std::array<std::array<int, 8>, 15> teacher{};
    std::array<std::array<bool, 8>, 15> room{};
};
// Walks every class's rows (periods rows per class, each the seven day fields) in table order.
SmallGridStars CollectSmallGridStars(const QList<QStringList>& timetableRows, int periods, int days,
                                     const SmallGridOwners& wanted, int kind);

// The stored star colour; white (255, 255, 255) means "not set" and gives the palette's colour 1.
ColorRef SmallStarColour(int red, int green, int blue, ColorRef paletteColour1);
