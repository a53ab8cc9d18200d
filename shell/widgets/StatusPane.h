#pragma once

#include <QLabel>

// One status bar pane: text, colours, tooltip, and its command sent on a double-click.
class StatusPane : public QLabel {
    Q_OBJECT
public:
    StatusPane(int commandId, const QString& text, QWidget* parent = nullptr);
    int CommandId() const { return m_commandId; }
    void SetBackground(const QColor& colour);
    void SetTextColour(const QColor& colour);

signals:
    void doubleClicked(int commandId);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_commandId;
};
