/*
 * Keeps each teacher's forbidden cells and same-day wish by name, lists the names sorted (in
 * only-show mode only those with a rule), and shows the selected teacher's cells in a WeekMarks
 * grid. Clicks change only the grid; storeGrid writes it back into the entry when the selection
 * moves, the mode changes or Commit runs, so Commit must come before Teachers() and the lists.
 */
#include "scheduling/core/rules/TeacherRulesPageModel.h"

#include "school/formats/TeacherRuleText.h"

#include <algorithm>

TeacherRulesPageModel::TeacherRulesPageModel(const RulesData& data)
    : m_marks(data.frame)
{
    for (const RuleTeacher& t : data.teachers) {
        // A name repeated in the table keeps its first row's values and is listed once.
        if (m_entries.contains(t.name))
            continue;
        m_order << t.name;
        m_entries.insert(t.name, {t.disablePos, t.wantTogether});
    }
    listTeachers();
}

void TeacherRulesPageModel::listTeachers()
{
    m_listed.clear();
    for (const QString& name : m_order) {
        const Entry& e = m_entries[name];
        if (!m_onlyShow || e.wantTogether || !e.disablePos.isEmpty())
            m_listed << name;
    }
    // The selection resets to the first name, so callers store the grid before relisting.
    std::sort(m_listed.begin(), m_listed.end());
    m_selected = m_listed.isEmpty() ? -1 : 0;
    show();
}

QStringList TeacherRulesPageModel::Items() const
{
    QStringList items;
    for (const QString& name : m_listed)
        items << SameDayLabel(name, m_entries.value(name).wantTogether);
    return items;
}

void TeacherRulesPageModel::show()
{
    // Loading replaces the whole grid and clears m_gridChanged, so unstored clicks are lost unless
    // storeGrid ran first.
    m_gridChanged = false;
    if (m_selected < 0)
        m_marks.Clear();
    else
        m_marks.SetCells(ReadDisablePos(m_entries.value(ShownTeacher()).disablePos));
}

void TeacherRulesPageModel::storeGrid()
{
    if (!m_gridChanged || m_selected < 0)
        return;
    // Cells outside the week were not shown and go with the stored grid.
    m_entries[ShownTeacher()].disablePos = WriteDisablePos(m_marks.Marked());
    m_cellsChanged = true;
    m_gridChanged = false;
}

void TeacherRulesPageModel::Select(int index)
{
    if (index < 0 || index >= m_listed.size())
        return;
    // The grid is stored while m_selected still points at the old teacher.
    storeGrid();
    m_selected = index;
    show();
}

void TeacherRulesPageModel::ToggleWish(int index)
{
    if (index < 0 || index >= m_listed.size())
        return;
    // The index need not be the selected row, and the list is not rebuilt, so in only-show mode a
    // teacher whose last rule was removed stays listed until the mode changes.
    Entry& e = m_entries[m_listed[index]];
    e.wantTogether = !e.wantTogether;
    m_sameDayChanged = true;
}

bool TeacherRulesPageModel::Click(int row, int column)
{
    if (m_selected < 0 || !m_marks.Click(row, column))
        return false;
    m_gridChanged = true;
    return true;
}

void TeacherRulesPageModel::SetOnlyShow(bool on)
{
    storeGrid();
    m_onlyShow = on;
    listTeachers();
}

void TeacherRulesPageModel::ClearAll()
{
    if (!ClearAllEnabled())
        return;
    // Every entry is cleared, listed or not; since no teacher then has a rule, the only-show list
    // becomes empty.
    for (Entry& e : m_entries) {
        e.disablePos.clear();
        e.wantTogether = false;
    }
    m_cellsChanged = m_sameDayChanged = true;
    m_listed.clear();
    m_selected = -1;
    show();
}

bool TeacherRulesPageModel::Commit()
{
    storeGrid();
    return m_sameDayChanged || m_cellsChanged;
}

QHash<QString, RuleTeacher> TeacherRulesPageModel::Teachers() const
{
    QHash<QString, RuleTeacher> rows;
    // Every teacher is returned; SaveTeachers skips rows whose values are unchanged.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        rows.insert(it.key(), {it.key(), it->disablePos, it->wantTogether});
    return rows;
}

QList<TeacherRuleSource> TeacherRulesPageModel::sources() const
{
    QList<TeacherRuleSource> list;
    for (const QString& name : m_order)
        list.append({name, m_entries[name].disablePos, m_entries[name].wantTogether});
    return list;
}

QString TeacherRulesPageModel::SameDayList() const
{
    return BuildSameDayList(sources());
}

QString TeacherRulesPageModel::ForbiddenList() const
{
    return BuildTeacherForbiddenList(sources());
}
