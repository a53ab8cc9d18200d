/*
 * Drives the edit-password dialog as a three-stage machine on the change button: the first press
 * switches to entering a new password, the second records it, the third compares the confirmation
 * and stores the hashed form through the callback. Before the first press each text change
 * verifies the typed text against the stored form to enable OK and the change button.
 */
#include "shell/core/password/PasswordDialogModel.h"

#include "platform/core/Database.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/password/PasswordStore.h"

PasswordDialogModel::PasswordDialogModel(QString stored, std::function<void(const QString&)> storeNew)
    : m_stored(std::move(stored)), m_storeNew(std::move(storeNew)), m_label(ShellTexts::PasswordLabel)
{
}

QString PasswordDialogModel::ChangeCaption() const
{
    switch (m_stage) {
    case Stage::Change: return ShellTexts::PasswordChange;
    case Stage::Apply: return ShellTexts::PasswordApply;
    case Stage::Verify: return ShellTexts::PasswordVerify;
    }
    return ShellTexts::PasswordChange;
}

void PasswordDialogModel::TextChanged(const QString& text)
{
    // In new-password mode the typed text is no longer a check, so typing leaves OK and the change
    // button as they are.
    if (m_newMode)
        return;
    const bool ok = PasswordStore::Verify(m_stored, text);
    m_okEnabled = ok;
    m_changeEnabled = ok;
}

QString PasswordDialogModel::ChangeButtonPressed(const QString& text)
{
    switch (m_stage) {
    case Stage::Change:
        m_newMode = true;
        m_label = ShellTexts::PasswordLabelNew;
        m_okEnabled = false;
        m_stage = Stage::Apply;
        return QString();
    case Stage::Apply:
        m_newPassword = text.trimmed();
        m_label = ShellTexts::PasswordLabelConfirm;
        m_stage = Stage::Verify;
        return QString();
    case Stage::Verify: {
        QString message;
        // A mismatch returns to the Change stage without storing, so the whole change must start
        // again.
        if (text.trimmed() != m_newPassword) {
            message = ShellTexts::PasswordConfirmFailed;
        } else {
            const QString stored = PasswordStore::MakeStored(m_newPassword);
            try {
                if (m_storeNew)
                    m_storeNew(stored);
                m_stored = stored;
                message = ShellTexts::PasswordChanged;
            } catch (const DbError& e) {
                // The file refused it: the old password stands, and a later try may store it.
                message = ShellTexts::PasswordNotStored.arg(e.message());
            }
        }
        m_okEnabled = true;
        m_stage = Stage::Change;
        return message;
    }
    }
    return QString();
}
