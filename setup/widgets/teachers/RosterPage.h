#pragma once

#include <QWidget>

class CRosterModel;
class IPrompts;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

// Step 0 of the teacher wizard: the roster list, the name edit, add mode, the name-list file
// and deletion. It shows the roster model and forwards the user's acts to it.
class CRosterPage : public QWidget {
    Q_OBJECT
public:
    CRosterPage(CRosterModel& model, IPrompts& prompts, QWidget* parent = nullptr);
    void Refresh();

    QListWidget* list() const { return m_list; }
    QLineEdit* edit() const { return m_edit; }
    QPushButton* confirmButton() const { return m_confirm; }
    QCheckBox* addBox() const { return m_add; }
    QToolButton* fileButton() const { return m_file; }
    QPushButton* deleteButton() const { return m_delete; }

private:
    void selectLine(int row);
    void updateConfirm();

    CRosterModel& m_model;
    IPrompts& m_prompts;
    QListWidget* m_list;
    QLineEdit* m_edit;
    QPushButton* m_confirm;
    QCheckBox* m_add;
    QToolButton* m_file;
    QPushButton* m_delete;
};
