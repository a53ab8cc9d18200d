/*
 * Connects the course model to the derived room week and subject statistics. Each view reads every
 * stored timetable row and passes them to RoomSubjectWeeks with the model's periods, days and
 * class names. It then hands the resulting grids to the model to show. ShowRoomTimetable works
 * only in room mode and after the model agrees to switch. ShowSubjectStatistics switches to
 * subject mode and then either recomputes into m_stats or shows the model's current grids again. A
 * failed read is reported through the prompts, and an empty week or empty statistics are shown
 * instead.
 */
#include "view/core/weeks/ModelRoomSubjectWeeks.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "view/core/ClassAddressing.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewTexts.h"
#include "view/core/weeks/WeeksTexts.h"

namespace {
// Fills only the display line of each class ordinal from 1 to totalClassCount; shortName stays
// empty, because the room week reads names.line alone.
ClassNames DisplayNames(const CCourseModel& model)
{
    ClassNames names;
    for (int n = 1; n <= model.State().totalClassCount; ++n)
        names.line << model.GetClassDisplayName(n, true);
    return names;
}

// Replaces *rows with every stored row in table order. It returns false when there is no database,
// or when the read throws, after a warning if prompts exist; callers then keep their default,
// empty result.
bool ReadRows(const CCourseModel& model, QList<TimetableRow>* rows)
{
    const CourseModelState& s = model.State();
    if (!s.db)
        return false;
    try {
        *rows = TimetableRows::ReadAll(*s.db);
    } catch (const DbError& e) {
        if (s.prompts)
            s.prompts->Message(ViewTexts::LoadFailed + e.message(), ViewTexts::WarningCaption, IPrompts::Icon::Warning);
        return false;
    }
    return true;
}

// The statistics of one grade for a subject show class numbers, all others counts.
bool GradeWithSubject(const QString& range, const QString& subject)
{
    return range != WeeksTexts::WholeSchool && !subject.isEmpty();
}
} // namespace

QString ModelRoomSubjectWeeks::CurrentRoom() const
{
    return m_model.State().currentRoom;
}

bool ModelRoomSubjectWeeks::ShowRoomTimetable(const QString& room, const QString& category)
{
    const CourseModelState& s = m_model.State();
    // The rows are read after the save question, so that a week saved there is in them.
    if (!s.db || s.viewMode != ViewMode::Room || !m_model.SwitchToView(ViewMode::Room))
        return false;
    // The repaint request returns before any read: the grid already shown is kept and only the
    // caption is cleared.
    if (room == WeeksTexts::RepaintOnly) {
        m_model.SetHeadTeacherText(QString());
        return true;
    }
    // A default week has empty cells and zero counts, so an empty room or a failed read still
    // redraws the grid empty instead of leaving the last room's lessons.
    RoomWeek week;
    QList<TimetableRow> rows;
    if (!room.isEmpty() && ReadRows(m_model, &rows))
        week = RoomSubjectWeeks::BuildRoomWeek(rows, s.periodsPerDay, s.days, room, DisplayNames(m_model), s.departmentCount == 1);
    m_model.ShowRoomWeek(room, category, week.cells, week.notes, week.counts);
    return true;
}

bool ModelRoomSubjectWeeks::ShowSubjectStatistics(const QString& range, const QString& subject, bool compute)
{
    if (!m_model.SwitchToView(ViewMode::Subject))
        return false;
    if (!compute) {
        // Without compute, nothing is read or counted: the model's own cell, note and hint grids
        // are shown again, and m_stats is left as it was.
        m_model.ShowDerivedWeek(m_model.State().cellGrid, m_model.State().noteGrid, m_model.State().hintGrid);
        return true;
    }
    const CourseModelState& s = m_model.State();
    // m_stats is reset before the read, so an empty subject, a failed read or an unknown grade
    // shows zero counts and empty cells.
    m_stats = SubjectStatistics();
    QString caption;
    if (!subject.isEmpty())
        caption = QStringLiteral("【") + subject + (range == WeeksTexts::WholeSchool ? WeeksTexts::SchoolStatistics : WeeksTexts::GradeStatistics);
    QList<TimetableRow> rows;
    if (!subject.isEmpty() && ReadRows(m_model, &rows)) {
        if (range == WeeksTexts::WholeSchool) {
            m_stats = RoomSubjectWeeks::SchoolStatistics(rows, s.periodsPerDay, s.days, subject, s.totalClassCount);
        } else {
            // A negative grade index means the range names no grade, which leaves the statistics
            // empty.
            const int g = m_model.FindGradeIndex(range);
            if (g >= 0)
                m_stats = RoomSubjectWeeks::GradeStatistics(rows, s.periodsPerDay, s.days, subject,
                                                            ClassAddressing::FirstOrdinalOfGrade(s.classCounts, g),
                                                            m_model.ClassCountOf(g));
        }
    }
    WeekCells cells;
    // Only periods and days within the week grid's maximum get text, matching the clamping inside
    // the statistics builders.
    for (int p = 1; p <= qMin(s.periodsPerDay, Week::MaxPeriods); ++p)
        for (int d = 1; d <= qMin(s.days, Week::MaxDays); ++d)
            cells[p][d] = RoomSubjectWeeks::StatisticsText(m_stats, p, d, GradeWithSubject(range, subject));
    m_model.ShowSubjectWeek(range, subject, cells, m_stats.counts);
    m_model.SetHeadTeacherText(caption);
    return true;
}
