#pragma once

#include "view/core/ModelModes.h"

#include <QString>

// The rules by which a scope's arrangement is written into the classes of the scope.
namespace SaveRules {

// The new stored field: the scope's own earlier arrangement is removed, a non-empty shown cell
// replaces the field; other lessons stay.
QString ScopeWrite(const QString& stored, const QString& shown, const QString& marker);
// Whether a scope save writes day d (Saturday only with weekend mode >= 1, Sunday with 2).
bool DayWrittenAtScope(int day, int weekendMode);
// A grade belongs to a department when its key begins with department + "^".
bool GradeInDepartment(const QString& gradeKey, const QString& department);
// The text that placing text at scope leaves in a cell that holds current: the scope's marker
// appended; unchanged current when a wider scope owns the cell; "" when placing the same
// arrangement again, when text is empty, or for the "-" line (it clears the cell).
QString UnifiedCellText(const QString& current, const QString& text, ScopeLevel scope);

} // namespace SaveRules
