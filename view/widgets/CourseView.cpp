/*
 * Hosts the timetable grid together with the department, grade, class and teacher choosers, the
 * plan list and the head-teacher button, all in front of a CCourseModel. The view registers itself
 * as the model's observer. The model then calls back through CellChanged, WeekChanged,
 * ChoosersChanged, ControlsChanged and PlanListChanged, and the view repaints from the model's
 * State. LayoutGrid builds the frame and sizes the cells from the lines a cell has to show.
 * PaintCell and RepaintClassGrid draw the class week, PaintAllCells draws the teacher week, and
 * the room and subject weeks go to a separate painter. OnInitialUpdate must run once before the
 * rest: until it sets m_started, resizing and refitting do nothing.
 */
#include "view/widgets/CourseView.h"
#include "view/widgets/ViewEditing.h"

#include "platform/core/Database.h"
#include "platform/core/Profile.h"
#include "view/core/RoomSubjectPort.h"
#include "view/core/SlotGuard.h"
#include "view/core/weeks/ModelRoomSubjectWeeks.h"
#include "view/core/weeks/ModelTeacherWeek.h"
#include "view/widgets/weeks/RoomSubjectPainter.h"
#include "view/widgets/SchoolDataViews.h"
#include "platform/core/Prompts.h"
#include "platform/widgets/ColorRefColor.h"
#include "platform/widgets/FontFallback.h"
#include "platform/widgets/MSFlexGrid.h"
#include "school/formats/SharedTexts.h"
#include "platform/widgets/TiShiWnd.h"
#include "platform/widgets/XInfoTip.h"
#include "view/core/Palette.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"
#include "view/core/layout/CellLinesFit.h"
#include "view/core/layout/CellPaint.h"
#include "view/core/trees/TreeLoading.h"
#include "view/core/layout/MergeFlags.h"
#include "view/core/layout/GridTexts.h"
#include "view/core/layout/LayoutTexts.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileKeys.h"
#include "school/formats/SharedTexts.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int HeaderFontSize = 16;
constexpr int PeriodFontSize = 14;
constexpr short Centred = 4;
constexpr int HeadTeacherWidth = 150;
constexpr int TopBarHeight = 25;
const char* const HeadTeacherTip = "教师扩展数据 编辑或查询，如 Email、手机、备注、是否班主任等";

int Twips(int pixels, int dpi)
{
    // Converts pixels to twips at 1440 per inch; for example 100 px at 96 dpi gives 100 * 1440 /
    // 96 = 1500. A dpi of zero or less is treated as 1.
    return pixels * 1440 / std::max(1, dpi);
}

} // namespace

CCourseView::CCourseView(QWidget* parent) : QWidget(parent)
{
    InstallCjkFontFallbacks();
    // The teacher week and the school data views are owned here, but the model only holds pointers
    // to them, which the destructor clears again.
    m_teacherWeek = std::make_unique<ModelTeacherWeek>(m_model);
    m_model.SetTeacherWeek(m_teacherWeek.get());
    m_roomSubjectModel = std::make_unique<ModelRoomSubjectWeeks>(m_model);
    m_roomSubjectPainter = std::make_unique<RoomSubjectPainter>(*this, *m_roomSubjectModel);
    m_roomSubjectWeeks = m_roomSubjectPainter.get();
    m_schoolDataViews = std::make_unique<CSchoolDataViews>(*this);
    m_model.SetSchoolDataViews(m_schoolDataViews.get());
    m_grid = new CMSFlexGrid(this);
    m_grid->setObjectName(QStringLiteral("timetableGrid"));
    m_planList = new QListWidget(this);
    m_departmentCombo = new QComboBox(this);
    m_gradeCombo = new QComboBox(this);
    m_classCombo = new QComboBox(this);
    m_teacherCombo = new QComboBox(this);
    m_headTeacherButton = new QPushButton(ViewTexts::HeadTeacherAtStart, this);
    for (QComboBox* combo : {m_departmentCombo, m_gradeCombo, m_classCombo, m_teacherCombo})
        combo->hide();
    m_model.SetObserver(this);

    // Choosers react to the user's pick only; refills from the model are blocked.
    // A pick may save the week on show first: nothing may leave it into Qt's event loop.
    const auto guarded = [this](const std::function<void()>& work) { SlotGuard::Run(m_model.State().prompts, work); };
    connect(m_departmentCombo, &QComboBox::activated, this,
            [this, guarded](int i) { guarded([&] { m_model.OnSelChangeDepartmentCombo(i); }); });
    connect(m_gradeCombo, &QComboBox::activated, this,
            [this, guarded](int i) { guarded([&] { m_model.OnSelChangeGradeCombo(i); }); });
    connect(m_classCombo, &QComboBox::activated, this,
            [this, guarded](int i) { guarded([&] { m_model.OnSelChangeClassCombo(i); }); });
    connect(m_teacherCombo, &QComboBox::activated, this,
            [this, guarded](int i) { guarded([&] { m_model.OnSelChangeTeacherCombo(i); }); });
    connect(m_planList, &QListWidget::currentRowChanged, this, [this, guarded](int row) {
        // PlanListChanged sets this flag while it refills, so its own setCurrentRow does not
        // select a plan line in the model.
        if (m_fillingChoosers)
            return;
        guarded([&] {
            m_model.SelectPlanLine(row);
            m_editing->OnSelChangePlanList();
        });
    });
    m_editing = new CViewEditing(*this);
}

