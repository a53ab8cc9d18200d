/*
 * Edits the morning, afternoon and evening period counts and the weekend mode, and shows a
 * read-only table built by PeriodLayout::Preview from the current values. Each spin change or
 * weekend choice restarts a single-shot timer, so a burst of changes rebuilds the preview only
 * once, PreviewDelayMs after the last change. Values() reads the widgets directly, which is how
 * the owning dialog sees unsaved edits.
 */
#include "setup/widgets/framework/PeriodsPage.h"

#include "setup/core/framework/FrameworkTexts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QColor kHeaderBack(128, 128, 128);
constexpr int kHeaderFontPixels = 16;

// Every count spin runs from 0 up to its layout maximum.
QSpinBox* MakeSpin(int maximum, int value, QWidget* parent)
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(0, maximum);
    spin->setValue(value);
    return spin;
}
} // namespace

PeriodsPage::PeriodsPage(const PeriodValues& values, bool editable, QWidget* parent) : QWidget(parent)
{
    m_morning = MakeSpin(PeriodLayout::MaxMorning, values.morning, this);
    m_afternoon = MakeSpin(PeriodLayout::MaxAfternoon, values.afternoon, this);
    m_evening = MakeSpin(PeriodLayout::MaxEvening, values.evening, this);
    m_weekend = new QComboBox(this);
    m_weekend->addItems(FrameworkTexts::WeekendModes);
    // A stored mode outside 0..2 is clamped to the nearest end, so the chooser always shows one of
    // its entries.
    m_weekend->setCurrentIndex(qBound(0, values.weekendMode, 2));
    m_preview = new QTableWidget(this);
    // The preview is disabled, so its cells can be neither edited nor selected.
    m_preview->setEnabled(false);
    m_preview->horizontalHeader()->hide();
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(PreviewDelayMs);

    auto* form = new QFormLayout;
    form->addRow(FrameworkTexts::MorningLabel, m_morning);
    form->addRow(FrameworkTexts::AfternoonLabel, m_afternoon);
    form->addRow(FrameworkTexts::EveningLabel, m_evening);
    auto* weekend = new QGroupBox(FrameworkTexts::WeekendGroup, this);
    (new QVBoxLayout(weekend))->addWidget(m_weekend);
    form->addRow(weekend);
    auto* row = new QHBoxLayout(this);
    row->addLayout(form);
    row->addWidget(m_preview, 1);

    for (QSpinBox* spin : {m_morning, m_afternoon, m_evening}) {
        // qOverload<> picks the argument-less start(), which restarts the single-shot timer on
        // each change.
        connect(spin, &QSpinBox::valueChanged, m_timer, qOverload<>(&QTimer::start));
        spin->setEnabled(editable);
    }
    // activated fires only on the user's choice, not when the index is set from code.
    connect(m_weekend, &QComboBox::activated, m_timer, qOverload<>(&QTimer::start));
    m_weekend->setEnabled(editable);
    connect(m_timer, &QTimer::timeout, this, &PeriodsPage::BuildPreview);
    // The first preview is built immediately rather than after the timer delay.
    BuildPreview();
}

PeriodValues PeriodsPage::Values() const
{
    return {m_morning->value(), m_afternoon->value(), m_evening->value(), m_weekend->currentIndex()};
}

void PeriodsPage::BuildPreview()
{
    const QList<QStringList> cells = PeriodLayout::Preview(Values());
    m_preview->clear();
    m_preview->setRowCount(int(cells.size()));
    // The column count comes from the first row; an empty preview gives a 0×0 table.
    m_preview->setColumnCount(cells.isEmpty() ? 0 : int(cells[0].size()));
    QFont headerFont = font();
    headerFont.setPixelSize(kHeaderFontPixels);
    for (int r = 0; r < cells.size(); ++r) {
        for (int c = 0; c < cells[r].size(); ++c) {
            auto* item = new QTableWidgetItem(cells[r][c]);
            item->setTextAlignment(Qt::AlignCenter);
            // Row 0 and the first two columns are shaded as headers, and only row 0 gets the
            // larger font.
            if (r == 0 || c <= 1) {
                item->setBackground(kHeaderBack);
                item->setForeground(Qt::white);
            }
            if (r == 0)
                item->setFont(headerFont);
            m_preview->setItem(r, c, item);
        }
    }
}
