/*
 * A one-line text dialog whose public members are set before exec. Prepare copies them into the
 * controls, choosing between an editable form with OK and a read-only form with only a Close
 * button. While editing, each change counts the trimmed characters to retitle the dialog, enable
 * OK and cap the length; OK checks reserved names before the text is stored in m_text and the
 * dialog accepts.
 */
#include "shell/widgets/InputDlg.h"

#include "platform/core/Prompts.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/password/InputRules.h"
#include "school/formats/TextHelpers.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// QLineEdit's own default: no practical limit.
constexpr int UnlimitedLength = 32767;

CInputDlg::CInputDlg(IPrompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    setWindowTitle(ShellTexts::InputCaption);
    m_edit = new QLineEdit(this);
    m_edit->setMinimumWidth(360);
    m_ok = new QPushButton(ShellTexts::OkText, this);
    // Nothing here enables OK until the text changes, so an editable dialog whose text is left as
    // given can only be cancelled.
    m_ok->setEnabled(false);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(ShellTexts::CancelText, this);
    m_cancel->setToolTip(ShellTexts::CancelTip);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &CInputDlg::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CInputDlg::Prepare()
{
    // Disconnecting first keeps setText from calling onTextChanged, and keeps a repeated Prepare
    // from connecting the slot twice.
    disconnect(m_edit, &QLineEdit::textChanged, this, &CInputDlg::onTextChanged);
    // The cap is lifted before setText, so a stored text longer than a cap left by an earlier edit
    // is not cut.
    m_edit->setMaxLength(UnlimitedLength);
    m_edit->setText(m_text);
    if (m_editable) {
        m_ok->setToolTip(ShellTexts::OkTip);
        m_ok->setVisible(true);
        m_edit->setEnabled(true);
        m_cancel->setText(ShellTexts::CancelText);
        setWindowTitle(InputRules::CaptionFor(m_prefix, m_limit, m_text, true));
        connect(m_edit, &QLineEdit::textChanged, this, &CInputDlg::onTextChanged);
    } else {
        m_edit->setEnabled(false);
        m_ok->setVisible(false);
        m_cancel->setText(ShellTexts::CloseText);
        setWindowTitle(m_prefix);
    }
}

int CInputDlg::exec()
{
    Prepare();
    return QDialog::exec();
}

void CInputDlg::onTextChanged(const QString& text)
{
    setWindowTitle(InputRules::CaptionFor(m_prefix, m_limit, text, false));
    const int count = CountChars(text.trimmed());
    m_ok->setEnabled(InputRules::OkEnabled(count, m_limit, m_allowAnyCount));
    const int maxLength = InputRules::MaxLengthFor(text, m_limit);
    // A negative result from MaxLengthFor means no cap and maps to QLineEdit's own maximum.
    m_edit->setMaxLength(maxLength < 0 ? UnlimitedLength : maxLength);
}

void CInputDlg::onOk()
{
    const QString text = m_edit->text();
    // On a refused text the dialog stays open with the text as typed, and m_text keeps its
    // previous value.
    if (m_refuseReserved) {
        const QString refusal = InputRules::ReservedRefusal(text);
        if (!refusal.isEmpty()) {
            m_prompts.Message(refusal, ShellTexts::PlainHintCaption, IPrompts::Icon::Warning);
            return;
        }
    }
    m_text = text;
    accept();
}
