/*
 * Keeps the room list as a working copy of the ClassRoom rows, edited in memory and written back
 * only by Save. Each row has a paired entry in m_storedCodes with the code placed lessons know it
 * by, or empty for a row added since the last load or save, and m_loadedCodes keeps every code as
 * read. CodeChanges compares these to find renames and deletions, and Save hands them to
 * LessonCarry before both code lists are reset to the rows. Every insert or removal in the rows is
 * mirrored in m_storedCodes, so the positions stay paired.
 */
#include "setup/core/rooms/RoomList.h"

#include "setup/core/rooms/RoomCode.h"
#include "setup/core/rooms/RoomTexts.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "platform/core/ProtectedFiles.h"
#include "platform/core/TextFile.h"
#include "school/store/LessonCarry.h"
#include "school/store/RecordSets.h"
#include "view/core/ViewTexts.h"

#include <QFileInfo>

#include <algorithm>

QStringList CRoomList::DepartmentChoices(const QStringList& chooserEntries)
{
    // The leading empty entry stands for a public room, and a department the chooser lists twice
    // is offered once.
    QStringList choices{QString()};
    for (const QString& e : chooserEntries)
        if (e != ViewTexts::WholeSchoolEntry && !choices.contains(e))
            choices.append(e);
    return choices;
}

void CRoomList::Load(CDatabase& db)
{
    m_rows.clear();
    m_storedCodes.clear();
    m_selected = -1;
    CClassRoomSet rows(&db);
    rows.Open(CRecordSet::Snapshot);
    for (; !rows.IsEOF(); rows.MoveNext())
        if (!rows.m_ClassRoomNo.isEmpty()) {
            m_rows.append({rows.m_ClassRoomNo, rows.m_RoomMaster, rows.m_RoomMem});
            m_storedCodes.append(rows.m_ClassRoomNo);
        }
    rows.Close();
    // Every loaded code counts as stored, so a fresh load reports no changes.
    m_loadedCodes = m_storedCodes;
}

void CRoomList::Select(int row)
{
    m_selected = row >= 0 && row < m_rows.size() ? row : -1;
}

bool CRoomList::refused(const QString& code, IPrompts& prompts) const
{
    QString text;
    // A code is refused when it is shorter than RoomCode::MinLength (5) or equal to the code of
    // any row already in the list.
    if (code.size() < RoomCode::MinLength)
        text = RoomTexts::CodeTooShort;
    else if (std::any_of(m_rows.begin(), m_rows.end(), [&](const RoomListRow& r) { return r.code == code; }))
        text = RoomTexts::CodeExists;
    if (text.isEmpty())
        return false;
    prompts.Message(text, RoomTexts::PromptCaption, IPrompts::Icon::Warning);
    return true;
}

bool CRoomList::Add(const QString& code, IPrompts& prompts)
{
    if (refused(code, prompts))
        return false;
    m_rows.append({code, QString(), QString()});
    // The empty stored code marks the row as added: no lesson knows it, so it is never reported as
    // renamed.
    m_storedCodes.append(QString());
    m_selected = int(m_rows.size()) - 1;
    return true;
}

bool CRoomList::InsertBefore(const QString& code, IPrompts& prompts)
{
    if (m_selected < 0 || refused(code, prompts))
        return false;
    // The new row takes the selected position, so it becomes the selected row and the former one
    // moves down by one.
    m_rows.insert(m_selected, {code, QString(), QString()});
    m_storedCodes.insert(m_selected, QString());
    return true;
}

bool CRoomList::ChangeSelected(const QString& code, IPrompts& prompts)
{
    if (m_selected < 0 || refused(code, prompts))
        return false;
    // Only the row's code changes and its stored code stays, so CodeChanges reports the old code
    // as renamed to this one.
    m_rows[m_selected].code = code;
    return true;
}

int CRoomList::placed(const QStringList& codes) const
{
    QStringList named = codes;
    // Added rows have empty stored codes, which no lesson can name, so they are dropped before
    // asking.
    named.removeAll(QString());
    return named.isEmpty() || !placedLessons ? 0 : placedLessons(named);
}

bool CRoomList::DeleteSelected(IPrompts& prompts)
{
    if (m_selected < 0)
        return false;
    QString question = RoomTexts::ConfirmDelete.arg(m_selected + 1);
    if (const int n = placed({m_storedCodes.value(m_selected)}); n > 0)
        question += RoomTexts::DeletePlaced.arg(n);
    if (!prompts.YesNo(question, RoomTexts::PromptCaption, IPrompts::Icon::Question))
        return false;
    m_rows.removeAt(m_selected);
    m_storedCodes.removeAt(m_selected);
    // Deleting row 0 leaves -1, which selects nothing.
    --m_selected;
    return true;
}

