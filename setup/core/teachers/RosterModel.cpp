/*
 * Holds the teacher roster read from the named TeacherPlan rows, keeping each row's other columns
 * beside its name. Confirm adds or renames a teacher from typed text that CanConfirm accepts,
 * DeleteSelected removes one after asking, and ImportFile and ExportFile read and write a
 * name-list file. Every rename and deletion goes through logRename, which records it in three logs
 * and hands it to onRename so the other pages follow at once.
 */
#include "setup/core/teachers/RosterModel.h"

#include "setup/core/teachers/RosterText.h"
#include "setup/core/teachers/TeacherTexts.h"
#include "setup/core/lists/NameFile.h"
#include "setup/core/lists/NameFileTexts.h"

#include "platform/core/Prompts.h"
#include "platform/core/ProtectedFiles.h"
#include "platform/core/TextFile.h"
#include "platform/core/TextWidth.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "school/store/RecordSets.h"

#include <QFileInfo>
#include <QSet>

void CRosterModel::Load(CDatabase& db)
{
    m_entries.clear();
    ClearLog();
    CTeacherPlanSet rows(&db);
    rows.Open(CRecordSet::Snapshot);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.m_TeacherName.isEmpty())
            continue;
        m_entries.append({rows.m_TeacherName,
                          {rows.m_WeekPlan, rows.m_DisablePos, rows.m_Manager, rows.m_WantTogether,
                           rows.m_Email, rows.m_Phone, rows.m_Memo}});
    }
    rows.Close();
    m_addMode = false;
    m_selected = -1;
    m_selectedName.clear();
    if (!m_entries.isEmpty())
        Select(0);
}

QStringList CRosterModel::Names() const
{
    QStringList names;
    for (const RosterEntry& e : m_entries)
        names << e.name;
    return names;
}

bool CRosterModel::IsDuplicateName(const QString& name) const
{
    for (const RosterEntry& e : m_entries)
        if (e.name == name)
            return true;
    return false;
}

void CRosterModel::Select(int row)
{
    // In add mode or out of range nothing is selected; m_selectedName keeps its old value, but
    // CanConfirm ignores it without a selection.
    if (m_addMode || row < 0 || row >= m_entries.size()) {
        m_selected = -1;
        return;
    }
    m_selected = row;
    m_selectedName = m_entries[row].name;
}

void CRosterModel::SetAddMode(bool on)
{
    m_addMode = on;
    if (on)
        m_selected = -1;
    else if (!m_entries.isEmpty())
        Select(0);
}

bool CRosterModel::CanConfirm(const QString& typed) const
{
    const QString name = typed.trimmed();
    if (!editable || name.isEmpty() || GbkWidth(name) > MaxTypedNameWidth)
        return false;
    if (m_addMode)
        return true;
    // A rename to the same name is refused here; Confirm would otherwise report it as a duplicate
    // of itself.
    return m_selected >= 0 && name != m_selectedName;
}

bool CRosterModel::Confirm(const QString& typed, IPrompts& prompts)
{
    if (!CanConfirm(typed))
        return false;
    const QString name = typed.trimmed();
    // The reserved-character check runs before the duplicate check, so a name failing both gets
    // only the reserved message.
    if (!HasNoReservedChars(name, true)) {
        prompts.Message(TeacherTexts::ReservedBefore + ReservedNameChars + TeacherTexts::ReservedAfter,
                        TeacherTexts::ReservedCaption, IPrompts::Icon::Warning);
        return false;
    }
    if (IsDuplicateName(name)) {
        prompts.Message(TeacherTexts::DuplicateName, HintCaption, IPrompts::Icon::Warning);
        return false;
    }
    if (m_addMode) {
        // The new line is selected, so the user sees where it went; add mode stays on.
        m_entries.append({name, {}});
        m_selected = int(m_entries.size()) - 1;
        m_selectedName = name;
    } else {
        // The rename is logged under the old name before the entry changes, while m_selectedName
        // still holds it.
        logRename(m_selectedName, name);
        m_entries[m_selected].name = name;
        m_selectedName = name;
    }
    changed = true;
    return true;
}

