/*
 * Loads one class's week from the timetable rows into the cell grid, notes per cell the other
 * classes whose lessons share a teacher or room with it, and builds the plan list for a class or a
 * scope. Rows come in blocks of periodsPerDay per class, so class w starts at row
 * (w-1)*periodsPerDay. LoadClassTimetable settles pending edits first; loadClassTimetable does the
 * work, sets recordOffset and shownWeek, re-derives the choosers from the new offset and notifies
 * the observer. BuildClassPlan and FillSubjectPlanList both start planList with a blank line and
 * the empty-cell line before their items.
 */
#include "view/core/CourseModel.h"

#include "school/formats/GradeKey.h"
#include "platform/core/Database.h"
#include "school/formats/SharedTexts.h"
#include "platform/core/TextWidth.h"
#include "view/core/ClassAddressing.h"
#include "view/core/ClassLoading.h"
#include "view/core/ModelObserver.h"
#include "school/store/TimetableRows.h"
#include "view/core/ViewTexts.h"
#include "school/formats/CellDescriptor.h"

namespace {
// Keeps the text before the first '^': "Math^R12" gives "Math", and a descriptor without '^' comes
// back whole.
QString lessonOf(const QString& descriptor)
{
    const int at = descriptor.indexOf(QLatin1Char('^'));
    return at < 0 ? descriptor : descriptor.left(at);
}
} // namespace

bool CCourseModel::LoadClassTimetable(int offset)
{
    // If the user chooses to save and the save fails, nothing is loaded and the grid keeps its
    // week.
    return AskSaveChanges() && loadClassTimetable(offset);
}

bool CCourseModel::loadClassTimetable(int offset)
{
    // The source cell's text is cleared on every call, including calls that end up loading
    // nothing.
    sourceCell.text.clear();
    // A chooser may show a pick whose class could not come: it names the class on show again.
    const auto notLoaded = [this] {
        deriveChoosers();
        notifyChoosers();
        return false;
    };
    // With no connection or no periods the call returns at once and, unlike the failures below,
    // leaves the choosers as they are.
    if (!db || periodsPerDay < 1)
        return false;
    // -1 means the class on show, which is how reloadClassWeek reloads after a discard.
    if (offset == -1)
        offset = GetClassRecordOffset();
    if (offset < 0)
        return notLoaded();   // no class: nothing to load
    QList<TimetableRow> rows;
    try {
        rows = TimetableRows::ReadAll(*db);
    } catch (const DbError& e) {
        report(ViewTexts::LoadFailed + e.message());
        return notLoaded();
    }
    const int P = periodsPerDay;
    // The class needs periodsPerDay rows from offset: with offset 14 and 7 periods the table must
    // hold at least 21 rows.
    if (offset + P > rows.size()) {
        report(ViewTexts::RowsMissing);
        return notLoaded();
    }
    // State changes only after every check has passed, so a failed load leaves recordOffset on the
    // previous class.
    recordOffset = offset;
    shownWeek = WeekKind::Class;
    deriveChoosers();
    SplitGradeAssignment(GradeIndex());
    notifyChoosers();
    // Grid indices are 1-based for both period and day, and rows past periodsPerDay stay empty.
    FillWeek(cellGrid, QString());
    for (int p = 1; p <= P; ++p)
        for (int d = 1; d <= Week::MaxDays; ++d)
            cellGrid[p][d] = rows[offset + p - 1].day[d - 1];
    // Outside class scope, only cells that carry the current scope's unified markers survive.
    if (scopeLevel != ScopeLevel::Class)
        ClearNonUnifiedCells();

    const int own = GetShownClassOrdinal();
    FillWeek(noteGrid, QString());
    // Class w owns rows base to base+P-1; the class on show is skipped, and the loop stops at the
    // first class whose block runs past the end of the table.
    for (int w = 1; w <= totalClassCount; ++w) {
        const int base = (w - 1) * P;
        if (w == own)
            continue;
        if (base + P > rows.size())
            break;
        QString name = GetClassDisplayName(w, false);
        // With a single department, the grade part of the key is enough to name the class in a
        // note.
        if (departmentCount == 1)
            name = GradeKey::Parse(name).Grade();
        for (int p = 1; p <= P; ++p) {
            const TimetableRow& row = rows[base + p - 1];
            for (int d = 1; d <= days; ++d) {
                const QString other = ExtractDescriptorPart(row.day[d - 1], PartLesson);
                // Only the lesson parts are compared, so room or other suffixes after '^' do not
                // block a match; notes from several classes pile up in the same cell.
                if (LessonsShareTeacherOrRoom(lessonOf(Cell(p, d)), other))
                    noteGrid[p][d] += ViewTexts::NoteOpen + name + other + ViewTexts::NoteClose;
            }
        }
    }

    // The head-teacher text belongs to a single class in class view; other views keep the previous
    // text.
    if (viewMode == ViewMode::Class && scopeLevel == ScopeLevel::Class) {
        headTeacher = FindHeadTeacher(GetClassPlainName(own));
        headTeacherText = headTeacher.isEmpty() ? HeadTeacherUnknownText : ViewTexts::HeadTeacherPrefix + headTeacher;
        notifyControls();
    }
    notifyWeek();
    return true;
}

