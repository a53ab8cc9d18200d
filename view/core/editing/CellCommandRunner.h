#pragma once

#include "view/core/editing/CellCommands.h"

#include <QString>

#include <functional>
#include <optional>

class CCourseModel;

// The cell commands of the context menu on the model: jumps to the class, teacher or room of a
// cell, the remark edit and the head-teacher change. The two cycle counters live as long as it.
class CCellCommandRunner {
public:
    explicit CCellCommandRunner(CCourseModel& model) : m_model(model) {}

    // The class of a teacher- or room-view cell becomes the shown class. FALSE when its grade or
    // class is not in the choosers.
    bool ShowClassOfCell(int period, int day);
    // Position (from 0) in its grade of the class a teacher or room week's cell names; -1 when the
    // grade has no class of that name.
    int ClassPositionOfCell(const QString& gradeKey, const QString& className, int period, int day) const;
    // The teacher of a class- or room-view cell (composite cells in turn) becomes the shown
    // teacher. FALSE when the roster does not know the name.
    bool ShowTeacherOfCell(int period, int day);
    // The room of a teacher- or class-view cell (composite cells in turn); empty for none.
    QString RoomOfCell(int period, int day);

    // Asks for the new remark: given the remark and whether it may be edited, the text, or
    // nothing for Cancel.
    using AskRemark = std::function<std::optional<QString>(const QString& remark, bool editable)>;
    // FALSE when nothing changed (cancelled, refused, a teacher week left unsaved).
    bool EditCellRemark(int period, int day, const AskRemark& ask);

    // The teacher of the cell becomes the shown class's head teacher, after the edit permission.
    // A name the roster does not know gets its message and openWizard.
    bool SetHeadTeacherFromCell(int period, int day, const std::function<void()>& openWizard);

    // The class and the descriptor of a teacher-view note ("class>descriptor", further classes
    // after a tab); the descriptor alone in the other views.
    struct CellOwner {
        QString className;
        QString descriptor;
    };
    CellOwner OwnerOf(int period, int day) const;

private:
    // The remark asked for and written: into the stored row in the teacher view, else by hand
    // into the week on show.
    bool writeCellRemark(int period, int day, const AskRemark& ask, bool teacherView);

    CCourseModel& m_model;
    CycleCounter m_rooms;
    CycleCounter m_teachers;
};
