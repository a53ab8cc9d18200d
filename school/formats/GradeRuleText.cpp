/*
 * Reads and writes the grade rule text. ItemPieces cuts the text at "," and drops the empty marks
 * and reset pieces. ReadGradeRules splits each piece into subject, weekly count and rule part, and
 * ParseGradeRule turns a rule part into a GradeRule. ReadHalfDayLimits and ReadDoublePeriodWishes
 * build lists from the parsed rules. HalfDayLimitOf reads one subject's limit back out of such a
 * list.
 */
#include "school/formats/GradeRuleText.h"

#include "school/formats/SharedTexts.h"

#include <algorithm>

namespace {
const QString kNoLimit = QStringLiteral("s");
const QString kNoRule = QStringLiteral("0");
// The lists are walked as far as the fixed lists of the rules reach.
constexpr qsizetype kMaxLimitEntries = 30;

bool IsDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

bool ParseLimit(const QString& text, int* limit)
{
    if (text == kNoLimit) {
        *limit = NoHalfDayLimit;
        return true;
    }
    // A limit other than "s" must be one or two digits, so "100" or "" fails and leaves the whole
    // rule unset.
    if (!IsDigits(text) || text.size() > 2)
        return false;
    *limit = text.toInt();
    return true;
}

QString FormatLimit(int limit)
{
    // Any negative limit is written as "s", which reads back as NoHalfDayLimit.
    return limit < 0 ? kNoLimit : QString::number(limit);
}

// The pieces of a text that are items; the empty marks and a reset piece give none.
QStringList ItemPieces(const QString& text)
{
    QStringList pieces;
    // A text of "", "-" or "_" gives no items. In the loop, empty pieces and "_" pieces are
    // dropped too, so "语文_5-0,,_" gives one piece.
    if (text.isEmpty() || text == EmptyTextMark || text == GradeResetMark)
        return pieces;
    for (const QString& piece : text.split(QLatin1Char(',')))
        if (!piece.isEmpty() && piece != GradeResetMark)
            pieces << piece;
    return pieces;
}
} // namespace

QString GradeRuleItem::SubjectPart() const
{
    return subject + QLatin1Char('_') + weekly;
}

GradeRule GradeRuleItem::Rule() const
{
    return ParseGradeRule(rulePart);
}

GradeRule ParseGradeRule(const QString& rulePart)
{
    GradeRule rule;
    const qsizetype dot = rulePart.indexOf(QLatin1Char('.'));
    const qsizetype caret = rulePart.indexOf(QLatin1Char('^'));
    // caret < dot also catches a missing "^" (-1), since dot is at least 0 here. So "2^s.3" and
    // "2.3" are both unset.
    if (dot < 0 || caret < dot)
        return rule;
    // The whole count before ".", so that a stored count of 10 or more is not read as one digit.
    const QString groups = rulePart.left(dot);
    if (!IsDigits(groups) || groups.size() > 2)
        return rule;
    int morning = 0, afternoon = 0;
    // The morning limit lies between "." and "^", the afternoon limit after "^". "2.3^s" gives
    // groups 2, morning 3, afternoon NoHalfDayLimit.
    if (!ParseLimit(rulePart.mid(dot + 1, caret - dot - 1), &morning)
        || !ParseLimit(rulePart.mid(caret + 1), &afternoon))
        return rule;
    rule.isSet = true;
    rule.groups = groups.toInt();
    rule.morning = morning;
    rule.afternoon = afternoon;
    return rule;
}

QString FormatGradeRule(const GradeRule& rule)
{
    if (!rule.isSet)
        return kNoRule;
    // Parsing accepts two-digit counts, but writing clamps them, so a count of 12 is written as
    // "9.".
    const int groups = std::clamp(rule.groups, 0, MaxDoublePeriodGroups);
    return QString::number(groups) + QLatin1Char('.') + FormatLimit(rule.morning) + QLatin1Char('^')
           + FormatLimit(rule.afternoon);
}

