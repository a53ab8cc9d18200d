/*
 * Qt front end for PasswordDialogModel. The model owns the stored password and the change steps,
 * while the dialog forwards typed text and presses of the change button. After each of these it
 * rereads the label, the change caption and the button states from the model. OK and Cancel close
 * the dialog directly without consulting the model.
 */
#include "shell/widgets/PassWordDlg.h"

#include "platform/core/Prompts.h"
#include "shell/core/ShellTexts.h"
#include "view/core/SlotGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The longest password the edit takes.
constexpr int PasswordMaxLength = 6;

CPassWordDlg::CPassWordDlg(const QString& stored, std::function<void(const QString&)> storeNew, IPrompts& prompts,
                           QWidget* parent)
    : QDialog(parent), m_model(stored, std::move(storeNew)), m_prompts(prompts)
{
    setWindowTitle(ShellTexts::PasswordCaption);
    m_label = new QLabel(ShellTexts::PasswordLabel, this);
    m_edit = new QLineEdit(this);
    // Input is masked and cut at six characters, so a longer paste is truncated.
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMaxLength(PasswordMaxLength);
    m_ok = new QPushButton(ShellTexts::OkText, this);
    m_ok->setToolTip(ShellTexts::OkTip);
    // Enter triggers OK; the change button is kept from becoming the default even when it has
    // focus.
    m_ok->setDefault(true);
    m_cancel = new QPushButton(ShellTexts::CancelText, this);
    m_cancel->setToolTip(ShellTexts::CancelTip);
    m_change = new QPushButton(ShellTexts::PasswordChange, this);
    m_change->setToolTip(ShellTexts::PasswordChangeTip);
    m_change->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_edit, 0, 1, 1, 2);
    layout->addWidget(m_change, 1, 0);
    layout->addWidget(m_ok, 1, 1);
    layout->addWidget(m_cancel, 1, 2);

    connect(m_edit, &QLineEdit::textChanged, this, &CPassWordDlg::onTextChanged);
    connect(m_change, &QPushButton::clicked, this, &CPassWordDlg::onChange);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The first refresh sets the label and button states from the model before any typing.
    refresh();
    m_edit->setFocus();
}

void CPassWordDlg::onTextChanged(const QString& text)
{
    m_model.TextChanged(text);
    refresh();
}

void CPassWordDlg::onChange()
{
    QString message;
    // The press writes the school's file inside this dialog's own event loop.
    if (!SlotGuard::Run(&m_prompts, [&] { message = m_model.ChangeButtonPressed(m_edit->text()); }))
        return;
    {
        // Blocked so that clearing does not send an empty text through onTextChanged into the
        // model after the press.
        const QSignalBlocker block(m_edit);
        m_edit->clear();
    }
    refresh();
    // The message is shown after the refresh, so the dialog already shows the model's new state
    // behind it.
    if (!message.isEmpty())
        m_prompts.Message(message, ShellTexts::HintCaption, IPrompts::Icon::Warning);
    m_edit->setFocus();
}

void CPassWordDlg::refresh()
{
    m_label->setText(m_model.Label());
    m_change->setText(m_model.ChangeCaption());
    m_ok->setEnabled(m_model.OkEnabled());
    // While a new password is typed the change button drives the steps.
    m_change->setEnabled(m_model.NewPasswordMode() || m_model.ChangeEnabled());
}
