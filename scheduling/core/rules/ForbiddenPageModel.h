#pragma once

#include "scheduling/core/rules/RulesStore.h"
#include "scheduling/core/rules/WeekMarks.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The forbidden cells page of subjects and teacher groups: a name, a class range ("全校", a
// grade, one class of a grade) and the marks of that range. The working texts are kept by name;
// only a grid click or the clear button changes one, never a selection.
class ForbiddenPageModel {
public:
    ForbiddenPageModel(const RulesData& data);

    // The names on the list: every subject and group, or in the only-show mode those with cells.
    const QStringList& Names() const { return m_listed; }
    int SelectedName() const { return m_name; }
    QString CurrentName() const { return m_listed.value(m_name); }
    void SelectName(int index);

    // "全校" and grade keys.
    const QStringList& Ranges() const { return m_ranges; }
    int SelectedRange() const { return m_range; }
    void SelectRange(int index);
    // "全年级" and class numbers; empty (the list disabled) for "全校".
    const QStringList& Classes() const { return m_classes; }
    bool ClassesEnabled() const { return m_classesEnabled; }
    int SelectedClass() const { return m_class; }
    void SelectClass(int index);
    // The range whose cells the grid shows; empty when none is chosen.
    QString CurrentRange() const;

    const WeekMarks& Marks() const { return m_marks; }
    // A click on the grid; TRUE when the marks (and the name's text) changed.
    bool Click(int row, int column);
    // Empties the selected name's text.
    void ClearSelected();
    bool ClearEnabled() const;
    QString Label() const;

    bool OnlyShow() const { return m_onlyShow; }
    void SetOnlyShow(bool on);

    bool Changed() const { return m_changed; }
    QString TextOf(const QString& name) const { return m_texts.value(name); }
    // Name -> NoSetPosition, "" for none.
    const QHash<QString, QString>& Texts() const { return m_texts; }

private:
    struct Grade {
        QString key;
        int classCount = 0;
        QString rules;
    };
    void listNames();
    void showRange();
    bool hasSegment(const QString& range) const;
    QString currentText() const { return m_texts.value(CurrentName()); }

    sched::Frame m_frame;
    QStringList m_names;
    QList<Grade> m_grades;
    QHash<QString, QString> m_texts;
    QStringList m_listed;
    QStringList m_ranges;
    QStringList m_classes;
    int m_name = -1;
    int m_range = -1;
    int m_class = -1;
    bool m_classesEnabled = false;
    bool m_onlyShow = false;
    bool m_changed = false;
    WeekMarks m_marks;
};
