#pragma once

#include <QString>

#include <functional>

// The edit-password dialog without its widgets: what the label, the buttons and the edit show
// after each text change or press of the change button.
class PasswordDialogModel {
public:
    enum class Stage { Change, Apply, Verify };   // the change button's caption
    // storeNew writes the new stored form (database and the application's copy); a DbError it
    // throws is said by the message of the press, and the old password stays.
    PasswordDialogModel(QString stored, std::function<void(const QString& newStored)> storeNew);

    void TextChanged(const QString& text);
    // Returns the message to show (empty for none); the edit is to be cleared after every press.
    QString ChangeButtonPressed(const QString& text);

    QString Label() const { return m_label; }
    QString ChangeCaption() const;
    Stage CurrentStage() const { return m_stage; }
    bool OkEnabled() const { return m_okEnabled; }
    bool ChangeEnabled() const { return m_changeEnabled; }
    bool NewPasswordMode() const { return m_newMode; }
    QString Stored() const { return m_stored; }

private:
    QString m_stored;
    std::function<void(const QString&)> m_storeNew;
    QString m_newPassword;
    QString m_label;
    Stage m_stage = Stage::Change;
    bool m_newMode = false;
    bool m_okEnabled = false;
    bool m_changeEnabled = false;
};
