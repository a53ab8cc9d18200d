/*
 * Works out which stored rows a clear covers and empties them. RowsOfRange maps the chosen range
 * (class, grade, department or whole school) to spans of row offsets, using periods-per-day rows
 * per class. Clear checks that spans and a database exist, then runs ClearStoredRows through the
 * model's ChangeSchoolData, so the shown week is rebuilt afterwards. ClearStoredRows writes every
 * span in one transaction. ClearDemonstrationData separately blanks the rows and several setting
 * tables, and stores a marker.
 */
#include "view/core/weeks/TimetableClearing.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/formats/GradeKey.h"
#include "school/store/SettingsRows.h"
#include "view/core/ClassAddressing.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewTexts.h"
#include "view/core/weeks/WeeksTexts.h"

#include <QDate>

namespace TimetableClearing {

namespace {
// For example, with 8 periods, a grade whose first ordinal is 5 and which has 3 classes covers
// offset 32 and 24 rows.
RowSpan GradeRows(const CCourseModel& model, int grade)
{
    const CourseModelState& s = model.State();
    const int first = ClassAddressing::FirstOrdinalOfGrade(s.classCounts, grade);
    return {(first - 1) * s.periodsPerDay, model.ClassCountOf(grade) * s.periodsPerDay};
}

// Empty, no-department and whole-school entries are not departments, so grade entries are then
// looked up as they stand.
bool IsDepartment(const QString& entry)
{
    return !entry.isEmpty() && entry != ViewTexts::NoDepartmentEntry && entry != ViewTexts::WholeSchoolEntry;
}

// The stored rows of the spans cleared in one transaction; FALSE (said) when that failed.
bool ClearStoredRows(CCourseModel& model, IPrompts& prompts, const QList<RowSpan>& spans, ClearRange range,
                     ClearContent content);
} // namespace

QList<RowSpan> RowsOfRange(const CCourseModel& model, ClearRange range)
{
    const CourseModelState& s = model.State();
    const int P = s.periodsPerDay;
    // With no periods or no classes every range is empty, which Clear reports as no class chosen.
    if (P < 1 || s.totalClassCount < 1)
        return {};
    switch (range) {
    case ClearRange::Class: {
        // Outside the class view the choosers name no class of their own.
        if (s.viewMode != ViewMode::Class)
            return {};
        const int offset = model.GetClassRecordOffset();
        // A negative record offset means no current class, so there is no span.
        return offset < 0 ? QList<RowSpan>{} : QList<RowSpan>{{offset, P}};
    }
    case ClearRange::Grade: {
        const int g = model.GetCurrentGradeIndex();
        return g < 0 ? QList<RowSpan>{} : QList<RowSpan>{GradeRows(model, g)};
    }
    case ClearRange::Department: {
        QList<RowSpan> spans;
        const QString dept = s.departmentChooser.text();
        for (const QString& entry : s.gradeChooser.entries) {
            // Unknown grade keys are skipped, so a department can yield fewer spans than entries,
            // or none.
            const int g = model.FindGradeIndex(IsDepartment(dept) ? GradeKey(dept, entry).ToString() : entry);
            if (g >= 0)
                spans << GradeRows(model, g);
        }
        return spans;
    }
    case ClearRange::School:
        return {{0, s.totalClassCount * P}};
    }
    return {};
}

bool Clear(CCourseModel& model, IPrompts& prompts, ClearRange range, ClearContent content)
{
    const CourseModelState& s = model.State();
    const QList<RowSpan> spans = RowsOfRange(model, range);
    // A missing database gets the same no-class warning as an empty range.
    if (spans.isEmpty() || !s.db) {
        prompts.Message(WeeksTexts::NoClassChosen, ViewTexts::WarningCaption, IPrompts::Icon::Warning);
        return false;
    }
    // The week on show is read again from the cleared rows: an unsaved one is asked for first.
    return model.ChangeSchoolData([&] { return ClearStoredRows(model, prompts, spans, range, content); },
                                  {true, CCourseModel::Rebuild::Week});
}

namespace {
bool ClearStoredRows(CCourseModel& model, IPrompts& prompts, const QList<RowSpan>& spans, ClearRange range,
                     ClearContent content)
{
    const CourseModelState& s = model.State();
    // During the term every cell the clear empties records the day and the lesson it held, so the
    // change lists find the class; the rows' class names stay for the re-layout.
    const QString changeDay = model.ChangeDayOf(QDate::currentDate());
    try {
        DbTransaction tx(*s.db);
        // Only a whole-school clear of all content with no change day blanks every row at once.
        // Every other case clears span by span, passing the content, the weekend mode and the
        // change day.
        if (range == ClearRange::School && content == ClearContent::All && changeDay.isEmpty()) {
            TimetableRows::BlankAll(*s.db);
        } else {
            for (const RowSpan& span : spans)
                TimetableRows::ClearRows(*s.db, span.first, span.count, content, s.weekendMode, changeDay);
        }
        // The spans are committed together. A throw skips the commit, warns and returns false.
        tx.commit();
    } catch (const DbError& e) {
        prompts.Message(WeeksTexts::ClearFailed + e.message(), ViewTexts::WarningCaption, IPrompts::Icon::Warning);
        return false;
    }
    return true;
}
} // namespace

// Blanks every timetable row, empties text fields and zeroes numeric ones in four tables, then
// writes the marker row. All of this happens in one transaction, so the marker is committed only
// together with the blanking.
bool ClearDemonstrationData(CDatabase& db, IPrompts& prompts, const QString& marker)
{
    try {
        DbTransaction tx(db);
        TimetableRows::BlankAll(db);
        db.Execute(QStringLiteral("UPDATE ClassRoom SET ClassRoomNo='',RoomMaster='',RoomMem=''"));
        db.Execute(QStringLiteral("UPDATE CourseSet SET ObjectHeight=0,NoSetPosition='',CourseName='',ObjectMember=''"));
        db.Execute(QStringLiteral("UPDATE GradeSet SET GradeMember='',GradeObject=''"));
        db.Execute(QStringLiteral("UPDATE TeacherPlan SET WantTogether=0,TeacherName='',WeekPlan='',Manager='',"
                                  "Email='',Phone='',Memo=''"));
        SettingsStore::WriteText(db, SettingsStore::DemoMarkerRow, marker);
        tx.commit();
    } catch (const DbError& e) {
        prompts.Message(WeeksTexts::DemoClearFailed + e.message(), ViewTexts::WarningCaption, IPrompts::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace TimetableClearing
