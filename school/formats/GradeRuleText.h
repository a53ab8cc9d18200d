#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The grade rule text (GradeObject): items subject "_" weekly "-" rule part joined by ",", in the
// grade's order of importance; "-" no subjects, "_" a reset row (also no subjects). The rule part
// is "0" (no rule yet) or groups "." morning "^" afternoon with "s" for no limit.

// A limit value meaning "no limit" ("s" in the text).
inline constexpr int NoHalfDayLimit = -1;
// The largest double-period count the text keeps (one digit).
inline constexpr int MaxDoublePeriodGroups = 9;

struct GradeRule {
    bool isSet = false;                 // false: rule part "0" or malformed
    int groups = 0;                     // double periods wanted per week
    int morning = NoHalfDayLimit;
    int afternoon = NoHalfDayLimit;     // afternoon and evening together
    bool operator==(const GradeRule&) const = default;
};

struct GradeRuleItem {
    QString subject;
    QString weekly;                     // lessons per week, as written
    QString rulePart = QStringLiteral("0");  // kept as read by the grade subjects page
    // subject "_" weekly: the left part of the grade's assignment items.
    QString SubjectPart() const;
    GradeRule Rule() const;
    bool operator==(const GradeRuleItem&) const = default;
};

// The rule part parsed; malformed text is no rule. The count is the whole number before ".".
GradeRule ParseGradeRule(const QString& rulePart);
// "0" when not set, else groups (at most 9) "." morning "^" afternoon, "s" for no limit.
QString FormatGradeRule(const GradeRule& rule);

// The items; "-", "_" and "" give none, as do pieces equal to "_" or empty. A piece without "_"
// or "-" gives an item with the missing pieces empty and the rule part "0".
QList<GradeRuleItem> ReadGradeRules(const QString& text);
// The items joined by ","; "-" when there are none.
QString WriteGradeRules(const QList<GradeRuleItem>& items);
// One item as written.
QString WriteGradeRuleItem(const GradeRuleItem& item);

// The half-day limits of a grade: "subject_limit" for every set, not "s" limit, in item order.
struct HalfDayLimits {
    QStringList morning;
    QStringList afternoon;
};
HalfDayLimits ReadHalfDayLimits(const QString& text);
// The limit of subject in one of those lists (at most the first 30 entries, up to the first empty
// one): the number after its "_" as far as it reads as one; NoHalfDayLimit when none.
int HalfDayLimitOf(const QStringList& limits, const QString& subject);

// A subject with the double periods it wants (count > 0), in item order.
struct DoublePeriodWish {
    QString subject;
    int groups = 0;
    bool operator==(const DoublePeriodWish&) const = default;
};
QList<DoublePeriodWish> ReadDoublePeriodWishes(const QString& text);

// The grade's subjects in item order (for the subject tree).
QStringList ReadGradeSubjects(const QString& text);
// The subject parts (subject "_" weekly) in item order: the template of the assignment items.
QStringList ReadGradeSubjectParts(const QString& text);
