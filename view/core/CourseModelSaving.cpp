/*
 * Writes edited weeks back to the timetable rows and settles whether pending changes are saved or
 * discarded. SaveOrDiscardChanges opens a transaction and reads all rows and their ids into
 * m_saveRows and m_saveIds. It then writes by scope: the shown class in full through
 * SaveClassRows, or every class of a grade, department or the school through WriteClassRows, which
 * merges cells under the scope's marker. A DbError thrown by any save helper skips the commit, and
 * the snapshot is cleared on both paths. AskSaveChanges is the gate that loaders and scope changes
 * pass before replacing the grid; discarding reloads the stored week.
 */
#include "view/core/CourseModel.h"

#include "school/formats/GradeKey.h"
#include "school/formats/SharedTexts.h"
#include "view/core/TeacherWeekPort.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "view/core/ClassAddressing.h"
#include "view/core/ModelObserver.h"
#include "view/core/SaveRules.h"
#include "school/store/TimetableRows.h"
#include "view/core/ViewTexts.h"

void CCourseModel::PutCellText(int period, int day, const QString& descriptor)
{
    // Invalid period and day pairs are ignored; the plan list is refilled because its counts
    // depend on the placed lessons.
    if (!Week::Valid(period, day))
        return;
    cellGrid[period][day] = descriptor;
    if (observer)
        observer->CellChanged(period, day);
    RefillPlanList();
}

// record indexes the rows in id order, and its class follows from integer division: with 7
// periods, record 15 is the second row of class 3. The write is refused unless that class's rows
// fit its name.
bool CCourseModel::WriteDayField(int record, int day, const QString& text)
{
    if (!db)
        return false;
    try {
        const QList<qint64> ids = TimetableRows::Ids(*db);
        if (record < 0 || record >= ids.size()) {
            report(ViewTexts::RowsMissing);
            return false;
        }
        // With no periods the ordinal is 0, which ClassRowsFit rejects.
        const int ordinal = periodsPerDay > 0 ? record / periodsPerDay + 1 : 0;
        if (!ClassRowsFit(TimetableRows::ReadAll(*db), ordinal)) {
            report(RowsNotFitting.arg(GetClassPlainName(ordinal)));
            return false;
        }
        // The bounds check on day is applied only to the write itself, after the class's rows have
        // passed their check.
        if (day >= 1 && day <= 7)
            TimetableRows::WriteDay(*db, ids[record], day, text);
        return true;
    } catch (const DbError& e) {
        report(ViewTexts::CellWriteFailed + e.message());
        return false;
    }
}

// Observers hear only real changes, so marking the same state twice notifies no one.
void CCourseModel::SetDirty(DirtyState value)
{
    if (dirtyFlag == value)
        return;
    dirtyFlag = value;
    notifyFlags();
    notifyModes();
}

QStringList CCourseModel::ClassPlainNames() const
{
    QStringList names;
    for (int k = 1; k <= totalClassCount; ++k)
        names << GetClassPlainName(k);
    return names;
}

// Ordinals are 1-based, and anything outside 1..class count fails before the rows are looked at.
// The block starts at (ordinal-1)*periodsPerDay, and all plain names go in as a set so the check
// can tell this class's name from the others.
bool CCourseModel::ClassRowsFit(const QList<TimetableRow>& rows, int ordinal) const
{
    const QStringList names = ClassPlainNames();
    return ordinal >= 1 && ordinal <= names.size()
        && TimetableRows::ClassRowsFit(rows, (ordinal - 1) * periodsPerDay, periodsPerDay, names[ordinal - 1],
                                       QSet<QString>(names.begin(), names.end()));
}

