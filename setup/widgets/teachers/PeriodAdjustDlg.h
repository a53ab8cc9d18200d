#pragma once

#include <QDialog>

#include <optional>

class QSpinBox;

// "课时调整": a question and a number of weekly periods 1..30, changed only by the spin arrows.
class CPeriodAdjustDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinPeriods = 1;
    static constexpr int MaxPeriods = 30;

    CPeriodAdjustDlg(const QString& prompt, int start, QWidget* parent = nullptr);
    int Value() const;
    // Runs the dialog; the chosen number, or nothing after Cancel.
    static std::optional<int> Ask(const QString& prompt, int start, QWidget* parent = nullptr);

private:
    QSpinBox* m_spin;
};
