#pragma once

// The modes of the timetable model, read by the view, the shell's command states and the rules.
enum class ViewMode { Teacher, Class, Room, Subject };
// Scope levels from the widest: the class view shows one class or the arrangements of a whole
// grade, department or school.
enum class ScopeLevel { School, Department, Grade, Class };
// Placed: by placements or the scheduler. CellEdited: directly in a cell (a drop, the cell
// dialog, a remark), which keeps the save and discard commands enabled outside edit mode.
enum class DirtyState { Clean, Placed, CellEdited };
// What a placement or scheduling session did to the shown week: tested only; placed lessons, so
// the week is unsaved; or loaded the class's stored rows again, so nothing is to save while they
// are what the week shows.
enum class WeekOutcome { Tested, Placed, Reloaded };
