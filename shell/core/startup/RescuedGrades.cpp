#include "shell/core/startup/RescuedGrades.h"

#include "platform/core/Database.h"
#include "school/store/Rescue.h"
#include "school/store/RowUpkeep.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkStore.h"
#include "setup/core/framework/GradeCounts.h"
#include "shell/core/ShellTexts.h"

#include <algorithm>

namespace RescuedGrades {

QString Apply(CDatabase& db, const Rescue::TableResult& grades)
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
        QStringList items;
        for (const RowUpkeep::NamedGrade& g : named) {
            list.append({g.key, g.classes});
            items << ShellTexts::GradeRebuiltItem.arg(g.key).arg(g.classes);
        }
        notes << ShellTexts::GradesRebuilt.arg(items.join(QStringLiteral("、")));
    } else if (!namesClass && (!rows.isEmpty() || grades.restLost || grades.blanks > 0 || grades.misnumbered > 0)) {
        // A school without grades has no timetable rows either: here the grades were lost.
        notes << ShellTexts::GradesLost;
    }
    if (!mended.isEmpty() || (!namesClass && !named.isEmpty()))
        FrameworkStore::SaveGrades(db, list);
    return notes.join(QLatin1Char('\n'));
}

} // namespace RescuedGrades
