#pragma once

#include <QWidget>

// The right pane: properties of the object picked in the left pane.
class CPropertyView : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyView(QWidget* parent = nullptr);
};
