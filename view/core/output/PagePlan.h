#pragma once

#include "view/core/Palette.h"

#include <QList>
#include <QSize>
#include <QString>

struct TimetableSnapshot;

// The printed page of a shown timetable as drawing steps, in units of 0.1 mm with y counted down
// from the top of the printable area. The painter only replays them.
enum class PageFont { Title, Header, BoldHeader, Body, SmallBody };
enum class PagePen { Thick, Thin };

struct PageLine {
    PagePen pen = PagePen::Thin;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct PageText {
    enum class Mode {
        At,             // top left corner at (left, top)
        CentredLine,    // one line centred in the box
        WrappedCentred, // word-wrapped, centred horizontally, from the box's top
    };
    Mode mode = Mode::At;
    PageFont font = PageFont::Body;
    QString text;
    int left = 0, top = 0, right = 0, bottom = 0;
    ColorRef colour = 0;
};

struct PagePlan {
    QList<PageLine> lines;
    QList<PageText> texts;
    int tableTop = 0, tableBottom = 0, rowHeight = 0;
};

// Text sizes in page units for a font role, as the painter will draw them.
class IPageMetrics {
public:
    virtual ~IPageMetrics() = default;
    virtual QSize Extent(PageFont font, const QString& text) const = 0;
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

PagePlan BuildPagePlan(const PageInput& input, const TimetableSnapshot& snapshot, const IPageMetrics& metrics);

// The step for one cell text fitted into its box (the rule of the printed cells).
PageText FitCellText(const QString& text, int left, int top, int right, int bottom, bool singleLineView,
                     const IPageMetrics& metrics);
