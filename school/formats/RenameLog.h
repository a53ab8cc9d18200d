#pragma once

#include <QList>
#include <QString>

// One rename of a teacher; a deletion is a rename to the empty name.
struct strChange {
    QString oldName;
    QString newName;
    bool operator==(const strChange&) const = default;
};

// The renames of the roster since it was opened. Chains collapse into one entry and a rename
// back to the first name drops out, so no entry has newName == oldName.
class CRenameLog {
public:
    // Records old -> new (new empty: a deletion).
    void LogRename(const QString& oldName, const QString& newName);
    // Index of the entry whose new name equals name; -1 when none.
    int FindRenameByNewName(const QString& name) const;
    // The name that name stands for after all renames (the first entry for it wins); name itself
    // when it was not renamed. Applying this to each name at once keeps swaps apart.
    QString Map(const QString& name) const;
    // Whether name was renamed or deleted.
    bool Renames(const QString& name) const;
    const QList<strChange>& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.isEmpty(); }
    void Clear() { m_entries.clear(); }

private:
    QList<strChange> m_entries;
};
