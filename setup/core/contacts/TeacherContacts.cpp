/*
 * Keeps a copy of every named teacher's contact columns from TeacherPlan and pages through it 25
 * rows at a time. Load fills the copy and clamps the start page. PageRows shows stored class names
 * as display names, and LeavePage, through writePage, turns them back and writes only the changed
 * rows of the shown page in one transaction before updating the copy. FreeClasses builds the
 * head-teacher choices from the same copy.
 */
#include "setup/core/contacts/TeacherContacts.h"

#include "setup/core/contacts/ContactTexts.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/formats/SharedTexts.h"
#include "school/store/RecordSets.h"
#include "view/core/CourseModel.h"

#include <algorithm>

CTeacherContacts::CTeacherContacts(CDatabase& db, QList<ClassName> classes, bool editable, int chosen)
    : m_db(db), m_classes(std::move(classes)), m_editable(editable), m_chosen(chosen)
{
    // LeavePage also checks m_editable, so a browse dialog never writes even when this flag is
    // ticked.
    saveOnLeave = editable;
    // Starts on the chosen teacher's page, e.g. chosen 30 gives page 1; Load clamps it once the
    // teacher count is known.
    m_page = chosen >= 0 ? chosen / PageSize : 0;
}

void CTeacherContacts::Load()
{
    m_rows.clear();
    CTeacherPlanSet rows(&m_db);
    rows.Open(CRecordSet::Snapshot);
    // Unnamed rows are skipped, so positions count named teachers only, the same way writePage
    // counts them.
    for (; !rows.IsEOF(); rows.MoveNext())
        if (!rows.m_TeacherName.isEmpty())
            m_rows.append({rows.m_TeacherName, rows.m_Manager, rows.m_Email, rows.m_Phone, rows.m_Memo});
    rows.Close();
    ShowPage(m_page);
}

int CTeacherContacts::PageCount() const
{
    // Rounds up and never gives 0, so ShowPage's clamp range stays valid: 0 teachers give 1 page,
    // 26 give 2.
    return std::max(1, (TeacherCount() + PageSize - 1) / PageSize);
}

int CTeacherContacts::HighlightRow() const
{
    const int first = m_page * PageSize;
    // Also -1 when the chosen position lies past the last teacher.
    return m_chosen >= first && m_chosen < first + PageSize && m_chosen < TeacherCount() ? m_chosen - first : -1;
}

QList<ContactRow> CTeacherContacts::PageRows() const
{
    QList<ContactRow> page = m_rows.mid(m_page * PageSize, PageSize);
    for (ContactRow& row : page)
        row.manager = displayOf(row.manager);
    return page;
}

void CTeacherContacts::ShowPage(int page)
{
    m_page = std::clamp(page, 0, PageCount() - 1);
}

bool CTeacherContacts::LeavePage(const QList<ContactRow>& shown, bool edited, IPrompts& prompts)
{
    if (!m_editable || !saveOnLeave || !edited)
        return true;
    try {
        writePage(shown);
    } catch (const DbError& e) {
        prompts.Message(ContactTexts::SaveFailed.arg(e.message()), ContactTexts::SaveFailedCaption,
                        IPrompts::Icon::Warning);
        return false;
    }
    return true;
}

void CTeacherContacts::writePage(const QList<ContactRow>& shown)
{
    const int first = m_page * PageSize;
    // Changes go to a copy, so a throw before commit leaves m_rows as the database still holds it.
    QList<ContactRow> rows = m_rows;
    DbTransaction tx(m_db);
    CTeacherPlanSet table(&m_db);
    table.Open();
    int named = 0;
    for (; !table.IsEOF() && named < first + PageSize; table.MoveNext()) {
        if (table.m_TeacherName.isEmpty())
            continue;
        // i is the row's place on the shown page; named teachers before the page give a negative i
        // and are passed over.
        const int i = named++ - first;
        // A row whose name no longer matches the shown one is not written.
        if (i < 0 || i >= shown.size() || shown[i].name != table.m_TeacherName)
            continue;
        ContactRow row = shown[i];
        row.manager = plainOf(row.manager);
        // Unchanged rows are not edited and do not set m_written.
        if (row == rows[first + i])
            continue;
        table.Edit();
        table.m_Manager = row.manager;
        table.m_Email = row.email;
        table.m_Phone = row.phone;
        table.m_Memo = row.memo;
        table.Update();
        rows[first + i] = row;
        m_written = true;
    }
    table.Close();
    tx.commit();
    m_rows = rows;
}

ChoicePool CTeacherContacts::FreeClasses() const
{
    // The empty first entry lets a teacher manage no class.
    QStringList entries{QString()};
    for (const ClassName& c : m_classes)
        entries.append(c.display);
    ChoicePool pool(entries, true);
    for (const ContactRow& row : m_rows)
        if (!row.manager.isEmpty())
            pool.Take(displayOf(row.manager));
    return pool;
}

QString CTeacherContacts::displayOf(const QString& plain) const
{
    for (const ClassName& c : m_classes)
        if (c.plain == plain)
            return c.display;
    // A name that matches no class is returned as it is, so such a Manager value passes through
    // unchanged.
    return plain;
}

QString CTeacherContacts::plainOf(const QString& display) const
{
    for (const ClassName& c : m_classes)
        if (c.display == display)
            return c.plain;
    return display;
}

namespace TeacherContactsOf {

QList<ClassName> Classes(const CCourseModel& model)
{
    QList<ClassName> classes;
    for (int ordinal = 1; ordinal <= model.State().totalClassCount; ++ordinal)
        classes.append({model.GetClassPlainName(ordinal), model.GetClassDisplayName(ordinal, false)});
    return classes;
}

int ChosenTeacher(const CCourseModel& model)
{
    const CourseModelState& s = model.State();
    if (s.viewMode == ViewMode::Teacher)
        return s.teacherChooser.current;
    const QString& text = s.headTeacherText;
    // The teacher's name is read after the first blank; with no blank or the unknown text there is
    // none.
    const int blank = int(text.indexOf(QLatin1Char(' ')));
    if (text == HeadTeacherUnknownText || blank < 0)
        return -1;
    const QString name = text.mid(blank + 1).trimmed();
    // Also -1 when the name is not among the chooser's entries.
    return name.isEmpty() ? -1 : int(s.teacherChooser.entries.indexOf(name));
}

} // namespace TeacherContactsOf