// Takes the TeacherPlan row with the lowest id whose Manager is the class's plain name and whose
// teacher name is not empty; an empty name, no match or a database error all give an empty string.
QString CCourseModel::FindHeadTeacher(const QString& plainName) const
{
    if (!db || plainName.isEmpty())
        return QString();
    try {
        const auto r = db->Query(QStringLiteral("SELECT TeacherName FROM TeacherPlan WHERE TeacherName<>'' AND Manager=?"
                                                " ORDER BY id LIMIT 1"),
                                 {plainName});
        return r.isEmpty() ? QString() : r[0].value(0).toString();
    } catch (const DbError&) {
        return QString();
    }
}

// Returns false, leaving classPlan with only the blank and the end marker, when the shown class
// cannot be located or has no class part.
bool CCourseModel::BuildClassPlan()
{
    clearStatus();
    planList.clear();
    // Widened to 160 below when any item's GbkWidth exceeds PlanLines::WideItemWidth.
    planList.columnWidth = 130;
    planList.add(QString());
    planList.add(ViewTexts::EmptyCellLine);
    int grade = 0, classNo = 0;
    const QString part = ClassAddressing::LocateOrdinal(classCounts, GetShownClassOrdinal(), &grade, &classNo)
                             ? classParts.value(classNo) : QString();
    // classPlan mirrors the items: index 0 is a blank placeholder, items follow, and ListEndEntry
    // closes the list; FillClassPlanList reads from index 1 up to that marker.
    classPlan = QStringList{QString()};
    if (part.isEmpty()) {
        classPlan.append(ViewTexts::ListEndEntry);
        notifyPlanList();
        return false;
    }
    // In edit mode no items are stored, which is why RefillPlanList turns edit mode off around
    // this call.
    if (!editMode) {
        for (const QString& item : PlanLines::SplitClassPart(part)) {
            planList.add(item);
            classPlan.append(item);
            if (GbkWidth(item) > PlanLines::WideItemWidth)
                planList.columnWidth = 160;
        }
        // Lessons of the week over the items are named in browsing too.
        planList.lines.append(PlanLines::SurplusLines(cellGrid, periodsPerDay, days, classPlan.mid(1)));
        // Selects the blank first line, so no item is picked.
        planList.select(0);
    }
    classPlan.append(ViewTexts::ListEndEntry);
    notifyPlanList();
    return true;
}

void CCourseModel::FillSubjectPlanList()
{
    // In subject view the plan list is left untouched and no one is notified.
    if (viewMode == ViewMode::Subject)
        return;
    clearStatus();
    planList.clear();
    planList.columnWidth = 100;
    planList.add(QString());
    planList.add(ViewTexts::EmptyCellLine);
    // Entries after a ListEndEntry terminator are ignored.
    for (const QString& s : subjects) {
        if (s == ViewTexts::ListEndEntry)
            break;
        planList.add(s);
    }
    planList.select(0);
    notifyPlanList();
}

// Always empties the plan list, but clears cells only outside class scope. The markers add up with
// scope: at school scope only school-marked cells stay, department scope also keeps
// department-marked cells, and grade scope keeps all three kinds.
void CCourseModel::ClearNonUnifiedCells()
{
    planList.clear();
    notifyPlanList();
    if (scopeLevel == ScopeLevel::Class)
        return;
    for (int p = 1; p <= periodsPerDay; ++p) {
        for (int d = 1; d <= days; ++d) {
            QString& cell = cellGrid[p][d];
            bool keep = cell.contains(SchoolMarker);
            if (scopeLevel >= ScopeLevel::Department)
                keep = keep || cell.contains(DepartmentMarker);
            if (scopeLevel >= ScopeLevel::Grade)
                keep = keep || cell.contains(GradeMarker);
            if (!keep)
                cell.clear();
        }
    }
}
