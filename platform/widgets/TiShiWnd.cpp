/*
 * Implements the prompt strip that sits on the view. ShowText stores the text, then UpdateStrip
 * measures it with GbkWidth against one Chinese character, picks the one-line or wrapped height
 * and masks the widget down to that strip; a resize repeats the measurement. Painting follows the
 * chosen height. Press, move and release drag the strip inside its parent, and a double click
 * hides it.
 */
#include "platform/widgets/TiShiWnd.h"

#include "platform/widgets/FontFallback.h"
#include "platform/core/TextWidth.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kStripColour(255, 255, 192);
// Part of the strip that stays inside the view however far it is dragged.
constexpr int kKeptVisible = 40;

QFont HintFont()
{
    InstallCjkFontFallbacks();
    return QFont(QStringLiteral("幼圆"), 10);
}

} // namespace

bool HintFitsOneLine(int textWidth, int chineseCharWidth, int clientWidth)
{
    // Integer arithmetic: 20 units with 14-pixel characters give 20*14/2 + 14/2 = 147, so a
    // 200-pixel client fits one line and a 147-pixel one does not.
    return textWidth * chineseCharWidth / 2 + chineseCharWidth / 2 < clientWidth;
}

CTiShiWnd::CTiShiWnd(QWidget* view) : QWidget(view)
{
    setObjectName(QStringLiteral("vdsoftmsg"));
    setFont(HintFont());
    setCursor(Qt::SizeAllCursor);
    hide();
    raise();
}

void CTiShiWnd::ShowText(const QString& text)
{
    // Measured before showing, so the strip appears at its final height; raise keeps it above the
    // view's siblings.
    hide();
    m_text = text;
    UpdateStrip();
    raise();
    show();
}

void CTiShiWnd::UpdateStrip()
{
    const int charWidth = fontMetrics().horizontalAdvance(QChar(0x9C7C));   // 鱼
    m_stripHeight = HintFitsOneLine(GbkWidth(m_text), charWidth, width()) ? OneLineHeight : WrappedHeight;
    // Outside the mask the widget is neither drawn nor hit by the mouse, so only the strip covers
    // the view.
    setMask(QRegion(0, 0, width(), m_stripHeight));
    update();
}

void CTiShiWnd::resizeEvent(QResizeEvent*)
{
    UpdateStrip();
}

void CTiShiWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kStripColour);
    painter.setPen(Qt::black);
    if (m_stripHeight == OneLineHeight)
        painter.drawText(QRect(0, 0, width(), OneLineHeight), Qt::AlignCenter | Qt::TextSingleLine, m_text);
    else
        painter.drawText(QRect(QPoint(5, 5), QPoint(width() - 6, WrappedHeight - 1)), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                         m_text);
}

void CTiShiWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    // Kept so the strip moves with the grabbed point instead of jumping its corner to the pointer.
    m_grabOffset = event->position().toPoint();
}

void CTiShiWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !parentWidget())
        return;
    const QPoint wanted = mapToParent(event->position().toPoint()) - m_grabOffset;
    const QSize view = parentWidget()->size();
    // For a 300-pixel strip in a 500-pixel view x stays in -260..460; the max keeps the upper
    // bound at least the lower when the view is narrow.
    const int x = std::clamp(wanted.x(), kKeptVisible - width(), std::max(kKeptVisible - width(), view.width() - kKeptVisible));
    // The top edge stays between 0 and the view height less the strip; the max keeps the bound
    // non-negative in a short view.
    const int y = std::clamp(wanted.y(), 0, std::max(0, view.height() - m_stripHeight));
    move(x, y);
}

void CTiShiWnd::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

void CTiShiWnd::mouseDoubleClickEvent(QMouseEvent*)
{
    m_dragging = false;
    hide();
}
