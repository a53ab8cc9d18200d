#pragma once

#include <QString>

class CCourseModel;

// Brings the model's lists and choosers in step with a rename made in the class tree, so that no
// reload of the framework is needed and the choosers keep addressing the same grade and class.

// Grade position g got newKey (already stored): the grade list entry and, when it lists the
// grade, the grade chooser's entry follow.
void ApplyGradeRename(CCourseModel& model, int g, const QString& oldKey, const QString& newKey);
// Class position (from 0) of gradeKey got a new name: when the class chooser lists that grade,
// its entry becomes the name and is selected.
void ApplyClassRename(CCourseModel& model, const QString& gradeKey, int position, const QString& name);
