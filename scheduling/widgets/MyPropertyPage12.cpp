/*
 * Shows each subject's simultaneous-lesson limit as one line of a wrapping list, with up and down
 * buttons that change the selected line's limit, and a spin box for the scheduling trials. Every
 * change goes straight to the LimitsPageModel. show() then rewrites only the selected line and
 * re-enables the buttons from the model's answers. Selection flows from the list into the model,
 * and back into the list through show().
 */
#include "scheduling/widgets/MyPropertyPage12.h"

#include "platform/core/ProfileValues.h"
#include "scheduling/core/rules/LimitsPageModel.h"
#include "scheduling/core/rules/RulesTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kColumnWidth = 110;
constexpr int kLineHeight = 20;
} // namespace

CMyPropertyPage12::CMyPropertyPage12(LimitsPageModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    m_list = new QListWidget(this);
    // Items flow top to bottom and wrap into fixed-size columns, so a long subject list becomes
    // several columns instead of one tall one.
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setGridSize(QSize(kColumnWidth, kLineHeight));
    m_increase = new QToolButton(this);
    m_increase->setArrowType(Qt::UpArrow);
    m_increase->setToolTip(RulesTexts::IncreaseLimitTip);
    m_decrease = new QToolButton(this);
    m_decrease->setArrowType(Qt::DownArrow);
    m_decrease->setToolTip(RulesTexts::DecreaseLimitTip);
    m_trials = new QSpinBox(this);
    // The spin box range comes from the profile limits. The starting value is the model's current
    // setting, set before the signal is connected, so no spurious SetMaxAuto is made.
    m_trials->setRange(ProfileTable::MaxAutoLow, ProfileTable::MaxAutoHigh);
    m_trials->setValue(model.MaxAuto());

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_increase);
    buttons->addWidget(m_decrease);
    buttons->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(RulesTexts::LimitsNote, this), 0, 0, 1, 2);
    grid->addWidget(m_list, 1, 0);
    grid->addLayout(buttons, 1, 1);
    auto* trials = new QHBoxLayout;
    trials->addWidget(new QLabel(RulesTexts::MaxAutoNote, this));
    trials->addWidget(m_trials);
    trials->addStretch();
    grid->addLayout(trials, 2, 0, 1, 2);

    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // show() calls setCurrentRow on the row the model already holds. That row, and the -1 a
        // cleared list sends, are ignored, so Select is never repeated.
        if (row < 0 || row == m_model.Selected())
            return;
        m_model.Select(row);
        show(row);
    });
    connect(m_increase, &QToolButton::clicked, this, [this] {
        // After a change only the selected line's text can differ, so only that line is redrawn.
        m_model.Increase();
        show(m_model.Selected());
    });
    connect(m_decrease, &QToolButton::clicked, this, [this] {
        m_model.Decrease();
        show(m_model.Selected());
    });
    connect(m_trials, &QSpinBox::valueChanged, this, [this](int value) { m_model.SetMaxAuto(value); });

    // The list is filled after the connections, but the model's own selection is then shown and
    // matches. So the fill does not pass a different row to Select.
    m_list->addItems(model.Lines());
    show(model.Selected());
}

void CMyPropertyPage12::show(int selected)
{
    // A selection of -1, or one past the list, leaves the list alone and only updates the buttons.
    if (selected >= 0 && selected < m_list->count()) {
        m_list->item(selected)->setText(m_model.Line(selected));
        m_list->setCurrentRow(selected);
    }
    // Both buttons stay disabled on an empty model, whatever CanIncrease or CanDecrease would
    // answer.
    const bool any = m_model.count() > 0;
    m_increase->setEnabled(any && m_model.CanIncrease());
    m_decrease->setEnabled(any && m_model.CanDecrease());
}
