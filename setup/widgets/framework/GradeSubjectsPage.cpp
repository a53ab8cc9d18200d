/*
 * Shows one grade of a GradeSubjectsModel at a time: a chooser of grade keys, a table of that
 * grade's subjects with their weekly lessons, and a list of subjects that can still be added. Each
 * button and double-click calls the model, and only when the model reports a change does showItems
 * rebuild the table, the list and the total, selecting a row near the one acted on. The model
 * keeps track of which grade is shown, and ShowModel re-reads the grade keys after the owner
 * refreshes the model. When the page is not open every editing control is disabled, but the grade
 * chooser stays usable for browsing.
 */
#include "setup/widgets/framework/GradeSubjectsPage.h"

#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {
constexpr int kSubjectColumnWidth = 110;
}

GradeSubjectsPage::GradeSubjectsPage(GradeSubjectsModel& model, IPrompts& prompts, bool open, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompts(prompts), m_open(open)
{
    m_grade = new QComboBox(this);
    m_available = new QListWidget(this);
    m_available->setFlow(QListView::TopToBottom);
    m_available->setWrapping(true);
    // Top-to-bottom flow with wrapping and a fixed grid cell lays the available subjects out in
    // columns 110 pixels wide.
    m_available->setGridSize(QSize(kSubjectColumnWidth, 20));
    m_valid = new QTableWidget(0, 2, this);
    m_valid->setHorizontalHeaderLabels({QString(), FrameworkTexts::WeeklyLabel});
    m_valid->verticalHeader()->hide();
    m_valid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_valid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are read-only; weekly counts change only through the plus and minus buttons.
    m_valid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lessonsUp = new QPushButton(QStringLiteral("＋"), this);
    m_lessonsUp->setToolTip(FrameworkTexts::LessonsUpTip);
    m_lessonsDown = new QPushButton(QStringLiteral("－"), this);
    m_lessonsDown->setToolTip(FrameworkTexts::LessonsDownTip);
    m_moveUp = new QPushButton(QStringLiteral("▲"), this);
    m_moveUp->setToolTip(FrameworkTexts::MoveUpTip);
    m_moveDown = new QPushButton(QStringLiteral("▼"), this);
    m_moveDown->setToolTip(FrameworkTexts::MoveDownTip);
    m_limit = new QCheckBox(FrameworkTexts::LimitCheck, this);
    // The check box starts from the model's setting and writes each toggle back to it.
    m_limit->setChecked(m_model.LimitCheck());
    m_total = new QLabel(FrameworkTexts::WeeklyLabel, this);
    m_total->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(FrameworkTexts::GradeSubjectsNote, this), 0, 0, 1, 4);
    grid->addWidget(m_grade, 1, 0);
    grid->addWidget(new QLabel(FrameworkTexts::DoubleClickNote, this), 1, 1, 1, 3);
    grid->addWidget(m_valid, 2, 0, 6, 1);
    grid->addWidget(m_moveUp, 2, 1);
    grid->addWidget(m_moveDown, 3, 1);
    grid->addWidget(m_lessonsUp, 4, 1);
    grid->addWidget(m_lessonsDown, 5, 1);
    grid->addWidget(m_total, 6, 1);
    grid->addWidget(m_limit, 7, 1);
    grid->addWidget(m_available, 2, 2, 6, 2);

    connect(m_grade, &QComboBox::activated, this, [this](int index) {
        // Picking a grade switches the model's shown grade, then selects that grade's first
        // subject.
        m_model.ShowGrade(index);
        showItems(0);
    });
    connect(m_available, &QListWidget::itemDoubleClicked, this, &GradeSubjectsPage::onAvailableDoubleClicked);
    connect(m_valid, &QTableWidget::cellDoubleClicked, this, &GradeSubjectsPage::onValidDoubleClicked);
    connect(m_lessonsUp, &QPushButton::clicked, this, [this] {
        const int row = m_valid->currentRow();
        if (m_model.LessonsUp(row, m_prompts))
            showItems(row);
    });
    connect(m_lessonsDown, &QPushButton::clicked, this, [this] {
        const int row = m_valid->currentRow();
        if (m_model.LessonsDown(row, m_prompts))
            showItems(row);
    });
    connect(m_moveUp, &QPushButton::clicked, this, [this] {
        const int row = m_valid->currentRow();
        // After a move the selection follows the subject to its new row; at either end the model
        // refuses and nothing is redrawn.
        if (m_model.MoveUp(row))
            showItems(row - 1);
    });
    connect(m_moveDown, &QPushButton::clicked, this, [this] {
        const int row = m_valid->currentRow();
        if (m_model.MoveDown(row))
            showItems(row + 1);
    });
    connect(m_limit, &QCheckBox::toggled, this, [this](bool on) { m_model.SetLimitCheck(on); });
    // The grade chooser is left out of this list so that grades can still be browsed on a closed
    // page.
    for (QWidget* w : std::initializer_list<QWidget*>{m_available, m_valid, m_limit, m_moveUp, m_moveDown, m_lessonsUp, m_lessonsDown})
        w->setEnabled(m_open);
    ShowModel();
}

void GradeSubjectsPage::ShowModel()
{
    m_grade->clear();
    m_grade->addItems(m_model.GradeKeys());
    m_grade->setCurrentIndex(m_model.ShownGrade());
    // With no grades there is nothing to add to, even on an open page; otherwise the list is
    // re-enabled only when the page is open, so a closed page never turns it on.
    if (m_model.GradeKeys().isEmpty())
        m_available->setEnabled(false);
    else if (m_open)
        m_available->setEnabled(true);
    showItems(0);
}

void GradeSubjectsPage::showItems(int row)
{
    m_valid->setRowCount(0);
    for (const GradeRuleItem& item : m_model.Items()) {
        const int r = m_valid->rowCount();
        m_valid->insertRow(r);
        m_valid->setItem(r, 0, new QTableWidgetItem(item.subject));
        m_valid->setItem(r, 1, new QTableWidgetItem(item.weekly));
    }
    // The row is clamped into the table, e.g. row 3 in a 3-row table selects row 2; an empty table
    // selects nothing.
    if (m_valid->rowCount() > 0)
        m_valid->selectRow(qMin(qMax(0, row), m_valid->rowCount() - 1));
    m_available->clear();
    m_available->addItems(m_model.Available());
    m_total->setText(QString::number(m_model.Total()));
}

void GradeSubjectsPage::onAvailableDoubleClicked()
{
    QListWidgetItem* item = m_available->currentItem();
    // A double-click with no current item does nothing; after a successful add the last row of the
    // rebuilt table is selected.
    if (item && m_model.Add(item->text(), m_prompts))
        showItems(int(m_model.Items().size()) - 1);
}

void GradeSubjectsPage::onValidDoubleClicked()
{
    const int row = m_valid->currentRow();
    if (row < 0)
        return;
    // The same row is selected again, so the next subject moves under the selection; the clamp in
    // showItems handles removing the last row.
    m_model.Remove(row);
    showItems(row);
}
