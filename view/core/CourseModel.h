#pragma once

#include "school/store/TimetableRows.h"
#include "view/core/CourseModelState.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QDate;
class ISchoolDataViews;

// The in-memory timetable model of the view: the shown week, the framework numbers, the lists
// loaded from the tables, the state flags and display settings. The view widget holds one; the
// scheduler and the placement tests work on it without a window.
class CCourseModel : private CourseModelState {
public:
    CCourseModel();

    // Everything the model holds, to read.
    const CourseModelState& State() const { return *this; }
    // The class, teacher, room and subject on show.
    const OnShow& Shown() const { return *this; }
    // Where they stand in the left pane's trees.
    OnShowInTrees ShownInTrees() const;
    using CourseModelState::Cell;
    using CourseModelState::Note;
    using CourseModelState::Hint;
    using CourseModelState::ConflictNote;
    ViewMode GetViewMode() const { return viewMode; }
    ScopeLevel GetScopeLevel() const { return scopeLevel; }
    DirtyState GetDirtyState() const { return dirtyFlag; }
    bool IsDirty() const { return dirtyFlag != DirtyState::Clean; }
    bool IsEditMode() const { return editMode != 0; }
    // Whether the main window schedules before the term; a model without a window does.
    bool PreTerm() const;
    // The day a change of a cell made on date records: none before the term, yymmdd in daily
    // management, where every change is dated.
    QString ChangeDayOf(const QDate& date) const;
    // Whether this run committed a change of the stored data, whoever wrote it.
    bool ChangedInRun() const;

    // ================= services and settings =================
    struct Services {
        CDatabase* db = nullptr;
        IPrompts* prompts = nullptr;
        IViewHost* host = nullptr;
        ILeftPane* leftPane = nullptr;
        CRandom* random = nullptr;
    };
    void Attach(const Services& services);
    // Null while the connection is closed (a restore): the model then reads and writes nothing.
    void SetDatabase(CDatabase* db);
    // Where the model's questions and messages go, for the length of a command that shows them
    // its own way.
    void SetPrompts(IPrompts* prompts);
    void SetObserver(IModelObserver* observer);
    // The teacher week saves, rebuilds and recounts the teacher view; without it the teacher
    // view holds nothing to save.
    void SetTeacherWeek(ITeacherWeek* teacherWeek);
    bool HasTeacherWeek() const { return teacherWeek != nullptr; }
    // Rebuilds the shown teacher week from the stored rows, after the save question of an unsaved
    // week; FALSE without a teacher week or when a chosen save failed.
    bool RefreshTeacherView();
    // The profile's values at start-up; the print subtitle starts empty.
    void ApplyProfileValues(const ProfileValues& values);
    void SetDisplayOption(int option);
    void SetMouseMode(int mode);
    void SetMarkersOn(bool on);
    void SetBackScheme(int scheme);
    void SetMonochrome(bool mono);
    void SetTitleColour(int red, int green, int blue);
    // A blank face or a size below 1 keeps the current one.
    void SetCellFont(const QString& face, int points, bool bold, bool italic);
    void SetMaxAuto(int maxAuto);
    void SetMainTitle(const QString& title);
    // The print fonts (title 0, header 1, body 2) and the subtitle of the printed page; a blank
    // face or a size below 1 keeps the current one.
    void SetPrintFont(int role, const QString& face, int points);
    void SetSubtitle(const QString& text);
    void SetEditMode(bool on);
    void SetCheckMode(int mode);
    // Empties the hint grid and the conflict notes of the last tests.
    void ClearHints();
    // Drops the cell picked up for a drag or a placement.
    void CancelSourceCell();
    // Keeps the picked cell but forgets the text it held.
    void ClearSourceText();
    void ResetContextCell();
    // What a placement or scheduling session leaves: the week on show, its conflict notes, the
    // half-day limits and adjacent-day subjects of the class run and the trial counter.
    // The scheduler works on the shown week in place during a run; ApplySessionResult then
    // notifies the observers.
    struct RunWeeks {
        WeekCells& cells;
        WeekCells& notes;
        WeekCells& conflictNotes;
    };
    RunWeeks WeeksForRun() { return {cellGrid, noteGrid, conflictNoteGrid}; }
    struct SessionResult {
        const WeekCells* cells = nullptr;   // replaces the shown week when given
        QStringList morningLimits;
        QStringList afternoonLimits;
        QStringList adjacentDaySubjects;
        int trialCounter = 0;
        WeekOutcome outcome = WeekOutcome::Tested;
    };
    void ApplySessionResult(const SessionResult& result);

