/*
 * Keeps one member list text per named course row, shows the selected entry's text as a member
 * box, and offers roster teachers as candidates for it. Load fills the texts, and SelectEntry,
 * StoreMemberList and showMembers move a list between its text and the box. The Move methods shift
 * names between the box and the candidates and set changed. ApplyRename keeps the texts, the box
 * and the candidates in step with the roster page.
 */
#include "setup/core/teachers/StoredText.h"
#include "setup/core/teachers/MemberListsModel.h"

#include "platform/core/TextWidth.h"
#include "school/formats/MemberListText.h"
#include "school/formats/RenameLog.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "school/store/RecordSets.h"

namespace {
constexpr int kNarrowEntryWidth = 10;
} // namespace

void CMemberListsModel::Load(CDatabase& db)
{
    m_entries.clear();
    m_texts.clear();
    m_members.clear();
    m_candidates.clear();
    m_selected = -1;
    CObjectSet rows(&db);
    rows.Open(CRecordSet::Snapshot);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.m_CourseName.isEmpty())
            continue;
        m_entries << rows.m_CourseName;
        m_texts << StoredText::DashAsEmpty(rows.m_ObjectMember);
    }
    rows.Close();
    // The choice goes back to unassigned teachers even when no rows were read.
    m_choice = UnassignedTeachers;
    if (m_entries.isEmpty())
        return;
    m_selected = 0;
    showMembers();
}

bool CMemberListsModel::WideEntries() const
{
    for (const QString& e : m_entries)
        if (GbkWidth(e) > kNarrowEntryWidth)
            return true;
    return false;
}

void CMemberListsModel::SelectEntry(int entry)
{
    if (entry < 0 || entry >= m_entries.size())
        return;
    // The box is written back before m_selected moves on, or its edits would land on no entry;
    // without changes the text already holds it.
    if (changed)
        StoreMemberList();
    m_selected = entry;
    showMembers();
}

void CMemberListsModel::showMembers()
{
    m_members.clear();
    if (m_selected >= 0)
        m_members = ReadMemberList(m_texts[m_selected]);
    m_selectedMember = m_members.isEmpty() ? -1 : 0;
}

void CMemberListsModel::StoreMemberList()
{
    if (m_selected >= 0)
        m_texts[m_selected] = JoinMemberList(m_members);
}

void CMemberListsModel::RefillCandidates(const QStringList& roster)
{
    if (m_choice == AllTeachers)
        ShowAllTeachers(roster);
    else
        ShowUnassignedTeachers(roster);
}

void CMemberListsModel::ShowUnassignedTeachers(const QStringList& roster)
{
    m_candidates.clear();
    for (const QString& name : roster) {
        bool assigned = false;
        // Only the stored texts are checked, so names moved into the box count only once
        // StoreMemberList has written it back.
        for (const QString& text : m_texts)
            if (text == name || ListsShareItem(name, text, QLatin1Char(',')) > 0) {
                assigned = true;
                break;
            }
        if (!assigned)
            m_candidates << name;
    }
    m_selectedCandidate = m_candidates.isEmpty() ? -1 : 0;
    m_choice = UnassignedTeachers;
}

void CMemberListsModel::ShowAllTeachers(const QStringList& roster)
{
    m_candidates = roster;
    m_selectedCandidate = m_candidates.isEmpty() ? -1 : 0;
    m_choice = AllTeachers;
}

void CMemberListsModel::MoveCandidateIn(int line)
{
    if (!editable || m_selected < 0 || line < 0 || line >= m_candidates.size())
        return;
    const QString name = m_candidates[line];
    // A name already in the box stays among the candidates; either way the last member line
    // becomes selected.
    if (!m_members.contains(name)) {
        m_members << name;
        m_candidates.removeAt(line);
        changed = true;
        if (m_selectedCandidate >= m_candidates.size())
            m_selectedCandidate = int(m_candidates.size()) - 1;
    }
    m_selectedMember = int(m_members.size()) - 1;
}

void CMemberListsModel::MoveMemberOut(int line)
{
    if (!editable || line < 0 || line >= m_members.size())
        return;
    const QString name = m_members[line];
    // Copy mode appends the name to the candidates even when it is there already, and leaves the
    // member box and changed as they were.
    if (m_copyMode) {
        m_candidates << name;
    } else {
        if (!m_candidates.contains(name))
            m_candidates << name;
        m_members.removeAt(line);
        changed = true;
        m_selectedCandidate = int(m_candidates.size()) - 1;
        if (m_selectedMember >= m_members.size())
            m_selectedMember = int(m_members.size()) - 1;
    }
}

void CMemberListsModel::MoveAllIn()
{
    if (!editable)
        return;
    const int steps = int(m_candidates.size());
    int at = 0;
    // MoveCandidateIn removes the line it moves, so the next candidate slides into at; only a name
    // already in the box moves at on. Example: [A,B,C] with B a member moves A, skips B, then
    // moves C. steps bounds the loop when MoveCandidateIn does nothing, as with no selected entry.
    for (int i = 0; i < steps && at < m_candidates.size(); ++i) {
        if (m_members.contains(m_candidates[at])) {
            ++at;
            continue;
        }
        MoveCandidateIn(at);
    }
}

void CMemberListsModel::MoveAllOut()
{
    if (!editable)
        return;
    const int count = int(m_members.size());
    for (int i = 0; i < count; ++i)
        MoveMemberOut(m_copyMode ? i : 0);
}

void CMemberListsModel::ApplyRename(const CRenameLog& log)
{
    for (QString& text : m_texts)
        RenameInMemberList(text, log);
    for (QString& name : m_members)
        name = log.Map(name);
    for (QString& name : m_candidates)
        name = log.Map(name);
    // A deleted teacher leaves no line in either list.
    m_members.removeAll(QString());
    m_candidates.removeAll(QString());
    // An emptied list leaves its selection at -1.
    if (m_selectedMember >= m_members.size())
        m_selectedMember = int(m_members.size()) - 1;
    if (m_selectedCandidate >= m_candidates.size())
        m_selectedCandidate = int(m_candidates.size()) - 1;
}