CCourseView::~CCourseView()
{
    // Detaches the view and the objects it owns from the model before they are destroyed, so the
    // model keeps no pointer to them.
    m_model.SetObserver(nullptr);
    m_model.SetTeacherWeek(nullptr);
    m_model.SetSchoolDataViews(nullptr);
}

void CCourseView::OnInitialUpdate(const CourseViewServices& s)
{
    // The hint window and balloon tip are created only once, even if this runs again.
    if (!m_hintWindow) {
        auto* tip = new CXInfoTip;
        tip->Create(this);
        SetHintWindows(new CTiShiWnd(this), tip);
    }
    m_grid->SetWordWrap(true);
    m_db = s.db;
    m_treeSink = s.treeSink;
    m_programFolder = s.programFolder;
    m_model.Attach({s.db, s.prompts, s.host, s.leftPane, s.random});

    // ApplyProfileValues also sets the palette of the profile's background scheme.
    m_model.ApplyProfileValues(s.profile ? ProfileTable::Read(*s.profile) : ProfileValues{});
    if (s.profile)
        m_model.SetMainTitle(s.profile->GetString(ProfileSection::vdset, ProfileKeys::TitleSub, DefaultMainTitle));
    // The order matters: the framework must be loaded before the tree and the grid's geometry. The
    // layout must exist before the class week is loaded and painted, and the plan is built from
    // that week.
    m_model.LoadFramework();
    LoadClassTree();
    LayoutGrid();
    m_model.LoadClassTimetable(-1);
    RepaintClassGrid();
    m_model.BuildClassPlan();

    // Set only after the first layout, because OnSize and RefitCellLines do nothing before this
    // point.
    m_started = true;
    if (m_model.State().totalClassCount == 0 && s.hideLeftPane)
        s.hideLeftPane();
    m_model.ReflectOnShowInTrees();
    m_model.ClearHints();
    m_headTeacherButton->setToolTip(QString::fromUtf8(HeadTeacherTip));
    if (s.initStatusPanes)
        s.initStatusPanes();
    const bool preTerm = m_model.PreTerm();
    m_planList->setToolTip(preTerm ? m_model.PlanListHoverTip() : QString());
    ChoosersChanged();
    ControlsChanged();
    PlanListChanged();
    OnSize();
}

bool CCourseView::LoadClassTree()
{
    // Without a tree sink or a database, only the choosers are refilled, and the load still counts
    // as successful.
    if (!m_treeSink || !m_model.State().db) {
        m_model.RefillChoosers();
        return true;
    }
    try {
        ::LoadClassTree(m_model, m_programFolder, *m_treeSink, [this] { m_model.RefillChoosers(); });
    } catch (const DbError& e) {
        // A database error is shown with its text and reported as FALSE; the choosers are then
        // left as they were.
        if (m_model.State().prompts)
            m_model.State().prompts->Message(ViewTexts::LoadFailed + e.message(), ViewTexts::WarningCaption);
        return false;
    }
    return true;
}

void CCourseView::SetHintWindows(CTiShiWnd* hintWindow, CXInfoTip* infoTip)
{
    m_hintWindow = hintWindow;
    m_infoTip = infoTip;
    m_grid->SetCompanionWindow(hintWindow);
}

