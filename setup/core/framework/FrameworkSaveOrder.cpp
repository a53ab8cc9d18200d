#include "setup/core/framework/FrameworkSaveOrder.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/store/GoneClasses.h"
#include "school/store/SettingsRows.h"
#include "school/store/SubjectUses.h"
#include "setup/core/framework/FrameworkRows.h"
#include "setup/core/framework/FrameworkStore.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/core/framework/SubjectUseText.h"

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
    const PeriodValues oldPeriods{view.morning, view.afternoon, view.evening, view.weekendMode};
    const PeriodLayout::Outcome layout = PeriodLayout::Apply(oldPeriods, periods, prompts);
    if (!layout.accepted)
        return {};

    FrameworkNumbers numbers = view;
    numbers.morning = periods.morning;
    numbers.afternoon = periods.afternoon;
    numbers.evening = periods.evening;
    numbers.weekendMode = periods.weekendMode;
    numbers.schoolType = subjects.ChosenType();
    numbers.totalClasses = subjects.TotalClasses();

    // The rows follow every change of the period layout or of the classes, in both modes, and
    // rows that do not fit the numbers (left so by an older program) are laid out again too.
    // The lessons that lose their place are named before anything is written.
    const bool gradesChanged = subjects.State() == SubjectGradeModel::CountsChanged;
    const QHash<QString, QString> renamed = gradesChanged ? subjects.RenamedKeys() : QHash<QString, QString>();
    bool relayout = false;
    RowUpkeep::RelayoutPlan plan;
    try {
        const FrameworkNumbers stored = SettingsStore::ReadFramework(db);
        const QStringList newNames = FrameworkRows::ClassNames(subjects.Grades());
        relayout = layout.changeResult != 0 || gradesChanged || !FrameworkRows::Fit(db, periods.Total(), newNames);
        if (relayout)
            plan = FrameworkRows::Plan(db, FrameworkRows::DayOf(stored.morning, stored.afternoon, stored.evening, stored.weekendMode),
                                       FrameworkRows::StoredClassNames(db),
                                       FrameworkRows::DayOf(periods.morning, periods.afternoon, periods.evening, periods.weekendMode),
                                       newNames, renamed);
    } catch (const DbError& e) {
        prompts.Message(FrameworkTexts::SaveFailed + e.message(), HintCaption, IPrompts::Icon::Critical);
        return {};
    }
    // Every table write of the OK, inside the caller's transaction.
    const auto writeAll = [&] {
        if (subjects.State() != SubjectGradeModel::GradesUnchanged)
            FrameworkStore::SaveGrades(db, subjects.Grades(), renamed);
        if (subjects.SubjectsChanged())
            FrameworkStore::SaveSubjects(db, subjects.Subjects());
        if (gradeSubjects.Changed())
            FrameworkStore::SaveGradeTexts(db, gradeSubjects.TextsByKey());
        FrameworkStore::RenameGradeKeys(db, renamed);
        // The classes, grades and departments the grade list no longer holds leave the week
        // plans, the head teachers, the assignment texts, the rules and the rooms with them.
        GoneClasses::Remove(db);
        // Compared with the stored numbers, so that a school type change alone is stored too.
        if (!SameNumbers(numbers, SettingsStore::ReadFramework(db)))
            SettingsStore::SaveFrameworkNumbers(db, numbers);
        if (relayout)
            FrameworkRows::Write(db, plan);
    };

    // A subject or teacher group the new list leaves out (a school type's defaults in place of
    // the school's own, a deletion) goes only when nothing the save leaves names it: the writes
    // are tried and rolled back, so the grades, lessons and classes that go with them count.
    try {
        const QStringList gone = subjects.SubjectsChanged() ? SubjectUses::StoredNamesNotIn(db, subjects.Subjects())
                                                            : QStringList();
        QList<QPair<QString, SubjectUses::Uses>> inUse;
        if (!gone.isEmpty()) {
            DbTransaction trial(db);
            writeAll();
            for (const QString& name : gone)
                if (const SubjectUses::Uses uses = SubjectUses::Of(db, name); uses.Any())
                    inUse.append({name, uses});
        }
        if (!inUse.isEmpty()) {
            prompts.Message(SubjectUseText::GoneInUse(inUse), FrameworkTexts::WarningCaption, IPrompts::Icon::Warning);
            return {false, SubjectsTab, {}};
        }
    } catch (const DbError& e) {
        prompts.Message(FrameworkTexts::SaveFailed + e.message(), HintCaption, IPrompts::Icon::Critical);
        return {};
    }
    if (plan.lost.Total() > 0 && !prompts.YesNo(FrameworkRows::LossQuestion(plan.lost), FrameworkTexts::WarningCaption))
        return {};

    try {
        DbTransaction tx(db);
        writeAll();
        tx.commit();
    } catch (const DbError& e) {
        prompts.Message(FrameworkTexts::SaveFailed + e.message(), HintCaption, IPrompts::Icon::Critical);
        return {};
    }

    host.ApplyFramework(numbers);
    Outcome outcome;
    outcome.close = true;
    outcome.results.gradeSubjectsChanged = gradeSubjects.Changed();
    outcome.results.periodLayout = layout.changeResult;
    outcome.results.gradesChanged = gradesChanged;
    outcome.results.rowsRebuilt = relayout;
    return outcome;
}

} // namespace FrameworkSaveOrder