QList<GradeRuleItem> ReadGradeRules(const QString& text)
{
    QList<GradeRuleItem> items;
    for (const QString& piece : ItemPieces(text)) {
        GradeRuleItem item;
        const qsizetype underscore = piece.indexOf(QLatin1Char('_'));
        // A piece without "_" is all subject; weekly stays empty and rulePart keeps its default
        // "0".
        if (underscore < 0) {
            item.subject = piece;
            items << item;
            continue;
        }
        item.subject = piece.left(underscore);
        // The "-" is searched only after the "_", so "数学_6-2.s^s" gives weekly "6" and rule part
        // "2.s^s". An empty part after "-" keeps "0".
        const qsizetype dash = piece.indexOf(QLatin1Char('-'), underscore + 1);
        if (dash < 0) {
            item.weekly = piece.mid(underscore + 1);
        } else {
            item.weekly = piece.mid(underscore + 1, dash - underscore - 1);
            const QString rulePart = piece.mid(dash + 1);
            if (!rulePart.isEmpty())
                item.rulePart = rulePart;
        }
        items << item;
    }
    return items;
}

QString WriteGradeRuleItem(const GradeRuleItem& item)
{
    // An empty rulePart is written as "0", so the piece always has a rule part.
    return item.SubjectPart() + QLatin1Char('-') + (item.rulePart.isEmpty() ? kNoRule : item.rulePart);
}

QString WriteGradeRules(const QList<GradeRuleItem>& items)
{
    QStringList pieces;
    for (const GradeRuleItem& item : items)
        pieces << WriteGradeRuleItem(item);
    // No items give "-", not "", matching what ItemPieces skips.
    return pieces.isEmpty() ? EmptyTextMark : pieces.join(QLatin1Char(','));
}

HalfDayLimits ReadHalfDayLimits(const QString& text)
{
    HalfDayLimits limits;
    for (const GradeRuleItem& item : ReadGradeRules(text)) {
        const GradeRule rule = item.Rule();
        if (!rule.isSet)
            continue;
        // Only set rules count, and "s" sides add no entry: "数学_6-0.2^s" adds "数学_2" to morning
        // only.
        if (rule.morning != NoHalfDayLimit)
            limits.morning << item.subject + QLatin1Char('_') + QString::number(rule.morning);
        if (rule.afternoon != NoHalfDayLimit)
            limits.afternoon << item.subject + QLatin1Char('_') + QString::number(rule.afternoon);
    }
    return limits;
}

int HalfDayLimitOf(const QStringList& limits, const QString& subject)
{
    // The scan stops after 30 entries or at the first empty entry. An entry naming the subject
    // without "_" means no limit.
    for (qsizetype i = 0; i < limits.size() && i < kMaxLimitEntries; ++i) {
        const QString& entry = limits[i];
        if (entry.isEmpty())
            break;
        const qsizetype underscore = entry.indexOf(QLatin1Char('_'));
        if ((underscore < 0 ? entry : entry.left(underscore)) != subject)
            continue;
        if (underscore < 0)
            return NoHalfDayLimit;
        int value = 0;
        // Only the leading digits after "_" are read: "数学_2x" gives 2, and "数学_" gives 0 rather
        // than NoHalfDayLimit.
        for (qsizetype k = underscore + 1; k < entry.size() && entry[k].isDigit(); ++k)
            value = value * 10 + entry[k].digitValue();
        return value;
    }
    return NoHalfDayLimit;
}

QList<DoublePeriodWish> ReadDoublePeriodWishes(const QString& text)
{
    QList<DoublePeriodWish> wishes;
    for (const GradeRuleItem& item : ReadGradeRules(text)) {
        const GradeRule rule = item.Rule();
        if (rule.isSet && rule.groups > 0)
            wishes.append({item.subject, rule.groups});
    }
    return wishes;
}

QStringList ReadGradeSubjects(const QString& text)
{
    QStringList subjects;
    for (const QString& piece : ItemPieces(text))
        subjects << piece.left(piece.indexOf(QLatin1Char('_')));
    return subjects;
}

QStringList ReadGradeSubjectParts(const QString& text)
{
    QStringList parts;
    for (const QString& piece : ItemPieces(text))
        parts << piece.left(piece.indexOf(QLatin1Char('-')));
    return parts;
}
