#pragma once

#include "view/core/OnShow.h"

#include <QString>
#include <QStringList>

// What the timetable model asks of the left pane's trees: custom class names, the rooms of a
// category, and showing there what is on show. Tests replace it with a fake.
class ILeftPane {
public:
    virtual ~ILeftPane() = default;
    // Trimmed name of class n (from 1) under the grade node key; empty when there is none.
    virtual QString GetClassNameAt(const QString& gradeKey, int n) const = 0;
    // Trimmed names of every class under the grade node, in tree order.
    virtual QStringList ClassNamesOfGrade(const QString& gradeKey) const = 0;
    // What is on show changed (or a pick in a tree did not come): each tree makes the node of
    // what is on show its current one. A tree that lacks the node keeps its current one.
    virtual void ShowInTrees(const OnShowInTrees& shown) = 0;
    // The rooms the room tree lists for a category ("全校教室", "公共教室" or a department).
    virtual QStringList RoomsOfCategory(const QString& category) const = 0;
};
