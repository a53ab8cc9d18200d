#pragma once

#include "setup/core/framework/GradeCounts.h"

#include <QStringList>

namespace SchoolDefaults {

enum SchoolType { Primary = 0, Junior = 1, Senior = 2, Complete = 3, Custom = 4 };
constexpr int TypeCount = 5;
constexpr int DefaultClasses = 6;

// The subjects a new school of this type starts with, in order.
QStringList Subjects(int schoolType);
// Its grades, each with 6 classes; none for the custom type, whose grades the user builds.
QList<GradeCount> Grades(int schoolType);

} // namespace SchoolDefaults
