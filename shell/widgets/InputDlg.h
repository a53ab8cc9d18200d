#pragma once

#include <QDialog>

class IPrompts;
class QLineEdit;
class QPushButton;

// Asks for one line of text with a character limit and a caption that counts down.
class CInputDlg : public QDialog {
    Q_OBJECT
public:
    explicit CInputDlg(IPrompts& prompts, QWidget* parent = nullptr);

    QString m_prefix;
    int m_limit = 20;
    bool m_allowAnyCount = false;
    bool m_editable = false;
    QString m_text;
    bool m_refuseReserved = true;

    int exec() override;

    QLineEdit* Edit() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

    // Applies the members to the controls; exec() calls it.
    void Prepare();

private:
    void onTextChanged(const QString& text);
    void onOk();

    IPrompts& m_prompts;
    QLineEdit* m_edit = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
