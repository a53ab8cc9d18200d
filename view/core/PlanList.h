#pragma once

#include "school/store/Week.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace PlanLines {
// The line naming lessons of subject over the class's weekly count; such a line is only shown.
QString SurplusLine(const QString& subject, int over);
bool IsSurplusLine(const QString& line);
// The surplus lines of a class's week against its items (sched::FindLessonSurplus).
QStringList SurplusLines(const WeekCells& cells, int periods, int days, const QStringList& items);
} // namespace PlanLines

// The plan list of the view as lines and a selection; the widget shows it as a list box.
struct PlanListModel {
    QStringList lines;
    int selection = -1;     // -1: none
    int columnWidth = 130;
    int count() const { return int(lines.size()); }
    QString selectedLine() const { return selection >= 0 && selection < lines.size() ? lines[selection] : QString(); }
    void clear() { lines.clear(); selection = -1; }
    void add(const QString& line) { lines.append(line); }
    // A surplus line is not chosen: the selection stays where it was.
    void select(int index)
    {
        if (index >= 0 && index < lines.size() && PlanLines::IsSurplusLine(lines[index]))
            return;
        selection = index >= 0 && index < lines.size() ? index : -1;
    }
};

namespace PlanLines {

// Width limit beyond which the class plan list widens its column (in GbkWidth units).
constexpr int WideItemWidth = 20;

// The items of one class part cut at ","; a trailing "," gives no empty last item, an empty
// middle piece an empty item. An empty part gives no items.
QStringList SplitClassPart(const QString& part);
// The edit-mode lines of the class plan items: head, remaining count, text from "=" on; items
// with nothing left to place are dropped. countPlaced gets the head (up to and with "_").
QStringList ClassEditLines(const QStringList& items, const std::function<int(const QString&)>& countPlaced);
// Selection after a refill from old selection s to n lines.
int SelectionAfterRefill(int s, int n);
// The teacher plan list of a WeekPlan text: "-" gives no line, "" only the empty line, else the
// empty line and one line per entry. mapper is applied to each entry line when set.
QStringList TeacherPlanLines(const QString& weekPlan, const std::function<void(QString&)>& mapper = {});
// Head lines of the room list for the department chooser entries.
QStringList RoomListHead(const QStringList& departments);
// Subjects of a grade rule text, each once.
QStringList GradeSubjects(const QString& ruleText);
// Part of a plan line by code 0, 2, 5, 6 or 7; other codes give "".
QString PlanLinePart(const QString& line, int code, const QString& currentTeacher);

} // namespace PlanLines
