#pragma once

#include "view/core/IShellView.h"
#include "view/core/CourseModel.h"
#include "view/core/ModelObserver.h"
#include "view/core/layout/GridGeometry.h"

#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class CDatabase;
class CMSFlexGrid;
class IProfile;
class IPrompts;
class CRandom;
class QComboBox;
class QListWidget;
class QPushButton;
class ITreeSink;
class CTiShiWnd;
class CXInfoTip;
class IRoomSubjectWeeks;
class CViewEditing;
class ModelTeacherWeek;
class ModelRoomSubjectWeeks;
class RoomSubjectPainter;
class CSchoolDataViews;

// What the main window hands the view when it first shows it.
struct CourseViewServices {
    CDatabase* db = nullptr;
    IProfile* profile = nullptr;
    IViewHost* host = nullptr;
    ILeftPane* leftPane = nullptr;
    IPrompts* prompts = nullptr;
    CRandom* random = nullptr;
    // The left pane's trees, reloaded with the choosers; without it only the choosers are filled.
    ITreeSink* treeSink = nullptr;
    // The program folder (ExClass.txt).
    QString programFolder;
    // Hides the left pane (a database without classes).
    std::function<void()> hideLeftPane;
    // Sets up the main window's status panes once the view is ready.
    std::function<void()> initStatusPanes;
};

// The middle pane: the timetable grid of the shown class, teacher, room or subject, the choosers
// above it and the plan list below it. It holds the model and paints it.
class CCourseView : public QWidget, public IModelObserver, public IShellView {
    Q_OBJECT
public:
    explicit CCourseView(QWidget* parent = nullptr);
    ~CCourseView() override;

    CCourseModel& Model() { return m_model; }
    const CCourseModel& Model() const { return m_model; }
    CMSFlexGrid* Grid() const { return m_grid; }
    QListWidget* PlanList() const { return m_planList; }
    // Opens the teachers' contact data; the main window's setup commands connect it.
    QPushButton* HeadTeacherButton() const { return m_headTeacherButton; }
    QComboBox* DepartmentCombo() const { return m_departmentCombo; }
    QComboBox* GradeCombo() const { return m_gradeCombo; }
    QComboBox* ClassCombo() const { return m_classCombo; }
    QComboBox* TeacherCombo() const { return m_teacherCombo; }
    // Editing by mouse, the hints and the cell menu; the main window hands it the side panes.
    CViewEditing* Editing() const { return m_editing; }

    // Start-up: profile values, the model's data sources, the framework, the first class.
    void OnInitialUpdate(const CourseViewServices& services);
    bool IsStarted() const { return m_started; }
    // Reloads the trees and the choosers (start-up, after the framework dialog and the wizard).
    bool LoadClassTree();
    // The hint window and info tip, placed by the size handler.
    void SetHintWindows(CTiShiWnd* hintWindow, CXInfoTip* infoTip);
    CTiShiWnd* HintWindow() const { return m_hintWindow; }
    CXInfoTip* InfoTip() const { return m_infoTip; }

    // ---- grid layout and painting ----
    void LayoutGrid();
    void PaintCell(int period, int day);
    void PaintAllCells();
    void ResetCellColors(bool emptyTexts);
    void RepaintClassGrid();
    void RedrawTimetable();
    void GridToPeriodDay(int& row, int& col) const;
    QString FormatCellPosition(int rowOrPeriod, int colOrDay, bool isPeriodDay) const;
    QRect GetCurrentCellRect() const;
    QString GetTimetableTitle() const;
    int HintCodeFromColour(quint32 colour) const;
    void SetMergeFlags(bool wanted, int firstCol);
    bool MergeWanted() const { return m_mergeWanted; }
    GridGeometry Geometry() const;
    // The size the lesson cells are drawn at: the chosen cell font, made smaller where the lines
    // the cells show would not fit the rows.
    int CellFontPoints() const { return m_cellPoints; }
    // Lays the grid out again when the view now shows another number of lines per cell; every
    // painting of a whole week starts with it.
    void RefitCellLines();
    // Without them the room and subject views show nothing and their titles name no room.
    void SetRoomSubjectWeeks(IRoomSubjectWeeks* weeks) { m_roomSubjectWeeks = weeks; }
    // The view's own teacher, room and subject weeks, built from the stored rows.
    ModelTeacherWeek& TeacherWeek() { return *m_teacherWeek; }
    RoomSubjectPainter& RoomSubjects() { return *m_roomSubjectPainter; }

