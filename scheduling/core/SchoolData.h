#pragma once

#include "school/store/Week.h"
#include "scheduling/core/Frame.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>

// What the placement rules, the scheduler and the compliance report read of the school: the
// framework numbers, the subject and grade lists and the teacher rule lists. The timetable
// model fills it (see ModelBridge.h); tests and the benchmark build it directly.
namespace sched {

inline constexpr int MaxPeriods = Week::MaxPeriods;
inline constexpr int MaxDays = Week::MaxDays;
using ::WeekCells;
using ::WeekInts;

enum CheckMode { Interactive = 0, AutoRun = 1, HintPainting = 2 };
enum ViewMode { TeacherView = 0, ClassView = 1 };

namespace Hint {
inline constexpr int Refused = -1;
inline constexpr int Allowed = 0;
inline constexpr int Unified = 1;
inline constexpr int SameSubjectElsewhere = 2;
inline constexpr int TeacherBusy = 3;
inline constexpr int HalfDayLimit = 4;
inline constexpr int SimultaneousLimit = 5;
inline constexpr int SubjectForbidden = 6;
inline constexpr int RoomUsed = 7;
inline constexpr int TeacherForbidden = 8;
inline constexpr int SameContent = 9;
inline constexpr int JustSwapped = 10;
inline constexpr int GroupForbidden = 11;
inline constexpr int Composite = 12;
} // namespace Hint

struct SubjectEntry {
    QString name;       // a teacher group begins with "^"
    QString members;    // member list text
    QString forbidden;  // forbidden-cell text; empty for none
    int simultaneousLimit = 0;
};

struct SchoolData {
    Frame frame;
    QList<SubjectEntry> subjects;
    QStringList gradeKeys;         // in table order
    QList<int> classCounts;        // by grade position
    QStringList gradeRules;        // GradeObject by grade position, "-" already emptied
    QStringList gradeAssignments;  // GradeMember by grade position
    QString sameDayTeachers = QStringLiteral("+");
    QString teacherForbidden;
    int schoolType = 0;
    bool adjacentSwitch = false;
    // The custom class name of (grade position, class number) while custom names are shown;
    // unset or empty result: the class number.
    std::function<QString(int, int)> customClassName;

    int classCount() const;
    int gradeCount() const { return int(gradeKeys.size()); }
    // Grade position of a class ordinal (1-based); -1 when beyond the last class.
    int gradeOfOrdinal(int ordinal) const;
    int firstOrdinalOfGrade(int grade) const;
    int classNumberOf(int ordinal) const;
    // Grade key "." class number.
    QString plainName(int ordinal) const;
    // The plain names of every class by ordinal (index 0 is ordinal 1).
    QStringList plainNames() const;
    // With custom names in place of the number, followed by " 班 " unless plain.
    QString displayName(int ordinal, bool plain = false) const;
    // Ordinal of a plain name ("初^一.3"); 0 when the text names no class.
    int ordinalOfPlainName(const QString& name) const;
    const SubjectEntry* findSubject(const QString& name) const;

private:
    // The class counts of the grades that have a key.
    std::span<const int> gradeCounts() const;
};

} // namespace sched