GridGeometry CCourseView::Geometry() const
{
    return GridGeometry::From(m_model.State().morningPeriods, m_model.State().afternoonPeriods,
                              m_model.State().eveningPeriods, m_model.State().days);
}

quint32 CCourseView::CellBackground() const
{
    // Dark schemes get a near-black cell background of (1,1,1), all others white.
    return Palette::IsDarkScheme(m_model.State().settings.whiteBack) ? MakeColorRef(1, 1, 1) : MakeColorRef(255, 255, 255);
}

quint32 CCourseView::HeaderBackground() const
{
    return MakeColorRef(m_model.State().settings.titleR, m_model.State().settings.titleG, m_model.State().settings.titleB);
}

quint32 CCourseView::SubjectColour(int position) const
{
    // Any position outside the colour table gives black instead of reading out of range.
    if (position < 0 || position >= m_model.State().subjectColours.size())
        return MakeColorRef(0, 0, 0);
    return m_model.State().subjectColours.at(position);
}

void CCourseView::SetFrameCell(int row, int col, const QString& text, const QString& font, int size)
{
    m_grid->SetRow(row);
    m_grid->SetCol(col);
    m_grid->SetCellFontName(font);
    m_grid->SetCellFontSize(float(size));
    m_grid->SetCellAlignment(Centred);
    m_grid->SetCellTextStyle(CMSFlexGrid::TextRaisedLight);
    m_grid->SetCellFontBold(true);
    m_grid->SetCellBackColor(HeaderBackground());
    m_grid->SetText(text);
}

void CCourseView::LayoutGrid()
{
    const GridGeometry g = Geometry();
    m_grid->SetRedraw(false);
    m_grid->SetGridColor(MakeColorRef(192, 192, 192));
    // The cells share the room the grid has without scroll bars; only rows too short for the
    // lines at the smallest size make it scroll.
    const QSize area = m_grid->maximumViewportSize();
    const ProfileValues& settings = m_model.State().settings;
    CellLinesRequest request;
    request.lines = CellLinesShown(m_model.GetViewMode(), settings.classShow);
    request.chosenPoints = settings.fondSize;
    // The grid's own size, at which the long texts are drawn (a font sized in pixels has none).
    request.smallestPoints = m_grid->font().pointSize() > 0 ? m_grid->font().pointSize() : SmallestCellPoints;
    request.scrollBarExtent = m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid);
    request.lineHeight = [&](int points) {
        QFont font = m_grid->font();
        font.setFamily(settings.fondName);
        font.setPointSize(points);
        font.setBold(settings.fondBord != 0);
        font.setItalic(m_model.State().fontItalic != 0);
        return QFontMetrics(font).lineSpacing();
    };
    const CellLinesFit fit = FitCellLines(g, area.width(), area.height(), request);
    const GridSizes& sizes = fit.sizes;
    // The fitted point size is used by every lesson cell painted later. The line count is recorded
    // so RefitCellLines can tell when a change of view or display option needs a new layout.
    m_cellPoints = fit.points;
    m_fittedLines = request.lines;
    const int dpiX = m_grid->logicalDpiX(), dpiY = m_grid->logicalDpiY();

    // Shrinking to the fixed cell first drops every cell of the earlier layout with its merges.
    m_grid->SetRows(1);
    m_grid->SetCols(1);
    m_grid->SetRows(g.Rows());
    m_grid->SetCols(g.Cols());
    // This width is set first for column -1, and the three frame columns are set after it, so
    // their own widths take precedence.
    m_grid->SetColWidth(-1, Twips(sizes.dayColWidth, dpiX));

    // The lesson rows lie between the header row and the spare last row; day cells start at column
    // 3. Separator rows get no lesson height here and are set in the second pass.
    for (int row = 1; row < g.Rows() - 1; ++row) {
        if (!g.IsSeparatorRow(row))
            m_grid->SetRowHeight(row, Twips(sizes.lessonRowHeight, dpiY));
        m_grid->SetRow(row);
        for (int col = 3; col < g.Cols(); ++col) {
            m_grid->SetCol(col);
            m_grid->SetText(QString());
            m_grid->SetCellFontBold(m_model.State().settings.fondBord != 0);
            m_grid->SetCellFontSize(float(m_cellPoints));
            m_grid->SetCellFontName(m_model.State().settings.fondName);
            m_grid->SetCellBackColor(CellBackground());
        }
    }
    // The spare row after the last period holds no lesson; it takes no room.
    m_grid->SetRowHeight(g.Rows() - 1, 0);

    // Column 0 is hidden, column 1 holds the section label and column 2 the period number.
    m_grid->SetColWidth(0, 0);
    m_grid->SetColWidth(1, Twips(sizes.labelColWidth, dpiX));
    m_grid->SetColWidth(2, Twips(sizes.labelColWidth, dpiX));
    m_grid->SetRowHeight(0, Twips(sizes.headerRowHeight, dpiY));
    for (int col = 1; col < g.Cols(); ++col)
        SetFrameCell(0, col, GridHeaderTexts.value(col - 1), LayoutTexts::HeaderFont, HeaderFontSize);

    for (int row = 1; row < g.Rows() - 1; ++row) {
        if (g.IsSeparatorRow(row)) {
            m_grid->SetRowHeight(row, Twips(sizes.separatorRowHeight, dpiY));
            m_grid->SetRow(row);
            for (int col = 1; col < g.Cols(); ++col) {
                m_grid->SetCol(col);
                m_grid->SetText(LayoutTexts::SeparatorCell);
                m_grid->SetCellBackColor(HeaderBackground());
            }
            continue;
        }
        SetFrameCell(row, 2, g.PeriodNumberText(row), LayoutTexts::HeaderFont, PeriodFontSize);
        const int period = g.PeriodOfRow(row);
        // Evening labels use the cell font size plus 2; every other section uses the fixed header
        // size.
        const bool evening = g.SectionOfPeriod(period) == GridGeometry::Section::Evening;
        SetFrameCell(row, 1, g.SectionLabel(row), LayoutTexts::HeaderFont,
                     evening ? m_model.State().settings.fondSize + 2 : HeaderFontSize);
    }
    ApplyMergeFlags();
    m_grid->SetRedraw(true);
}

