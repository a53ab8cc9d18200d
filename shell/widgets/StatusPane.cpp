/*
 * A sunken-panel label that emits its command id on a double-click; the colour setters edit its
 * palette.
 */
#include "shell/widgets/StatusPane.h"

#include <QMouseEvent>

StatusPane::StatusPane(int commandId, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_commandId(commandId)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void StatusPane::SetBackground(const QColor& colour)
{
    // A label does not fill its background by default, so the Window colour would not be painted
    // without this.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void StatusPane::SetTextColour(const QColor& colour)
{
    QPalette p = palette();
    // Changes only the text colour; the fill set by SetBackground stays as it was.
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void StatusPane::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClicked(m_commandId);
    event->accept();
}
