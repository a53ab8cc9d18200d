/*
 * Edits the timetable view's display properties and draws two small grids that mark, with stars,
 * the lessons of a chosen teacher and a chosen room. OnInitialUpdate takes the course view and
 * profile, builds the property list from the model's settings and creates both grids; until then
 * every grid method returns early. A property editor's change reaches ApplyProperty, which stores
 * the value, shows it (bold when it differs from its first value) and passes it to the view,
 * mostly through a deferred relayout. SetSmallGridOwners records the wanted teacher and room, and
 * a deferred refill reads the timetable rows and places the stars; MarkSmallGridCell highlights
 * one cell among them.
 */
#include "shell/widgets/PropertyView.h"

#include "platform/core/Database.h"
#include "platform/core/Profile.h"
#include "platform/widgets/ColorRefColor.h"
#include "shell/widgets/XTable.h"
#include "school/store/TimetableRows.h"
#include "view/core/layout/LayoutTexts.h"
#include "view/widgets/CourseView.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "platform/core/ProfileKeys.h"

#include <algorithm>

namespace T = DisplayPropertyTexts;

namespace {

// Delay of both single-shot timers; starting one again while it runs pushes its work back, so a
// burst of property changes or owner changes ends in one relayout or one refill.
constexpr int DeferMs = 500;

// Button text of a font: its family, a comma and its point size, so a 10-point font ends in ",
// 10".
QString FontText(const QFont& font)
{
    return QStringLiteral("%1, %2").arg(font.family()).arg(font.pointSize());
}

} // namespace

CPropertyView::CPropertyView(QWidget* parent) : QWidget(parent)
{
    m_refillTimer.setSingleShot(true);
    m_refillTimer.setInterval(DeferMs);
    m_layoutTimer.setSingleShot(true);
    m_layoutTimer.setInterval(DeferMs);
    connect(&m_refillTimer, &QTimer::timeout, this, [this] {
        m_refillTimer.stop();
        // A refill happens only when the wanted teacher or room differs from the one last filled
        // in.
        if (m_wanted.teacher != m_shownTeacher || m_wanted.room != m_shownRoom)
            RefillSmallGrids();
    });
    connect(&m_layoutTimer, &QTimer::timeout, this, &CPropertyView::OnLayoutTimer);

    m_properties = new QTreeWidget(this);
    // Column 0 holds each property's name and column 1 an editor widget set by AddOption,
    // AddColour or AddFont.
    m_properties->setColumnCount(2);
    m_properties->setHeaderHidden(true);
    m_properties->setRootIsDecorated(false);
    m_properties->setFont(QApplication::font("QMenu"));
}

void CPropertyView::OnInitialUpdate(CCourseView* view, IProfile* profile)
{
    m_view = view;
    m_profile = profile;
    // Each channel of the star colour defaults to 255 when there is no profile or no stored value.
    const int r = profile ? profile->GetInt(ProfileSection::vdset, ProfileKeys::StarR, 255) : 255;
    const int g = profile ? profile->GetInt(ProfileSection::vdset, ProfileKeys::StarG, 255) : 255;
    const int b = profile ? profile->GetInt(ProfileSection::vdset, ProfileKeys::StarB, 255) : 255;
    // The view's subject colour 1, or 128,0,0 without a view, is passed along to SmallStarColour
    // together with the stored channels.
    m_starColour = SmallStarColour(r, g, b, view ? view->SubjectColour(1) : MakeColorRef(128, 0, 0));
    BuildProperties();

    const SmallGridLayout layout = CurrentLayout();
    m_teacherGrid = new XTable(layout.rows, layout.cols, this);
    m_roomGrid = new XTable(layout.rows, layout.cols, this);
    // The teacher grid takes the top third plus 20 pixels and the room grid the same height below
    // it; resizeEvent keeps this split.
    m_teacherGrid->Create(QRect(0, 0, width(), height() / 3 + 20), this);
    m_roomGrid->Create(QRect(0, height() / 3 + 20, width(), height() / 3 + 20), this);
    RebuildSmallGridFrames();
}

SmallGridLayout CPropertyView::CurrentLayout() const
{
    // Without a view the layout is built from zero periods and five days.
    if (!m_view)
        return MakeSmallGridLayout(0, 0, 0, 5);
    const CCourseModel& m = m_view->Model();
    return MakeSmallGridLayout(m.State().morningPeriods, m.State().afternoonPeriods, m.State().eveningPeriods, m.State().days);
}

// ---------------------------------------------------------------- properties

