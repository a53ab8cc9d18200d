#pragma once

#include <QPointer>
#include <QSplashScreen>

// The program's picture shown while the main window is built: once per run, hidden by a
// click, destroyed by its timer.
class CSplashWnd : public QSplashScreen {
    Q_OBJECT
public:
    static constexpr int DefaultDurationMs = 4000;
    static inline const QString DefaultPicture = QStringLiteral(":/splash.png");

    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Shows the splash over parent when enabled and not shown before in this run; a picture
    // that cannot be loaded shows nothing.
    static void ShowSplash(QWidget* parent, int durationMs = DefaultDurationMs,
                           const QString& picture = DefaultPicture);
    // Brings a visible splash back above a window shown after it.
    static void RaiseCurrent();
    // The splash in existence, or null.
    static CSplashWnd* Current();
    // Lets a test show it again.
    static void ResetForTest();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CSplashWnd(const QPixmap& pixmap, QWidget* parent);
    QPointer<QWidget> m_owner;
};
