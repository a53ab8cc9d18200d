/*
 * Shows the grades in a list and the chosen grade's subjects as a read-only four-column table.
 * Below the table, three pairs of up and down buttons change the groups, morning and afternoon
 * values of the selected row. Every change goes to GradeRulesPageModel, and showRows then redraws
 * the whole table from the model's rows. The adjacent-day check box writes straight through. A
 * shared filling flag keeps the table and list from sending back the selection changes they make
 * while being redrawn.
 */
#include "scheduling/widgets/MyPropertyPage62.h"

#include "scheduling/core/rules/GradeRulesPageModel.h"
#include "scheduling/core/rules/RulesTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QToolButton>

CMyPropertyPage62::CMyPropertyPage62(GradeRulesPageModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    m_grades = new QListWidget(this);
    m_grades->addItems(model.Grades());
    // With no grades there is nothing to choose, so the list is disabled.
    m_grades->setEnabled(m_grades->count() > 0);
    m_table = new QTableWidget(0, 4, this);
    m_table->setHorizontalHeaderLabels({RulesTexts::SubjectsColumn, RulesTexts::GroupsColumn, RulesTexts::MorningColumn,
                                        RulesTexts::AfternoonColumn});
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // The tips follow the Button order: an up and a down tip for each of the three adjustable
    // columns.
    const QString tips[ButtonCount] = {RulesTexts::GroupsUpTip,   RulesTexts::GroupsDownTip,
                                       RulesTexts::MorningUpTip,  RulesTexts::MorningDownTip,
                                       RulesTexts::AfternoonUpTip, RulesTexts::AfternoonDownTip};
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int b = 0; b < ButtonCount; ++b) {
        m_buttons[b] = new QToolButton(this);
        // Even indices are the up buttons and odd ones the down buttons. A stretch after each down
        // button separates the three pairs.
        m_buttons[b]->setArrowType(b % 2 == 0 ? Qt::UpArrow : Qt::DownArrow);
        m_buttons[b]->setToolTip(tips[b]);
        buttons->addWidget(m_buttons[b]);
        if (b % 2 == 1)
            buttons->addStretch();
        // b is captured by value, so each button presses its own enum value.
        connect(m_buttons[b], &QToolButton::clicked, this, [this, b] { press(Button(b)); });
    }
    m_adjacent = new QCheckBox(RulesTexts::AdjacentDays, this);
    m_adjacent->setChecked(model.AdjacentDaySwitch());

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(RulesTexts::GradeColumn, this), 0, 0);
    layout->addWidget(m_grades, 1, 0, 2, 1);
    layout->addWidget(m_table, 1, 1);
    layout->addLayout(buttons, 2, 1);
    layout->addWidget(new QLabel(RulesTexts::GradesNote, this), 3, 0, 1, 2);
    layout->addWidget(m_adjacent, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);

    connect(m_grades, &QListWidget::currentRowChanged, this, [this](int row) {
        // Changes made while filling are not choices. A new grade changes the table's rows, so the
        // whole table is rebuilt.
        if (m_filling || row < 0)
            return;
        m_model.SelectGrade(row);
        showRows();
    });
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Only the row is taken from the signal, since the model selects whole rows.
        if (!m_filling && row >= 0)
            m_model.SelectRow(row);
    });
    connect(m_adjacent, &QCheckBox::toggled, this, [this](bool on) { m_model.SetAdjacentDaySwitch(on); });

    // Restoring the model's shown grade must not go back through SelectGrade, so it runs inside
    // the filling flag.
    m_filling = true;
    if (model.ShownGrade() >= 0)
        m_grades->setCurrentRow(model.ShownGrade());
    m_filling = false;
    showRows();
}

void CMyPropertyPage62::press(Button b)
{
    switch (b) {
    case GroupsUp: m_model.GroupsUp(); break;
    case GroupsDown: m_model.GroupsDown(); break;
    case MorningUp: m_model.MorningUp(); break;
    case MorningDown: m_model.MorningDown(); break;
    case AfternoonUp: m_model.AfternoonUp(); break;
    case AfternoonDown: m_model.AfternoonDown(); break;
    // ButtonCount is not a button. It is listed so the switch covers every enum value.
    case ButtonCount: break;
    }
    // Any adjustment can change values in the selected row, so the table is redrawn after each
    // press.
    showRows();
}

void CMyPropertyPage62::showRows()
{
    // setRowCount, setItem and setCurrentCell can all emit currentCellChanged. The flag keeps
    // those from calling SelectRow.
    m_filling = true;
    const QList<GradeRulesPageModel::Row>& rows = m_model.Rows();
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        // The morning and afternoon columns go through LimitText, while groups are shown as a
        // plain number.
        const QString texts[4] = {rows[r].subjectPart, QString::number(rows[r].groups),
                                  GradeRulesPageModel::LimitText(rows[r].morning),
                                  GradeRulesPageModel::LimitText(rows[r].afternoon)};
        for (int c = 0; c < 4; ++c)
            m_table->setItem(r, c, new QTableWidgetItem(texts[c]));
    }
    if (m_model.SelectedRow() >= 0)
        m_table->setCurrentCell(m_model.SelectedRow(), 0);
    m_filling = false;
}
