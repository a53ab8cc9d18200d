/*
 * Helpers for the subject page's grade list. Step changes one grade's class count within its
 * limits, and RenamedKeys pairs old and new keys by position.
 */
#include "setup/core/framework/GradeCounts.h"

#include "platform/core/Prompts.h"
#include "setup/core/framework/FrameworkTexts.h"

#include <QSet>

namespace GradeCounts {

bool Step(QList<GradeCount>& grades, int row, int step, int minimum, const QString& belowText, IPrompts& prompts)
{
    if (row < 0 || row >= grades.size())
        return false;
    const int classes = grades[row].classes + step;
    // Example: 99 classes with step +1 gives 100, which exceeds MaxClasses, so ClassesAbove99 is
    // shown and the count stays 99.
    if (classes > MaxClasses || classes < minimum) {
        prompts.Message(classes > MaxClasses ? FrameworkTexts::ClassesAbove99 : belowText, HintCaption,
                        IPrompts::Icon::Warning);
        return false;
    }
    grades[row].classes = classes;
    return true;
}

QHash<QString, QString> RenamedKeys(const QList<GradeCount>& before, const QList<GradeCount>& after)
{
    QSet<QString> oldKeys, newKeys;
    for (const GradeCount& g : before)
        oldKeys.insert(g.key);
    for (const GradeCount& g : after)
        newKeys.insert(g.key);
    QHash<QString, QString> renamed;
    for (qsizetype i = 0; i < before.size() && i < after.size(); ++i) {
        const QString& from = before[i].key;
        const QString& to = after[i].key;
        // Example: before [A,B] and after [A,C] give {B:C}. Before [A,B] and after [C,A] give
        // nothing, because A is still present and position 1 pairs B with the old key A.
        if (!from.isEmpty() && !to.isEmpty() && !newKeys.contains(from) && !oldKeys.contains(to))
            renamed.insert(from, to);
    }
    return renamed;
}

} // namespace GradeCounts
