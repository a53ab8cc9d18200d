#pragma once

#include "view/core/Palette.h"
#include "view/core/PlanList.h"
#include "school/store/TimetableRows.h"
#include "school/store/Week.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class CDatabase;
class CRandom;
class IPrompts;
class IViewHost;
class ILeftPane;
class IModelObserver;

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

// The in-memory timetable model of the view: the shown week, the framework numbers, the lists
// loaded from the tables, the state flags and display settings. The view widget holds one; the
// scheduler and the placement tests work on it without a window.
class CCourseModel {
public:
    CCourseModel();

    // ---- services (any may be null; then the model asks nothing and shows nothing) ----
    CDatabase* db = nullptr;
    IPrompts* prompts = nullptr;
    IViewHost* host = nullptr;
    ILeftPane* leftPane = nullptr;
    IModelObserver* observer = nullptr;
    CRandom* random = nullptr;
    // The teacher week (its own Part of the view) plugs in here.
    std::function<bool()> saveTeacherChanges;     // writes the shown teacher week; TRUE on success
    std::function<void()> refreshTeacherView;     // rebuilds the teacher week from the stored rows
    std::function<void()> recountTeacherPlanList; // edit-mode recount of the teacher lines

    // ---- weeks, indexed [period][day]; the scheduler works on these in place ----
    WeekCells cellGrid;
    WeekCells noteGrid;
    WeekInts hintGrid{};
    WeekInts colourIndexGrid{};
    WeekCells conflictNoteGrid;
    QString& Cell(int period, int day) { return cellGrid[period][day]; }
    const QString& Cell(int period, int day) const { return cellGrid[period][day]; }
    QString& Note(int period, int day) { return noteGrid[period][day]; }
    int& Hint(int period, int day) { return hintGrid[period][day]; }
    QString& ConflictNote(int period, int day) { return conflictNoteGrid[period][day]; }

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
    QString currentTeacher;

    // ---- state flags ----
    int viewMode = 1;      // 0 teacher, 1 class, 2 room, 3 subject
    int scopeLevel = 3;    // 0 school, 1 department, 2 grade, 3 class
    int editMode = 0;
    int checkMode = 0;     // 0 interactive, 1 automatic run, 2 hint painting
    int dirtyFlag = 0;     // 0 none, 1 placements or scheduler, 2 direct cell edits
    WeekKind shownWeek = WeekKind::Class; // the teacher-week loader sets Teacher
    int changedInRun = 0;
    int displayOption = 0; // ClassShow 0..3
    int mouseMode = 1;     // 0 click, 1 double-click, 2 double-click then drag
    int markersOn = 1;
    int roomsFollowDrag = 1;
    int customNamesPresent = 0;
    bool customNamesShown = false; // the application's switch "custom class names on"
    int departmentCount = 0;
    int gradeIndex = 0;
    int recordOffset = 0;
    int maxAuto = 30;
    int trialCounter = 0;
    int treeSyncGuard = 0;
    int treeFollow = 0;
    struct SourceCell { int row = -1; int col = 0; bool dragging = false; QString text; } sourceCell;
    struct ContextCell { int row = 0; int col = 0; } contextCell;
    QString roomClashText;
    int printPage = 0;
    QStringList surveyLines;
    QString surveyTitle;

    // ---- display and print settings held by the model ----
    int titleR = 164, titleG = 160, titleB = 160;
    QString fontName = QStringLiteral("幼圆");
    int fontSize = 12;
    int fontBold = 0;
    int fontItalic = 0;
    int monochrome = 0;    // TColor
    int backScheme = 0;    // WhiteBack 0..3
    std::array<ColorRef, 13> hintColours{};
    QString printTitleFont, printHeaderFont, printBodyFont;
    int printTitleSize = 0, printHeaderSize = 0, printBodySize = 0;
    QString subtitle;
    QString mainTitle;

    // ---- controls held as data ----
    Chooser departmentChooser, gradeChooser, classChooser, teacherChooser;
    PlanListModel planList;
    QString headTeacherText;       // button text
    bool headTeacherEnabled = true;
    bool headTeacherVisible = true;
    QString headTeacher;           // name of the shown class's head teacher; empty when unknown

    // ================= framework =================
    // Reads settings rows, subjects and grades from db. A damaged period layout is reported
    // and loads nothing. TRUE when at least one grade was loaded.
    bool LoadFramework();
    void SetDefaultPalette();
    void SetViewMode(int mode);
    int FindSubjectIndex(const QString& subject) const;
    int FindSubjectColour(ColorRef colour) const;
    int GradeCount() const { return classCounts.value(0); }
    int ClassCountOf(int grade) const { return classCounts.value(grade + 1); }

