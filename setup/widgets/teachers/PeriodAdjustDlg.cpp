/*
 * A modal dialog that asks for a number of weekly periods between MinPeriods and MaxPeriods on a
 * spin box. Ask builds it on the stack, runs it, and returns the value only when it is accepted.
 */
#include "setup/widgets/teachers/PeriodAdjustDlg.h"

#include "setup/core/teachers/TeacherTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

CPeriodAdjustDlg::CPeriodAdjustDlg(const QString& prompt, int start, QWidget* parent)
    : QDialog(parent), m_spin(new QSpinBox(this))
{
    setWindowTitle(TeacherTexts::PeriodsCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    // The range is set before the value so that setValue clamps start into 1 to 30: a start of 0
    // shows 1, and 40 shows 30.
    m_spin->setRange(MinPeriods, MaxPeriods);
    m_spin->setValue(start);
    m_spin->setAlignment(Qt::AlignCenter);
    // The number is changed by the arrows only, never typed.
    if (auto* edit = m_spin->findChild<QLineEdit*>())
        edit->setReadOnly(true);
    layout->addWidget(m_spin);
    auto* buttons = new QDialogButtonBox(this);
    // OK is the default button, so Enter accepts. The button-box roles route the two buttons to
    // accept and reject.
    buttons->addButton(TeacherTexts::PeriodsOk, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(TeacherTexts::PeriodsCancel, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

int CPeriodAdjustDlg::Value() const
{
    return m_spin->value();
}

std::optional<int> CPeriodAdjustDlg::Ask(const QString& prompt, int start, QWidget* parent)
{
    CPeriodAdjustDlg dialog(prompt, start, parent);
    // Any result other than Accepted, such as Cancel, Esc or the close box, gives no value.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Value();
}
