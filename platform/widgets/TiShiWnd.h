#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

// The prompt fits on one line when its width in double-byte units, at half a Chinese
// character each, plus half a character stays below the client width.
bool HintFitsOneLine(int textWidth, int chineseCharWidth, int clientWidth);

// The light-yellow prompt strip at the top of the timetable view: one line in a strip 25 pixels
// high, or wrapped in 40. The user drags it aside or hides it with a double click.
class CTiShiWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int OneLineHeight = 25;
    static constexpr int WrappedHeight = 40;

    // A hidden child of the view, above its siblings.
    explicit CTiShiWnd(QWidget* view);

    void ShowText(const QString& text);
    QString Text() const { return m_text; }
    int StripHeight() const { return m_stripHeight; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateStrip();

    QString m_text;
    int m_stripHeight = OneLineHeight;
    bool m_dragging = false;
    QPoint m_grabOffset;
};
