#include "shell/core/startup/RescuedGrades.h"

#include "platform/core/Database.h"
#include "school/formats/GradeKey.h"
#include "school/store/Rescue.h"
#include "school/store/RescueClassPlaces.h"
#include "school/store/RowUpkeep.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkRows.h"
#include "setup/core/framework/FrameworkStore.h"
#include "setup/core/framework/GradeCounts.h"
#include "shell/core/ShellTexts.h"

#include <QSet>

#include <algorithm>

namespace RescuedGrades {

namespace {

// The grades the rows' places show, the grades of no key named by the department next to them
// ("初^未名1"), and for the user what was assumed of the classes that no row names.
QList<GradeCount> placedGrades(const Rescue::PlacedGrades& placed, QStringList* assumed)
{
    QSet<QString> used;
    for (const Rescue::PlacedGrade& g : placed.grades)
        used.insert(g.key);
    QList<GradeCount> list;
    int unnamed = 0;
    for (qsizetype i = 0; i < placed.grades.size(); ++i) {
        const Rescue::PlacedGrade& g = placed.grades[i];
        const int firstAssumed = g.firstClass + g.classes - g.assumed;
        const qint64 fromRow = qint64(firstAssumed) * placed.periods + 1;
        const qint64 toRow = qint64(g.firstClass + g.classes) * placed.periods;
        if (!g.key.isEmpty()) {
            list.append({g.key, g.classes});
            if (g.assumed > 0) {
                QString classes = g.key + QLatin1Char('.') + QString::number(g.classes - g.assumed + 1);
                if (g.assumed > 1)
                    classes += QStringLiteral("～") + g.key + QLatin1Char('.') + QString::number(g.classes);
                *assumed << ShellTexts::UnnamedClassesKept.arg(fromRow).arg(toRow).arg(classes);
            }
            continue;
        }
        // The department of the next named grade, else of the one before.
        QString department;
        for (qsizetype j = i + 1; j < placed.grades.size() && department.isNull(); ++j)
            if (!placed.grades[j].key.isEmpty())
                department = GradeKey::Parse(placed.grades[j].key).Department();
        for (qsizetype j = i - 1; j >= 0 && department.isNull(); --j)
            if (!placed.grades[j].key.isEmpty())
                department = GradeKey::Parse(placed.grades[j].key).Department();
        QString key;
        // Each pass takes one number; at most as many keys are in use as there are grades.
        do
            key = GradeKey(department, ShellTexts::UnnamedGradeName.arg(++unnamed)).ToString();
        while (used.contains(key));
        used.insert(key);
        list.append({key, g.classes});
        *assumed << ShellTexts::UnnamedGradeKept.arg(fromRow).arg(toRow).arg(g.classes).arg(key);
    }
    return list;
}

// The first row of every class that names none gets its class's plain name, as a save of the
// class writes it.
void nameFirstRows(CDatabase& db, const QList<TimetableRow>& rows, const QList<GradeCount>& grades, int periods)
{
    const QStringList names = FrameworkRows::ClassNames(grades);
    const QList<qint64> ids = TimetableRows::Ids(db);
    DbTransaction tx(db);
    for (qsizetype c = 0; c < names.size(); ++c) {
        const qsizetype at = c * periods;
        if (at >= rows.size() || at >= ids.size() || !rows[at].memo.isEmpty())
            continue;
        TimetableRow row = rows[at];
        row.memo = names[c];
        TimetableRows::WriteRow(db, ids[at], row);
    }
    tx.commit();
}

} // namespace

QString Apply(CDatabase& db, const Rescue::TableResult& grades, int preferredPeriods)
{
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    const QList<RowUpkeep::NamedGrade> named = RowUpkeep::GradesNamedByRows(rows, GradeCounts::MaxClasses);
    const auto namedCount = [&named](const QString& key) {
        const auto found = std::find_if(named.begin(), named.end(), [&key](const auto& g) { return g.key == key; });
        return found == named.end() ? 0 : found->classes;
    };

    // The counts as stored, not as the 16-bit record set reads them: 65540 classes are no 4.
    QList<GradeCount> list;
    QStringList mended;
    bool namesClass = false;
    for (const DbRow& r : db.Query(QStringLiteral("SELECT GradeName, ClassNum FROM GradeSet ORDER BY id"))) {
        const QString key = r.value(0).toString();
        const QVariant n = r.value(1);
        const bool usable = n.typeId() == QMetaType::LongLong && n.toLongLong() >= 0 && n.toLongLong() <= GradeCounts::MaxClasses;
        if (key.isEmpty()) {
            list.append({QString(), 1});
            continue;
        }
        const int classes = usable ? n.toInt() : namedCount(key);
        if (!usable)
            mended << ShellTexts::GradeCountItem.arg(key, n.toString()).arg(classes);
        list.append({key, classes});
        namesClass = namesClass || classes > 0;
    }

    QStringList notes;
    if (!mended.isEmpty())
        notes << ShellTexts::GradeCountsMended.arg(mended.join(QStringLiteral("、")));
    if (!namesClass && !named.isEmpty()) {
        list.clear();
        QStringList items, assumed;
        const Rescue::PlacedGrades placed = Rescue::GradesPlacedByRows(rows, GradeCounts::MaxClasses, preferredPeriods);
        if (!placed.grades.isEmpty()) {
            list = placedGrades(placed, &assumed);
            nameFirstRows(db, rows, list, placed.periods);
        } else {
            for (const RowUpkeep::NamedGrade& g : named)
                list.append({g.key, g.classes});
        }
        for (const GradeCount& g : list)
            items << ShellTexts::GradeRebuiltItem.arg(g.key).arg(g.classes);
        notes << ShellTexts::GradesRebuilt.arg(items.join(QStringLiteral("、"))) << assumed;
    } else if (!namesClass && (!rows.isEmpty() || grades.restLost || grades.blanks > 0 || grades.misnumbered > 0)) {
        // A school without grades has no timetable rows either: here the grades were lost.
        notes << ShellTexts::GradesLost;
    }
    if (!mended.isEmpty() || (!namesClass && !named.isEmpty()))
        FrameworkStore::SaveGrades(db, list);
    return notes.join(QLatin1Char('\n'));
}

} // namespace RescuedGrades
