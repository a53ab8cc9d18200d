/*
 * Builds the hover text for a timetable cell from its descriptor. It splits off the shared-class
 * note after a tab, drops the class prefix up to ">", and then reads the cell memo. The result
 * joins the recorded change, the odd/even mark and the remark, then the combined-class part, then
 * the composite part.
 */
#include "view/core/editing/CellInfo.h"

#include "platform/core/TextWidth.h"
#include "school/formats/CellDescriptor.h"
#include "view/core/editing/EditTexts.h"

namespace {
constexpr int ShortHeadWidth = 9;
} // namespace

QString DescribeCellInfo(const QString& given, bool classView)
{
    // A lone "-" describes nothing, the same as an empty cell.
    if (given.isEmpty() || given == QLatin1String("-"))
        return QString();
    QString text = given;
    const int tab = int(text.indexOf(QLatin1Char('\t')));
    // Without a tab the whole text is the lesson.
    QString lesson = tab < 0 ? text : text.left(tab);
    // A note's class name may hold a department's "^": only what follows ">" is a descriptor.
    const int gt = int(lesson.indexOf(QLatin1Char('>')));
    // Only the lesson part after ">" is kept, so a "+" in the class name cannot mark the cell as
    // composite.
    if (gt >= 0)
        lesson = lesson.left(gt + 1) + ExtractDescriptorPart(lesson.mid(gt + 1), PartLesson);
    const QString composite = lesson.contains(QLatin1Char('+')) ? EditTexts::CompositePart + lesson : QString();
    QString combined;
    if (tab >= 0) {
        if (classView)
            combined = EditTexts::CombinedPart + text.mid(tab + 1).mid(2);
        text.truncate(tab);
    }
    // This runs on the text already cut at the tab, so only the cell's own descriptor is read for
    // the memo.
    const int arrow = int(text.indexOf(QLatin1Char('>')));
    if (arrow >= 0)
        text = text.mid(arrow + 1);

    QString description;
    bool oddEven = false;
    if (HasMemo(text)) {
        const CellMemo memo = ReadCellMemo(text);
        const QString& day = memo.changeDate;
        // The short form is used when the day and the previous lesson together measure under 9
        // width units. Otherwise the day's first six characters are shown in pairs, so "240315" is
        // shown as "24-03-15".
        if (GbkWidth(day + memo.previousLesson) < ShortHeadWidth)
            description = day + memo.previousLesson;
        else
            description = EditTexts::OldRecord + memo.previousLesson + EditTexts::ChangeDate + day.mid(0, 2)
                        + QLatin1Char('-') + day.mid(2, 2) + QLatin1Char('-') + day.mid(4, 2);
        const QString remark = memo.remark.trimmed();
        oddEven = memo.oddEven;
        if (oddEven)
            description += EditTexts::OddEvenPart;
        if (!remark.isEmpty())
            description += EditTexts::RemarkPart + remark;
    }
    description += combined;
    // An odd/even cell never gets the composite part, even when its lesson holds "+".
    if (!oddEven)
        description += composite;
    return description;
}
