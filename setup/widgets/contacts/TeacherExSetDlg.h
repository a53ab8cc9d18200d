#pragma once

#include "setup/core/contacts/TeacherContacts.h"

#include <QDialog>

class CComboListCtrl;
class IPrompts;
class QCheckBox;
class QPushButton;

// The teachers' contact data, 25 to a page: head-teacher class, e-mail, phone and remark.
// A page is written when it is left with save-on-leave ticked; there is no overall OK.
class CTeacherExSetDlg : public QDialog {
    Q_OBJECT
public:
    // contacts is loaded by the caller.
    CTeacherExSetDlg(CTeacherContacts& contacts, IPrompts& prompts, QWidget* parent = nullptr);

    CComboListCtrl* List() const { return m_list; }
    QPushButton* PreviousButton() const { return m_previous; }
    QPushButton* NextButton() const { return m_next; }
    QCheckBox* HeadTeacherBox() const { return m_headTeachers; }
    QCheckBox* SaveOnLeaveBox() const { return m_saveOnLeave; }

    void PreviousPage();
    void NextPage();
    // "关闭": saves the page, then closes; a failed save keeps the dialog open.
    void reject() override;

private:
    void showPage(int page);
    bool leavePage();
    QList<ContactRow> shownRows() const;
    void setHeadTeacherEditing(bool on);

    CTeacherContacts& m_contacts;
    IPrompts& m_prompts;
    CComboListCtrl* m_list = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_next = nullptr;
    QCheckBox* m_headTeachers = nullptr;
    QCheckBox* m_saveOnLeave = nullptr;
    bool m_poolMade = false;
};
