#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class CMemberListsModel;
class QCheckBox;
class QListWidget;
class QPushButton;
class QRadioButton;

// Step 1 of the teacher wizard: the subjects and groups, the members of the selected one and
// the candidate teachers; a double-click moves a teacher between the two lists.
class CMembersPage : public QWidget {
    Q_OBJECT
public:
    CMembersPage(CMemberListsModel& model, std::function<QStringList()> roster, QWidget* parent = nullptr);
    void Refresh();

    QListWidget* entryList() const { return m_entries; }
    QListWidget* memberList() const { return m_members; }
    QListWidget* candidateList() const { return m_candidates; }

private:
    CMemberListsModel& m_model;
    std::function<QStringList()> m_roster;
    QListWidget* m_entries;
    QListWidget* m_members;
    QListWidget* m_candidates;
    QCheckBox* m_copy;
    QRadioButton* m_unassigned;
    QRadioButton* m_all;
    QPushButton* m_allIn;
    QPushButton* m_allOut;
};
