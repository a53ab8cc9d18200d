#pragma once

#include "scheduling/core/rules/RulesStore.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The grade distribution page: for the shown grade, each subject's double-period groups and its
// morning and afternoon limits, and the adjacent-day switch. A grade that was never shown keeps
// its text as it was read.
class GradeRulesPageModel {
public:
    // A limit without a number ("无限制").
    static constexpr int NoLimit = -1;

    struct Row {
        QString subjectPart;   // subject "_" weekly
        int weekly = 0;
        int groups = 0;
        int morning = NoLimit;
        int afternoon = NoLimit;
    };

    GradeRulesPageModel(const RulesData& data, int adjacentDaySwitch);

    QStringList Grades() const;
    int ShownGrade() const { return m_shown; }
    // Keeps the rows of the grade on show, then shows grade index.
    void SelectGrade(int index);
    const QList<Row>& Rows() const { return m_rows; }
    int SelectedRow() const { return m_row; }
    void SelectRow(int index);

    // The buttons act on the selected row.
    void GroupsUp();
    void GroupsDown();
    void MorningUp();
    void MorningDown();
    void AfternoonUp();
    void AfternoonDown();

    // The column texts of a value: a number or "无限制".
    static QString LimitText(int limit);

    bool AdjacentDaySwitch() const { return m_adjacent; }
    void SetAdjacentDaySwitch(bool on) { m_adjacent = on; }

    bool Changed() const { return m_changed; }
    // Grade key -> GradeObject ("" for none); the grade on show is kept first.
    QHash<QString, QString> Texts();

private:
    void keepShown();
    void limitUp(int Row::*limit);
    void limitDown(int Row::*lowered, int Row::*other);

    QStringList m_keys;
    QList<QString> m_texts;
    int m_shown = -1;
    QList<Row> m_rows;
    int m_row = -1;
    bool m_adjacent = true;
    bool m_changed = false;
};