void CCourseView::ApplyMergeFlags()
{
    // Merging depends on the wish, the first column and whether edit mode is on. That is why
    // SetEditMode and ControlsChanged reapply it.
    const MergeFlags flags = CellMergeFlags(Geometry(), m_mergeWanted, m_model.State().editMode != 0, m_mergeFirstCol);
    m_grid->SetMergeCells(flags.mode);
    for (int row = 0; row < flags.rows.size(); ++row)
        m_grid->SetMergeRow(row, flags.rows[row]);
    for (int col = 0; col < flags.cols.size(); ++col)
        m_grid->SetMergeCol(col, flags.cols[col]);
}

void CCourseView::SetMergeFlags(bool wanted, int firstCol)
{
    m_mergeWanted = wanted;
    m_mergeFirstCol = firstCol;
    // Keeps the caller's redraw state, so this can be called in the middle of a larger batch of
    // updates without drawing early.
    const bool redraw = m_grid->GetRedraw();
    m_grid->SetRedraw(false);
    ApplyMergeFlags();
    m_grid->SetRedraw(redraw);
}

void CCourseView::PaintCell(int period, int day)
{
    // Only the class week is painted cell by cell; invalid period or day values are ignored.
    if (m_model.GetViewMode() != ViewMode::Class || !Week::Valid(period, day))
        return;
    const GridGeometry g = Geometry();
    m_grid->SetRow(g.RowOfPeriod(period));
    m_grid->SetCol(GridGeometry::ColOfDay(day));
    const CellPaint paint = ClassCellPaint(m_model.Cell(period, day), m_model.Note(period, day),
                                           m_model.State().settings.classShow, m_model.State().markersOn != 0);
    // Only lesson cells get a subject colour and font. Every other kind keeps the formatting
    // ResetCellColors gave it and just gets its text.
    if (paint.kind == CellPaint::Kind::Lesson) {
        m_grid->SetCellForeColor(SubjectColour(m_model.FindSubjectIndex(paint.colourSubject)));
        m_grid->SetCellFontName(m_model.State().settings.fondName);
        m_grid->SetCellFontSize(paint.smallFont ? 0.0f : float(m_cellPoints));
    }
    m_grid->SetText(paint.text);
}

