#pragma once

#include "view/core/CourseModel.h"
#include "view/core/TeacherWeekPort.h"

#include <functional>

// Tests build a model's state by hand (a framework without a database, a chosen class, a cell)
// where going through the loading would hide what the test is about.
struct ModelTestAccess {
    static CourseModelState& Of(CCourseModel& model) { return model; }
    // An unsaved week without the edit that makes one, for tests of what an unsaved week does.
    static void SetDirty(CCourseModel& model, DirtyState state) { model.SetDirty(state); }
    // The mode alone, with its choosers and controls, as the model sets it inside its own operations.
    static void SetViewMode(CCourseModel& model, ViewMode mode) { model.SetViewMode(mode); }
};

inline CourseModelState& Writable(CCourseModel& model)
{
    return ModelTestAccess::Of(model);
}

inline QString& WritableCell(CCourseModel& model, int period, int day)
{
    return Writable(model).cellGrid[period][day];
}

inline QString& WritableNote(CCourseModel& model, int period, int day)
{
    return Writable(model).noteGrid[period][day];
}

// A teacher week whose acts the test scripts.
struct ScriptedTeacherWeek : ITeacherWeek {
    std::function<bool()> save;
    std::function<void()> refresh;
    std::function<void()> recount;
    bool SaveChanges() override { return save && save(); }
    void Refresh() override { if (refresh) refresh(); }
    void RecountPlanList() override { if (recount) recount(); }
};
