#pragma once

#include <QHash>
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

// The grades of after that are grades of before under a new key (old key to new key): a grade
// can only be deleted and added again, so a key that is gone whose place a key that is new
// took was renamed. Grades that moved are not guessed at.
QHash<QString, QString> RenamedKeys(const QList<GradeCount>& before, const QList<GradeCount>& after);

} // namespace GradeCounts