void CCourseView::PaintAllCells()
{
    const GridGeometry g = Geometry();
    m_grid->SetRedraw(false);
    const auto shortName = [this](const QString& name) { return m_model.ShortClassName(name, false); };
    // Periods are capped at Week::MaxPeriods, so a geometry with more periods never reaches past
    // the model's week.
    for (int period = 1; period <= std::min(g.Periods(), Week::MaxPeriods); ++period) {
        for (int day = 1; day <= g.Days(); ++day) {
            m_grid->SetRow(g.RowOfPeriod(period));
            m_grid->SetCol(GridGeometry::ColOfDay(day));
            m_grid->SetCellBackColor(CellBackground());
            m_grid->SetText(QString());
            const QString& cell = m_model.Cell(period, day);
            if (cell.isEmpty())
                continue;
            const int index = m_model.State().colourIndexGrid[period][day];
            // Monochrome mode, or an index at or above the monochrome entry, paints with the
            // monochrome entry; any lower index gives the subject's own colour.
            const int position = (m_model.State().settings.tColor || index >= Palette::MonochromeIndex)
                                     ? Palette::MonochromeIndex : index;
            m_grid->SetCellForeColor(SubjectColour(position));
            m_grid->SetCellFontName(m_model.State().settings.fondName);
            // Texts that need the small font get size 0 instead of the fitted size.
            m_grid->SetCellFontSize(NeedsSmallFont(cell) ? 0.0f : float(m_cellPoints));
            m_grid->SetText(TeacherCellText(cell, m_model.Note(period, day), m_model.State().markersOn != 0, shortName));
        }
    }
    m_grid->SetRedraw(true);
}

void CCourseView::ResetCellColors(bool emptyTexts)
{
    const GridGeometry g = Geometry();
    for (int period = 1; period <= std::min(g.Periods(), Week::MaxPeriods); ++period) {
        for (int day = 1; day <= g.Days(); ++day) {
            m_grid->SetRow(g.RowOfPeriod(period));
            m_grid->SetCol(GridGeometry::ColOfDay(day));
            m_grid->SetCellBackColor(CellBackground());
            m_grid->SetCellAlignment(Centred);
            m_grid->SetCellFontItalic(m_model.State().fontItalic != 0);
            m_grid->SetCellFontBold(m_model.State().settings.fondBord != 0);
            m_grid->SetCellTextStyle(CMSFlexGrid::TextFlat);
            if (emptyTexts)
                m_grid->SetText(QString());
        }
    }
}

void CCourseView::RefitCellLines()
{
    // A new layout is needed only once started, and only when the line count a cell must show
    // differs from the one the grid was fitted for.
    if (m_started && CellLinesShown(m_model.GetViewMode(), m_model.State().settings.classShow) != m_fittedLines)
        LayoutGrid();
}

void CCourseView::RepaintClassGrid()
{
    // Outside the class view it does nothing at all and emits no WeekShown.
    if (m_model.GetViewMode() != ViewMode::Class)
        return;
    RefitCellLines();
    const GridGeometry g = Geometry();
    m_grid->SetRedraw(false);
    ResetCellColors(true);
    for (int period = 1; period <= std::min(g.Periods(), Week::MaxPeriods); ++period)
        for (int day = 1; day <= g.Days(); ++day)
            PaintCell(period, day);
    m_grid->SetRedraw(true);
    emit WeekShown();
}

void CCourseView::RedrawTimetable()
{
    RefitCellLines();
    switch (m_model.GetViewMode()) {
    case ViewMode::Teacher: PaintAllCells(); break;
    case ViewMode::Class: RepaintClassGrid(); break;
    // The room and subject weeks are drawn by the painter; without one those views are left as
    // they are.
    case ViewMode::Room: if (m_roomSubjectWeeks) m_roomSubjectWeeks->RedrawRoomView(); break;
    case ViewMode::Subject: if (m_roomSubjectWeeks) m_roomSubjectWeeks->RedrawSubjectView(); break;
    }
}

void CCourseView::GridToPeriodDay(int& row, int& col) const
{
    Geometry().GridToPeriodDay(row, col);
}

QString CCourseView::FormatCellPosition(int rowOrPeriod, int colOrDay, bool isPeriodDay) const
{
    int period = rowOrPeriod, day = colOrDay;
    // Grid coordinates are first turned into period and day, so both kinds of input give the same
    // text.
    if (!isPeriodDay)
        GridToPeriodDay(period, day);
    return FormatPeriodDayPosition(Geometry(), period, day);
}

