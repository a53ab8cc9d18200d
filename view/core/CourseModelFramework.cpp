/*
 * Reads the school's framework from the database: the period layout from the settings rows, the
 * subject list, and the grades with their class counts. It then places the class on show again
 * under the new numbering. The period layout is checked before any model field changes. The
 * subject and grade lists are gathered into locals first and assigned once their loops are done.
 * Both lists end with the ListEndEntry marker, and classCounts[0] holds the number of grades, with
 * each grade's count from index 1. A DbError is reported and gives false.
 */
#include "view/core/CourseModel.h"

#include "platform/core/Database.h"
#include "platform/core/Random.h"
#include "school/store/RecordSets.h"
#include "school/store/SettingsRows.h"
#include "school/formats/SharedTexts.h"
#include "view/core/FrameworkRules.h"
#include "school/store/TimetableRows.h"
#include "view/core/ViewTexts.h"

namespace {
QString dashAsEmpty(const QString& text)
{
    // Turns the mark stored for an empty field back into an empty string.
    return text == EmptyTextMark ? QString() : text;
}
} // namespace

bool CCourseModel::LoadFramework(bool warnShortRows)
{
    if (!db)
        return false;
    // The ChangedInRun baseline is taken only on the first load, so later reloads do not forget
    // the run's writes.
    if (!runStarted) {
        writesAtRunStart = committedWrites();
        runStarted = true;
    }
    // The class on show is found again by its name under the new numbers.
    const int shownOrdinal = GetShownClassOrdinal();
    // The name is taken before the class counts change, because the same ordinal may point to
    // another class afterwards.
    const QString shownName = GetClassPlainName(shownOrdinal);
    try {
        const SettingsRows rows = SettingsStore::Read(*db);
        const int m = rows.num[0], a = rows.num[1], e = rows.num[2], w = rows.num[3];
        // A layout the week arrays cannot hold, or one without periods, is refused before
        // anything of the model changes.
        if (!FrameworkRules::IsValid(m, a, e, w)) {
            report(ViewTexts::FrameworkDamaged);
            return false;
        }
        morningPeriods = m;
        afternoonPeriods = a;
        eveningPeriods = e;
        weekendMode = w;
        schoolType = rows.num[4];
        totalClassCount = rows.num[5];
        adjacentDaySwitch = rows.num[6];
        passwordText = rows.col2[0];
        demoMarker = rows.col2[5];
        const sched::Frame frame = FrameworkRules::Derive(m, a, e, w);
        days = frame.days;
        noonRow = frame.noonRow();
        eveningRow = frame.eveningRow();
        periodsPerDay = frame.periods();

        QStringList newSubjects, newMembers, newForbidden;
        QList<int> newLimits;
        CObjectSet objects(db);
        objects.Open(CRecordSet::Snapshot);
        for (; !objects.IsEOF(); objects.MoveNext()) {
            // Objects without a course name are skipped, so subject positions count only named
            // ones.
            if (objects.m_CourseName.isEmpty())
                continue;
            const int p = int(newSubjects.size());
            newSubjects.append(objects.m_CourseName);
            newMembers.append(objects.m_ObjectMember);
            newLimits.append(objects.m_ObjectHeight);
            newForbidden.append(dashAsEmpty(objects.m_NoSetPosition));
            // Colours persist across reloads; a new colour is added only for a position beyond
            // those already coloured. Without a random source, a shared static generator is used.
            if (p >= subjectColours.size()) {
                static CRandom fallback;
                subjectColours.append(Palette::RandomSubjectColour(random ? *random : fallback));
            }
        }
        newSubjects.append(ViewTexts::ListEndEntry);
        subjects = newSubjects;
        memberLists = newMembers;
        simultaneousLimits = newLimits;
        forbiddenCells = newForbidden;

        QStringList keys, rules, members;
        QList<int> counts{0};
        int total = 0;
        CGradeSet grades(db);
        grades.Open(CRecordSet::Snapshot);
        for (; !grades.IsEOF(); grades.MoveNext()) {
            // A negative count (a damaged 16-bit field) is as unusable as 0.
            if (grades.m_GradeName.isEmpty() || grades.m_ClassNum <= 0)
                continue;
            keys.append(grades.m_GradeName);
            rules.append(dashAsEmpty(grades.m_GradeObject));
            members.append(grades.m_GradeMember);
            counts.append(grades.m_ClassNum);
            total += grades.m_ClassNum;
        }
        // For example, two grades with 3 and 4 classes give counts {2, 3, 4} and a total of 7.
        counts[0] = int(keys.size());
        keys.append(ViewTexts::ListEndEntry);
        gradeKeys = keys;
        gradeRules = rules;
        gradeMembers = members;
        classCounts = counts;
        // The sum of the counts replaces the class count read from the settings.
        totalClassCount = total;
        // If the name is not found, the old ordinal is kept when still in range, otherwise the
        // first class is used. For example, ordinal 3 with 8 periods a day gives recordOffset 16.
        int ordinal = int(ClassPlainNames().indexOf(shownName)) + 1;
        if (ordinal < 1)
            ordinal = shownOrdinal >= 1 && shownOrdinal <= totalClassCount ? shownOrdinal : 1;
        recordOffset = (ordinal - 1) * periodsPerDay;

        if (warnShortRows) {
            // Rows left laid out for other numbers (a framework saved without them by an older
            // program) are named at once: no class can be saved into them.
            const QList<TimetableRow> stored = TimetableRows::ReadAll(*db);
            const int misfit = TimetableRows::FirstMisfitClass(stored, periodsPerDay, ClassPlainNames());
            // A misfit class whose rows run past the end of the stored rows means rows are
            // missing; otherwise the misfit class is named.
            if (misfit > 0 && misfit * periodsPerDay > stored.size())
                report(ViewTexts::RowsMissing);
            else if (misfit > 0)
                report(RowsNotFittingAtStart.arg(GetClassPlainName(misfit)));
        }
        // Loading counts as a success only when at least one grade is present.
        return GradeCount() > 0;
    } catch (const DbError& e) {
        report(ViewTexts::LoadFailed + e.message());
        return false;
    }
}
