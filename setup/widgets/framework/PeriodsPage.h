#pragma once

#include "setup/core/framework/PeriodLayout.h"

#include <QWidget>

class QComboBox;
class QSpinBox;
class QTableWidget;
class QTimer;

// The second tab: periods of the morning, afternoon and evening, the weekend mode, and a
// preview of the day rebuilt half a second after the last change.
class PeriodsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int PreviewDelayMs = 500;

    PeriodsPage(const PeriodValues& values, bool editable, QWidget* parent = nullptr);

    // The values shown now (not those of the last preview).
    PeriodValues Values() const;
    void BuildPreview();

    QSpinBox* MorningBox() const { return m_morning; }
    QSpinBox* AfternoonBox() const { return m_afternoon; }
    QSpinBox* EveningBox() const { return m_evening; }
    QComboBox* WeekendBox() const { return m_weekend; }
    QTableWidget* Preview() const { return m_preview; }
    QTimer* PreviewTimer() const { return m_timer; }

private:
    QSpinBox* m_morning = nullptr;
    QSpinBox* m_afternoon = nullptr;
    QSpinBox* m_evening = nullptr;
    QComboBox* m_weekend = nullptr;
    QTableWidget* m_preview = nullptr;
    QTimer* m_timer = nullptr;
};