QRect CCourseView::GetCurrentCellRect() const
{
    // The grid knows its cells exactly; the rectangle is given in the grid window.
    const QModelIndex index = m_grid->model()->index(int(m_grid->GetRow()), int(m_grid->GetCol()));
    QRect r = m_grid->visualRect(index);
    // visualRect is relative to the viewport; moving it by the viewport's position gives
    // coordinates in the grid widget itself.
    r.translate(m_grid->viewport()->pos());
    return r;
}

QString CCourseView::GetTimetableTitle() const
{
    const OnShow& shown = m_model.Shown();
    TitleSource s;
    s.viewMode = m_model.GetViewMode();
    s.scopeLevel = m_model.GetScopeLevel();
    s.teacher = shown.currentTeacher;
    s.department = m_model.State().departmentChooser.text();
    s.grade = m_model.State().gradeChooser.text();
    s.className = m_model.State().classChooser.text();
    s.room = shown.currentRoom;
    s.subject = shown.currentSubject;
    return TimetableTitle(s);
}

int CCourseView::HintCodeFromColour(quint32 colour) const
{
    return ::HintCodeFromColour(m_model.State().hintColours, colour);
}

void CCourseView::SetBackgroundScheme(int scheme)
{
    m_model.SetBackScheme(scheme);
}