void CPropertyView::BuildProperties()
{
    // Without a view the list stays empty, and since m_items is empty too, ApplyProperty then
    // ignores every name.
    m_properties->clear();
    m_items.clear();
    if (!m_view)
        return;
    const CCourseModel& m = m_view->Model();
    // The stored scheme is clamped to the four options, so a stored 7 selects option 3 and a
    // negative one option 0.
    AddOption(T::Background, T::BackgroundOptions, std::clamp(m.State().settings.whiteBack, 0, 3));
    AddColour(T::HeaderColour, MakeColorRef(m.State().settings.titleR, m.State().settings.titleG, m.State().settings.titleB));
    QFont font(m.State().settings.fondName);
    font.setPointSize(std::max(1, m.State().settings.fondSize));
    font.setBold(m.State().settings.fondBord != 0);
    font.setItalic(m.State().fontItalic != 0);
    AddFont(T::CellFont, font);
    AddOption(T::ColourMode, T::ColourModeOptions, m.State().settings.tColor ? 1 : 0);
    // Merge always starts at its first option and Sync at its second, whatever the model holds.
    AddOption(T::Merge, T::MergeOptions, 0);
    AddOption(T::Sync, T::SyncOptions, 1);
    AddColour(T::StarColour, m_starColour);
    m_properties->resizeColumnToContents(0);
}

void CPropertyView::AddOption(const QString& name, const QStringList& options, int current)
{
    auto* item = new QTreeWidgetItem(m_properties, {name});
    auto* combo = new QComboBox(m_properties);
    combo->addItems(options);
    combo->setEditable(false);
    combo->setCurrentIndex(current);
    m_properties->setItemWidget(item, 1, combo);
    m_items.insert(name, item);
    // The option text at the chosen index is both the initial and the current value; an index
    // outside the list gives an empty text.
    m_initial.insert(name, options.value(current));
    m_values.insert(name, options.value(current));
    // activated fires only for the user's choice, so the programmatic index change in
    // ShowPropertyValue does not call ApplyProperty.
    connect(combo, &QComboBox::activated, this, [this, name, combo](int) {
        ApplyProperty(name, combo->currentText());
    });
}

void CPropertyView::AddColour(const QString& name, quint32 colour)
{
    auto* item = new QTreeWidgetItem(m_properties, {name});
    auto* button = new QPushButton(m_properties);
    m_properties->setItemWidget(item, 1, button);
    m_items.insert(name, item);
    m_initial.insert(name, colour);
    m_values.insert(name, colour);
    ShowPropertyValue(name, colour);
    connect(button, &QPushButton::clicked, this, [this, name] {
        const QColor picked = QColorDialog::getColor(QColorFromRef(m_values.value(name).toUInt()), this);
        // A cancelled dialog gives an invalid colour, and the property stays as it was.
        if (picked.isValid())
            ApplyProperty(name, RefFromQColor(picked));
    });
}

void CPropertyView::AddFont(const QString& name, const QFont& font)
{
    auto* item = new QTreeWidgetItem(m_properties, {name});
    auto* button = new QPushButton(m_properties);
    m_properties->setItemWidget(item, 1, button);
    m_items.insert(name, item);
    m_initial.insert(name, font);
    m_values.insert(name, font);
    ShowPropertyValue(name, font);
    connect(button, &QPushButton::clicked, this, [this, name] {
        bool ok = false;
        const QFont picked = QFontDialog::getFont(&ok, m_values.value(name).value<QFont>(), this);
        // ok stays false when the font dialog is cancelled, so nothing is applied.
        if (ok)
            ApplyProperty(name, picked);
    });
}

// Shows a value in its editor; a value that differs from the initial one is shown bold.
void CPropertyView::ShowPropertyValue(const QString& name, const QVariant& value)
{
    QTreeWidgetItem* item = m_items.value(name);
    if (!item)
        return;
    QWidget* editor = m_properties->itemWidget(item, 1);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const QSignalBlocker blocker(combo);
        // An unknown text makes findText return -1, which leaves the combo with no selection; the
        // blocker keeps the change from emitting the combo's signals.
        combo->setCurrentIndex(combo->findText(value.toString()));
    } else if (auto* button = qobject_cast<QPushButton*>(editor)) {
        // A font value is shown as its text; any other value on a button is read as a colour
        // reference and shown as its colour name with a 12 by 12 swatch.
        if (value.typeId() == QMetaType::QFont) {
            button->setText(FontText(value.value<QFont>()));
        } else {
            const QColor c = QColorFromRef(value.toUInt());
            button->setText(c.name());
            QPixmap swatch(12, 12);
            swatch.fill(c);
            button->setIcon(QIcon(swatch));
        }
    }
    if (editor) {
        QFont f = editor->font();
        // The comparison is with the value recorded when the property was added, so choosing the
        // first value again removes the bold.
        f.setBold(value != m_initial.value(name));
        editor->setFont(f);
    }
}

