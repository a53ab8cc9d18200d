#pragma once

#include <QTabWidget>

class QTreeWidget;

// The left pane: one tree per kind of object (classes, teachers, rooms, subjects).
class CPppView : public QTabWidget {
    Q_OBJECT
public:
    explicit CPppView(QWidget* parent = nullptr);

    QTreeWidget* Tree(int index) const;
};
