#pragma once

// The teacher week of the view: the model asks it to save, rebuild or recount the teacher on
// show. Without one, the model has no teacher week to save.
class ITeacherWeek {
public:
    virtual ~ITeacherWeek() = default;
    // Writes the shown teacher week into the class rows; TRUE on success.
    virtual bool SaveChanges() = 0;
    // Rebuilds the teacher week from the stored rows.
    virtual void Refresh() = 0;
    // The edit-mode recount of the teacher's plan lines.
    virtual void RecountPlanList() = 0;
};
