/*
 * Builds a fixed two-grade school for scheduling tests and writes cell texts into either the
 * placement rules' grid or a stored timetable.
 */
#pragma once

#include "scheduling/core/PlacementRules.h"
#include "school/store/StoredTimetable.h"

#include <QString>
#include <initializer_list>

// A small school: grades 初^一 (3 classes) and 高^一 (1 class), 4 + 3 periods, 5 days.
inline sched::SchoolData SmallSchool()
{
    sched::SchoolData s;
    s.frame = {4, 3, 0, 5};
    s.gradeKeys = {QStringLiteral("初^一"), QStringLiteral("高^一")};
    // gradeRules and gradeAssignments below hold two entries each, lining up by position with
    // these two grade keys.
    s.classCounts = {3, 1};
    s.gradeRules = {QStringLiteral("语文_5-0,数学_5-1.3^2,体育_2-0"), QStringLiteral("语文_5-0.1^s")};
    s.gradeAssignments = {QStringLiteral("(0)(1)语文_5=张三,数学_5=李四(2)语文_5=王五(3)体育_2=王五+赵六"),
                          QStringLiteral("(0)(1)语文_5=孙八")};
    s.subjects = {{QStringLiteral("语文"), {}, QStringLiteral("全校=7_5]初^一=6_5]初^一.2=5_5]"), 0},
                  {QStringLiteral("数学"), {}, {}, 0},
                  {QStringLiteral("体育"), {}, {}, 2},
                  {QStringLiteral("物理"), {}, {}, 0},
                  {QStringLiteral("物理实验"), {}, {}, 0},
                  {QStringLiteral("^体育组"), QStringLiteral("王五,赵六"), QStringLiteral("全校=1_1]"), 0}};
    s.teacherForbidden = QStringLiteral("(张三,11,23,(李四,35,");
    s.sameDayTeachers = QStringLiteral("+钱七+赵六+");
    return s;
}

// One cell for Put; text is UTF-8 and is converted to QString only when written.
struct CellText {
    int ordinal;  // 0: the week on show
    int period;
    int day;
    const char* text;
};

// Ordinal 0 writes the rules' cells, indexed [period][day]; any other ordinal goes through
// StoredTimetable::setText, so one list can fill the shown week and stored weeks together.
inline void Put(sched::PlacementRules& r, StoredTimetable& st, std::initializer_list<CellText> cells)
{
    for (const CellText& c : cells) {
        if (c.ordinal == 0)
            r.cells[c.period][c.day] = QString::fromUtf8(c.text);
        else
            st.setText(c.ordinal, c.period, c.day, QString::fromUtf8(c.text));
    }
}