QVariant CPropertyView::PropertyValue(const QString& name) const
{
    return m_values.value(name);
}

void CPropertyView::ApplyProperty(const QString& name, const QVariant& value)
{
    // Only properties built by BuildProperties are accepted; the value is stored and shown before
    // the view is consulted.
    if (!m_items.contains(name))
        return;
    m_values.insert(name, value);
    ShowPropertyValue(name, value);
    if (!m_view)
        return;
    if (name == T::Background) {
        // An unknown option text gives indexOf -1, which max turns into scheme 0.
        m_view->SetBackgroundScheme(std::max(0, int(T::BackgroundOptions.indexOf(value.toString()))));
        // The frames are rebuilt at once because their day cells take their background from the
        // model's scheme; the grid relayout waits for the timer.
        RebuildSmallGridFrames();
        m_layoutTimer.start();
    } else if (name == T::HeaderColour) {
        m_view->SetHeaderColour(value.toUInt());
        m_layoutTimer.start();
    } else if (name == T::CellFont) {
        // The whole face and the point size travel unchanged.
        const QFont f = value.value<QFont>();
        m_view->SetCellFont(f.family(), f.pointSize(), f.bold(), f.italic());
        m_layoutTimer.start();
    } else if (name == T::ColourMode) {
        m_view->SetMonochrome(value.toString() == T::ColourModeOptions.at(1));
        m_layoutTimer.start();
    } else if (name == T::Merge) {
        // Merge changes repaint the class grid at once instead of waiting for the layout timer.
        m_view->SetMergeFlags(value.toString() == T::MergeOptions.at(1), 3);
        m_view->RepaintClassGrid();
    } else if (name == T::StarColour) {
        m_starColour = value.toUInt();
        if (m_profile) {
            // The three channels are written where OnInitialUpdate reads them, so the chosen star
            // colour returns in the next run.
            m_profile->WriteInt(ProfileSection::vdset, ProfileKeys::StarR, RedOf(m_starColour));
            m_profile->WriteInt(ProfileSection::vdset, ProfileKeys::StarG, GreenOf(m_starColour));
            m_profile->WriteInt(ProfileSection::vdset, ProfileKeys::StarB, BlueOf(m_starColour));
        }
        m_layoutTimer.start();
    } else if (name == T::Sync) {
        // Any Sync option except the first turns synchronising on.
        m_synchronising = value.toString() != T::SyncOptions.at(0);
    }
}

void CPropertyView::ToggleSynchronising()
{
    // The option opposite the present state: while synchronising, the first option, which
    // ApplyProperty reads as off.
    const QString value = T::SyncOptions.at(m_synchronising ? 0 : 1);
    m_values.insert(T::Sync, value);
    ShowPropertyValue(T::Sync, value);
    ApplyProperty(T::Sync, value);
}

void CPropertyView::ResetMergeProperty()
{
    // Acts only when Merge is at its second option; the first option is then shown without going
    // through ApplyProperty.
    if (m_values.value(T::Merge).toString() != T::MergeOptions.at(1))
        return;
    if (m_view)
        m_view->SetMergeFlags(false, 3);
    m_values.insert(T::Merge, T::MergeOptions.at(0));
    ShowPropertyValue(T::Merge, T::MergeOptions.at(0));
}

void CPropertyView::OnLayoutTimer()
{
    m_layoutTimer.stop();
    if (!m_view)
        return;
    // Runs once per burst of property changes, laying out the grid before redrawing the timetable.
    m_view->LayoutGrid();
    m_view->RedrawTimetable();
}

// ---------------------------------------------------------------- small grids

