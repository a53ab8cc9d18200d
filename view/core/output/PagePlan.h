#pragma once

#include "view/core/Palette.h"

#include <QList>
#include <QSize>
#include <QString>

class GridGeometry;
struct TimetableSnapshot;

// The printed page of a shown timetable as drawing steps, in units of 0.1 mm with y counted down
// from the top of the printable area. The painter only replays them.
enum class PageFont { Title, Header, BoldHeader, Body };
enum class PagePen { Thick, Thin };

struct PageLine {
    PagePen pen = PagePen::Thin;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PageText {
    enum class Mode {
        At,             // top left corner at (left, top)
        CentredLine,    // one line centred in the box
    };
    Mode mode = Mode::At;
    PageFont font = PageFont::Body;
    int size = 0;       // the face's height in page units; 0 is the role's own size
    QString text;
    int left = 0, top = 0, right = 0, bottom = 0;
    ColorRef colour = 0;
};

struct PagePlan {
    QList<PageLine> lines;
    QList<PageText> texts;
    int tableTop = 0, tableBottom = 0, rowHeight = 0;
    int usableBottom = 0;   // the lowest line that the table and its legend may reach
    bool noRoom = false;    // the printable area leaves the table no room: the plan draws nothing
};

// Text sizes in page units for a font role, as the painter will draw them.
class IPageMetrics {
public:
    virtual ~IPageMetrics() = default;
    // The height of a role's face in page units, from the print settings.
    virtual int Size(PageFont font) const = 0;
    // The width and line height of a text in a role's face set at size.
    virtual QSize Extent(PageFont font, int size, const QString& text) const = 0;
    QSize Extent(PageFont font, const QString& text) const { return Extent(font, Size(font), text); }
};

// A font size in points as a height in page units: the same on every printer (600 dots per inch
// read as 0.1 mm, which the stored default sizes were chosen for).
constexpr int PageFontHeight(int points) { return points * 600 / 72; }

struct PageInput {
    int width = 0, height = 0;   // printable area
    QString heading;             // application title, a full-width blank and the main title
    QString subtitle;
    QString title;               // the timetable's own title
    QString date;                // "2024.05.12"
};

// False when the printable area (margins that meet or cross, a page too small) leaves the table
// less than nothing: day columns or rows no wider or taller than the ruled lines around a cell.
bool PageHasRoomForTable(const PageInput& input, const GridGeometry& geometry, const IPageMetrics& metrics);

// The table's rows share the height between the titles and the page's foot, the legend's line
// kept below them, so that the cells are as tall as the page allows. A page without room for the
// table gets an empty plan marked noRoom.
PagePlan BuildPagePlan(const PageInput& input, const TimetableSnapshot& snapshot, const IPageMetrics& metrics);