bool CRosterModel::DeleteSelected(IPrompts& prompts)
{
    if (!editable || m_addMode || m_selected < 0)
        return false;
    const QString name = m_entries[m_selected].name;
    QString question = TeacherTexts::DeleteAskBefore + name + TeacherTexts::DeleteAskAfter;
    // Example: 5 placed lessons of which 3 are returned gives the joint text with 5, 3 and 2; all
    // 5 returned gives the plain text with 5. An unset placedLessons yields an empty tally and no
    // extra text.
    if (const LessonCarry::Tally placed = placedLessons ? placedLessons(name) : LessonCarry::Tally{}; placed.lessons > 0)
        question += placed.returned == placed.lessons
                        ? TeacherTexts::DeletePlaced.arg(placed.lessons)
                        : TeacherTexts::DeletePlacedJoint.arg(placed.lessons).arg(placed.returned).arg(placed.lessons - placed.returned);
    if (!prompts.YesNo(question, TeacherTexts::AskCaption))
        return false;
    // A deletion is logged as a rename to an empty name before the row goes, so the other pages
    // drop him too.
    logRename(name, QString());
    const int row = m_selected;
    m_entries.removeAt(row);
    changed = true;
    m_selected = -1;
    m_selectedName.clear();
    if (!m_entries.isEmpty())
        Select(row > 0 ? row - 1 : 0);
    return true;
}

int CRosterModel::Import(IPrompts& prompts)
{
    if (!editable)
        return -1;
    const QString path = prompts.OpenFileName(QString(), TeacherTexts::ImportFilter, QString());
    if (path.isEmpty())
        return -1;
    return ImportFile(path, prompts);
}

int CRosterModel::ImportFile(const QString& path, IPrompts& prompts)
{
    QString text;
    QList<int> leftOut;
    // CannotRead shows the import failure; Refused returns -1 with no message here.
    switch (NameFile::Read(path, prompts, &text, &leftOut)) {
    case NameFile::Outcome::CannotRead:
        prompts.Message(TeacherTexts::ImportFailed, QString());
        return -1;
    case NameFile::Outcome::Refused:
        return -1;
    case NameFile::Outcome::Read:
        break;
    }
    const RosterText::ReadResult read = RosterText::Parse(text);
    if (read.status == RosterText::ReadResult::Status::Reserved) {
        prompts.Message(QLatin1Char('[') + read.badName + QStringLiteral("] ") + TeacherTexts::ReservedBefore
                            + ReservedNameChars + TeacherTexts::ReservedAfter,
                        TeacherTexts::ReservedCaption, IPrompts::Icon::Warning);
        return -1;
    }
    if (read.status == RosterText::ReadResult::Status::TooLong) {
        // A file that is not a list of names holds one long "name": show its beginning only.
        constexpr int shownLength = 20;
        QString entry = read.badName.left(shownLength);
        if (entry.size() == shownLength && entry.back().isHighSurrogate())
            entry.chop(1); // half a character outside the basic plane would show as a box
        if (read.badName.size() > shownLength)
            entry += NameFileTexts::MoreLines;
        prompts.Message(TeacherTexts::ImportFailed
                            + TeacherTexts::ImportTooLong.arg(QString::number(NameFile::FileLine(read.badLine, leftOut)), entry),
                        QString());
        return -1;
    }
    // A capped read still imports the names read before the cap.
    if (read.capped)
        prompts.Message(TeacherTexts::ImportCapped, QString());
    // known also collects each name as it is added, so a name repeated in the file is appended
    // once; names keep file order.
    QSet<QString> known;
    for (const RosterEntry& e : m_entries)
        known.insert(e.name);
    int added = 0;
    for (const QString& name : read.names) {
        if (known.contains(name))
            continue;
        known.insert(name);
        m_entries.append({name, {}});
        ++added;
    }
    // The count is shown even when nothing was added; changed is set only for additions.
    prompts.Message(TeacherTexts::ImportDone.arg(added), QString());
    if (added > 0)
        changed = true;
    return added;
}

bool CRosterModel::Export(IPrompts& prompts)
{
    QString path = prompts.SaveFileName(QString(), TeacherTexts::ExportFilter, QString());
    if (path.isEmpty())
        return false;
    // A path with no suffix gets the export suffix; a typed one is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + TeacherTexts::ExportSuffix;
    return ExportFile(path, prompts);
}

bool CRosterModel::ExportFile(const QString& path, IPrompts& prompts) const
{
    QString why;
    // RosterText::Format writes each name followed by a tab.
    if (TextFile::Write(path, RosterText::Format(Names()), &why))
        return true;
    prompts.Message(ProtectedFiles::FailureText(path, TeacherTexts::ExportFailed, why), QString());
    return false;
}

void CRosterModel::logRename(const QString& oldName, const QString& newName)
{
    // Each log gets the same entry; a deletion arrives with an empty newName.
    m_log.LogRename(oldName, newName);
    m_memberRenames.LogRename(oldName, newName);
    m_gradeRenames.LogRename(oldName, newName);
    // The listener gets only this one change, not the accumulated logs.
    if (onRename) {
        CRenameLog one;
        one.LogRename(oldName, newName);
        onRename(one);
    }
}
