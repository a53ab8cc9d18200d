#pragma once

#include <QString>
#include <QStringList>

// What the timetable model asks of the left pane's trees: custom class names, the rooms of a
// category, and selecting a class or teacher there. Tests replace it with a fake.
class ILeftPane {
public:
    virtual ~ILeftPane() = default;
    // Trimmed name of class n (from 1) under the grade node key; empty when there is none.
    virtual QString GetClassNameAt(const QString& gradeKey, int n) const = 0;
    // Trimmed names of every class under the grade node, in tree order.
    virtual QStringList ClassNamesOfGrade(const QString& gradeKey) const = 0;
    // Selects the class at classPosition (from 0) under the grade node, the grade node itself
    // (classPosition -1), or the whole school (empty key).
    virtual void SelectClassItem(const QString& gradeKey, int classPosition) = 0;
    virtual void SelectTeacherItem(const QString& teacher) = 0;
    // The rooms the room tree lists for a category ("全校教室", "公共教室" or a department).
    virtual QStringList RoomsOfCategory(const QString& category) const = 0;
};