    // ================= framework =================
    // Reads settings rows, subjects and grades from db. A damaged period layout is reported
    // and loads nothing. TRUE when at least one grade was loaded. warnShortRows FALSE: the
    // caller gives the rows the new framework next (the framework dialog's follow-up).
    bool LoadFramework(bool warnShortRows = true);
    void SetDefaultPalette();
    int FindSubjectIndex(const QString& subject) const;
    int FindSubjectColour(ColorRef colour) const;
    int GradeCount() const { return classCounts.value(0); }
    int ClassCountOf(int grade) const { return classCounts.value(grade + 1); }

    // ================= addressing and names =================
    // Offset of the class on show, in every view; -1 when there is no class.
    int GetClassRecordOffset() const;
    // Offset of "key.n" (n may be a custom name while custom names are shown); -1 for an
    // unknown grade, a class outside the grade or a text without ".".
    int GetRecordOffsetOf(const QString& plainName) const;
    int GetShownClassOrdinal() const;
    // Grade position of the class on show; 0 when there is no class.
    int GradeIndex() const;
    QString GetClassDisplayName(int ordinal, bool plain) const;
    QString GetClassPlainName(int ordinal) const;
    // The plain names of every class by ordinal (index 0 is ordinal 1).
    QStringList ClassPlainNames() const;
    // Whether the stored rows at the class's place are its own under the framework
    // (TimetableRows::ClassRowsFit): a class never writes into another class's rows.
    bool ClassRowsFit(const QList<TimetableRow>& rows, int ordinal) const;
    QString ShortClassName(const QString& name, bool dropDot) const;
    // Position of the grade key; -1 when absent.
    int FindGradeIndex(const QString& key) const;
    // Grade position of the choosers' key; -1 when absent. The choosers follow the class on
    // show, so this is GradeIndex() whenever a class is shown.
    int GetCurrentGradeIndex() const;
    QString CurrentGradeKey() const;
    // The grade key a grade chooser entry stands for under a department chooser entry ("-" and
    // an empty entry: the keys without department).
    QString GradeKeyOfEntry(const QString& department, const QString& entry) const;
    // The plain name of the class the choosers name ("key.n"), empty when they name none.
    QString ChoosersClassPlainName() const;
    // The class chooser's entries for a grade: its custom names while they are shown, else 1..n.
    QStringList ClassEntriesOf(int grade) const;
    QString GetScopeKey() const;
    void SplitGradeAssignment(int grade);
    void ReplaceClassNumberWithName(QString& line) const;
    // The part code of the stored day field of class plainName at (period, day).
    QString GetClassCellPart(const QString& plainName, int period, int day, int code);