// Copies all seven days of each period row of the shown class from the grid and puts the class
// name in the first row's memo. Every check throws before the first write, so a refusal writes
// nothing.
void CCourseModel::SaveClassRows()
{
    const int P = periodsPerDay;
    if (recordOffset < 0 || P < 1 || recordOffset + P > m_saveRows.size())
        throw DbError(ViewTexts::RowsMissing);
    const int ordinal = GetShownClassOrdinal();
    const QString name = GetClassPlainName(ordinal);
    if (name.isEmpty())
        throw DbError(ViewTexts::NoClassToSave);
    // The week goes only into the rows of the class the view names: never over another class.
    if (ChoosersClassPlainName() != name)
        throw DbError(ViewTexts::ShownClassNotSaved.arg(ChoosersClassPlainName(), name));
    if (!ClassRowsFit(m_saveRows, ordinal))
        throw DbError(RowsNotFitting.arg(name));
    for (int i = 1; i <= P; ++i) {
        const int pos = recordOffset + i - 1;
        // The row starts from the snapshot, so fields other than memo and days keep their stored
        // values.
        TimetableRow row = m_saveRows[pos];
        if (i == 1)
            row.memo = name;
        for (int d = 1; d <= 7; ++d)
            row.day[d - 1] = Cell(i, d);
        TimetableRows::WriteRow(*db, m_saveIds[pos], row);
    }
}

// Unlike SaveClassRows, days that SaveRules does not write at this scope keep their stored text,
// and written days are merged by ScopeWrite under the current scope's marker.
void CCourseModel::WriteClassRows(int ordinal)
{
    const int P = periodsPerDay;
    const int base = (ordinal - 1) * P;
    if (ordinal < 1 || P < 1 || base + P > m_saveRows.size())
        throw DbError(ViewTexts::RowsMissing);
    if (!ClassRowsFit(m_saveRows, ordinal))
        throw DbError(RowsNotFitting.arg(GetClassPlainName(ordinal)));
    const QString marker = ScopeMarker(scopeLevel);
    for (int i = 1; i <= P; ++i) {
        TimetableRow row = m_saveRows[base + i - 1];
        if (i == 1)
            row.memo = GetClassPlainName(ordinal);
        for (int d = 1; d <= 7; ++d)
            if (SaveRules::DayWrittenAtScope(d, weekendMode))
                row.day[d - 1] = SaveRules::ScopeWrite(row.day[d - 1], Cell(i, d), marker);
        TimetableRows::WriteRow(*db, m_saveIds[base + i - 1], row);
    }
}

void CCourseModel::saveGrade(int grade)
{
    // Throws for a grade index out of range; otherwise writes each class of the grade, starting
    // from its first ordinal.
    if (grade < 0 || grade >= GradeCount())
        throw DbError(ViewTexts::ClassNotFound);
    const int first = ClassAddressing::FirstOrdinalOfGrade(classCounts, grade);
    for (int c = 0; c < ClassCountOf(grade); ++c)
        WriteClassRows(first + c);
}

void CCourseModel::SaveGradeRows()
{
    if (GradeCount() == 0)
        throw DbError(ViewTexts::NoClassToSave);
    // Refuses when the chooser's current grade is not the grade whose week is on show.
    if (GetCurrentGradeIndex() != GradeIndex())
        throw DbError(ViewTexts::ShownClassNotSaved.arg(CurrentGradeKey(), gradeKeys.value(GradeIndex())));
    saveGrade(GradeIndex());
}

void CCourseModel::SaveDepartmentRows()
{
    const QString dept = departmentChooser.text();
    for (int g = 0; g < GradeCount(); ++g) {
        const QString& key = gradeKeys[g];
        // The "-" entry stands for the grades without a department.
        const bool member = dept == ViewTexts::NoDepartmentEntry ? !HasDepartment(key)
                                                                 : SaveRules::GradeInDepartment(key, dept);
        if (member)
            saveGrade(g);
    }
}

void CCourseModel::SaveSchoolRows()
{
    for (int k = 1; k <= totalClassCount; ++k)
        WriteClassRows(k);
}

