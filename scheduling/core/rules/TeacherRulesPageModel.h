#pragma once

#include "scheduling/core/rules/RulesStore.h"
#include "scheduling/core/rules/WeekMarks.h"
#include "school/formats/TeacherRuleText.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The teachers page: every teacher's forbidden cells (marked in the week grid) and same-day
// wish (a double-click on the name). The working copy is kept by name; the teacher on show is
// the selected name, never a cursor position.
class TeacherRulesPageModel {
public:
    TeacherRulesPageModel(const RulesData& data);

    // The list's items in name order: the name, with "__y" for a same-day wish.
    QStringList Items() const;
    int count() const { return int(m_listed.size()); }
    int Selected() const { return m_selected; }
    QString ShownTeacher() const { return m_listed.value(m_selected); }
    // Stores the grid of the teacher on show, then shows the teacher at index.
    void Select(int index);
    // Toggles the wish of the teacher at index.
    void ToggleWish(int index);

    const WeekMarks& Marks() const { return m_marks; }
    // Ignored while the list is empty.
    bool Click(int row, int column);

    bool OnlyShow() const { return m_onlyShow; }
    void SetOnlyShow(bool on);
    // The clear-all button works in the only-show mode.
    bool ClearAllEnabled() const { return m_onlyShow && !m_listed.isEmpty(); }
    // Every teacher's cells and wish are removed.
    void ClearAll();

    // Stores the grid; then whether a save has anything to write.
    bool Commit();
    bool SameDayChanged() const { return m_sameDayChanged; }
    bool CellsChanged() const { return m_cellsChanged; }
    // Name -> the row as it is now.
    QHash<QString, RuleTeacher> Teachers() const;
    // The view's lists in table order: "+" name "+" ... and "(" name "," cells "," ...
    QString SameDayList() const;
    QString ForbiddenList() const;

private:
    struct Entry {
        QString disablePos;
        bool wantTogether = false;
    };
    void storeGrid();
    void listTeachers();
    void show();
    QList<TeacherRuleSource> sources() const;

    QStringList m_order;            // table order, each name once
    QHash<QString, Entry> m_entries;
    QStringList m_listed;           // name order
    int m_selected = -1;
    WeekMarks m_marks;
    bool m_gridChanged = false;
    bool m_cellsChanged = false;
    bool m_sameDayChanged = false;
    bool m_onlyShow = false;
};
