#include "view/widgets/output/TimetablePrinting.h"

#include "view/widgets/weeks/CellSurveyCommand.h"

#include "platform/core/Prompts.h"
#include "platform/core/ProfileValues.h"
#include "platform/widgets/ColorRefColor.h"
#include "platform/widgets/FontFallback.h"
#include "platform/widgets/TextLayerFaces.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "view/core/SlotGuard.h"
#include "view/core/ViewTexts.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/OutputTexts.h"
#include "view/core/output/TimetableSnapshot.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/output/PrintFileGuard.h"
#include "view/widgets/output/TimetableExport.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

constexpr int ThickWidth = 3;
constexpr int BoldWeight = 700;
const QColor ThinColour(96, 96, 96);
constexpr int ThickenedPart = 24;   // a thickened header's outline pen, in parts of its height
constexpr int SurveyPoints = 12;   // the survey page lists every class: a plain reading size

// The layout of a page needs sizes that are never zero.
int AtLeastOne(int v) { return v < 1 ? 1 : v; }

int RoleSize(const ProfileValues& s, PageFont role)
{
    switch (role) {
    case PageFont::Title: return AtLeastOne(PageFontHeight(s.titleSize));
    case PageFont::Header:
    case PageFont::BoldHeader: return AtLeastOne(PageFontHeight(s.gTitleSize));
    case PageFont::Body: break;
    }
    return AtLeastOne(PageFontHeight(s.fontSize));
}

// A header face without a bold of its own is thickened by the painter: the font engine's
// emboldening is sized for the page and smears the letters of the scaled print preview.
bool OwnBold(const ProfileValues& s)
{
    return HasBoldFace(PrintFamilies(s.gTitleFont).constLast());
}

} // namespace

QFont PageFontFor(const ProfileValues& s, PageFont role, int size)
{
    QFont font;
    switch (role) {
    case PageFont::Title: font.setFamilies(PrintFamilies(s.titleFont)); break;
    case PageFont::Header:
    case PageFont::BoldHeader: font.setFamilies(PrintFamilies(s.gTitleFont)); break;
    case PageFont::Body: font.setFamilies(PrintFamilies(s.fontName)); break;
    }
    if (role == PageFont::BoldHeader && OwnBold(s))
        font.setWeight(QFont::Weight(BoldWeight));
    font.setPixelSize(size > 0 ? size : RoleSize(s, role));
    return font;
}

int CQtPageMetrics::Size(PageFont font) const
{
    return RoleSize(m_settings, font);
}

QSize CQtPageMetrics::Extent(PageFont font, int size, const QString& text) const
{
    const QPair<int, int> key(int(font), size);
    auto it = m_metrics.constFind(key);
    if (it == m_metrics.constEnd())
        it = m_metrics.insert(key, QFontMetrics(PageFontFor(m_settings, font, size)));
    return QSize(it->horizontalAdvance(text), it->height());
}

namespace {

// A page printed in grey has no colour of its own to lose: each text takes its colour's grey, as
// the printer's own engine would have made it.
QColor PrintedColour(ColorRef colour, bool grey)
{
    const QColor c = QColorFromRef(colour);
    const int g = qGray(c.rgb());
    return grey ? QColor(g, g, g) : c;
}

} // namespace