    // ================= choosers and scopes =================
    // The department chooser's entries and the department count, from the grade keys.
    void FillDepartmentCombo();
    // After the grade keys, class counts or class names were read again (a reload of the class
    // tree): every chooser's entries and selection as the class on show and the scope name it.
    void RefillChoosers();
    void EnterClassScope();
    void EnterGradeScope();
    void EnterSchoolScope();
    void SwitchToClassView();
    // Class scope in the class view on the class of ordinal (from 1), loaded from the stored
    // rows (the class a scheduling run ended with), after the save question of an unsaved week.
    // FALSE when a chosen save failed or its rows cannot be loaded.
    bool ShowClass(int ordinal);
    void OnSelChangeDepartmentCombo(int index);
    void OnSelChangeGradeCombo(int index);
    void OnSelChangeClassCombo(int index);
    void OnSelChangeTeacherCombo(int index);
    void SelectClassFromTree(const QString& gradeText, int classPosition);
    // True when the named class (or the whole grade or school) is now shown.
    bool SelectClassByName(const QString& gradeText, const QString& classText);
    // The left pane's trees make what is on show their current nodes (after a reload of the
    // trees, and after a run, which moves the class on show without them).
    void ReflectOnShowInTrees();
    // The teacher chooser's entries and the teacher rule lists from the teacher tree; the teacher
    // on show stays, and the chooser names it.
    void SetTeacherLists(const QStringList& teachers, const QString& sameDay, const QString& forbidden);
    // The teacher rule lists alone, after the rules dialog saved them.
    void SetTeacherRuleLists(const QString& sameDay, const QString& forbidden);
    // Custom class names were loaded or switched on; a FALSE changes nothing.
    void NoteCustomNames(bool present, bool switchOn);
    // The default class names are shown again (custom names removed).
    void HideCustomNames();
    // Grade position g was renamed from oldKey to newKey (already stored); the grade chooser's
    // entry position chooserEntry (-1 none) becomes entryText.
    void RenameGrade(int g, const QString& oldKey, const QString& newKey, int chooserEntry, const QString& entryText);
    // Class chooser entry position becomes name; outside the chooser nothing.
    void RenameClassEntry(int position, const QString& name);

    // ================= class loading =================
    // The class week at offset (-1: the class of the choosers) read from the stored rows, after
    // the save question of an unsaved week. FALSE (nothing loaded) when a chosen save failed, for
    // an offset outside the table or with no class chosen.
    bool LoadClassTimetable(int offset = -1);
    bool BuildClassPlan();

    // ================= plan list =================
    void RefillPlanList();
    void FillClassPlanList();
    void FillTeacherPlanList(const QString& teacher, bool recount);
    // After an edit of the teacher week: the teacher's lines counted again against it; the
    // selected line stays selected while some of its lessons are left, else line 0.
    void RecountTeacherPlanList();
    void FillRoomList(const QString& category);
    // WeekPlan of the teacher; FALSE when there is no such teacher.
    bool FindTeacherRecord(const QString& teacher, QString* weekPlan = nullptr) const;
    int GetPlanListCount() const { return planList.count(); }
    int GetPlanListSelection() const { return planList.selection; }
    void SelectPlanLine(int row);
    // The cells of the shown week that already hold a plan item, by the class or teacher view's rule.
    int CountPlacedLessons(const QString& text, bool classView) const;
    QString PlanListFocusTip() const;
    QString PlanListHoverTip() const;

    // ================= writing and saving =================
    // The placement write: stores the descriptor, repaints the cell, refills the plan list.
    void PutCellText(int period, int day, const QString& descriptor);
    // One day field of one row (0-based); FALSE with a message when the row does not exist.
    bool WriteDayField(int record, int day, const QString& text);
    // save 1 writes, 0 reloads; FALSE when the save failed (nothing written, still dirty).
    bool SaveOrDiscardChanges(bool save);
    // A plan line placed at school, department or grade scope: the week is unsaved.
    void MarkUnifiedCells(int period, int day, const QString& text);

    // ================= derived weeks (teacher, room, subject) =================
    // The plan list's lines and selection (-1 none), as the teacher week recounts them.
    void SetPlanLines(const QStringList& lines, int selection);
    // The caption above the grid (the head-teacher button).
    void SetHeadTeacherText(const QString& text);
    // Every way to another teacher (the tree, the chooser, a cell's teacher, batch output): after
    // the save question, the teacher on show becomes name and its week is shown. An unknown
    // teacher, or a chosen save that failed, leaves the teacher on show as it was: FALSE then.
    bool SelectTeacherByName(const QString& name);
    // The teacher the teacher view shows when it comes up: the one on show, else the roster's first.
    QString TeacherToShow() const;
    // The next print is the cell survey's page: its lines and title.
    void SetSurveyPage(const QStringList& lines, const QString& title);

