#pragma once

#include "platform/core/ProfileValues.h"
#include "view/core/ModelModes.h"
#include "view/core/OnShow.h"
#include "view/core/Palette.h"
#include "view/core/PlanList.h"
#include "school/store/Week.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class CDatabase;
class CRandom;
class IPrompts;
class IViewHost;
class ILeftPane;
class IModelObserver;
class ITeacherWeek;

// The numbers of one chooser (department, grade, class, teacher): its entries and selection.
struct Chooser {
    QStringList entries;
    int current = -1;   // -1: no selection
    bool visible = false;
    QString text() const { return current >= 0 && current < entries.size() ? entries[current] : QString(); }
    int count() const { return int(entries.size()); }
    void clear() { entries.clear(); current = -1; }
    // Exact match; -1 (no selection) when absent.
    int select(const QString& t) { current = int(entries.indexOf(t)); return current; }
};

// Kind of week the cell grid holds, set by whatever loads it, so that a save after a view switch
// writes the unsaved week as the kind it was shown: a teacher week never goes into class rows.
enum class WeekKind { Class, Teacher };

// What the timetable model holds. Only the model writes it; everyone else reads it through
// CCourseModel::State(). What is on show is its OnShow part.
struct CourseModelState : OnShow {
    // ---- services (any may be null; then the model asks nothing and shows nothing) ----
    CDatabase* db = nullptr;
    IPrompts* prompts = nullptr;
    IViewHost* host = nullptr;
    ILeftPane* leftPane = nullptr;
    IModelObserver* observer = nullptr;
    CRandom* random = nullptr;
    ITeacherWeek* teacherWeek = nullptr;

    // ---- weeks, indexed [period][day]; the scheduler works on these in place ----
    WeekCells cellGrid;
    WeekCells noteGrid;
    WeekInts hintGrid{};
    WeekInts colourIndexGrid{};
    WeekCells conflictNoteGrid;
    const QString& Cell(int period, int day) const { return cellGrid[period][day]; }
    const QString& Note(int period, int day) const { return noteGrid[period][day]; }
    int Hint(int period, int day) const { return hintGrid[period][day]; }
    const QString& ConflictNote(int period, int day) const { return conflictNoteGrid[period][day]; }

    // ---- framework numbers (settings rows 1..7) and derived numbers ----
    int morningPeriods = 0;
    int afternoonPeriods = 0;
    int eveningPeriods = 0;
    int weekendMode = 0;       // 0 five days, 1 with Saturday, 2 with Saturday and Sunday
    int schoolType = 0;        // 0 小学, 1 只有初中, 2 只有高中, 3 完中, 4 其它
    int totalClassCount = 0;   // sum of ClassNum of the loaded grades
    int adjacentDaySwitch = 0;
    int days = 5;
    int periodsPerDay = 0;     // P: rows of every class in Wendrix
    int noonRow = 0;           // noon separator row, 0 = none
    int eveningRow = 0;        // evening separator row, 0 = none
    // Texts of settings rows handed to the application object at load.
    QString passwordText;      // row 1 Col2 (a hash; never shown or logged)
    QString demoMarker;        // row 6 Col2

    // ---- lists; text lists end with "-1" ----
    QStringList gradeKeys{QStringLiteral("-1")};
    QStringList gradeRules;         // GradeObject by grade position, "-" read as ""
    QStringList gradeMembers;       // GradeMember by grade position
    QList<int> classCounts{0};      // [0] grade count, [g+1] ClassNum of grade g
    QStringList subjects{QStringLiteral("-1")};
    QStringList memberLists;        // ObjectMember by subject position
    QStringList forbiddenCells;     // NoSetPosition by subject position, "-" read as ""
    QList<int> simultaneousLimits;  // ObjectHeight by subject position
    QList<ColorRef> subjectColours;     // palette 0..19, then random colours per further subject
    QStringList classPlan{QString(), QStringLiteral("-1")}; // items at 1.., then "-1"
    QStringList classParts;         // [n] = part of class n of the current grade
    QStringList morningLimits;      // 30 slots, filled by the scheduler
    QStringList afternoonLimits;    // 30 slots
    QStringList adjacentDaySubjects; // 10 slots

    // ---- teacher texts ----
    QString sameDayTeachers = QStringLiteral("+");
    QString teacherForbiddenCells;

    // ---- state flags ----
    ViewMode viewMode = ViewMode::Class;
    ScopeLevel scopeLevel = ScopeLevel::Class;
    int editMode = 0;
    int checkMode = 0;     // 0 interactive, 1 automatic run, 2 hint painting
    DirtyState dirtyFlag = DirtyState::Clean;
    WeekKind shownWeek = WeekKind::Class; // the teacher-week loader sets Teacher
    // The database's count of committed writes when the run started, with the first load of the
    // framework (or when its changes were forgotten): the run changed the stored data when the
    // count moved since.
    quint64 writesAtRunStart = 0;
    bool runStarted = false;
    int markersOn = 1;
    int roomsFollowDrag = 1;
    int customNamesPresent = 0;
    bool customNamesShown = false; // the application's switch "custom class names on"
    int departmentCount = 0;
    int trialCounter = 0;
    struct SourceCell { int row = -1; int col = 0; bool dragging = false; QString text; } sourceCell;
    struct ContextCell { int row = 0; int col = 0; } contextCell;
    QString roomClashText;
    int printPage = 0;
    QStringList surveyLines;
    QString surveyTitle;

    // ---- display, print and scheduling settings: the profile's values, and the italic flag
    // that is not stored ----
    ProfileValues settings;
    int fontItalic = 0;
    std::array<ColorRef, 13> hintColours{};
    QString subtitle;
    QString mainTitle;

    // ---- controls held as data ----
    // As the view first comes up on a class: its three choosers shown, the teacher chooser hidden.
    Chooser departmentChooser{{}, -1, true}, gradeChooser{{}, -1, true}, classChooser{{}, -1, true}, teacherChooser;
    PlanListModel planList;
    QString headTeacherText;       // button text
    bool headTeacherEnabled = true;
    bool headTeacherVisible = true;
    QString headTeacher;           // name of the shown class's head teacher; empty when unknown

};
