#include "setup/core/framework/FrameworkSaveOrder.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/store/SettingsRows.h"
#include "setup/core/framework/FrameworkRows.h"
#include "setup/core/framework/FrameworkStore.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "view/core/weeks/WeeksTexts.h"

namespace FrameworkSaveOrder {

namespace {
bool SameNumbers(const FrameworkNumbers& a, const FrameworkNumbers& b)
{
    return a.morning == b.morning && a.afternoon == b.afternoon && a.evening == b.evening
        && a.weekendMode == b.weekendMode && a.schoolType == b.schoolType && a.totalClasses == b.totalClasses
        && a.adjacentDays == b.adjacentDays;
}
} // namespace

Outcome Run(SubjectGradeModel& subjects, const PeriodValues& periods, GradeSubjectsModel& gradeSubjects,
            IFrameworkHost& host, CDatabase& db, IPrompts& prompts)
{
    if (subjects.State() == SubjectGradeModel::GradesReplaced) {
        prompts.Message(FrameworkTexts::GradesReplaced, HintCaption, IPrompts::Icon::Warning);
        subjects.SetState(SubjectGradeModel::CountsChanged);
        return {false, GradeSubjectsTab, {}};
    }
    const FrameworkNumbers view = host.Framework();
    const bool daily = host.PreTermMode() == 0;
    if (daily && subjects.TotalClasses() < view.totalClasses
        && !prompts.YesNo(FrameworkTexts::FewerClasses, FrameworkTexts::WarningCaption))
        return {};
    const PeriodValues oldPeriods{view.morning, view.afternoon, view.evening, view.weekendMode};
    const PeriodLayout::Outcome layout = PeriodLayout::Apply(oldPeriods, periods, daily, prompts);
    if (!layout.accepted)
        return {};

    FrameworkNumbers numbers = view;
    numbers.morning = periods.morning;
    numbers.afternoon = periods.afternoon;
    numbers.evening = periods.evening;
    numbers.weekendMode = periods.weekendMode;
    numbers.schoolType = subjects.ChosenType();
    numbers.totalClasses = subjects.TotalClasses();

    // The rows follow a new number of periods a day or new classes, and rows that do not fit the
    // numbers (left so by an older program) are laid out again too. Pre-term the message comes
    // first: the blank table is written with the numbers, in the same transaction.
    const bool gradesChanged = subjects.State() == SubjectGradeModel::CountsChanged;
    QStringList oldNames, newNames;
    int storedPeriods = 0;
    bool rebuildRows = false;
    try {
        const FrameworkNumbers stored = SettingsStore::ReadFramework(db);
        storedPeriods = stored.morning + stored.afternoon + stored.evening;
        oldNames = FrameworkRows::StoredClassNames(db);
        newNames = FrameworkRows::ClassNames(subjects.Grades());
        rebuildRows = layout.changeResult == 2 || gradesChanged || !FrameworkRows::Fit(db, periods.Total(), newNames);
    } catch (const DbError& e) {
        prompts.Message(FrameworkTexts::SaveFailed + e.message(), HintCaption, IPrompts::Icon::Critical);
        return {};
    }
    if (rebuildRows && !daily)
        prompts.Message(WeeksTexts::RowsOrClassesChanged, WeeksTexts::FollowUpCaption);

    bool numbersWritten = false;
    QStringList lostClasses;
    try {
        DbTransaction tx(db);
        if (subjects.State() != SubjectGradeModel::GradesUnchanged)
            FrameworkStore::SaveGrades(db, subjects.Grades());
        if (subjects.SubjectsChanged())
            FrameworkStore::SaveSubjects(db, subjects.Subjects());
        if (gradeSubjects.Changed())
            FrameworkStore::SaveGradeTexts(db, gradeSubjects.TextsByKey());
        // Compared with the stored numbers, so that a school type change alone is stored too.
        if (!SameNumbers(numbers, SettingsStore::ReadFramework(db))) {
            SettingsStore::SaveFrameworkNumbers(db, numbers);
            numbersWritten = true;
        }
        if (rebuildRows)
            lostClasses = FrameworkRows::Write(db, daily, storedPeriods, oldNames, periods.Total(), newNames);
        tx.commit();
    } catch (const DbError& e) {
        prompts.Message(FrameworkTexts::SaveFailed + e.message(), HintCaption, IPrompts::Icon::Critical);
        return {};
    }

    if (!lostClasses.isEmpty())
        prompts.Message(WeeksTexts::LostClassesHead + lostClasses.join(QStringLiteral("，")), WeeksTexts::FollowUpCaption,
                        IPrompts::Icon::Warning);

    host.ApplyFramework(numbers);
    if (numbersWritten || subjects.SubjectsChanged() || gradeSubjects.Changed() || rebuildRows)
        host.SetChangedInRun();
    Outcome outcome;
    outcome.close = true;
    outcome.results.gradeSubjectsChanged = gradeSubjects.Changed();
    outcome.results.periodLayout = layout.changeResult;
    outcome.results.gradesChanged = gradesChanged;
    outcome.results.rowsRebuilt = rebuildRows;
    return outcome;
}

} // namespace FrameworkSaveOrder
