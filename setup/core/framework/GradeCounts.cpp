#include "setup/core/framework/GradeCounts.h"

#include "platform/core/Prompts.h"
#include "setup/core/framework/FrameworkTexts.h"

namespace GradeCounts {

bool Step(QList<GradeCount>& grades, int row, int step, int minimum, const QString& belowText, IPrompts& prompts)
{
    if (row < 0 || row >= grades.size())
        return false;
    const int classes = grades[row].classes + step;
    if (classes > MaxClasses || classes < minimum) {
        prompts.Message(classes > MaxClasses ? FrameworkTexts::ClassesAbove99 : belowText, HintCaption,
                        IPrompts::Icon::Warning);
        return false;
    }
    grades[row].classes = classes;
    return true;
}

} // namespace GradeCounts
