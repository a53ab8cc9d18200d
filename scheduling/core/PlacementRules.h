#pragma once

#include "platform/core/ProfileValues.h"
#include "scheduling/core/SchoolData.h"
#include "school/store/StoredTimetable.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>

class IPrompts;

namespace sched {

// How many cells of a week (periods 1 to periods, days 1 to days) already hold a plan item. Class
// view: the cells whose text up to and including its first "_" equals text. Teacher view: text is
// cut after its first ")" and trimmed; each class a cell lists, as class ">" subject, that equals
// it counts once.
int CountPlacedLessons(const WeekCells& cells, int periods, int days, const QString& text, bool classView);
// The teacher's plan lines still to place: each line's count (the leading digits after its first
// "_", so a joint item's "3=田勇" counts 3) less placed(item), kept as item "_" remaining while
// above 0.
QStringList RemainingTeacherLines(const QStringList& lines, const std::function<int(const QString&)>& placed);

// The placement rules and the two placement tests on the week on show. The rules work on the
// timetable model's own weeks when handed them (ModelBridge.h), else on weeks of their own; the
// other classes are read from the stored rows, so unsaved changes of the week on show are not
// seen by the teacher rules, as in the rest of the program.
class PlacementRules {
public:
    PlacementRules(const SchoolData& school, const StoredTimetable& stored, IPrompts* prompts = nullptr)
        : PlacementRules(school, stored, prompts, m_ownCells, m_ownNotes, m_ownConflictNotes) {}
    PlacementRules(const SchoolData& school, const StoredTimetable& stored, IPrompts* prompts, WeekCells& cells,
                   WeekCells& notes, WeekCells& conflictNotes)
        : school(&school), stored(&stored), prompts(prompts), cells(cells), notes(notes), conflictNotes(conflictNotes) {}
    PlacementRules(const PlacementRules&) = delete;
    PlacementRules& operator=(const PlacementRules&) = delete;

private:
    WeekCells m_ownCells, m_ownNotes, m_ownConflictNotes;

public:
    const SchoolData* school;
    const StoredTimetable* stored;
    IPrompts* prompts;  // null: no question is asked (answered No) and no warning shown

    WeekCells& cells;          // class view: descriptors; teacher view: class lines
    WeekCells& notes;          // note grid (teacher view: the loaded form)
    WeekCells& conflictNotes;  // appended by CheckTeacherBusy
    int viewMode = ClassView;
    int checkMode = Interactive;
    int trial = 0;
    int maxAuto = ProfileTable::MaxAutoDefault;
    int shownOrdinal = 0;     // the class on show (class view)
    QStringList morningLimits;
    QStringList afternoonLimits;
    QStringList adjacentSubjects;
    QString currentTeacher;   // teacher view
    bool wantTogether = false; // the current teacher's same-day wish (teacher view)
    // Source of a drag or placement, for the hint wordings: grid row (-1 none) and text.
    int sourceRow = -1;
    QString sourceText;
    int mouseMode = 1;

    // ---- thresholds of the relaxable rules ----
    int classThreshold() const { return (2 * maxAuto) / 3; }
    int teacherThreshold() const { return maxAuto / 2; }

    // ---- single rules (a rule that holds refuses) ----
    bool CheckOncePerDay(int day, const QString& subject) const;
    bool CheckSamePeriodSpread(int period, const QString& subject) const;
    bool HasSubjectOnAdjacentDay(int day, const QString& subject) const;
    // 0 refuses, 1 allows; every name of a joint teacher part is tested.
    int CheckSameDayTeacher(int period, int day, const QString& teacher) const;
    int CheckTeacherDayAdjacency(int period, int day) const;
    // TRUE allows.
    bool CheckHalfDayQuota(const QString& subject, int period, int day, bool report);
    int GetHalfDayLimit(const QString& subject, bool morning) const;
    bool CheckSimultaneousLimit(int period, int day, int leftOut, const QString& subject, bool report);
    // 0, or 1 school, 2 grade, 3 class.
    int CheckForbiddenPosition(int period, int day, const QString& subject, const QString& className);
    bool CheckTeacherGroupForbidden(int period, int day, const QString& teacher);
    bool IsForbiddenCell(const QString& teacher, int period, int day) const;
    int CheckTeacherBusy(int period, int day, int leftOut, const QString& teacher, const QString& subject);
    void CheckRoomOccupied(const QString& room, WeekInts& flags) const;
    bool IsCompositeCell(int period, int day) const;
    int CountPlacedLessons(const QString& text, bool classView) const;

    // ---- placement tests ----
    int CheckPlacement(int period, int day, const QString& descriptor);
    // The teacher-view test; without testOnly an allowed line is written into the week cell
    // (and an equal line empties it).
    int CheckTeacherPlacement(int period, int day, QString line, bool testOnly);
    QString DescribeHintCode(int code, bool thisCell) const;
    QString GetItemSubjectOrTeacher(const QString& text, int part) const;

    // The pair cell of a double period was tested for once-per-day with its partner; its own
    // test skips that rule.
    bool skipOncePerDay = false;

    // Subject of a cell text: before its first "_", else the whole text.
    static QString CellSubject(const QString& text);
    // The class line text without its further classes and memo (GetPlanLinePart code 6).
    static QString TeacherCellStoredForm(const QString& cell);
    QString ShortClassName(const QString& name) const;

private:
    QStringList teacherNames(const QString& teacher) const;
    mutable QString m_namesOf;
    mutable QStringList m_names;
    mutable QString m_forbiddenList;  // the teacher forbidden-cell list the cache was read from
    using ForbiddenWeek = std::array<std::array<bool, MaxDays + 1>, MaxPeriods + 1>;
    mutable QHash<QString, ForbiddenWeek> m_forbiddenCells;
    bool ask(const QString& text, const QString& caption);
    void warn(const QString& text, const QString& caption);
    void appendConflict(int period, int day, const QString& text);
    int halfDayQuotaCount(const QString& subject, bool morning) const;
    bool halfDayRefused(const QString& subject, int period, int day, bool report, int count, int limit);
    bool teacherWeekLists(int period, int day, const QString& className, const QString& subject) const;
    bool lineClassListed(const QString& cell, const QString& className) const;
};

} // namespace sched