bool CCourseModel::SaveOrDiscardChanges(bool save)
{
    if (save) {
        // A teacher week is saved by the teacher view; if that fails, the dirty flag stays set.
        if (shownWeek == WeekKind::Teacher) {
            if (!teacherWeek || !teacherWeek->SaveChanges())
                return false;
        } else {
            if (!db)
                return false;
            try {
                // All scope writes share one transaction: a throw from any class leaves it
                // uncommitted, so no class is saved partly.
                DbTransaction tx(*db);
                // The snapshot is taken inside the transaction, so the save helpers check against
                // the same rows they write.
                m_saveRows = TimetableRows::ReadAll(*db);
                m_saveIds = TimetableRows::Ids(*db);
                switch (scopeLevel) {
                case ScopeLevel::Class: SaveClassRows(); break;
                case ScopeLevel::Grade: SaveGradeRows(); break;
                case ScopeLevel::Department: SaveDepartmentRows(); break;
                case ScopeLevel::School: SaveSchoolRows(); break;
                }
                tx.commit();
            } catch (const DbError& e) {
                m_saveRows.clear();
                m_saveIds.clear();
                report(ViewTexts::SaveFailed + e.message());
                return false;
            }
            m_saveRows.clear();
            m_saveIds.clear();
        }
        // Set directly rather than through SetDirty, so observers are told even when the flag was
        // already clean.
        dirtyFlag = DirtyState::Clean;
        notifyFlags();
        notifyModes();
        return true;
    }
    // Discarding marks the week clean first, then replaces the grid with the stored week.
    SetDirty(DirtyState::Clean);
    if (shownWeek == WeekKind::Teacher) {
        if (teacherWeek)
            teacherWeek->Refresh();
        notifyWeek();
    } else {
        reloadClassWeek();
    }
    return true;
}

void CCourseModel::reloadClassWeek()
{
    // -1 reloads the class on show.
    loadClassTimetable(-1);
    if (scopeLevel == ScopeLevel::Class)
        RefillPlanList();
    else
        FillSubjectPlanList();
    notifyWeek();
}

bool CCourseModel::AskSaveChanges()
{
    if (dirtyFlag == DirtyState::Clean)
        return true;
    // Without a prompts service the answer counts as no, and the changes are discarded.
    const bool yes = prompts && prompts->YesNo(ViewTexts::SaveChangesQuestion, ViewTexts::PromptCaption, IPrompts::Icon::Question);
    // A failed save returns false, so the caller drops its action and the changes stay in the
    // grid.
    return SaveOrDiscardChanges(yes);
}

void CCourseModel::MarkUnifiedCells(int period, int day, const QString& text)
{
    if (!Week::Valid(period, day))
        return;
    // The cell's current text and the new text are merged according to the scope level, and the
    // edit marks the week as placed.
    cellGrid[period][day] = SaveRules::UnifiedCellText(Cell(period, day), text, scopeLevel);
    if (observer)
        observer->CellChanged(period, day);
    SetDirty(DirtyState::Placed);
}

// True only when a single class is on show in class view and every cell of its rows equals the
// stored day text; any mismatch, a short table or a database error counts as not stored.
bool CCourseModel::shownClassWeekIsStored() const
{
    if (shownWeek != WeekKind::Class || viewMode != ViewMode::Class || scopeLevel != ScopeLevel::Class || !db
        || periodsPerDay < 1)
        return false;
    try {
        const QList<TimetableRow> rows = TimetableRows::ReadAll(*db);
        if (recordOffset < 0 || recordOffset + periodsPerDay > rows.size())
            return false;
        // Periods are capped at Week::MaxPeriods so the comparison stays inside the grid.
        for (int p = 1; p <= qMin(periodsPerDay, Week::MaxPeriods); ++p)
            for (int d = 1; d <= Week::MaxDays; ++d)
                if (Cell(p, d) != rows[recordOffset + p - 1].day[size_t(d - 1)])
                    return false;
    } catch (const DbError&) {
        return false;
    }
    return true;
}
