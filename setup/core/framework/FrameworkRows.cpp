#include "setup/core/framework/FrameworkRows.h"

#include "platform/core/Database.h"
#include "school/store/RecordSets.h"
#include "school/store/RowUpkeep.h"
#include "school/store/TimetableRows.h"

namespace FrameworkRows {

QStringList ClassNames(const QList<GradeCount>& grades)
{
    QStringList keys;
    QList<int> counts{0};
    for (const GradeCount& g : grades) {
        if (g.key.isEmpty() || g.classes <= 0)
            continue;
        keys << g.key;
        counts << g.classes;
    }
    counts[0] = int(keys.size());
    return RowUpkeep::PlainClassNames(keys, counts);
}

QStringList StoredClassNames(CDatabase& db)
{
    QList<GradeCount> grades;
    CGradeSet set(&db);
    set.Open(CRecordSet::Snapshot);
    for (; !set.IsEOF(); set.MoveNext())
        grades.append({set.m_GradeName, set.m_ClassNum});
    set.Close();
    return ClassNames(grades);
}

bool Fit(CDatabase& db, int periods, const QStringList& classNames)
{
    return TimetableRows::FirstMisfitClass(TimetableRows::ReadAll(db), periods, classNames) == 0;
}

QStringList Write(CDatabase& db, bool dailyManagement, int oldPeriods, const QStringList& oldNames, int newPeriods,
                  const QStringList& newNames)
{
    if (!dailyManagement) {
        TimetableRows::Resize(db, newPeriods, newNames);
        return {};
    }
    const QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    const bool described = TimetableRows::FirstMisfitClass(rows, oldPeriods, oldNames) == 0;
    const RowUpkeep::RelayoutPlan plan = RowUpkeep::PlanRelayout(rows, described ? oldNames : QStringList(), oldPeriods,
                                                                 int(oldNames.size()), newNames, newPeriods);
    TimetableRows::ReplaceAll(db, plan.rows);
    return plan.lostClasses;
}

} // namespace FrameworkRows
