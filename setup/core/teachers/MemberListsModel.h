#pragma once

#include <QString>
#include <QStringList>

class CDatabase;
class CRenameLog;

// The group members page: for every subject and teacher group (the named CourseSet rows) its
// member list text, the member box of the selected entry and the candidate teachers.
class CMemberListsModel {
public:
    enum Choice { UnassignedTeachers = 0, AllTeachers = 1 };

    void Load(CDatabase& db);

    const QStringList& Entries() const { return m_entries; }
    // The member list texts in memory ("-" read as empty), one per entry.
    const QStringList& Texts() const { return m_texts; }
    int SelectedEntry() const { return m_selected; }
    const QStringList& Members() const { return m_members; }
    const QStringList& Candidates() const { return m_candidates; }
    int SelectedMember() const { return m_selectedMember; }
    int SelectedCandidate() const { return m_selectedCandidate; }
    Choice CandidateChoice() const { return m_choice; }
    bool CopyMode() const { return m_copyMode; }
    void SetCopyMode(bool on) { m_copyMode = on; }
    // An entry name wider than 10 units widens the entry list's columns.
    bool WideEntries() const;

    // Stores the member box first when the page changed, then shows the entry's members.
    void SelectEntry(int entry);
    // The member box into the selected entry's text.
    void StoreMemberList();
    // The candidates by the current choice (the wizard calls this on entering the page).
    void RefillCandidates(const QStringList& roster);
    void ShowUnassignedTeachers(const QStringList& roster);
    void ShowAllTeachers(const QStringList& roster);
    void SelectMember(int line) { m_selectedMember = line; }
    void SelectCandidate(int line) { m_selectedCandidate = line; }

    // A double-click on a candidate line: into the members unless he is one already.
    void MoveCandidateIn(int line);
    // A double-click on a member line: back to the candidates, or copied there in copy mode.
    void MoveMemberOut(int line);
    // The two "全部" buttons.
    void MoveAllIn();
    void MoveAllOut();

    // Applies a rename or deletion of the roster page to the texts and the boxes at once.
    void ApplyRename(const CRenameLog& log);

    bool changed = false;
    bool saved = false;
    bool editable = true;

private:
    void showMembers();

    QStringList m_entries;
    QStringList m_texts;
    int m_selected = -1;
    QStringList m_members;
    QStringList m_candidates;
    int m_selectedMember = -1;
    int m_selectedCandidate = -1;
    Choice m_choice = UnassignedTeachers;
    bool m_copyMode = false;
};