    // ================= addressing and names =================
    // Offset of the chosen class (class view) or of the current grade's first class; -1 when
    // the class chooser has no selection in the class view or the grade index is out of range.
    int GetClassRecordOffset() const;
    // Offset of "key.n" (n may be a custom name while custom names are shown); -1 for an
    // unknown grade, a class outside the grade or a text without ".". Sets the grade index.
    int GetRecordOffsetOf(const QString& plainName);
    int GetShownClassOrdinal() const;
    QString GetClassDisplayName(int ordinal, bool plain) const;
    QString GetClassPlainName(int ordinal) const;
    QString ShortClassName(const QString& name, bool dropDot) const;
    // Position of the grade key; -1 when absent.
    int FindGradeIndex(const QString& key) const;
    // Grade position of the choosers' key; -1 when absent.
    int GetCurrentGradeIndex() const;
    QString CurrentGradeKey() const;
    QString GetScopeKey() const;
    void SplitGradeAssignment(int grade);
    void ReplaceClassNumberWithName(QString& line) const;
    // The part code of the stored day field of class plainName at (period, day).
    QString GetClassCellPart(const QString& plainName, int period, int day, int code);

    // ================= choosers and scopes =================
    void FillDepartmentCombo();
    void FillGradeComboForDepartment();
    void FillGradesWithoutDepartment();
    void ListClassesOfGrade();
    void EnterClassScope();
    void EnterGradeScope();
    void EnterSchoolScope();
    void SwitchToClassView();
    void OnSelChangeDepartmentCombo(int index);
    void OnSelChangeGradeCombo(int index);
    void OnSelChangeClassCombo(int index);
    void OnSelChangeTeacherCombo(int index);
    void SelectClassFromTree(const QString& gradeText, int classPosition);
    void SelectClassByName(const QString& gradeText, const QString& classText);
    void SyncClassTreeSelection();

    // ================= class loading =================
    // offset -1: the class of the choosers. FALSE (nothing loaded) for an offset outside the
    // table or with no class chosen.
    bool LoadClassTimetable(int offset = -1);
    QString FindHeadTeacher(const QString& plainName) const;
    bool BuildClassPlan();
    void FillSubjectPlanList();
    void ClearNonUnifiedCells();

    // ================= plan list =================
    void RefillPlanList();
    void FillClassPlanList();
    void FillTeacherPlanList(const QString& teacher, bool recount);
    void FillRoomList(const QString& category);
    // WeekPlan of the teacher; FALSE when there is no such teacher.
    bool FindTeacherRecord(const QString& teacher, QString* weekPlan = nullptr) const;
    QString GetPlanLinePart(const QString& line, int code) const;
    int GetPlanListCount() const { return planList.count(); }
    int GetPlanListSelection() const { return planList.selection; }
    // Cells of the shown week whose text up to its first "_" (included) equals head.
    int CountPlacedLessons(const QString& head) const;
    QString PlanListFocusTip() const;
    QString PlanListHoverTip() const;

    // ================= writing and saving =================
    // The placement write: stores the descriptor, repaints the cell, refills the plan list.
    void PutCellText(int period, int day, const QString& descriptor);
    // One day field of one row (0-based); FALSE with a message when the row does not exist.
    bool WriteDayField(int record, int day, const QString& text);
    void SetDirty(int value);
    // The row writers of one save; each throws DbError, and SaveOrDiscardChanges runs them in one
    // transaction. A class whose rows the table lacks is an error, not a partial save.
    void SaveClassRows();
    void WriteClassRows(int ordinal);
    void SaveGradeRows();
    void SaveDepartmentRows();
    void SaveSchoolRows();
    // save 1 writes, 0 reloads; FALSE when the save failed (nothing written, still dirty).
    bool SaveOrDiscardChanges(bool save);
    // Asks when there are unsaved changes; FALSE when a chosen save failed: the caller then keeps
    // the shown week.
    bool AskSaveChanges();
    void MarkUnifiedCells(int period, int day, const QString& text);
    // Marker of the scope level (empty at class scope).
    static QString ScopeMarker(int scope);

private:
    void notifyWeek();
    void notifyPlanList();
    void notifyChoosers();
    void notifyControls();
    void clearStatus();
    void report(const QString& text);
    void saveGrade(int grade);
    // The rows and their ids while a save runs.
    QList<qint64> m_saveIds;
    QList<TimetableRow> m_saveRows;
};
