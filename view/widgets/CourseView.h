#pragma once

#include <QWidget>

class QTableWidget;

// The middle pane: the timetable grid.
class CCourseView : public QWidget {
    Q_OBJECT
public:
    explicit CCourseView(QWidget* parent = nullptr);

    QTableWidget* Grid() const { return m_grid; }

private:
    QTableWidget* m_grid = nullptr;
};
