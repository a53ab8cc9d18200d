/*
 * Loads, shows and saves the current teacher's week. Build reads every row, collects the teacher's
 * lessons with TeacherWeeks::Build and keeps the result in m_loaded as the reference for the next
 * save. SaveChanges diffs the model's shown cells against m_loaded with PlanSave and writes the
 * changed day fields in one transaction. It then shows one prompt per refused cell and rebuilds
 * m_loaded from the rows as written. Refresh refills the plan list, rebuilds with colours and, in
 * edit mode, recounts the list.
 */
#include "view/core/weeks/ModelTeacherWeek.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "scheduling/core/PlacementRules.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"
#include "view/core/layout/GridTexts.h"
#include "view/core/weeks/WeeksTexts.h"

// For each class ordinal, pairs the display name with its short form; the short name is what a
// further class of a combined lesson shows in a teacher cell.
ClassNames ShownClassNames(const CCourseModel& model)
{
    ClassNames names;
    for (int n = 1; n <= model.State().totalClassCount; ++n) {
        const QString line = model.GetClassDisplayName(n, true);
        names.line << line;
        names.shortName << model.ShortClassName(line, false);
    }
    return names;
}

ClassNames ModelTeacherWeek::Names() const
{
    return ShownClassNames(m_model);
}

// Nothing happens with no classes, no current teacher or no database. A read failure warns and
// keeps the previous m_loaded and grid. Without colours, the model's current colour grid is passed
// back, so only the cells and notes change.
void ModelTeacherWeek::Build(bool colours)
{
    const CourseModelState& s = m_model.State();
    if (s.totalClassCount == 0 || s.currentTeacher.isEmpty() || !s.db)
        return;
    QList<TimetableRow> rows;
    try {
        rows = TimetableRows::ReadAll(*s.db);
    } catch (const DbError& e) {
        if (s.prompts)
            s.prompts->Message(ViewTexts::LoadFailed + e.message(), ViewTexts::WarningCaption, IPrompts::Icon::Warning);
        return;
    }
    m_loaded = TeacherWeeks::Build(rows, s.periodsPerDay, s.days, s.currentTeacher, Names(),
                                   [this](const QString& subject) { return m_model.FindSubjectIndex(subject); });
    m_model.ShowTeacherWeek(m_loaded.cells, m_loaded.notes, colours ? m_loaded.colours : s.colourIndexGrid);
}

void ModelTeacherWeek::Refresh()
{
    const CourseModelState& s = m_model.State();
    // The plan list is refilled before the week is rebuilt, and the recount runs last, on the list
    // just filled.
    m_model.FillTeacherPlanList(s.currentTeacher, false);
    Build(true);
    if (s.editMode)
        RecountPlanList();
}

void ModelTeacherWeek::RecountPlanList()
{
    const CourseModelState& s = m_model.State();
    // Entry 0 of the plan list is kept as an empty first line. Only entries from index 1 go
    // through RemainingTeacherLines, which gets each item's placed-lesson count; the selection is
    // reset to 0.
    QStringList kept{QString()};
    kept << sched::RemainingTeacherLines(s.planList.lines.mid(1),
                                         [this](const QString& item) { return m_model.CountPlacedLessons(item, false); });
    m_model.SetPlanLines(kept, 0);
}

bool ModelTeacherWeek::SaveChanges()
{
    const CourseModelState& s = m_model.State();
    if (!s.db)
        return false;
    const int P = s.periodsPerDay;
    const TeacherWeeks::SavePlan plan = TeacherWeeks::PlanSave(m_loaded, s.cellGrid, P, s.days, s.currentTeacher, Names());
    // A copy is taken so that rows refused during writing can join the failures PlanSave already
    // found.
    QList<TeacherWeeks::CellFailure> failures = plan.failures;
    // The rows as this save leaves them, so that nothing is read after the commit: a read the
    // file refused there would make a save that stands look failed.
    QList<TimetableRow> saved;
    try {
        DbTransaction tx(*s.db);
        // Ids and rows are both in table order, so one index addresses both. For example, with P =
        // 8, class 3 period 2 is record (3 - 1) * 8 + 2 - 1 = 17.
        const QList<qint64> ids = TimetableRows::Ids(*s.db);
        const QList<TimetableRow> rows = TimetableRows::ReadAll(*s.db);
        saved = rows;
        for (const TeacherWeeks::DayWrite& w : plan.writes) {
            const int record = (w.ordinal - 1) * P + w.period - 1;
            // A class whose rows are not its own is left alone, like a class without rows.
            if (record < 0 || record >= ids.size() || !m_model.ClassRowsFit(rows, w.ordinal)) {
                // The failure counts as a removal when the refused write would have emptied the
                // field.
                failures.append({w.period, w.day, w.text.isEmpty()});
                continue;
            }
            TimetableRows::WriteDay(*s.db, ids[record], w.day, w.text);
            // saved mirrors each successful write so the new reference week can be built without
            // reading after the commit.
            saved[record].day[size_t(w.day - 1)] = w.text;
        }
        tx.commit();
    } catch (const DbError& e) {
        if (s.prompts)
            s.prompts->Message(ViewTexts::SaveFailed + e.message(), ViewTexts::WarningCaption, IPrompts::Icon::Warning);
        // On failure, m_loaded is untouched, so the next save is planned against the same
        // reference.
        return false;
    }
    if (s.host) {
        // Each refused cell is named by its period and day position within the morning, afternoon
        // and evening layout.
        const GridGeometry geometry = GridGeometry::From(s.morningPeriods, s.afternoonPeriods, s.eveningPeriods, s.days);
        for (const TeacherWeeks::CellFailure& f : failures)
            s.host->ShowPromptText(FormatPeriodDayPosition(geometry, f.period, f.day) +
                                       (f.removing ? WeeksTexts::RemoveFailed : WeeksTexts::WriteFailed),
                                   1);
    }
    // The saved week is the reference of the next save; the shown cells stay as they are.
    m_loaded = TeacherWeeks::Build(saved, P, s.days, s.currentTeacher, Names(),
                                   [this](const QString& subject) { return m_model.FindSubjectIndex(subject); });
    // Returns true even when some cells were refused; those are reported only as prompts.
    return true;
}