void CCourseView::SetHeaderColour(quint32 colour)
{
    m_model.SetTitleColour(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

void CCourseView::SetCellFont(const QString& face, int points, bool bold, bool italic)
{
    m_model.SetCellFont(face, points, bold, italic);
}

void CCourseView::SetMonochrome(bool mono)
{
    m_model.SetMonochrome(mono);
}

void CCourseView::SetDisplayOption(int option)
{
    m_model.SetDisplayOption(option);
    RepaintClassGrid();
}

void CCourseView::SetMarkersOn(bool on)
{
    m_model.SetMarkersOn(on);
    // Markers only change the texts of the teacher and class weeks, so only those views are
    // redrawn.
    if (m_model.GetViewMode() == ViewMode::Teacher || m_model.GetViewMode() == ViewMode::Class)
        RedrawTimetable();
}

void CCourseView::SetEditMode(bool on)
{
    m_model.SetEditMode(on);
    ApplyMergeFlags();
}

void CCourseView::EnterEditMode()
{
    // With no classes, only a warning is shown: nothing is reset or refreshed.
    if (m_model.State().totalClassCount == 0) {
        if (m_model.State().prompts)
            m_model.State().prompts->Message(ViewTexts::NoClassesWarning, ViewTexts::NoClassesCaption, IPrompts::Icon::Warning);
        return;
    }
    if (resetMergeProperty)
        resetMergeProperty();
    m_model.ClearSourceText();
    if (m_model.GetViewMode() == ViewMode::Teacher) {
        m_model.RefreshTeacherView();
        return;
    }
    if (m_model.GetViewMode() != ViewMode::Class)
        return;
    // At class scope the current class is selected again through the combo handler, which reloads
    // its week for editing.
    if (m_model.GetScopeLevel() == ScopeLevel::Class)
        m_model.OnSelChangeClassCombo(m_model.State().classChooser.current);
}

bool CCourseView::LeaveEditMode()
{
    // When the model refuses, the view is left exactly as it was and FALSE is returned.
    if (!m_model.LeaveEditMode())
        return false;
    // The teacher view returns after its refresh and is not redrawn again here.
    if (m_model.GetViewMode() == ViewMode::Teacher) {
        m_model.RefreshTeacherView();
        return true;
    }
    if (m_model.GetViewMode() == ViewMode::Class) {
        m_model.ClearSourceText();
        m_model.RefillPlanList();
    }
    RedrawTimetable();
    return true;
}

void CCourseView::CancelSourceCell()
{
    m_editing->CancelSourceCell();
}

void CCourseView::CloseDataSources()
{
    // The model reads and writes the tables through the connection; without it nothing is touched.
    m_model.SetDatabase(nullptr);
}

void CCourseView::ReopenDataSources()
{
    // m_db is kept while closed, so reopening restores the same connection.
    m_model.SetDatabase(m_db);
}

void CCourseView::CellChanged(int period, int day)
{
    // Single-cell updates are only painted in the class view; other views redraw through
    // WeekChanged.
    if (m_model.GetViewMode() == ViewMode::Class)
        PaintCell(period, day);
}

void CCourseView::WeekChanged()
{
    RedrawTimetable();
}

void CCourseView::PlanListChanged()
{
    m_fillingChoosers = true;
    m_planList->clear();
    m_planList->addItems(m_model.State().planList.lines);
    // Lessons over a class's count are shown, greyed, and cannot be chosen for placing.
    for (int i = 0; i < m_planList->count(); ++i)
        if (PlanLines::IsSurplusLine(m_planList->item(i)->text()))
            m_planList->item(i)->setFlags(Qt::NoItemFlags);
    // Still inside the flag, so restoring the model's selection does not reach the model again.
    m_planList->setCurrentRow(m_model.State().planList.selection);
    m_fillingChoosers = false;
}

void CCourseView::FillChooser(QComboBox* combo, const Chooser& chooser)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(chooser.entries);
    combo->setCurrentIndex(chooser.current);
}

void CCourseView::ChoosersChanged()
{
    FillChooser(m_departmentCombo, m_model.State().departmentChooser);
    FillChooser(m_gradeCombo, m_model.State().gradeChooser);
    FillChooser(m_classCombo, m_model.State().classChooser);
    FillChooser(m_teacherCombo, m_model.State().teacherChooser);
}

void CCourseView::ControlsChanged()
{
    m_departmentCombo->setVisible(m_model.State().departmentChooser.visible);
    m_gradeCombo->setVisible(m_model.State().gradeChooser.visible);
    m_classCombo->setVisible(m_model.State().classChooser.visible);
    m_teacherCombo->setVisible(m_model.State().teacherChooser.visible);
    // An empty head-teacher text falls back to the start caption.
    m_headTeacherButton->setText(m_model.State().headTeacherText.isEmpty() ? ViewTexts::HeadTeacherAtStart
                                                                   : m_model.State().headTeacherText);
    m_headTeacherButton->setEnabled(m_model.State().headTeacherEnabled);
    m_headTeacherButton->setVisible(m_model.State().headTeacherVisible);
    // A chooser that comes up takes its place beside the others, not the one it last had.
    LayoutChoosers();
    ApplyMergeFlags();
}

void CCourseView::LayoutChoosers()
{
    // The shown choosers share the bar left of the head-teacher button, side by side.
    int left = 0;
    for (QComboBox* combo : {m_departmentCombo, m_gradeCombo, m_classCombo, m_teacherCombo}) {
        if (!combo->isVisibleTo(this))
            continue;
        // Each shown chooser is 120 px wide with a 2 px gap. Example: with the department hidden,
        // the grade goes at 0 and the class at 122.
        combo->setGeometry(left, 0, 120, TopBarHeight);
        left += 122;
    }
}

void CCourseView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize();
}

void CCourseView::OnSize()
{
    if (!m_started)
        return;
    // A pending source cell is cancelled first, since the grid is laid out again below.
    CancelSourceCell();
    const int x = width(), y = height();
    m_headTeacherButton->setGeometry(x - HeadTeacherWidth, 0, HeadTeacherWidth, TopBarHeight);
    if (m_hintWindow)
        m_hintWindow->setGeometry(0, 0, x, 60);
    // The balloon tip is a pop-up that places itself at the point it shows.
    LayoutChoosers();
    const bool preTerm = m_model.PreTerm();
    if (preTerm) {
        // Example: with a height of 800, the grid runs from 25 to 25 + 635 = 660. The plan list
        // starts at 660 with a height of 141, so the two meet exactly.
        m_grid->setGeometry(-1, TopBarHeight, x + 1, y * 3 / 4 + 35);
        m_planList->setGeometry(0, y * 3 / 4 + 60, x + 1, std::max(0, y / 4 - 59));
        m_planList->show();
    } else {
        // Without the plan list, the grid fills everything below the top bar: 25 + (y - 24) ends
        // at y + 1.
        m_grid->setGeometry(-1, TopBarHeight, x + 1, std::max(0, y - 24));
        m_planList->hide();
    }
    // The grid area has changed size, so the cells are refitted and every view is painted again.
    LayoutGrid();
    RedrawTimetable();
}
