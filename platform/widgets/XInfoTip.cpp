/*
 * Implements the pointing balloon. Show records the text, tip point and colour and starts the
 * single-shot show timer. When it fires, OnShowTimer measures the text, computes the geometry into
 * m_geometry, places and masks the window to Outline, shows it and starts the repeating check
 * timer. Outline and paintEvent both read m_geometry, so they reflect only the last show. The
 * check timer and enterEvent hide the balloon once the pointer is off the tip.
 */
#include "platform/widgets/XInfoTip.h"

#include "platform/widgets/FontFallback.h"

#include <QCursor>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

constexpr int kMarginX = 12;
constexpr int kMarginY = 10;
constexpr int kIconGap = 5;
constexpr int kTailHeight = 25;
constexpr int kTailOverlap = 10;
constexpr int kTailHalfWidth = 12;
// The classic scroll-bar colour of the frame's outer band.
const QColor kFrameColour(200, 200, 200);

} // namespace

// Text 100x20 with no icon gives a 124x40 body; for tip (500, 300) the window is 124x65 at (438,
// 245) and the tail's lower point (62, 55) lands on the tip.
BalloonGeometry ComputeBalloonGeometry(QSize textSize, QSize iconSize, QPoint tip)
{
    int width = textSize.width() + 2 * kMarginX;
    int height = textSize.height() + 2 * kMarginY;
    if (!iconSize.isEmpty()) {
        width += iconSize.width() + kIconGap;
        // The icon only raises the height when taller than the text with its margins; no margin is
        // added around it.
        height = std::max(height, iconSize.height());
    }
    BalloonGeometry geometry;
    geometry.body = QSize(width, height);
    geometry.window = QRect(tip.x() - width / 2, tip.y() - (height + kTailHeight) + kTailOverlap, width, height + kTailHeight);
    // The tail's top corners sit kTailOverlap pixels inside the body, so body and tail join into
    // one outline.
    geometry.tail = QPolygon({QPoint(width / 2 - kTailHalfWidth, height - kTailOverlap),
                              QPoint(width / 2, height + kTailHeight - kTailOverlap),
                              QPoint(width / 2 + kTailHalfWidth, height - kTailOverlap)});
    return geometry;
}

std::optional<QColor> BalloonColourForIndex(int index)
{
    switch (index) {
    case 0: return QColor(255, 255, 192);
    case 1: return QColor(255, 255, 255);
    case 2: return QColor(192, 255, 255);
    case 3: return QColor(255, 192, 255);
    default: return std::nullopt;
    }
}

CXInfoTip::CXInfoTip() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
{
    InstallCjkFontFallbacks();
    setFont(QFont(QStringLiteral("幼圆"), 10));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(DefaultShowDelay);
    m_checkTimer.setInterval(DefaultCheckInterval);
    connect(&m_showTimer, &QTimer::timeout, this, &CXInfoTip::OnShowTimer);
    connect(&m_checkTimer, &QTimer::timeout, this, &CXInfoTip::OnCheckTimer);
}

bool CXInfoTip::Create(QWidget* owner)
{
    setParent(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    hide();
    return true;
}

void CXInfoTip::SetIcon(const QPixmap& icon)
{
    m_icon = icon;
    // Each side is capped at 255 pixels; a null pixmap leaves an empty size, which adds no icon
    // room.
    m_iconSize = icon.isNull() ? QSize() : QSize(std::clamp(icon.width(), 0, 255), std::clamp(icon.height(), 0, 255));
    update();
}

void CXInfoTip::Show(const QString& text, int colourIndex, std::optional<QPoint> tip)
{
    m_tip = tip.value_or(QCursor::pos());
    m_text = text;
    // Indexes outside 0 to 3 leave the earlier colour, initially grey.
    if (const std::optional<QColor> colour = BalloonColourForIndex(colourIndex))
        m_backColour = *colour;
    // Calling Show again while waiting restarts the delay, so only the last request appears.
    m_showTimer.start();
}

void CXInfoTip::Hide()
{
    m_showTimer.stop();
    hide();
}

void CXInfoTip::OnShowTimer()
{
    m_showTimer.stop();
    // A large box with no wrap flag, so lines break only at newlines and the size is the text's
    // natural extent.
    const QSize textSize = fontMetrics().boundingRect(QRect(0, 0, 4000, 4000), Qt::AlignLeft | Qt::AlignTop, m_text).size();
    m_geometry = ComputeBalloonGeometry(textSize, m_iconSize, m_tip);
    setGeometry(m_geometry.window);
    // Corners of the window outside the rounded body and tail are cut away.
    setMask(QRegion(Outline().toFillPolygon().toPolygon()));
    show();
    raise();
    update();
    m_checkTimer.start();
}

void CXInfoTip::OnCheckTimer()
{
    // Only exact equality keeps the balloon; any pointer move hides it at the next check, while a
    // resting pointer keeps the timer running.
    if (QCursor::pos() == m_tip)
        return;
    m_checkTimer.stop();
    hide();
}

QPainterPath CXInfoTip::Outline() const
{
    QPainterPath body;
    // Rounded with radii 6 and 5 pixels; the tail is merged in below.
    body.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(m_geometry.body)), 6, 5);
    QPainterPath tail;
    tail.addPolygon(QPolygonF(m_geometry.tail));
    tail.closeSubpath();
    return body.united(tail);
}

void CXInfoTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPainterPath outline = Outline();
    painter.fillPath(outline, m_backColour);
    // Stroked on the outline, so half of each pen lies outside the mask: 3 pixels, then 1.
    painter.strokePath(outline, QPen(kFrameColour, 6));
    painter.strokePath(outline, QPen(palette().color(QPalette::WindowText), 2));

    int textLeft = kMarginX;
    if (!m_icon.isNull()) {
        painter.drawPixmap(QRect(QPoint(kMarginX, kMarginY), m_iconSize), m_icon);
        // Text starts after the icon and its gap.
        textLeft = m_iconSize.width() + kMarginX + kIconGap;
    }
    painter.setPen(Qt::black);
    painter.drawText(QRect(textLeft, kMarginY, width() - textLeft, height() - kMarginY), Qt::AlignLeft | Qt::AlignTop, m_text);
}

void CXInfoTip::enterEvent(QEnterEvent*)
{
    // A tip that appears under a pointer resting on its point was not moved over.
    if (QCursor::pos() != m_tip)
        Hide();
}
