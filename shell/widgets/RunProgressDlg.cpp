/*
 * A modal dialog with a label, a bar and a stop button; ShowProgress updates the label and bar.
 * The stop button, Esc (through reject) and closing the window all lead to requestStop, and none
 * of them closes the dialog.
 */
#include "shell/widgets/RunProgressDlg.h"

#include "shell/core/ShellTexts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CRunProgressDlg::CRunProgressDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(ShellTexts::RunProgressCaption);
    setWindowModality(Qt::ApplicationModal);
    m_label = new QLabel(this);
    m_label->setMinimumWidth(320);
    m_bar = new QProgressBar(this);
    // A range of 0 to 1 shows an empty bar; a 0 to 0 range would show the busy indicator instead.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_stop = new QPushButton(ShellTexts::RunProgressStop, this);
    // The button, not Enter on the dialog, stops the run.
    m_stop->setAutoDefault(false);
    connect(m_stop, &QPushButton::clicked, this, &CRunProgressDlg::requestStop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_bar);
    layout->addLayout(buttons);
}

void CRunProgressDlg::ShowProgress(const QString& label, int completed, int total)
{
    m_label->setText(label);
    // Totals of zero or less become 1, so the bar never turns into a busy indicator. For example,
    // total 0 with completed 3 gives range 0..1 and value 1.
    m_bar->setRange(0, qMax(1, total));
    m_bar->setValue(qBound(0, completed, qMax(1, total)));
}

// Esc comes here; not calling the base keeps the dialog open.
void CRunProgressDlg::reject()
{
    requestStop();
}

void CRunProgressDlg::closeEvent(QCloseEvent* event)
{
    // The dialog goes when the run ends; closing it early is a request to stop.
    event->ignore();
    requestStop();
}

void CRunProgressDlg::requestStop()
{
    // The disabled button marks a stop already asked for, so further clicks, Esc or closes emit
    // nothing while it stays disabled.
    if (!m_stop->isEnabled())
        return;
    m_stop->setEnabled(false);
    emit stopRequested();
}
