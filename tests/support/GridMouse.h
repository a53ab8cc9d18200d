#pragma once

// Mouse input on the timetable view's grid as the user gives it: the cell of a period and day,
// hovering, clicks, double-clicks and drags sent to the grid's viewport.
#include "platform/widgets/MSFlexGrid.h"
#include "view/widgets/CourseView.h"

#include <QApplication>
#include <QMouseEvent>

struct GridMouse {
    CCourseView& view;

    CMSFlexGrid* grid() const { return view.Grid(); }
    QPoint centre(int period, int day) const
    {
        const QModelIndex i = grid()->model()->index(view.Geometry().RowOfPeriod(period), GridGeometry::ColOfDay(day));
        return grid()->visualRect(i).center();
    }
    void send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons) const
    {
        QMouseEvent e(type, QPointF(at), grid()->viewport()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid()->viewport(), &e);
    }
    void move(int period, int day) const { send(QEvent::MouseMove, centre(period, day), Qt::NoButton, Qt::NoButton); }
    void click(int period, int day) const
    {
        move(period, day);
        const QPoint at = centre(period, day);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void doubleClick(int period, int day) const
    {
        click(period, day);
        const QPoint at = centre(period, day);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    // Pressed on one cell, moved with the button held and released over another.
    void drag(int fromPeriod, int fromDay, int toPeriod, int toDay) const
    {
        move(fromPeriod, fromDay);
        send(QEvent::MouseButtonPress, centre(fromPeriod, fromDay), Qt::LeftButton, Qt::LeftButton);
        const QPoint to = centre(toPeriod, toDay);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};
