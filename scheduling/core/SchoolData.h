#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// What the placement rules, the scheduler and the compliance report read of the school: the
// framework numbers, the subject and grade lists and the teacher rule lists. The timetable
// model fills it (see ModelBridge.h); tests and the benchmark build it directly.
namespace sched {

inline constexpr int MaxPeriods = 14;
inline constexpr int MaxDays = 7;

// A week indexed [period][day], period 1..14 and day 1..7; row 0 and column 0 unused.
using WeekCells = std::array<std::array<QString, 8>, 15>;
using WeekInts = std::array<std::array<int, 8>, 15>;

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

struct Frame {
    int morning = 4;
    int afternoon = 3;
    int evening = 0;
    int days = 5;

    int periods() const { return morning + afternoon + evening; }
    // The grid row between morning and the later periods; 0 when there is no such break.
    int noonRow() const { return (morning > 0 && afternoon + evening > 0) ? morning + 1 : 0; }
    int eveningRow() const
    {
        if (afternoon <= 0 || evening <= 0)
            return 0;
        return morning + afternoon + 1 + (noonRow() != 0 ? 1 : 0);
    }
    // Grid rows count the separator rows; grid columns put day d at d + 2.
    void gridToPeriodDay(int row, int column, int& period, int& day) const
    {
        period = row;
        if (noonRow() != 0 && row > noonRow())
            --period;
        if (eveningRow() != 0 && row >= eveningRow())
            --period;
        day = column - 2;
    }
    // Weekday name and the half-day with the period number, as captions and the report show it.
    QString cellPosition(int period, int day) const;
};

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
    // With custom names in place of the number, followed by " 班 " unless plain.
    QString displayName(int ordinal, bool plain = false) const;
    // Ordinal of a plain name ("初^一.3"); 0 when the text names no class.
    int ordinalOfPlainName(const QString& name) const;
    const SubjectEntry* findSubject(const QString& name) const;
};

} // namespace sched
