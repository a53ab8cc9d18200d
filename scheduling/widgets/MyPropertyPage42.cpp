/*
 * Shows the teachers in a wrapping list and the selected teacher's forbidden cells in the week
 * grid. A grid click marks or unmarks cells, and a double-click on a teacher toggles the same-day
 * wish, which changes that teacher's list text. TeacherRulesPageModel holds all state. showList
 * rebuilds the list, the clear button and the grid, after a bulk change or a change of the filter.
 */
#include "scheduling/widgets/MyPropertyPage42.h"

#include "scheduling/core/rules/RulesTexts.h"
#include "scheduling/core/rules/TeacherRulesPageModel.h"
#include "scheduling/widgets/RuleWeekGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int kColumnWidth = 70;
constexpr int kLineHeight = 20;
} // namespace

CMyPropertyPage42::CMyPropertyPage42(TeacherRulesPageModel& model, const sched::Frame& frame, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    m_list = new QListWidget(this);
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setGridSize(QSize(kColumnWidth, kLineHeight));
    m_grid = new RuleWeekGrid(frame, this);
    m_clearAll = new QPushButton(RulesTexts::ClearTeachers, this);
    m_clearAll->setToolTip(RulesTexts::ClearTeachersTip);
    m_onlyShow = new QCheckBox(RulesTexts::OnlyTeachers, this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_clearAll);
    bottom->addWidget(m_onlyShow);
    bottom->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0);
    layout->addWidget(new QLabel(RulesTexts::SameDayNote, this), 0, 1);
    layout->addWidget(new QLabel(RulesTexts::TeacherGridNote, this), 1, 0, 1, 2);
    layout->addWidget(m_grid, 2, 0, 1, 2);
    layout->addLayout(bottom, 3, 0, 1, 2);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row signals from rebuilding the list are ignored. A real choice selects the teacher and
        // shows their marks.
        if (m_filling || row < 0)
            return;
        m_model.Select(row);
        m_grid->ShowMarks(m_model.Marks());
    });
    // The item is turned into its row here, so ToggleWish can also be called with a row directly.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { ToggleWish(m_list->row(item)); });
    connect(m_grid, &RuleWeekGrid::cellChosen, this, &CMyPropertyPage42::ClickCell);
    connect(m_clearAll, &QPushButton::clicked, this, [this] {
        m_model.ClearAll();
        showList();
    });
    connect(m_onlyShow, &QCheckBox::toggled, this, [this](bool on) {
        m_model.SetOnlyShow(on);
        showList();
    });
    showList();
}

void CMyPropertyPage42::ClickCell(int row, int column)
{
    // The grid is redrawn only when the model reports a changed mark.
    if (m_model.Click(row, column))
        m_grid->ShowMarks(m_model.Marks());
}

void CMyPropertyPage42::ToggleWish(int row)
{
    // Rows outside the list are ignored, so a stale or -1 row cannot reach the model.
    if (row < 0 || row >= m_list->count())
        return;
    m_model.ToggleWish(row);
    // Only the toggled teacher's text changes, so only that item is rewritten.
    m_list->item(row)->setText(m_model.Items().value(row));
}

void CMyPropertyPage42::showList()
{
    // Clearing and refilling emit currentRowChanged. The flag keeps those from calling Select, and
    // the model's selection is then restored.
    m_filling = true;
    m_list->clear();
    m_list->addItems(m_model.Items());
    if (m_model.Selected() >= 0)
        m_list->setCurrentRow(m_model.Selected());
    m_filling = false;
    // The clear-all button follows the model after every rebuild, because a clear or a filter
    // change can change what there is to clear.
    m_clearAll->setEnabled(m_model.ClearAllEnabled());
    m_grid->ShowMarks(m_model.Marks());
}
