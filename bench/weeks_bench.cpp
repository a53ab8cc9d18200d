// Teacher and room week benchmark: on a school of 72 classes whose every lesson has a room, the
// median time of building one teacher's week and one room's week from the stored rows, as the
// teacher and room views build them when the tree chooses a teacher or a room.
// Usage: weeks_bench [runs]   (default 7)

#include "tests/support/PlantedSchool.h"

#include "school/formats/CellDescriptor.h"
#include "view/core/weeks/RoomSubjectWeeks.h"
#include "view/core/weeks/TeacherWeek.h"

#include <QSet>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const planted::School ps = planted::Make({6, 12, {4, 3, 2, 6}, 3, 3, true, 3});
    const StoredTimetable& st = ps.solution;
    const int periods = st.periods();
    const int days = 5;

    // Table order, P rows a class; each class has its own room.
    QList<TimetableRow> rows;
    ClassNames names;
    QSet<QString> teachers;
    for (int k = 1; k <= st.classCount(); ++k) {
        names.line << QStringLiteral("班%1").arg(k);
        names.shortName << QString::number(k);
        for (int p = 1; p <= periods; ++p) {
            TimetableRow row;
            for (int d = 1; d <= days; ++d) {
                const QString lesson = st.cell(k, p, d).lesson;
                row.day[size_t(d - 1)] = lesson.isEmpty() ? lesson : lesson + QStringLiteral("-R%1").arg(k);
                for (const QString& t : LessonTeacherNames(st.cell(k, p, d).teacher))
                    teachers.insert(t);
            }
            rows.append(row);
        }
    }
    const QStringList teacherList(teachers.begin(), teachers.end());
    const auto subjectIndex = [](const QString&) { return 0; };

    std::vector<double> teacherMs, roomMs;
    int lessons = 0;
    for (int run = 0; run < runs; ++run) {
        for (int i = 0; i < teacherList.size(); i += 7) {
            const auto t0 = Clock::now();
            const TeacherWeek week = TeacherWeeks::Build(rows, periods, days, teacherList[i], names, subjectIndex);
            teacherMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            lessons += week.items[1][1].size();
        }
        for (int k = 1; k <= st.classCount(); k += 7) {
            const auto t0 = Clock::now();
            const RoomWeek week =
                RoomSubjectWeeks::BuildRoomWeek(rows, periods, days, QStringLiteral("R%1").arg(k), names, true);
            roomMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            lessons += week.cells[1][1].isEmpty() ? 0 : 1;
        }
    }
    std::printf("summary classes %d teachers %d runs %d teacher-week-median-ms %.3f room-week-median-ms %.3f (%d)\n",
                st.classCount(), int(teacherList.size()), runs, Median(teacherMs), Median(roomMs), lessons);
    return 0;
}
