#include "setup/core/framework/FrameworkSaveOrder.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/store/SettingsRows.h"
#include "setup/core/framework/FrameworkStore.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"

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
    bool numbersWritten = false;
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
        tx.commit();
    } catch (const DbError& e) {
        prompts.Message(FrameworkTexts::SaveFailed + e.message(), HintCaption, IPrompts::Icon::Critical);
        return {};
    }

    host.ApplyFramework(numbers);
    if (numbersWritten || subjects.SubjectsChanged() || gradeSubjects.Changed())
        host.SetChangedInRun();
    Outcome outcome;
    outcome.close = true;
    outcome.results.gradeSubjectsChanged = gradeSubjects.Changed();
    outcome.results.periodLayout = layout.changeResult;
    outcome.results.gradesChanged = subjects.State() == SubjectGradeModel::CountsChanged;
    return outcome;
}

} // namespace FrameworkSaveOrder
