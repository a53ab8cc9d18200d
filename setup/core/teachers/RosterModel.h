#pragma once

#include "school/formats/RenameLog.h"
#include "school/store/LessonCarry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class CDatabase;
class IPrompts;

// A teacher's TeacherPlan columns besides the name, carried with him when rows shift.
struct TeacherRowCopy {
    QString weekPlan;
    QString disablePos;
    QString manager;
    bool wantTogether = false;
    QString email;
    QString phone;
    QString memo;
    bool operator==(const TeacherRowCopy&) const = default;
};

struct RosterEntry {
    QString name;
    TeacherRowCopy copy;    // empty for an added teacher
};

// The roster page: the teachers in list order, typed additions, renames and deletions (logged,
// and handed at once to the other pages), and the name-list file.
class CRosterModel {
public:
    // A typed name may be 8 width units wide (4 Chinese characters).
    static constexpr int MaxTypedNameWidth = 8;

    // The named TeacherPlan rows in table order; the first line is selected.
    void Load(CDatabase& db);

    const QList<RosterEntry>& Entries() const { return m_entries; }
    QStringList Names() const;
    int Selected() const { return m_selected; }
    const QString& SelectedName() const { return m_selectedName; }
    bool AddMode() const { return m_addMode; }
    bool IsDuplicateName(const QString& name) const;

    // A line picked by the user; in add mode nothing is selected.
    void Select(int row);
    // On: no selection. Off: the first line is selected.
    void SetAddMode(bool on);
    // Whether the confirm button applies to the typed text.
    bool CanConfirm(const QString& typed) const;
    // Adds (add mode; the new line becomes the selected one) or renames the selected teacher to
    // the typed name; a reserved character or a duplicate is refused with its message. True when
    // the roster changed.
    bool Confirm(const QString& typed, IPrompts& prompts);
    // Asks, naming the lessons he has placed, then deletes the selected teacher; the line before
    // it becomes selected.
    bool DeleteSelected(IPrompts& prompts);
    // Asks for a file and appends the names it holds that the roster lacks. The number added,
    // or -1 on failure (shown) or when no file was chosen.
    int Import(IPrompts& prompts);
    // Asks for a file and writes the roster into it; false when not written.
    bool Export(IPrompts& prompts);
    // The file operations without the file dialog.
    int ImportFile(const QString& path, IPrompts& prompts);
    bool ExportFile(const QString& path, IPrompts& prompts) const;

    // Renames and deletions since the last roster save, for the stored member lists and for the
    // stored grade texts; each is emptied by the save that brings its table up to date.
    CRenameLog& MemberRenames() { return m_memberRenames; }
    CRenameLog& GradeRenames() { return m_gradeRenames; }
    const CRenameLog& Log() const { return m_log; }
    void ClearLog() { m_log.Clear(); m_memberRenames.Clear(); m_gradeRenames.Clear(); }

    // Called with a one-entry log for every rename or deletion, so the other pages follow.
    std::function<void(const CRenameLog&)> onRename;
    // The placed lessons a deletion of the named teacher takes off him; unset: none.
    std::function<LessonCarry::Tally(const QString& name)> placedLessons;

    bool changed = false;
    bool saved = false;
    bool editable = true;

private:
    void logRename(const QString& oldName, const QString& newName);

    QList<RosterEntry> m_entries;
    int m_selected = -1;
    QString m_selectedName;
    bool m_addMode = false;
    CRenameLog m_log;
    CRenameLog m_memberRenames;
    CRenameLog m_gradeRenames;
};