void CPropertyView::RebuildFrame(XTable* grid, const SmallGridLayout& l, const QString& title)
{
    // Emptying the grid first gives every cell a single span again, so no merge of an earlier
    // framework survives.
    grid->SetCols(0);
    grid->SetRows(0);
    grid->SetRows(l.rows);
    grid->SetCols(l.cols);
    // Both grids are sized from the teacher grid's width and height; they share one size from
    // OnInitialUpdate and resizeEvent.
    const SmallGridGeometry g = MakeSmallGridGeometry(m_teacherGrid->width(), m_teacherGrid->height(),
                                                      l.rows, l.cols);
    for (int row = 0; row < l.rows; ++row)
        grid->SetRowHeight(row, g.rowHeight);
    for (int col = 0; col < l.cols; ++col)
        grid->SetColWidth(col, col < 2 ? g.labelColWidth : g.dayColWidth);
    for (const SmallGridLayout::Span& s : l.spans)
        grid->MergeCells(s.row, s.col, s.row + s.rowSpan - 1, s.col + s.colSpan - 1);

    // Row 0 carries the title and row 1 the column headings; period rows start at row 2.
    grid->SetCellText(0, 0, title);
    grid->SetCellBackColor(0, 0, SmallTitleBack);
    grid->SetCellTextColor(0, 0, SmallTitleFore);
    for (int col = 0; col < l.cols; ++col) {
        grid->SetCellText(1, col, l.headings.value(col));
        grid->SetCellBackColor(1, col, SmallFrameBack);
    }
    // Without a view the day cells use scheme 0.
    const int scheme = m_view ? m_view->Model().State().settings.whiteBack : 0;
    for (int row = 2; row < l.rows; ++row) {
        grid->SetCellText(row, 0, l.labels.value(row));
        grid->SetCellBackColor(row, 0, SmallFrameBack);
        grid->SetCellText(row, 1, l.numbers.value(row));
        grid->SetCellBackColor(row, 1, SmallFrameBack);
        for (int col = 2; col < l.cols; ++col)
            grid->SetCellBackColor(row, col, SmallDayCellBack(scheme));
    }
}

void CPropertyView::RebuildSmallGridFrames()
{
    if (!m_teacherGrid || !m_roomGrid)
        return;
    // Updates are off while every cell is rewritten, so each grid repaints once at the end.
    m_teacherGrid->setUpdatesEnabled(false);
    m_roomGrid->setUpdatesEnabled(false);
    const SmallGridLayout l = CurrentLayout();
    RebuildFrame(m_teacherGrid, l, QString());
    RebuildFrame(m_roomGrid, l, QString());
    // The frames are built with empty titles and then take the wanted teacher's and room's names.
    WriteTitles();
    m_teacherGrid->setUpdatesEnabled(true);
    m_roomGrid->setUpdatesEnabled(true);
    m_teacherGrid->update();
    m_roomGrid->update();
}

void CPropertyView::WriteTitles()
{
    if (!m_teacherGrid || !m_roomGrid)
        return;
    // When the layout is cut the titles end with the More text.
    const QString more = CurrentLayout().cut ? LayoutTexts::More : QString();
    m_teacherGrid->SetCellText(0, 0, LayoutTexts::SmallTeacherTitle + LayoutTexts::SmallTitleGap + m_wanted.teacher + more);
    m_roomGrid->SetCellText(0, 0, LayoutTexts::SmallRoomTitle + LayoutTexts::SmallTitleGap + m_wanted.room + more);
}

void CPropertyView::SetSmallGridOwners(const QString& text, int kind)
{
    // While not synchronising, the grids keep their owners and the request is dropped.
    if (!m_synchronising)
        return;
    m_ownerKind = kind;
    // The previous wanted pair is passed to SplitSmallGridOwners along with the text and kind.
    m_wanted = SplitSmallGridOwners(text, kind, m_wanted);
    WriteTitles();
    // Titles change at once, but the stars wait for the refill timer.
    m_refillTimer.start();
}

QList<QStringList> CPropertyView::TimetableRows() const
{
    // When readTimetableRows is set it replaces the database read entirely.
    if (readTimetableRows)
        return readTimetableRows();
    QList<QStringList> out;
    if (!m_view || !m_view->Model().State().db)
        return out;
    try {
        for (const TimetableRow& row : TimetableRows::ReadAll(*m_view->Model().State().db))
            out.append(QStringList(row.day.begin(), row.day.end()));
    } catch (const DbError&) {
        // The grids stay empty; the view reports database failures where it reads.
    }
    return out;
}

