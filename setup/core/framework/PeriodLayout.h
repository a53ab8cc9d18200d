#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class IPrompts;

// The periods of a day and the weekend mode, as the periods page edits them.
struct PeriodValues {
    int morning = 4;
    int afternoon = 2;
    int evening = 0;
    int weekendMode = 0;   // 0 five days, 1 with Saturday, 2 with Saturday and Sunday
    int Total() const { return morning + afternoon + evening; }
    // Lesson cells of a class week.
    int WeeklyCells() const { return (weekendMode + 5) * Total(); }
    bool operator==(const PeriodValues&) const = default;
};

namespace PeriodLayout {

constexpr int MaxMorning = 8;
constexpr int MaxAfternoon = 6;
constexpr int MaxEvening = 5;

struct Outcome {
    bool accepted = false;  // false: the dialog stays open
    int changeResult = 0;   // 0 unchanged, 1 changed, 2 the periods a day changed
};

// The checks of the dialog's OK. A day of more than 14 periods (the model's limit) or of
// none is refused with a message. Placed lessons that fewer periods or days leave without a
// place are asked about by the dialog's OK, which knows the rows.
Outcome Apply(const PeriodValues& old, const PeriodValues& now, IPrompts& prompts);

// The preview of a day: total + 1 rows, weekend mode + 7 columns of texts. Row 0 holds the
// headers, column 0 the section names, column 1 the period within its section.
QList<QStringList> Preview(const PeriodValues& values);

} // namespace PeriodLayout
