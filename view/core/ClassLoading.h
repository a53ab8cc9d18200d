#pragma once

#include <QString>

// Whether two lesson parts share a teacher or a room (a combined class or a clash); empty
// positions and "*" share nothing.
bool LessonsShareTeacherOrRoom(const QString& first, const QString& second);
