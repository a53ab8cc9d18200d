#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CDatabase;
class IPrompts;

struct RoomListRow {
    QString code;        // ClassRoomNo, six characters without separators
    QString department;  // RoomMaster; empty for a public room
    QString remark;      // RoomMem
    bool operator==(const RoomListRow&) const = default;
};

// The working copy of the ClassRoom rows that the room list dialog edits; the table changes
// only in Save. Running numbers are the positions plus one.
class CRoomList {
public:
    // The department column's choices: an empty entry (a public room), then the view's
    // department chooser entries except the whole school.
    static QStringList DepartmentChoices(const QStringList& chooserEntries);

    // The rows of ClassRoom in table order; rows with an empty code are left out.
    void Load(CDatabase& db);
    const QList<RoomListRow>& Rows() const { return m_rows; }
    int Selected() const { return m_selected; }
    // -1 or a position outside the list selects nothing.
    void Select(int row);

    // The code read from the masked edit; a refused code is reported and nothing changes.
    bool Add(const QString& code, IPrompts& prompts);
    // Before the selected row; nothing without a selection.
    bool InsertBefore(const QString& code, IPrompts& prompts);
    bool ChangeSelected(const QString& code, IPrompts& prompts);
    // After the question, which says how many placed lessons lose the room; the row before
    // becomes selected (none when the first was deleted).
    bool DeleteSelected(IPrompts& prompts);
    bool DeleteAll(IPrompts& prompts);
    // How many placed lessons name one of the stored codes; unset: none.
    std::function<int(const QStringList& codes)> placedLessons;
    // The stored codes that were renamed (to their new code) or deleted (to ""), for the lessons.
    QHash<QString, QString> CodeChanges() const;
    // An in-place edit of the department (column 2) or remark (column 3) of row.
    void SetCell(int row, int column, const QString& text);

    // Writes the list over ClassRoom in one transaction: row i of the table becomes list row i
    // and the rows after the list are deleted; placed lessons follow renamed codes and lose
    // deleted ones in the same transaction (dated with changeDate in daily management, see
    // LessonCarry). True when a row was added, changed or deleted; throws DbError, and then
    // nothing was written.
    bool Save(CDatabase& db, const QString& changeDate = QString());
    // One line per row: code, tab, department, tab, remark. A tab inside a field would shift
    // the columns and becomes a blank.
    QString ExportText() const;
    // Asks for the file and writes it; a failure is reported. The written path, or empty.
    QString Export(IPrompts& prompts) const;

private:
    bool refused(const QString& code, IPrompts& prompts) const;

    int placed(const QStringList& codes) const;

    QList<RoomListRow> m_rows;
    QStringList m_storedCodes;   // by row: the code the lessons know it by; "" for an added row
    QStringList m_loadedCodes;   // every code as loaded
    int m_selected = -1;
};
