#pragma once

#include "setup/core/framework/GradeCounts.h"

#include <QList>

class QListWidget;
class QPushButton;
class QWidget;

// The grade keys beside their class counts, selected row by row together, with the buttons
// that add a class to the selected grade or take one away.
class GradeCountLists {
public:
    explicit GradeCountLists(QWidget* parent);

    // Shows the grades and selects row (kept within the lists).
    void Show(const QList<GradeCount>& grades, int row);
    int CurrentRow() const;

    QListWidget* const grades;
    QListWidget* const counts;
    QPushButton* const up;
    QPushButton* const down;
};
