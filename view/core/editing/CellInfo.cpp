#include "view/core/editing/CellInfo.h"

#include "platform/core/TextWidth.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/TextHelpers.h"
#include "view/core/editing/EditTexts.h"

namespace {
constexpr int ShortHeadWidth = 9;
} // namespace

QString DescribeCellInfo(const QString& given, bool classView)
{
    if (given.isEmpty() || given == QLatin1String("-"))
        return QString();
    QString text = given;
    const int tab = int(text.indexOf(QLatin1Char('\t')));
    QString lesson = tab < 0 ? text : text.left(tab);
    const int gt = int(lesson.indexOf(QLatin1Char('>')));
    if (gt >= 0) {
        const int caret = int(lesson.indexOf(QLatin1Char('^'), gt));
        if (caret >= 0)
            lesson.truncate(caret);
    }
    const QString composite = lesson.contains(QLatin1Char('+')) ? EditTexts::CompositePart + lesson : QString();
    QString combined;
    if (tab >= 0) {
        if (classView)
            combined = EditTexts::CombinedPart + text.mid(tab + 1).mid(2);
        text.truncate(tab);
    }
    const int arrow = int(text.indexOf(QLatin1Char('>')));
    if (arrow >= 0)
        text = text.mid(arrow + 1);

    QString description;
    bool oddEven = false;
    const int caret = int(text.indexOf(QLatin1Char('^')));
    if (caret >= 0) {
        const QString memo = text.mid(caret + 1);
        QString remark;
        if (memo.startsWith(QLatin1Char(')'))) {
            remark = memo.mid(1);
        } else {
            const qsizetype close = ChangeRecordEnd(memo);
            const QString head = close < 0 ? memo : memo.left(close);
            remark = close < 0 ? QString() : memo.mid(close + 1);
            if (GbkWidth(head) < ShortHeadWidth)
                description = head;
            else
                description = EditTexts::OldRecord + head.mid(ChangeDateLength) + EditTexts::ChangeDate + head.mid(0, 2)
                            + QLatin1Char('-') + head.mid(2, 2) + QLatin1Char('-') + head.mid(4, 2);
        }
        remark = remark.trimmed();
        oddEven = StripTrailingSemicolon(remark);
        if (oddEven)
            description += EditTexts::OddEvenPart;
        if (!remark.isEmpty())
            description += EditTexts::RemarkPart + remark;
    }
    description += combined;
    if (!oddEven)
        description += composite;
    return description;
}
