/*
 * Shows a splash picture at most once per run, tracked in file-level state. s_enabled gates
 * showing, s_shown records that it was shown, and s_current points to the live splash. ShowSplash
 * builds and centres the splash, paints it at once, then schedules its close and deletion.
 * RaiseCurrent lifts it above windows shown later.
 */
#include "shell/widgets/SplashWnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

static bool s_enabled = true;
static bool s_shown = false;
// A QPointer becomes null once the splash is deleted, so Current and the guard in ShowSplash see
// that it has ended.
static QPointer<CSplashWnd> s_current;

void CSplashWnd::SetEnabled(bool enabled) { s_enabled = enabled; }
bool CSplashWnd::IsEnabled() { return s_enabled; }
CSplashWnd* CSplashWnd::Current() { return s_current.data(); }

void CSplashWnd::ResetForTest()
{
    // Deleting null does nothing; s_enabled is left as it was.
    delete s_current.data();
    s_shown = false;
}

// On top for its time: the main window is shown after the splash and would cover it.
CSplashWnd::CSplashWnd(const QPixmap& pixmap, QWidget* parent)
    : QSplashScreen(pixmap, Qt::WindowStaysOnTopHint), m_owner(parent)
{
}

void CSplashWnd::RaiseCurrent()
{
    if (CSplashWnd* splash = s_current.data(); splash && splash->isVisible())
        splash->raise();
}

void CSplashWnd::ShowSplash(QWidget* parent, int durationMs, const QString& picture)
{
    if (!s_enabled || s_shown || s_current)
        return;
    const QPixmap pixmap(picture);
    if (pixmap.isNull())
        return;
    // Set only after the picture has loaded, so a failed load leaves a later call free to show it.
    s_shown = true;
    // parent is kept only in m_owner, not made the Qt parent, so the splash is a top-level window.
    auto* splash = new CSplashWnd(pixmap, parent);
    s_current = splash;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        splash->move(screen->geometry().center() - splash->rect().center());
    splash->show();
    // Painted and events processed now, so the picture appears before control returns to the
    // caller.
    splash->repaint();
    QCoreApplication::processEvents();
    // The splash is the timer's context, so the lambda does not run if the splash is destroyed
    // first. The owner is repainted, if it still exists, to clear the area the splash covered.
    QTimer::singleShot(durationMs, splash, [splash] {
        QPointer<QWidget> owner = splash->m_owner;
        splash->close();
        splash->deleteLater();
        if (owner)
            owner->update();
    });
}

void CSplashWnd::mousePressEvent(QMouseEvent* event)
{
    // Only hidden: the timer still ends it.
    hide();
    event->accept();
}
