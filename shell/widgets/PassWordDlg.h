#pragma once

#include "shell/core/password/PasswordDialogModel.h"

#include <QDialog>

class IPrompts;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the edit password, and lets the user change it.
class CPassWordDlg : public QDialog {
    Q_OBJECT
public:
    // storeNew writes a new stored form to the database and the application's copy.
    CPassWordDlg(const QString& stored, std::function<void(const QString&)> storeNew, IPrompts& prompts,
                 QWidget* parent = nullptr);

    QLineEdit* Edit() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* ChangeButton() const { return m_change; }
    QLabel* Label() const { return m_label; }

private:
    void onTextChanged(const QString& text);
    void onChange();
    void refresh();

    PasswordDialogModel m_model;
    IPrompts& m_prompts;
    QLabel* m_label = nullptr;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_change = nullptr;
};