    // ================= editing by hand (CourseModelEditing.cpp) =================
    // The cell picked up for a drag (grid row and column); its text is set apart.
    void SetSourceCell(int row, int col);
    void SetSourceText(const QString& text);
    void SetDragging(bool on);
    // The hint codes of the last painting (or the room marks of a room painting).
    void SetHintGrid(const WeekInts& hints);
    void SetRoomClashText(const QString& text);
    void SetRoomsFollowDrag(bool on);
    void SetContextCell(int row, int col);
    // A change made directly in one cell (a drop, the cell dialog, a remark, a room): no placement
    // test, no plan-list refill; the week is unsaved (as kind).
    void SetCellByHand(int period, int day, const QString& descriptor, DirtyState kind = DirtyState::CellEdited);
    // The teacher of the shown class's cell becomes its head teacher: Manager of teacher := the
    // class's plain name, of the old head teacher := empty, matched by exact names.
    bool SetHeadTeacherOfShownClass(const QString& teacher);
    // A subject colour chosen by hand, kept until the program ends; positions outside change nothing.
    void SetSubjectColour(int position, ColorRef colour);

    // ================= ways out of the week on show (CourseModelWaysOut.cpp) =================
    // Each asks the save question of an unsaved week itself before the week on show gives way;
    // FALSE when a chosen save failed: the week stays on show, unsaved, and nothing else changes.
    // The program is about to end.
    bool PrepareToClose();
    // Edit mode ends (and is off after a TRUE).
    bool LeaveEditMode();
    // A teacher, room or subject week is to be shown (a cell's teacher or room, the room and
    // subject weeks): the view mode is mode after a TRUE. The class view: SwitchToClassView.
    bool SwitchToView(ViewMode mode);
    // A scheduling run takes the place of the week on show; it starts from the stored rows.
    bool BeginRun();

