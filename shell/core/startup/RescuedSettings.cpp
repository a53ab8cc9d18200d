#include "shell/core/startup/RescuedSettings.h"

#include "platform/core/Database.h"
#include "school/store/Rescue.h"
#include "school/store/Schema.h"
#include "setup/core/framework/PeriodLayout.h"
#include "setup/core/framework/SchoolDefaults.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace RescuedSettings {

namespace {

struct Range {
    qint64 low, high;
};

Range rangeOf(int row)
{
    constexpr qint64 low16 = std::numeric_limits<qint16>::min(), high16 = std::numeric_limits<qint16>::max();
    switch (row) {
    case 1: return {0, PeriodLayout::MaxMorning};
    case 2: return {0, PeriodLayout::MaxAfternoon};
    case 3: return {0, PeriodLayout::MaxEvening};
    case 4: return {0, 2};
    case 5: return {0, SchoolDefaults::TypeCount - 1};
    case 6: return {0, high16};
    case 7: return {0, 1};
    default: return {low16, high16};
    }
}

// A text as the program or a user writes it: no control characters, nothing unassigned, private
// or undecodable, which random bytes read as text hardly ever lack.
// Taken by code point, so that a character outside the basic plane (a pair of surrogates) counts
// as the character it is; a lone surrogate reads as the replacement character.
bool printable(const QString& text)
{
    const QList<uint> points = text.toUcs4();
    return std::none_of(points.begin(), points.end(), [](uint c) {
        switch (QChar::category(char32_t(c))) {
        case QChar::Other_Control:
        case QChar::Other_NotAssigned:
        case QChar::Other_PrivateUse:
        case QChar::Other_Surrogate:
            return true;
        default:
            return c == QChar::ReplacementCharacter;
        }
    });
}

} // namespace

bool Fits(int row, const QVariant& num, const QVariant& col2)
{
    const Range range = rangeOf(row);
    const bool number = num.typeId() == QMetaType::LongLong && num.toLongLong() >= range.low && num.toLongLong() <= range.high;
    return number && col2.typeId() == QMetaType::QString && printable(col2.toString());
}

void Apply(CDatabase& db, Rescue::TableResult& settings)
{
    const QList<DbRow> rows = db.Query(QStringLiteral("SELECT id, Num, Col2 FROM GridState WHERE id BETWEEN 1 AND ? ORDER BY id"),
                                       {Schema::SettingsRowCount});
    DbTransaction tx(db);
    for (const DbRow& r : rows) {
        const qint64 id = r.value(0).toLongLong();
        if (settings.IsBlank(id) || Fits(int(id), r.value(1), r.value(2)))
            continue;
        db.Execute(QStringLiteral("UPDATE GridState SET Num = 0, Col2 = '' WHERE id = ?"), {id});
        settings.AddBlank(id);
        --settings.saved;
        ++settings.garbled;
    }
    tx.commit();
}

} // namespace RescuedSettings
