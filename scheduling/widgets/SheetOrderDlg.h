#pragma once

#include "scheduling/core/rules/RulesSession.h"

#include <QDialog>

class CDatabase;
class CMyPropertyPage12;
class CMyPropertyPage22;
class CMyPropertyPage42;
class CMyPropertyPage62;
class IPrompts;
class QPushButton;
class QTabWidget;

// The rules dialog: four tabbed pages over one reading of the tables. OK saves every changed
// page at once and closes; a failed save keeps the dialog and its edits open. The pages read the
// tables here, so the constructor throws DbError when they cannot be read.
class CSheetOrderDlg : public QDialog {
    Q_OBJECT
public:
    CSheetOrderDlg(CDatabase& db, IRulesHost& host, IPrompts& prompts, bool editable, QWidget* parent = nullptr);

    // TRUE when OK saved a change of the rules.
    bool RulesChanged() const { return m_result; }

    void accept() override;

    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    CMyPropertyPage12* Page12() const { return m_page12; }
    CMyPropertyPage22* Page22() const { return m_page22; }
    CMyPropertyPage62* Page62() const { return m_page62; }
    CMyPropertyPage42* Page42() const { return m_page42; }

private:
    RulesSession m_session;
    IPrompts& m_prompts;
    bool m_editable;
    bool m_result = false;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    CMyPropertyPage12* m_page12 = nullptr;
    CMyPropertyPage22* m_page22 = nullptr;
    CMyPropertyPage62* m_page62 = nullptr;
    CMyPropertyPage42* m_page42 = nullptr;
};
