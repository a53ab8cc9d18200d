/*
 * Supplies the edit-mode fixture shared by the editing tests: the demonstration school with known
 * lessons, a view in edit mode, and helpers that drive the grid with synthesized mouse events.
 * Positions come from `centre`, which maps a period and day to a grid cell. `cell` reads the
 * model's stored text, while `shown` reads what the grid displays. Dialog tests schedule their
 * actions with a zero timer before opening the modal dialog, so the actions run inside its event
 * loop.
 */
#pragma once

#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "platform/widgets/MSFlexGrid.h"
#include "school/store/TimetableRows.h"
#include "tests/support/TempDatabase.h"
#include "view/core/ViewHost.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/CourseView.h"
#include "view/widgets/ViewEditing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <tuple>

// Records every prompt with its mode, so tests can check the last message shown.
struct EditHost : IViewHost {
    int preTerm = 1;
    bool CheckEditPermission() override { return true; }
    void ShowPromptText(const QString& text, int mode) override { prompts.append({text, mode}); }
    int PreTermMode() const override { return preTerm; }
    QList<QPair<QString, int>> prompts;
};

// The demonstration school with three known lessons in class 1 (rows 0 and 1) and one in
// class 2, shown in edit mode.
struct EditView {
    TempDatabase temp;
    MemoryProfile profile;
    EditHost host;
    // Supplies the scripted answers for confirmations and records the prompts shown.
    ScriptedPrompts prompts;
    CCourseView view;
    // The number of rows per class, so row `periods` is class 2's first period.
    int periods = 0;

    EditView()
    {
        EXPECT_TRUE(LoadDemoSchool(temp.db));
        // Every day column is emptied so only the lessons written below exist.
        temp.db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', Thursday='',"
                                       " Friday='', Saturday='', Sunday=''"));
        view.resize(900, 700);
        view.show();
        CourseViewServices s;
        s.db = &temp.db;
        s.profile = &profile;
        s.host = &host;
        s.prompts = &prompts;
        view.OnInitialUpdate(s);
        periods = view.Model().State().periodsPerDay;
        const QList<qint64> ids = TimetableRows::Ids(temp.db);
        TimetableRows::WriteDay(temp.db, ids.at(0), 1, QStringLiteral("语文_王丽华"));
        TimetableRows::WriteDay(temp.db, ids.at(1), 2, QStringLiteral("数学_孙伟"));
        // 孙伟 teaches class 2 on Tuesday's first period.
        TimetableRows::WriteDay(temp.db, ids.at(periods), 2, QStringLiteral("数学_孙伟"));
        // The lessons are written to the database after the initial update, so they reach the view
        // only through this reload and repaint.
        view.Model().LoadClassTimetable(-1);
        view.RepaintClassGrid();
        view.SetEditMode(true);
    }
    CMSFlexGrid* grid() { return view.Grid(); }
    QPoint centre(int period, int day)
    {
        // Day columns start at column 3, hence `day + 2`.
        const QModelIndex i = grid()->model()->index(view.Geometry().RowOfPeriod(period), day + 2);
        return grid()->visualRect(i).center();
    }
    void send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Each event carries both the viewport position and its global position.
        QMouseEvent e(type, QPointF(at), grid()->viewport()->mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid()->viewport(), &e);
    }
    void move(const QPoint& at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, buttons);
    }
    void click(const QPoint& at)
    {
        // A move first, so hover tracking sees the cell before the press.
        move(at);
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void doubleClick(const QPoint& at)
    {
        click(at);
        // Follows the order a real double click produces: press, release, press, double click,
        // release.
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        move(from);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        // The move with the left button held is what makes this a drag.
        move(to, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    const QString& cell(int period, int day) { return view.Model().Cell(period, day); }
    // The text the grid shows in a cell.
    QString shown(int period, int day)
    {
        return grid()->model()->index(view.Geometry().RowOfPeriod(period), day + 2).data().toString();
    }
    // Stored texts put into class 1's rows and shown, as another tool would have left them.
    void storeClassCells(std::initializer_list<std::tuple<int, int, QString>> cells)
    {
        const QList<qint64> ids = TimetableRows::Ids(temp.db);
        for (const auto& [period, day, text] : cells)
            TimetableRows::WriteDay(temp.db, ids.at(period - 1), day, text);
        view.Model().LoadClassTimetable(-1);
        view.RepaintClassGrid();
    }
    // Opens the cell dialog on a cell and hands it to act while it waits.
    void withCellDialog(int period, int day, const std::function<void(CEditGridCellDlg*)>& act)
    {
        // Moves to a neighbouring cell and then back, so the hover changes and the target becomes
        // the current cell.
        move(centre(period, day == 1 ? 2 : 1));
        move(centre(period, day));
        // `EditCell` blocks in the modal dialog, so this zero timer fires inside its event loop.
        // If `act` leaves the dialog open, it is rejected so `EditCell` can return.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            act(dlg);
            if (dlg->isVisible())
                dlg->reject();
        });
        view.Editing()->EditCell();
    }
    // The teacher view of 王丽华 with the given week plan, as the teacher tree shows it.
    void showTeacher(const QString& weekPlan)
    {
        // The plan is written before the switch so the teacher view reads it.
        temp.db.Execute(QStringLiteral("UPDATE TeacherPlan SET WeekPlan=? WHERE TeacherName='王丽华'"), {weekPlan});
        view.Model().SwitchToView(ViewMode::Teacher);
        EXPECT_TRUE(view.Model().SelectTeacherByName(QStringLiteral("王丽华")));
    }
    QStringList planLines()
    {
        QStringList lines;
        for (int i = 0; i < view.PlanList()->count(); ++i)
            lines << view.PlanList()->item(i)->text();
        return lines;
    }
    QString selectedLine()
    {
        const QListWidgetItem* item = view.PlanList()->currentItem();
        return item ? item->text() : QStringLiteral("<none>");
    }
};
