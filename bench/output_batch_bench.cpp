// Batch output benchmark: the web page of every teacher of a school of 72 classes, written into a
// temporary folder as the batch output writes them (each teacher's week painted as the teacher
// view paints it, then the page). Prints the median time of the whole batch over several runs.
// Usage: output_batch_bench [runs]   (default 7)

#include "tests/support/OutputFixture.h"
#include "tests/support/PlantedSchool.h"

#include "school/formats/CellDescriptor.h"
#include "view/core/layout/CellPaint.h"
#include "view/core/output/BatchOutput.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/HtmlExport.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Every teacher's week: the class lines the teacher view holds for each cell.
QMap<QString, WeekCells> TeacherWeeks(const planted::School& ps)
{
    QMap<QString, WeekCells> weeks;
    const StoredTimetable& st = ps.solution;
    for (int k = 1; k <= st.classCount(); ++k)
        for (int p = 1; p <= st.periods(); ++p)
            for (int d = 1; d <= Week::MaxDays; ++d)
                for (const QString& t : LessonTeacherNames(st.cell(k, p, d).teacher)) {
                    QString& cell = weeks[t][p][d];
                    const QString line = QStringLiteral("班%1>").arg(k) + st.cell(k, p, d).lesson;
                    cell = cell.isEmpty() ? line : cell + QLatin1Char('\t') + line;
                }
    return weeks;
}

double RunBatch(const QMap<QString, WeekCells>& weeks, const sched::Frame& f, const QString& folder)
{
    const auto t0 = Clock::now();
    BatchFileNames names;
    int ordinal = 0;
    const auto same = [](const QString& name) { return name; };
    for (auto it = weeks.begin(); it != weeks.end(); ++it) {
        TimetableSnapshot s = FramedSnapshot(f.morning, f.afternoon, f.evening, f.days - 5);
        s.viewMode = ViewMode::Teacher;
        for (int p = 1; p <= f.periods(); ++p)
            for (int d = 1; d <= f.days; ++d)
                if (!it.value()[p][d].isEmpty())
                    PutCell(s, p, d, TeacherCellText(it.value()[p][d], it.value()[p][d], true, same), it.value()[p][d]);
        const QString title = it.key() + QStringLiteral("  老师周课表");
        const QString path = QDir(folder).filePath(names.Next(title, ++ordinal, QStringLiteral(".html")));
        if (!ExportFiles::WriteWithCrLf(path, HtmlTimetable(s, title, QDate::currentDate())))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const planted::School ps = planted::Make({6, 12, {4, 3, 2, 6}, 3, 3, true, 3});
    const QMap<QString, WeekCells> weeks = TeacherWeeks(ps);
    QTemporaryDir dir;
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(RunBatch(weeks, sched::Frame{4, 3, 2, 6}, dir.path()));
    std::sort(ms.begin(), ms.end());
    std::printf("summary classes %d teachers %d runs %d batch-html-median-ms %.2f\n", ps.school.classCount(),
                int(weeks.size()), runs, ms[ms.size() / 2]);
    return 0;
}
