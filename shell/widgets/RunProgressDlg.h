#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a long grade or school run, modal so that nothing is edited while the run
// yields to the event loop; "停止" (also Esc or closing the window) asks the run to stop.
class CRunProgressDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRunProgressDlg(QWidget* parent = nullptr);

    void ShowProgress(const QString& label, int completed, int total);

    QLabel* Label() const { return m_label; }
    QProgressBar* Bar() const { return m_bar; }
    QPushButton* StopButton() const { return m_stop; }

signals:
    void stopRequested();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void requestStop();

    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_stop = nullptr;
};