void PaintPagePlan(QPainter& painter, const PagePlan& plan, const ProfileValues& settings, bool grey)
{
    QPen thick(Qt::black, ThickWidth, Qt::SolidLine);
    QPen thin(ThinColour, 1, Qt::SolidLine);
    for (const PageLine& line : plan.lines) {
        painter.setPen(line.pen == PagePen::Thick ? thick : thin);
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
    const bool thickened = !OwnBold(settings);
    for (const PageText& t : plan.texts) {
        const QFont font = PageFontFor(settings, t.font, t.size);
        const QFontMetrics fm(font);
        QPoint at(t.left, t.top + fm.ascent());
        if (t.mode == PageText::Mode::CentredLine)
            at = QPoint(t.left + (t.right - t.left - fm.horizontalAdvance(t.text)) / 2,
                        t.top + (t.bottom - t.top - fm.height()) / 2 + fm.ascent());
        painter.setFont(font);
        painter.setPen(PrintedColour(t.colour, grey));
        painter.drawText(at, t.text);
        if (t.font == PageFont::BoldHeader && thickened) {
            // The outline drawn over the text: as bold on paper as in the scaled preview, and
            // the text itself stays in the file once.
            QPainterPath outline;
            outline.addText(at, font, t.text);
            painter.strokePath(outline, QPen(PrintedColour(t.colour, grey), std::max(1, font.pixelSize() / ThickenedPart)));
        }
    }
}

namespace {

PageInput ShownPageInput(CCourseView& view, const QSizeF& pageMm, const QString& heading)
{
    PageInput input;
    input.width = int(pageMm.width() * 10);
    input.height = int(pageMm.height() * 10);
    input.heading = heading;
    input.subtitle = view.Model().State().subtitle;
    input.title = view.GetTimetableTitle();
    input.date = FormatToday(false);
    return input;
}

// Margins that leave the table no room are said before any painting begins: the page would be
// empty, and a file would be written for it. True when refused; the reason goes to *why, or
// without why through prompts.
bool RefusedWithoutRoom(CCourseView& view, const QPrinter& printer, const QString& heading, IPrompts* prompts,
                        QString* why)
{
    const QSizeF mm = printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
    const CQtPageMetrics metrics(view.Model().State().settings);
    if (PageHasRoomForTable(ShownPageInput(view, mm, heading), SnapshotOfView(view).Geometry(), metrics))
        return false;
    if (why)
        *why = OutputTexts::PageNoRoom;
    else if (prompts)
        prompts->Message(OutputTexts::PageNoRoom, HintCaption, IPrompts::Icon::Warning);
    return true;
}

} // namespace

PagePlan PaintShownTimetable(CCourseView& view, QPainter& painter, const QSizeF& pageMm, const QRect& viewport,
                             const QString& heading, bool grey)
{
    const PageInput input = ShownPageInput(view, pageMm, heading);
    const ProfileValues& settings = view.Model().State().settings;
    const PagePlan plan = BuildPagePlan(input, SnapshotOfView(view), CQtPageMetrics(settings));
    painter.setWindow(0, 0, input.width, input.height);
    painter.setViewport(viewport);
    PaintPagePlan(painter, plan, settings, grey);
    return plan;
}

bool PrintShownTimetable(CCourseView& view, QPrinter& printer, const QString& heading, IPrompts* prompts, QString* why)
{
    if (view.Model().State().totalClassCount == 0) {
        if (prompts)
            prompts->Message(ViewTexts::NoClassesWarning, ViewTexts::NoClassesCaption, IPrompts::Icon::Warning);
        return false;
    }
    if (RefusedWithoutRoom(view, printer, heading, prompts, why))
        return false;
    const QString target = printer.outputFileName();
    const QRectF mm = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    const QRect px = printer.pageLayout().paintRectPixels(printer.resolution());
    QString failure;
    // The file is painted by Qt's PDF writer, which has no grey mode: the page brings its own.
    const bool grey = printer.colorMode() == QPrinter::GrayScale;
    const bool printed = PaintPrinterJob(printer, [&](QPainter& painter) {
        PaintShownTimetable(view, painter, mm.size(), QRect(0, 0, px.width(), px.height()), heading, grey);
    }, &failure);
    if (why)
        *why = failure;
    else if (!failure.isEmpty() && prompts)
        prompts->Message(ExportFiles::WriteFailureText(target, failure), HintCaption, IPrompts::Icon::Warning);
    return printed;
}

bool PrintOrPreview(CCourseView& view, QPrinter& printer, bool preview, const QString& heading, IPrompts* prompts,
                    QWidget* parent, QString* why)
{
    if (view.Model().State().totalClassCount == 0) {
        if (prompts)
            prompts->Message(ViewTexts::NoClassesWarning, ViewTexts::NoClassesCaption, IPrompts::Icon::Warning);
        return false;
    }
    if (!preview)
        return PrintShownTimetable(view, printer, heading, prompts, why);
    if (RefusedWithoutRoom(view, printer, heading, prompts, nullptr))
        return false;
    // Lives longer than the dialog: what the dialog's print dialog left goes also after a cancel.
    PrintDialogGuard guard;
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* p) {
        SlotGuard::Run(prompts, [&] {
            QString refusal;
            if (guard.Admits(*p, &refusal))
                PrintShownTimetable(view, *p, heading, prompts);
            else if (prompts)
                prompts->Message(refusal, HintCaption, IPrompts::Icon::Warning);
        });
    });
    dialog.exec();
    return true;
}

bool PrintSurveyPage(CCourseView& view, QPrinter& printer, QString* why)
{
    const CourseModelState& m = view.Model().State();
    const QRect px = printer.pageLayout().paintRectPixels(printer.resolution());
    return PaintPrinterJob(printer, [&](QPainter& painter) {
        QFont body = painter.font();
        body.setFamilies(PrintFamilies(body.family()));
        body.setPointSize(SurveyPoints);
        CellSurveyCommand::PaintPage(painter, QRectF(0, 0, px.width(), px.height()), m.surveyLines, m.surveyTitle, body);
    }, why);
}
