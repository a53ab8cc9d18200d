/*
 * Edits the forbidden week cells of the name chosen in a list, refined by a range combo and a
 * class combo. All state lives in ForbiddenPageModel. The widgets only forward choices and redraw
 * from the model. The redraw runs as a cascade: showNames rebuilds the list and calls showName.
 * showName rebuilds the range combo and label and calls showRange. showRange rebuilds the class
 * combo and the grid marks. Each handler enters the cascade at the highest level its change can
 * affect.
 */
#include "scheduling/widgets/MyPropertyPage22.h"

#include "platform/core/TextWidth.h"
#include "scheduling/core/rules/ForbiddenPageModel.h"
#include "scheduling/core/rules/RulesTexts.h"
#include "scheduling/widgets/RuleWeekGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int kNarrowColumn = 80;
constexpr int kWideColumn = 110;
// A name wider than 10 in GBK width units switches the list to the wide column.
constexpr int kWideNameWidth = 10;
constexpr int kLineHeight = 20;
} // namespace

CMyPropertyPage22::CMyPropertyPage22(ForbiddenPageModel& model, const sched::Frame& frame, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    m_names = new QListWidget(this);
    m_names->setFlow(QListView::TopToBottom);
    m_names->setWrapping(true);
    m_names->setResizeMode(QListView::Adjust);
    m_ranges = new QComboBox(this);
    m_classes = new QComboBox(this);
    m_grid = new RuleWeekGrid(frame, this);
    m_label = new QLabel(RulesTexts::NoNameLabel, this);
    m_label->setWordWrap(true);
    m_clear = new QPushButton(RulesTexts::ClearSubject, this);
    m_onlyShow = new QCheckBox(RulesTexts::OnlySubjects, this);

    auto* choosers = new QHBoxLayout;
    choosers->addWidget(m_ranges);
    choosers->addWidget(m_classes);
    choosers->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_clear);
    bottom->addWidget(m_onlyShow);
    bottom->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_names, 0, 0, 1, 2);
    layout->addWidget(m_label, 1, 0, 1, 2);
    layout->addWidget(new QLabel(RulesTexts::ForbiddenNote, this), 2, 0, 1, 2);
    layout->addLayout(choosers, 3, 0, 1, 2);
    layout->addWidget(m_grid, 4, 0, 1, 2);
    layout->addLayout(bottom, 5, 0, 1, 2);

    connect(m_names, &QListWidget::currentRowChanged, this, [this](int row) {
        // While showNames clears and refills the list, the row signals it causes are not choices,
        // so they must not reach SelectName.
        if (m_filling || row < 0)
            return;
        m_model.SelectName(row);
        showName();
    });
    connect(m_ranges, &QComboBox::activated, this, [this](int index) {
        m_model.SelectRange(index);
        showRange();
    });
    connect(m_classes, &QComboBox::activated, this, [this](int index) {
        m_model.SelectClass(index);
        showRange();
    });
    connect(m_grid, &RuleWeekGrid::cellChosen, this, &CMyPropertyPage22::ClickCell);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        // The filter state is read before clearing. Under the filter, the cleared name can drop
        // out of the list, so the whole list is rebuilt. Otherwise only the name's own widgets
        // change.
        const bool listChanges = m_model.OnlyShow();
        m_model.ClearSelected();
        if (listChanges)
            showNames();
        else
            showName();
    });
    connect(m_onlyShow, &QCheckBox::toggled, this, [this](bool on) {
        m_model.SetOnlyShow(on);
        showNames();
    });
    showNames();
}

void CMyPropertyPage22::ClickCell(int row, int column)
{
    // A click that changes nothing redraws nothing. Clearing can only become enabled through a
    // changed mark, so the label and button follow the grid.
    if (!m_model.Click(row, column))
        return;
    m_grid->ShowMarks(m_model.Marks());
    m_label->setText(m_model.Label());
    m_clear->setEnabled(m_model.ClearEnabled());
}

void CMyPropertyPage22::showNames()
{
    // The flag spans the clear, the refill and the restored selection, because each can emit
    // currentRowChanged.
    m_filling = true;
    m_names->clear();
    bool wide = false;
    for (const QString& name : m_model.Names())
        wide = wide || GbkWidth(name) > kWideNameWidth;
    m_names->setGridSize(QSize(wide ? kWideColumn : kNarrowColumn, kLineHeight));
    m_names->addItems(m_model.Names());
    // A model with no selection leaves the list unselected. showName still runs, so the other
    // widgets show that empty state.
    if (m_model.SelectedName() >= 0)
        m_names->setCurrentRow(m_model.SelectedName());
    m_filling = false;
    showName();
}

void CMyPropertyPage22::showName()
{
    {
        // The blocker keeps the clear and refill from emitting the combo's signals while its items
        // are replaced.
        const QSignalBlocker block(m_ranges);
        m_ranges->clear();
        m_ranges->addItems(m_model.Ranges());
        m_ranges->setCurrentIndex(m_model.SelectedRange());
    }
    m_label->setText(m_model.Label());
    m_clear->setEnabled(m_model.ClearEnabled());
    // A new name can have different ranges, so the class combo and the grid below it are rebuilt
    // too.
    showRange();
}

void CMyPropertyPage22::showRange()
{
    {
        const QSignalBlocker block(m_classes);
        m_classes->clear();
        m_classes->addItems(m_model.Classes());
        m_classes->setCurrentIndex(m_model.SelectedClass());
    }
    // The combo is refilled even when the model disables it, so it always shows the model's
    // current classes.
    m_classes->setEnabled(m_model.ClassesEnabled());
    m_grid->ShowMarks(m_model.Marks());
}