void CPropertyView::RefillSmallGrids()
{
    // Nothing is cleared or filled without a view, a grid, or any class.
    if (!m_view || !m_teacherGrid || m_view->Model().State().totalClassCount == 0)
        return;
    const CCourseModel& m = m_view->Model();
    const SmallGridLayout l = CurrentLayout();
    m_teacherGrid->setUpdatesEnabled(false);
    m_roomGrid->setUpdatesEnabled(false);
    for (int period = 1; period <= l.shownPeriods; ++period)
        for (int day = 1; day <= m.State().days; ++day) {
            // Grid cell (period + 1, day + 1) holds a period's day, so period 1 of day 1 is cell
            // (2, 2); each grid is cleared unless the owner kind belongs only to the other.
            if (m_ownerKind != SmallGridOwner::Room) {
                m_stars.teacher[period][day] = 0;
                m_teacherGrid->SetCellText(period + 1, day + 1, QString());
            }
            if (m_ownerKind != SmallGridOwner::Teacher)
                m_roomGrid->SetCellText(period + 1, day + 1, QString());
        }
    // What is shown now is the wanted week, also when it is empty, so that coming back to the
    // same teacher or room fills the grids again.
    m_shownTeacher = m_wanted.teacher;
    m_shownRoom = m_wanted.room;
    if (m_ownerKind != SmallGridOwner::None && !(m_wanted.teacher.isEmpty() && m_wanted.room.isEmpty())) {
        QList<QStringList> rows = TimetableRows();
        // Only the rows of all classes are read, e.g. 3 classes of 8 periods a day gives the first
        // 24 rows.
        rows = rows.mid(0, m.State().totalClassCount * m.State().periodsPerDay);
        const SmallGridStars found = CollectSmallGridStars(rows, m.State().periodsPerDay, m.State().days, m_wanted, m_ownerKind);
        const auto star = [this](int period, int day) {
            // m_markedRow is already a grid row, hence period + 1; the matching cell gets the
            // marked star.
            return (period + 1 == m_markedRow && day == m_markedDay) ? LayoutTexts::MarkedStar : LayoutTexts::Star;
        };
        for (int period = 1; period <= l.shownPeriods; ++period)
            for (int day = 1; day <= m.State().days; ++day) {
                if (found.room[period][day]) {
                    m_roomGrid->SetCellTextColor(period + 1, day + 1, m_starColour);
                    m_roomGrid->SetCellText(period + 1, day + 1, star(period, day));
                }
                // Teacher stars are skipped when the owner is a room or no teacher is wanted.
                if (m_ownerKind == SmallGridOwner::Room || m_wanted.teacher.isEmpty())
                    continue;
                const int flag = found.teacher[period][day];
                m_stars.teacher[period][day] = flag;
                if (flag == 0)
                    continue;
                m_teacherGrid->SetCellText(period + 1, day + 1, star(period, day));
                m_teacherGrid->SetCellTextColor(period + 1, day + 1,
                                                flag == 2 ? m_view->SubjectColour(19) : m_starColour);
            }
    }
    m_teacherGrid->setUpdatesEnabled(true);
    m_roomGrid->setUpdatesEnabled(true);
    m_teacherGrid->update();
    m_roomGrid->update();
}

void CPropertyView::MarkSmallGridCell(int period, int day)
{
    if (!m_synchronising || !m_teacherGrid)
        return;
    // The previously marked cell in either grid goes back to the plain star when its text starts
    // with '('.
    if (m_markedRow > 0) {
        for (XTable* grid : {m_teacherGrid, m_roomGrid})
            if (grid->GetCellText(m_markedRow, m_markedDay + 1).startsWith(QLatin1Char('(')))
                grid->SetCellText(m_markedRow, m_markedDay + 1, LayoutTexts::Star);
    }
    // The mark is recorded even beyond the shown periods, so a later refill still knows it.
    m_markedRow = period + 1;
    m_markedDay = day;
    if (period > CurrentLayout().shownPeriods)
        return;
    // A grid gets the marked star only when it already shows the wanted owner.
    if (!m_wanted.teacher.isEmpty() && m_wanted.teacher == m_shownTeacher)
        m_teacherGrid->SetCellText(m_markedRow, day + 1, LayoutTexts::MarkedStar);
    if (!m_wanted.room.isEmpty() && m_wanted.room == m_shownRoom)
        m_roomGrid->SetCellText(m_markedRow, day + 1, LayoutTexts::MarkedStar);
    m_teacherGrid->update();
    m_roomGrid->update();
}

void CPropertyView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width(), h = height();
    if (m_teacherGrid)
        m_teacherGrid->setGeometry(0, 0, w, h / 3 + 20);
    if (m_roomGrid)
        m_roomGrid->setGeometry(0, h / 3 + 20, w, h / 3 + 20);
    // For a height of 600 the grids take rows 0 to 220 and 220 to 440, and the property list the
    // 160 pixels from 440; a height under 120 gives the list zero height.
    m_properties->setGeometry(0, 2 * h / 3 + 40, w, std::max(0, h / 3 - 40));
    RebuildSmallGridFrames();
}