bool CRoomList::DeleteAll(IPrompts& prompts)
{
    QString question = RoomTexts::ConfirmDeleteAll;
    if (const int n = placed(m_storedCodes); n > 0)
        question += RoomTexts::DeletePlaced.arg(n);
    if (!prompts.YesNo(question, RoomTexts::PromptCaption, IPrompts::Icon::Question))
        return false;
    m_rows.clear();
    m_storedCodes.clear();
    m_selected = -1;
    return true;
}

QHash<QString, QString> CRoomList::CodeChanges() const
{
    // For example, loaded codes A and B, with B renamed to C and A deleted, leave stored [B]
    // against rows [C], so the changes are B to C and A to empty.
    QHash<QString, QString> changes;
    QStringList added;
    for (int i = 0; i < m_rows.size() && i < m_storedCodes.size(); ++i) {
        if (m_storedCodes[i].isEmpty())
            added << m_rows[i].code;
        else if (m_storedCodes[i] != m_rows[i].code)
            changes.insert(m_storedCodes[i], m_rows[i].code);
    }
    // A deleted code typed anew in an added row still names a room; given to another stored
    // room by a rename, it does not take the deleted room's lessons with it.
    for (const QString& code : m_loadedCodes)
        if (!m_storedCodes.contains(code) && !added.contains(code))
            changes.insert(code, QString());
    return changes;
}

void CRoomList::SetCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Columns 0 and 1 hold the running number and the code, which are not edited here.
    if (column == 2)
        m_rows[row].department = text;
    else if (column == 3)
        m_rows[row].remark = text;
}

bool CRoomList::Save(CDatabase& db, const QString& changeDate)
{
    bool changed = false;
    DbTransaction tx(db);
    CClassRoomSet rows(&db);
    rows.Open();
    // Blank records are appended until the table has as many as the list, so the positional pass
    // below has a record for every row; a table of 2 records under 4 rows gains two.
    for (int count = rows.GetRecordCount(); count < m_rows.size(); ++count) {
        rows.AddNew();
        rows.Update();
        changed = true;
    }
    rows.MoveFirst();
    for (const RoomListRow& r : m_rows) {
        // Only records that differ are edited, so an unchanged list writes nothing and Save
        // returns false.
        if (rows.m_ClassRoomNo != r.code || rows.m_RoomMaster != r.department || rows.m_RoomMem != r.remark) {
            rows.Edit();
            rows.m_ClassRoomNo = r.code;
            rows.m_RoomMaster = r.department;
            rows.m_RoomMem = r.remark;
            rows.Update();
            changed = true;
        }
        rows.MoveNext();
    }
    // The records after the last list row are deleted, such as records 4 and 5 of a five-record
    // table under a three-row list.
    for (; !rows.IsEOF(); rows.MoveNext()) {
        rows.Delete();
        changed = true;
    }
    rows.Close();
    // CodeChanges must be read before the stored codes are reset below, or it would report
    // nothing. It runs inside the transaction, so the lessons and the rooms change together.
    LessonCarry::RenameRooms(db, CodeChanges(), changeDate);
    tx.commit();
    // The lessons now know every room by its code in the list.
    m_storedCodes.clear();
    for (const RoomListRow& r : m_rows)
        m_storedCodes << r.code;
    m_loadedCodes = m_storedCodes;
    return changed;
}

QString CRoomList::ExportText() const
{
    auto field = [](QString text) { return text.replace(QLatin1Char('\t'), QLatin1Char(' ')); };
    QString text;
    for (const RoomListRow& r : m_rows)
        text += field(r.code) + QLatin1Char('\t') + field(r.department) + QLatin1Char('\t') + field(r.remark)
              + QLatin1Char('\n');
    return text;
}

QString CRoomList::Export(IPrompts& prompts) const
{
    QString path = prompts.SaveFileName(RoomTexts::ExportCaption, RoomTexts::ExportFilter, QString());
    if (path.isEmpty())
        return QString();
    // A file name typed without a suffix gets ".txt".
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + RoomTexts::ExportSuffix;
    QString why;
    if (TextFile::Write(path, ExportText(), &why))
        return path;
    prompts.Message(ProtectedFiles::FailureText(path, RoomTexts::ExportFailed, why), RoomTexts::PromptCaption,
                    IPrompts::Icon::Warning);
    return QString();
}
