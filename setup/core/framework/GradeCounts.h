#pragma once

#include <QList>
#include <QString>

class IPrompts;

// A grade key with its number of classes, as the framework pages hold them.
struct GradeCount {
    QString key;
    int classes = 6;
    bool operator==(const GradeCount&) const = default;
};

namespace GradeCounts {

constexpr int MaxClasses = 99;

// One class more (step +1) or fewer (step -1) for the grade at row, within minimum..99;
// false with the limit's message (belowText under the minimum), or for a row out of range.
bool Step(QList<GradeCount>& grades, int row, int step, int minimum, const QString& belowText, IPrompts& prompts);

} // namespace GradeCounts
