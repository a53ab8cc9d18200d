/*
 * Splits and rebuilds the comma-joined assignment items of one grade, each item read as a subject,
 * an optional "_" and periods, then "=" and teacher text. TemplateKeys turns a grade template into
 * keys, BuildPart matches those keys against an existing part through ItemAt and SubjectOf, and
 * the other helpers take one item apart or put new periods into it.
 */
#include "setup/core/teachers/GradeParts.h"

#include "school/formats/AssignmentItem.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/TextHelpers.h"

namespace GradeParts {

namespace {
constexpr int kMinPeriods = 1;
constexpr int kMaxPeriods = 30;
} // namespace

QStringList TemplateKeys(const QString& gradeRules)
{
    QStringList keys;
    for (const GradeRuleItem& item : ReadGradeRules(gradeRules))
        keys << AssignmentItemKey(item.SubjectPart());
    return keys;
}

QString BuildPart(const QStringList& keys, const QString& existing)
{
    QStringList items;
    for (const QString& key : keys) {
        const int at = FindItemWithKey(existing, key);
        // An exact key match keeps the whole existing item, up to its next comma.
        if (at >= 0) {
            items << ItemAt(existing, at);
            continue;
        }
        // A changed number of weekly lessons keeps the subject's teachers.
        const int same = FindListItemByKey(existing, SubjectOf(key));
        items << (same >= 0 ? key + TeacherTextOf(ItemAt(existing, same)) : key);
    }
    return JoinAssignmentPart(items);
}

QString ItemAt(const QString& part, int at)
{
    const qsizetype end = part.indexOf(QLatin1Char(','), at);
    return end < 0 ? part.mid(at) : part.mid(at, end - at);
}

QStringList PartLines(const QString& part)
{
    QStringList lines = part.split(QLatin1Char(','));
    // Only one trailing empty piece is dropped, so an empty part gives no lines and "a,,b," gives
    // a, an empty line and b.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString SubjectOf(const QString& item)
{
    const qsizetype underscore = item.indexOf(QLatin1Char('_'));
    if (underscore >= 0)
        return item.left(underscore);
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    return equals < 0 ? item : item.left(equals);
}

QString KeyOf(const QString& item)
{
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    // Example: both "Math_5=A" and "Math_5" give "Math_5=".
    return equals < 0 ? item + QLatin1Char('=') : item.left(equals + 1);
}

QString TeacherTextOf(const QString& item)
{
    const qsizetype equals = item.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : item.mid(equals + 1);
}

int PeriodsOf(const QString& item, int fallback)
{
    bool ok = false;
    const int periods = ReadAssignmentItem(item).periods.toInt(&ok);
    // A missing or non-numeric count, or one outside 1..30 such as 0 or 40, yields fallback.
    return ok && periods >= kMinPeriods && periods <= kMaxPeriods ? periods : fallback;
}

QString WithPeriods(const QString& item, int periods)
{
    const QString key = KeyOf(item);
    const qsizetype underscore = key.indexOf(QLatin1Char('_'));
    // Example: "Math=A" has no "_", so its head becomes "Math_"; "Math_5=A" keeps "Math_". With
    // periods 40 both are clamped, giving "Math_30=A".
    const QString head = underscore < 0 ? key.left(key.size() - 1) + QLatin1Char('_') : key.left(underscore + 1);
    return head + QString::number(qBound(kMinPeriods, periods, kMaxPeriods)) + QLatin1Char('=') + TeacherTextOf(item);
}

} // namespace GradeParts
