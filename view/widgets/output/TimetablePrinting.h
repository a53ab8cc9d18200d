#pragma once

#include "view/core/output/PagePlan.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPair>
#include <QString>

struct ProfileValues;
class CCourseView;
class IPrompts;
class QPainter;
class QRect;
class QSizeF;
class QPrinter;
class QWidget;

// The font of a page role from the print settings, sized in page units (0.1 mm); a size above 0
// sets it at that height instead of the role's own.
QFont PageFontFor(const ProfileValues& settings, PageFont role, int size = 0);

// Page metrics measured with the fonts of the print settings.
class CQtPageMetrics : public IPageMetrics {
public:
    explicit CQtPageMetrics(const ProfileValues& settings) : m_settings(settings) {}
    using IPageMetrics::Extent;
    int Size(PageFont font) const override;
    QSize Extent(PageFont font, int size, const QString& text) const override;

private:
    const ProfileValues& m_settings;
    // A page measures each cell at a few sizes: one metrics object per face and size.
    mutable QHash<QPair<int, int>, QFontMetrics> m_metrics;
};

// Replays a plan on a painter whose window is in page units; grey paints every colour as its grey.
void PaintPagePlan(QPainter& painter, const PagePlan& plan, const ProfileValues& settings, bool grey = false);

// The page of the shown timetable, for a printable area of pageMm millimetres that the painter's
// device shows in viewport (device pixels); the plan it painted. grey paints it without colours.
PagePlan PaintShownTimetable(CCourseView& view, QPainter& painter, const QSizeF& pageMm, const QRect& viewport,
                             const QString& heading, bool grey = false);
// The shown timetable on one page of the printer; heading is the title line. A school without
// classes gets a warning and nothing is drawn (false). A page set-up that leaves the table no room
// draws nothing and writes no file (false). A file that could not be written is left as it was;
// what failed (or the lack of room) goes to *why, or without why is shown through prompts.
bool PrintShownTimetable(CCourseView& view, QPrinter& printer, const QString& heading, IPrompts* prompts,
                         QString* why = nullptr);
// Direct printing (no print dialog) or the print preview of the shown timetable, on the printer
// as its caller aimed it; a direct print's failure to write a file goes to *why as
// PrintShownTimetable says. A page without room for the table is said before the preview opens,
// and the preview is not opened (false). What the preview's print dialog created under the name
// of one of the school's files (PrintDialogGuard) goes again, and a print into it is refused.
bool PrintOrPreview(CCourseView& view, QPrinter& printer, bool preview, const QString& heading,
                    IPrompts* prompts, QWidget* parent = nullptr, QString* why = nullptr);
// The survey page of the model (its lines and title), printed at once on the printer as its
// caller aimed it. False when it failed, with what failed with a file in *why.
bool PrintSurveyPage(CCourseView& view, QPrinter& printer, QString* why);