    // Display settings the side pane changes (the caller lays out and redraws afterwards).
    void SetBackgroundScheme(int scheme);
    void SetHeaderColour(quint32 colour);
    void SetCellFont(const QString& face, int points, bool bold, bool italic);
    void SetMonochrome(bool mono);
    quint32 SubjectColour(int position) const;
    // Display changes of the main window's commands, with the repaint each needs.
    void SetDisplayOption(int option);
    void SetMarkersOn(bool on);
    // After the main window switched edit mode on: the plan and the week are prepared for
    // editing. A school without classes gets a warning and nothing else.
    void EnterEditMode();
    // After the main window switched edit mode off: offers to save, then shows the week for
    // browsing. FALSE when a chosen save failed: the unsaved week stays shown for another try.
    bool LeaveEditMode();
    // The right pane's merged-cell display, reset when editing starts.
    std::function<void()> resetMergeProperty;
    // Lays the panes out again for the main window's pre-term or daily mode.
    void Relayout() { OnSize(); }

    // The values the close writes back to the profile.
    ProfileValues GetProfileValues() const { return m_model.State().settings; }

    // ---- IShellView ----
    bool PrepareToClose() override { return m_model.PrepareToClose(); }
    bool ChangedInRun() const override { return m_model.ChangedInRun(); }
    bool ChangeSchoolData(const std::function<void()>& command) override { return m_model.ChangeSchoolData(command); }
    void ForgetChangesOfRun() override { m_model.ForgetChangesOfRun(); }
    bool EditMode() const override { return m_model.IsEditMode(); }
    void SetEditMode(bool on) override;
    DirtyState GetDirtyState() const override { return m_model.GetDirtyState(); }
    int MouseMode() const override { return m_model.State().settings.mouseMode; }
    void CancelSourceCell() override;
    void CloseDataSources() override;
    void ReopenDataSources() override;

    // ---- IModelObserver ----
    void CellChanged(int period, int day) override;
    void WeekChanged() override;
    void PlanListChanged() override;
    void ChoosersChanged() override;
    void ControlsChanged() override;
    void ModesChanged() override { emit ModeStateChanged(); }
    void ShownOwnerChanged() override { emit ShownOwnerShown(); }

signals:
    // The shown week was repainted (the side pane may refresh).
    void WeekShown();
    // The model's dirty flag, edit mode, view mode or scope level changed.
    void ModeStateChanged();
    // A teacher's or room's week was shown: the right pane follows the teacher or room on show.
    void ShownOwnerShown();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    IRoomSubjectWeeks* m_roomSubjectWeeks = nullptr;
    std::unique_ptr<ModelTeacherWeek> m_teacherWeek;
    std::unique_ptr<ModelRoomSubjectWeeks> m_roomSubjectModel;
    std::unique_ptr<RoomSubjectPainter> m_roomSubjectPainter;
    std::unique_ptr<CSchoolDataViews> m_schoolDataViews;
    void OnSize();
    void LayoutChoosers();
    void FillChooser(QComboBox* combo, const Chooser& chooser);
    quint32 CellBackground() const;
    quint32 HeaderBackground() const;
    void SetFrameCell(int row, int col, const QString& text, const QString& font, int size);
    void ApplyMergeFlags();

    CCourseModel m_model;
    CMSFlexGrid* m_grid = nullptr;
    CViewEditing* m_editing = nullptr;
    QListWidget* m_planList = nullptr;
    QComboBox* m_departmentCombo = nullptr;
    QComboBox* m_gradeCombo = nullptr;
    QComboBox* m_classCombo = nullptr;
    QComboBox* m_teacherCombo = nullptr;
    QPushButton* m_headTeacherButton = nullptr;
    CTiShiWnd* m_hintWindow = nullptr;
    CXInfoTip* m_infoTip = nullptr;
    CDatabase* m_db = nullptr;
    ITreeSink* m_treeSink = nullptr;
    QString m_programFolder;
    bool m_started = false;
    bool m_mergeWanted = false;
    int m_mergeFirstCol = 3;
    bool m_fillingChoosers = false;
    int m_cellPoints = 0;
    int m_fittedLines = 0;
};
