/*
 * Keeps renames as old-to-new entries. LogRename extends a chain in place, and Map and Renames
 * look names up by their old name.
 */
#include "school/formats/RenameLog.h"

void CRenameLog::LogRename(const QString& oldName, const QString& newName)
{
    if (oldName.isEmpty())
        return;
    // With A→B logged, B→C rewrites that entry to A→C. A later C→A makes it A→A, which removeIf
    // then drops.
    const int chained = FindRenameByNewName(oldName);
    if (chained >= 0)
        m_entries[chained].newName = newName;
    else
        m_entries.append({oldName, newName});
    m_entries.removeIf([](const strChange& e) { return e.newName == e.oldName; });
}

int CRenameLog::FindRenameByNewName(const QString& name) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].newName == name)
            return i;
    return -1;
}

QString CRenameLog::Map(const QString& name) const
{
    for (const strChange& e : m_entries)
        if (e.oldName == name)
            return e.newName;
    return name;
}

bool CRenameLog::Renames(const QString& name) const
{
    if (name.isEmpty())
        return false;
    for (const strChange& e : m_entries)
        if (e.oldName == name)
            return true;
    return false;
}