    // ================= changes of the school's data (CourseModelDataChange.cpp) =================
    // How what is on show follows a change of the school's data.
    enum class Rebuild {
        All,    // the lists and the trees read again, whatever is on show built again
        Week,   // the class or teacher week on show read again from the stored rows
        None,   // the write's caller made the change on show itself (a renamed grade node)
    };
    struct DataChange {
        // An unsaved week is asked for before the write: a week saved after it would write the
        // old data back. FALSE where the write leaves that week valid (the contacts, the trees'
        // names); a full rebuild still asks before it reloads.
        bool askFirst = true;
        Rebuild rebuild = Rebuild::All;
        // Filled by the write: renamed rooms to their new codes, deleted ones to "". The room on
        // show follows its room, and a deleted one leaves none on show.
        const QHash<QString, QString>* roomCodes = nullptr;
    };
    // Every change of the school's stored data other than an edit of the week on show (the setup
    // dialogs, the rules, clearing the timetable, a cell command that writes other classes' rows,
    // the trees' names, the settings rows) runs here as one command: an unsaved week is asked for,
    // then command runs holding no transaction, so that a dialog may wait for the user there; each
    // change it confirms is written whole by its own writer, in one transaction. Afterwards what is
    // on show is rebuilt once: as how says when the database committed anything, and wholly from the
    // file when a write failed or was refused, so that nothing on show is ahead of the file. A
    // command inside another leaves the rebuild to the outermost. TRUE when the command committed
    // something (a change confirmed again after a failure counts: it is whole in the file).
    bool ChangeSchoolData(const std::function<void()>& command, const DataChange& how);
    bool ChangeSchoolData(const std::function<void()>& command); // asks first, rebuilds all
    // The stored data as they are now become what the run started from (the demonstration data
    // were cleared): the close has no change of the run to ask about.
    void ForgetChangesOfRun();
    // The trees and the room and subject weeks, which their own code builds.
    void SetSchoolDataViews(ISchoolDataViews* views) { m_schoolDataViews = views; }

private:
    QString FindHeadTeacher(const QString& plainName) const;
    void FillSubjectPlanList();
    void ClearNonUnifiedCells();
    QString GetPlanLinePart(const QString& line, int code) const;
    // The row writers of one save; each throws DbError, and SaveOrDiscardChanges runs them in one
    // transaction. A class whose rows the table lacks is an error, not a partial save.
    void SaveClassRows();
    void WriteClassRows(int ordinal);
    void SaveGradeRows();
    void SaveDepartmentRows();
    void SaveSchoolRows();
    // Marker of the scope level (empty at class scope).
    static QString ScopeMarker(ScopeLevel scope);
    void SetViewMode(ViewMode mode);
    bool loadClassTimetable(int offset);
    // The weeks built from the stored rows by their own code, which asks the save question before
    // it reads the rows: shown here as they were built.
    friend class ModelTeacherWeek;
    friend class ModelRoomSubjectWeeks;
    // Shows a teacher week built from the stored rows; the notes hold its loaded form.
    void ShowTeacherWeek(const WeekCells& cells, const WeekCells& notes, const WeekInts& colours);
    // Shows a room or subject week, which is never saved; hints holds the room view's counts.
    void ShowDerivedWeek(const WeekCells& cells, const WeekCells& notes, const WeekInts& hints);
    // The room view's week of a room (empty: none) of a category; the room on show becomes room.
    void ShowRoomWeek(const QString& room, const QString& category, const WeekCells& cells, const WeekCells& notes,
                      const WeekInts& counts);
    // The subject view's statistics of a subject (empty: none) over a range ("全校" or a grade
    // key); the subject on show becomes subject.
    void ShowSubjectWeek(const QString& range, const QString& subject, const WeekCells& cells, const WeekInts& counts);
    // The lists and the trees are read again and whatever is on show (class or scope, teacher,
    // room, subject) is built again from the stored data; a week still unsaved is asked for first.
    bool SchoolDataChanged(const QHash<QString, QString>& roomCodes = {});
    // The class or teacher week on show read again from the stored rows.
    void reloadWeekOnShow();
    // What the school's connection has committed so far; the run's changes are counted on it.
    quint64 committedWrites() const;
    // How many of its statements and commits failed so far.
    quint64 failedWrites() const;
    // The command of ChangeSchoolData under way, with the commands inside it.
    struct ChangeUnderWay {
        int depth = 0;
        Rebuild rebuild = Rebuild::None;   // as wide as the levels that committed asked
        QHash<QString, QString> roomCodes;
        bool failed = false;               // a write of some level failed
    };
    ChangeUnderWay m_change;
    // The end of the outermost command: what is on show follows what the file holds.
    void finishSchoolDataChange();
    // Asks when there are unsaved changes; FALSE when a chosen save failed.
    bool AskSaveChanges();
    // The class or scope week of the choosers read again from the stored rows, with its plan list.
    void reloadClassWeek();
    ISchoolDataViews* m_schoolDataViews = nullptr;

    friend struct ModelTestAccess; // tests/support: builds a model's state by hand
    void notifyWeek();
    void notifyPlanList();
    void notifyChoosers();
    void notifyControls();
    void notifyFlags();
    void notifyModes();
    void notifyDisplay();
    void notifyShownOwner();
    // The trees follow what is on show (not during a run: it ends with ReflectOnShowInTrees).
    void notifyOnShow();
    // Only the model's own edits mark the week unsaved or saved.
    void SetDirty(DirtyState value);
    // The teacher on show becomes name (known to be in TeacherPlan): the chooser, the tree and
    // the week follow.
    void showTeacher(const QString& name);
    // The teacher chooser's selection as the teacher on show names it.
    void deriveTeacherChooser();
    // Whether the shown class week is the class's stored rows.
    bool shownClassWeekIsStored() const;
    void clearStatus();
    void report(const QString& text);
    void saveGrade(int grade);
    // The choosers as the class on show and the scope name them.
    void deriveChoosers();
    // Loads class ordinal at the current scope and lets the tree follow; FALSE when nothing loaded.
    bool showClass(int ordinal);
    void enterGradeScope(int grade);
    struct ClassTarget;
    bool selectClass(const QString& gradeText, const ClassTarget& target);
    // The rows and their ids while a save runs.
    QList<qint64> m_saveIds;
    QList<TimetableRow> m_saveRows;
};
