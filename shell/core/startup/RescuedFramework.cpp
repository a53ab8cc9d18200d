#include "shell/core/startup/RescuedFramework.h"

#include "platform/core/Database.h"
#include "school/store/RowUpkeep.h"
#include "school/store/SettingsRows.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkRows.h"
#include "setup/core/framework/PeriodLayout.h"
#include "shell/core/ShellTexts.h"
#include "view/core/FrameworkRules.h"

#include <algorithm>
#include <array>
#include <optional>

namespace RescuedFramework {

namespace {

constexpr int Limits[4] = {PeriodLayout::MaxMorning, PeriodLayout::MaxAfternoon, PeriodLayout::MaxEvening, 2};

using Periods = std::array<int, 3>;
using Kept = std::array<std::optional<int>, 3>;

// Morning, afternoon and evening making up periods a day: the kept numbers stay when the others
// can make up the rest; else the day fills as a new layout starts: its morning, then the
// afternoon, the evening and the rest of the morning.
Periods split(int periods, const Kept& kept)
{
    if (std::any_of(kept.begin(), kept.end(), [](const auto& k) { return k.has_value(); })) {
        Periods n{};
        int rest = periods;
        for (int i = 0; i < 3; ++i)
            if (kept[i])
                rest -= n[i] = *kept[i];
        for (int i = 0; i < 3; ++i)
            if (!kept[i] && rest > 0)
                rest -= n[i] = std::min(rest, Limits[i]);
        if (rest == 0)
            return n;
    }
    const PeriodValues start;
    Periods n{std::min(periods, start.morning), 0, 0};
    int rest = periods - n[0];
    rest -= n[1] = std::min(rest, Limits[1]);
    rest -= n[2] = std::min(rest, Limits[2]);
    n[0] += rest;
    return n;
}

bool holdsLessons(const QList<TimetableRow>& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const TimetableRow& r) {
        return std::any_of(r.day.begin(), r.day.end(), [](const QString& d) { return !d.isEmpty(); });
    });
}

} // namespace

Mend Apply(CDatabase& db, const std::array<bool, 4>& madeUp)
{
    // The numbers as stored, not as the 16-bit record set reads them: 65540 is no 4.
    const QList<DbRow> stored = db.Query(QStringLiteral("SELECT Num FROM GridState ORDER BY id LIMIT 4"));
    std::array<std::optional<int>, 4> usable;
    QStringList shown;
    for (int i = 0; i < 4; ++i) {
        // A made-up row's 0 is no number of the school's: like one out of range, it gives way to
        // what the rows show.
        const QVariant v = madeUp[size_t(i)] ? QVariant() : stored.value(i).value(0);
        if (v.typeId() == QMetaType::LongLong && v.toLongLong() >= 0 && v.toLongLong() <= Limits[i])
            usable[i] = v.toInt();
        shown << (v.isNull() ? QStringLiteral("无") : v.toString());
    }
    const PeriodValues start;
    const int weekendMode = usable[3].value_or(start.weekendMode);
    Kept kept{usable[0], usable[1], usable[2]};
    const QStringList classes = FrameworkRows::StoredClassNames(db);
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);

    Periods n{};
    QString how;
    bool rebuild = false;
    if (kept[0] && kept[1] && kept[2] && FrameworkRules::IsValid(*kept[0], *kept[1], *kept[2], weekendMode)) {
        n = {*kept[0], *kept[1], *kept[2]};
    } else {
        // Numbers each in range that make no day are wrong together: none of them is kept.
        if (kept[0] && kept[1] && kept[2])
            kept = {};
        if (const int periods = RowUpkeep::PeriodsShownByRows(rows, classes); periods > 0) {
            n = split(periods, kept);
            how = ShellTexts::FrameworkFromRows.arg(periods);
        } else {
            n = {kept[0].value_or(start.morning), kept[1].value_or(start.afternoon), kept[2].value_or(start.evening)};
            if (!FrameworkRules::IsValid(n[0], n[1], n[2], weekendMode))
                n = {start.morning, start.afternoon, start.evening};
            rebuild = !classes.isEmpty();
            if (rebuild && holdsLessons(rows))
                how = ShellTexts::RescueRowsNotKept;
        }
    }

    Mend mend;
    const int values[4] = {n[0], n[1], n[2], weekendMode};
    bool changed = false;
    for (int i = 0; i < 4; ++i)
        changed = changed || usable[i] != values[i];
    if (changed) {
        FrameworkNumbers numbers = SettingsStore::ReadFramework(db);
        numbers.morning = n[0];
        numbers.afternoon = n[1];
        numbers.evening = n[2];
        numbers.weekendMode = weekendMode;
        SettingsStore::SaveFrameworkNumbers(db, numbers);
        mend.note = ShellTexts::FrameworkReset.arg(shown[0], shown[1], shown[2], shown[3])
                        .arg(n[0]).arg(n[1]).arg(n[2]).arg(weekendMode + 5);
        if (!how.isEmpty())
            mend.note += QLatin1Char('\n') + how;
    }

    const int periods = n[0] + n[1] + n[2];
    if (rebuild) {
        TimetableRows::Resize(db, periods, classes);
    } else if (const qsizetype needed = qsizetype(periods) * classes.size(); rows.size() < needed) {
        QList<TimetableRow> padded = rows;
        padded.resize(needed);
        TimetableRows::ReplaceAll(db, padded);
        mend.rowsAppended = needed - rows.size();
    }
    return mend;
}

} // namespace RescuedFramework
