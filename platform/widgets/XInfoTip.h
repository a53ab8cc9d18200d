#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

// Where the balloon goes: its window on the screen, the body inside it and the tail, whose
// third corner is the tip point.
struct BalloonGeometry {
    QRect window;
    QSize body;
    QPolygon tail;   // window coordinates
};
BalloonGeometry ComputeBalloonGeometry(QSize textSize, QSize iconSize, QPoint tip);

// Background of colour index 0 to 3; any other index keeps the colour shown before.
std::optional<QColor> BalloonColourForIndex(int index);

// A balloon with a tail pointing at a point of the screen: shown 500 ms after it is asked for,
// hidden by the check every 6 s unless the pointer rests exactly on that point, and hidden as
// soon as the pointer comes over it.
class CXInfoTip : public QWidget {
    Q_OBJECT
public:
    static constexpr int DefaultShowDelay = 500;
    static constexpr int DefaultCheckInterval = 6000;

    CXInfoTip();

    // A hidden pop-up owned by owner, on top of all windows.
    bool Create(QWidget* owner);
    // No pixmap: no icon.
    void SetIcon(const QPixmap& icon);
    // tip: the screen point; none means the pointer's position now.
    void Show(const QString& text, int colourIndex, std::optional<QPoint> tip = std::nullopt);
    void Hide();

    QString Text() const { return m_text; }
    QColor BackColour() const { return m_backColour; }
    QPoint TipPoint() const { return m_tip; }
    bool IsWaiting() const { return m_showTimer.isActive(); }
    // For tests: the check interval in place of 6 s.
    void SetCheckInterval(int ms) { m_checkTimer.setInterval(ms); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void OnShowTimer();
    void OnCheckTimer();
    QPainterPath Outline() const;

    QString m_text;
    QPoint m_tip;
    QColor m_backColour{192, 192, 192};
    QPixmap m_icon;
    QSize m_iconSize;
    BalloonGeometry m_geometry;
    QTimer m_showTimer;
    QTimer m_checkTimer;
};
