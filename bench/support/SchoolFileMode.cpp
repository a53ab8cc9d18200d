/*
 * Runs the automatic scheduler over every grade on a temporary copy of a school's database file
 * and reports timings, completeness and compliance. RunSchoolFileMode parses the options, checks
 * the source file and --out, then calls RunOnCopy once per run with consecutive seeds. Each call
 * first overwrites the same copy path from the source, so every run starts from the same file.
 * RunOnCopy loads the model as the program does, clears the unmarked cells and builds a session.
 * The run's question is answered Yes by scripted prompts, saves are timed apart from scheduling
 * through the save hook, and the saved rows are read back for lesson counts and findings.
 */
#include "bench/support/SchoolFileMode.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "scheduling/core/ComplianceReport.h"
#include "view/core/ModelBridge.h"
#include "scheduling/core/Scheduler.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/store/Schema.h"
#include "school/formats/AssignmentItem.h"
#include "view/core/CourseModel.h"
#include "school/store/TimetableRows.h"
#include "view/core/trees/TreeLoading.h"
#include "tests/support/ModelTestAccess.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

using namespace sched;

namespace schoolfile {

namespace {

using Clock = std::chrono::steady_clock;

// Converts a steady-clock duration to fractional milliseconds.
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Printed after the error message when the options cannot be parsed.
const char* const Usage =
    "usage: --db PATH [--max-auto N] [--seed S] [--runs N] [--out FILE]\n"
    "  runs the automatic scheduler over every grade on a copy of the school's database file;\n"
    "  the file itself is never changed. --out keeps the scheduled copy.\n";

// The trees are loaded for the lists they fill in the model; nothing shows them here.
class NoTreeSink : public ITreeSink {
public:
    // Each setter drops its contents, because the run needs only what LoadClassTree fills into the
    // model.
    void SetTeacherTree(const TeacherTreeContents&) override {}
    void SetClassTree(const ClassTreeContents&) override {}
    void SetSubjectTree(const TreeRoots&) override {}
    void SetRoomTree(const TreeRoots&) override {}
};

// Pre-term clearing of every row, as the clear dialog's first content choice does it: unified
// arrangements and cells with a memo are the school's fixed lessons and stay.
void ClearUnmarkedRows(CDatabase& db, int weekendMode)
{
    // Ids and rows are read separately and paired by position; the loop stops at the shorter of
    // the two lists.
    const QList<qint64> ids = TimetableRows::Ids(db);
    QList<TimetableRow> rows = TimetableRows::ReadAll(db);
    // All rewrites share one transaction, committed once after the last row.
    DbTransaction tx(db);
    for (int i = 0; i < rows.size() && i < ids.size(); ++i) {
        TimetableRow& row = rows[i];
        bool changed = false;
        for (int d = 0; d < 7; ++d) {
            // The sixth day column is cleared only when weekendMode is at least 1, and the seventh
            // only when it is at least 2. With weekendMode 0, both columns stay untouched.
            if ((d == 5 && weekendMode < 1) || (d == 6 && weekendMode < 2))
                continue;
            QString& text = row.day[d];
            // Empty texts and texts holding '(' or '^' are left as they are; every other text is
            // cleared.
            if (!text.isEmpty() && !text.contains(QLatin1Char('(')) && !text.contains(QLatin1Char('^'))) {
                text.clear();
                changed = true;
            }
        }
        // A row is written back only when at least one of its cells was cleared.
        if (changed)
            TimetableRows::WriteRow(db, ids[i], row);
    }
    tx.commit();
}

// wanted sums the periods asked by the class's items; placed counts the lessons found, capped per
// item at what it wants.
struct LessonCount {
    int placed = 0;
    int wanted = 0;
};

// The class's lessons in week against its assignment items: each item counts at most its periods.
LessonCount CountLessons(Scheduler& counter, int ordinal, const WeekCells& week)
{
    LessonCount c;
    // This overwrites the rules' cells with the given week, so the counter's rules hold this
    // class's week until the caller resets them.
    counter.rules.cells = week;
    for (const QString& item : counter.ClassPlanOf(ordinal)) {
        const int us = int(item.indexOf(QLatin1Char('_')));
        // Items without '_' are not counted; the subject key passed to the count is the item text
        // up to and including the '_'.
        if (us < 0)
            continue;
        // A periods text that does not read as a number gives 0, and negative counts also become
        // 0.
        const int wanted = std::max(0, ReadAssignmentItem(item).periods.toInt());
        c.wanted += wanted;
        // An item wanting 4 periods with 5 lessons placed counts 4, so extra lessons never make up
        // for missing ones.
        c.placed += std::min(wanted, counter.rules.CountPlacedLessons(item.left(us + 1), true));
    }
    return c;
}

// The first class whose assignment items the scheduler could not use, as a message; "" when
// every class has items, each with a subject and a number of periods.
QString UnreadableAssignment(const Scheduler& counter, const SchoolData& school)
{
    for (int u = 1; u <= school.classCount(); ++u) {
        const QStringList items = counter.ClassPlanOf(u);
        if (items.isEmpty())
            return QStringLiteral("class %1 has no subjects in its grade's assignment text").arg(school.plainName(u));
        for (const QString& item : items) {
            const AssignmentItem a = ReadAssignmentItem(item);
            bool ok = false;
            const int periods = a.periods.toInt(&ok);
            // Rejects an item with no subject, no '_', a periods text that is not a number, or a
            // negative count; 0 periods passes.
            if (a.subject.isEmpty() || !item.contains(QLatin1Char('_')) || !ok || periods < 0)
                return QStringLiteral("class %1: the assignment item \"%2\" cannot be read").arg(school.plainName(u), item);
        }
    }
    return QString();
}

// Only prompts of kind "message" are kept; a caption, when present, is put before the text with a
// space.
QStringList ShownMessages(const ScriptedPrompts& prompts)
{
    QStringList out;
    for (const ScriptedPrompts::Shown& s : prompts.shown)
        if (s.kind == QLatin1String("message"))
            out << (s.caption.isEmpty() ? s.text : s.caption + QLatin1Char(' ') + s.text);
    return out;
}

// Accepts only whole numbers of at least low; on failure value keeps what it held.
bool ReadInt(const QString& text, int low, int& value)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < low)
        return false;
    value = v;
    return true;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // With an even count the two middle values are averaged: 1, 3, 5, 7 gives 4.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QByteArray Out(const QString& text) { return text.toUtf8(); }

} // namespace

// Every option takes the next argument as its value, a later repeat overrides an earlier one, and
// options not given keep the defaults in o.
bool ParseOptions(const QStringList& args, Options& o, QString& error)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // A last argument without a value fails: "--db" alone gives "--db needs a value", and a
        // stray "x" gives "unknown argument x".
        if (i + 1 >= args.size()) {
            error = a.startsWith(QLatin1String("--")) ? QStringLiteral("%1 needs a value").arg(a)
                                                      : QStringLiteral("unknown argument %1").arg(a);
            return false;
        }
        const QString v = args[++i];
        if (a == QLatin1String("--db")) {
            o.db = v;
        } else if (a == QLatin1String("--out")) {
            o.out = v;
        } else if (a == QLatin1String("--max-auto")) {
            if (!ReadInt(v, 1, o.maxAuto)) {
                error = QStringLiteral("--max-auto needs a whole number of at least 1, not %1").arg(v);
                return false;
            }
        } else if (a == QLatin1String("--runs")) {
            if (!ReadInt(v, 1, o.runs)) {
                error = QStringLiteral("--runs needs a whole number of at least 1, not %1").arg(v);
                return false;
            }
        } else if (a == QLatin1String("--seed")) {
            bool ok = false;
            const qulonglong s = v.toULongLong(&ok);
            // The range check keeps the seed within uint32_t before the cast.
            if (!ok || s > 0xffffffffull) {
                error = QStringLiteral("--seed needs a whole number from 0 to 4294967295, not %1").arg(v);
                return false;
            }
            o.seed = uint32_t(s);
            o.seedGiven = true;
        } else {
            error = QStringLiteral("unknown option %1").arg(a);
            return false;
        }
    }
    if (o.db.isEmpty()) {
        error = QStringLiteral("--db PATH is required");
        return false;
    }
    return true;
}

RunResult RunOnCopy(const QString& source, const QString& copyPath, const QString& folder, int maxAuto,
                    uint32_t seed)
{
    RunResult r;
    r.seed = seed;
    // The clamped value is what gets reported; SetMaxAuto below still receives the value as given.
    r.maxAuto = Scheduler::ClampMaxAuto(maxAuto);
    QString why;
    // The copy replaces whatever the previous run left at copyPath, so the source file itself is
    // never opened.
    if (!FileOps::ReplaceFile(source, copyPath, &why)) {
        r.error = QStringLiteral("cannot copy the database file: ") + why;
        return r;
    }
    ScriptedPrompts prompts;
    prompts.defaultAnswer = true;  // the run's Yes/No question
    try {
        CDatabase db;
        const auto t0 = Clock::now();
        db.Open(copyPath);
        // Tables are checked before the model is attached, so a foreign file fails with the names
        // of the missing tables.
        const QStringList missing = Schema::MissingTables(db);
        if (!missing.isEmpty()) {
            r.error = QStringLiteral("not a timetable database of this program: it lacks the table(s) ")
                      + missing.join(QStringLiteral(", "));
            return r;
        }
        CCourseModel model;
        model.Attach({&db, &prompts, nullptr, nullptr, nullptr});
        if (!model.LoadFramework()) {
            r.messages = ShownMessages(prompts);
            r.error = QStringLiteral("the framework or the grades of the file cannot be read");
            return r;
        }
        // The timetable needs one row per class per period: 36 classes of 8 periods need 288 rows.
        const int rowsWanted = model.State().totalClassCount * model.State().periodsPerDay;
        const int rowsHeld = TimetableRows::Count(db);
        if (rowsHeld < rowsWanted) {
            r.error = QStringLiteral("the timetable table holds %1 rows; %2 classes of %3 periods need %4")
                          .arg(rowsHeld).arg(model.State().totalClassCount).arg(model.State().periodsPerDay).arg(rowsWanted);
            return r;
        }
        NoTreeSink sink;
        // Tree loading reads from the source's folder; the callback refills the choosers, whose
        // teacher list is counted below.
        LoadClassTree(model, folder, sink, [&model] {
            model.RefillChoosers();
        });
        // The load time covers opening, the checks and the tree loading; the setup below is added
        // to it.
        r.loadMs = Ms(Clock::now() - t0);

        // Rows are cleared before the session is built, so the run starts from the cleared file.
        ClearUnmarkedRows(db, model.State().weekendMode);

        // The scheduling command at school scope in the class view, as the toolbar starts it.
        const auto t1 = Clock::now();
        model.SetMaxAuto(maxAuto);
        model.SwitchToView(::ViewMode::Class);
        // School scope without loading a class: the run reads the stored rows itself.
        Writable(model).scopeLevel = ScopeLevel::School;
        model.SetCheckMode(AutoRun);
        model.ResetContextCell();
        ModelSession session(model);
        r.loadMs += Ms(Clock::now() - t1);

        const SchoolData& school = session.school;
        r.classes = school.classCount();
        // The counter only reads plans and counts lessons and never schedules, so its generator is
        // never seeded.
        CRandom unused;
        Scheduler counter(session.rules, session.stored, unused);
        // A class without readable items stops the run before any scheduling.
        r.error = UnreadableAssignment(counter, school);
        if (!r.error.isEmpty())
            return r;
        for (const QString& t : model.State().teacherChooser.entries)
            r.teachers += t.isEmpty() ? 0 : 1;
        for (int u = 1; u <= r.classes; ++u)
            r.weeklyLessons += CountLessons(counter, u, session.stored.classWeek(u)).wanted;
        // Counting left the last class's week in the rules' cells; they are emptied so the
        // scheduler starts from none.
        session.rules.cells = {};

        SchedulerHooks hooks;
        // Hint windows are collected as messages and printed by RunSchoolFileMode.
        hooks.hintWindow = [&r](const QString& text) { r.messages << text; };
        // Each save is timed into saveMs. A database error becomes a warning message and returns
        // false to the scheduler instead of ending the run.
        hooks.saveRun = [&](int first, const QList<WeekCells>& weeks) {
            const auto s0 = Clock::now();
            bool ok = true;
            try {
                session.stored.SaveClasses(db, first, weeks, school.plainNames());
            } catch (const DbError& e) {
                prompts.Message(e.message(), SchedulingTexts::HintCaption, IPrompts::Icon::Warning);
                ok = false;
            }
            r.saveMs += Ms(Clock::now() - s0);
            return ok;
        };
        CRandom random(seed);
        Scheduler scheduler(session.rules, session.stored, random, hooks);
        const auto t2 = Clock::now();
        r.complete = scheduler.AutoScheduleAllGrades();
        // Save time is taken out of the elapsed time, and a negative remainder is clamped to 0.
        r.scheduleMs = std::max(0.0, Ms(Clock::now() - t2) - r.saveMs);
        model.SetCheckMode(Interactive);
        // The question counts as asked only when a yes/no prompt with exactly the all-grades
        // question text was shown; otherwise RunSchoolFileMode fails.
        for (const ScriptedPrompts::Shown& s : prompts.shown)
            if (s.kind == QLatin1String("yesno") && s.text == SchedulingTexts::AllGradesRunQuestion)
                r.questionAnswered = true;
        r.classesSaved = scheduler.stats.classesSaved;
        // firstIncomplete is 0 for a complete run.
        r.firstIncomplete = r.complete ? 0 : scheduler.stats.firstFailedOrdinal;
        if (r.firstIncomplete > 0) {
            r.firstIncompleteName = school.displayName(r.firstIncomplete, true);
            // The rules' cells after the run hold the failed class's last trial, which was never
            // saved.
            const WeekCells partial = session.rules.cells;
            const LessonCount c = CountLessons(counter, r.firstIncomplete, partial);
            r.incompletePlaced = c.placed;
            r.incompleteWanted = c.wanted;
        }

        // What the file now holds, read back from it, not from the run's memory.
        StoredTimetable saved = StoredTimetable::Load(db, school.classCount(), school.frame.periods());
        // These rules and this counter work on the timetable read back from the file, so the
        // counts reflect what was saved.
        PlacementRules savedRules(school, saved, nullptr);
        Scheduler savedCounter(savedRules, saved, unused);
        for (int u = 1; u <= r.classes; ++u) {
            r.placed += CountLessons(savedCounter, u, saved.classWeek(u)).placed;
            const QString findings = BuildClassFindings(school, saved, u);
            if (findings.isEmpty())
                continue;
            ++r.findingClasses;
            // Lines starting with 【 count as cells, lines starting with '-' are skipped, and every
            // other line counts as a finding.
            for (const QString& line : findings.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                if (line.startsWith(QStringLiteral("【")))
                    ++r.findingCells;
                else if (!line.startsWith(QLatin1Char('-')))
                    ++r.findingLines;
            }
        }
    } catch (const DbError& e) {
        // A DbError is caught before the general std::exception handler, so database faults keep
        // their own message.
        r.error = QStringLiteral("the database cannot be read: ") + e.message();
    } catch (const std::exception& e) {
        r.error = QStringLiteral("the database cannot be used: ") + QString::fromLocal8Bit(e.what());
    }
    // Reached at the end and after a caught exception; the early returns above skip it.
    r.messages += ShownMessages(prompts);
    return r;
}

} // namespace schoolfile

using namespace schoolfile;

// Leaves out argv[0] and decodes each argument from the local 8-bit encoding.
QStringList BenchArgs(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// Exit codes: 2 for bad options or an --out naming the source, 1 for any other failure, and 0 once
// every run has been reported, even when runs are incomplete or have findings.
int RunSchoolFileMode(const QStringList& args)
{
    Options o;
    QString error;
    if (!ParseOptions(args, o, error)) {
        std::fprintf(stderr, "%s\n%s", Out(error).constData(), Usage);
        return 2;
    }
    const QFileInfo source(o.db);
    if (!source.isFile()) {
        std::fprintf(stderr, "no such database file: %s\n", Out(o.db).constData());
        return 1;
    }
    if (!o.out.isEmpty()) {
        const QFileInfo out(o.out);
        // The canonical paths are compared only when --out exists, so a link to the source is
        // caught as well.
        if (out.exists() && out.canonicalFilePath() == source.canonicalFilePath()) {
            std::fprintf(stderr, "--out must not name the database file itself: it is never changed\n");
            return 2;
        }
    }
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder for the copy\n");
        return 1;
    }
    // The copy keeps the source's file name inside a temporary folder that is removed when work
    // goes out of scope.
    const QString copyPath = work.filePath(source.fileName());
    // As the scheduling command seeds its generator: the time, low 32 bits.
    const uint32_t firstSeed = o.seedGiven ? o.seed : uint32_t(QDateTime::currentSecsSinceEpoch());
    const bool many = o.runs > 1;

    std::vector<double> load, schedule, save;
    int complete = 0, findings = 0;
    bool kept = false, keptComplete = false;
    uint32_t keptSeed = 0;
    for (int k = 0; k < o.runs; ++k) {
        // Runs use consecutive seeds, first, first + 1 and so on, wrapping around modulo 2^32.
        const uint32_t seed = firstSeed + uint32_t(k);
        const RunResult r = RunOnCopy(source.absoluteFilePath(), copyPath, source.absolutePath(), o.maxAuto, seed);
        // Output lines get a "run N " prefix only when several runs are made.
        const QByteArray tag = many ? QByteArray("run ") + QByteArray::number(k + 1) + ' ' : QByteArray();
        for (const QString& m : r.messages)
            std::fprintf(stderr, "%smessage: %s\n", tag.constData(), Out(m).constData());
        // An error in any run stops all runs with exit code 1.
        if (!r.error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", Out(o.db).constData(), Out(r.error).constData());
            return 1;
        }
        if (!r.questionAnswered) {
            std::fprintf(stderr, "the scheduler did not ask its question: the run did not start as the command's\n");
            return 1;
        }
        // The school line is printed once, from the first run.
        if (k == 0)
            std::printf("school classes %d teachers %d weekly-lessons %d max-auto %d\n", r.classes, r.teachers,
                        r.weeklyLessons, r.maxAuto);
        std::printf("%sseed %u ms load %.1f schedule %.1f save %.1f\n", tag.constData(), r.seed, r.loadMs,
                    r.scheduleMs, r.saveMs);
        if (r.firstIncomplete > 0)
            std::printf("%sclasses completed-and-saved %d/%d first-incomplete %s (its last trial placed %d/%d, unsaved)\n",
                        tag.constData(), r.classesSaved, r.classes, Out(r.firstIncompleteName).constData(),
                        r.incompletePlaced, r.incompleteWanted);
        else
            std::printf("%sclasses completed-and-saved %d/%d first-incomplete none\n", tag.constData(),
                        r.classesSaved, r.classes);
        std::printf("%slessons placed %d/%d\n", tag.constData(), r.placed, r.weeklyLessons);
        // The pass is judged by finding lines alone.
        if (r.findingLines == 0)
            std::printf("%scompliance pass (no findings on the saved timetables)\n", tag.constData());
        else
            std::printf("%scompliance findings %d in %d cells of %d classes\n", tag.constData(), r.findingLines,
                        r.findingCells, r.findingClasses);
        std::fflush(stdout);

        load.push_back(r.loadMs);
        schedule.push_back(r.scheduleMs);
        save.push_back(r.saveMs);
        complete += r.complete ? 1 : 0;
        findings += r.findingLines;
        // The first complete run is kept; until there is one, the latest run.
        if (!o.out.isEmpty() && !keptComplete) {
            QString why;
            if (!FileOps::ReplaceFile(copyPath, o.out, &why)) {
                std::fprintf(stderr, "cannot keep the scheduled copy at %s: %s\n", Out(o.out).constData(),
                             Out(why).constData());
                return 1;
            }
            kept = true;
            keptComplete = r.complete;
            keptSeed = seed;
        }
    }
    // Medians and the completion share are printed only for several runs; the summary line is
    // always printed.
    if (many) {
        std::printf("median-ms load %.1f schedule %.1f save %.1f\n", Median(load), Median(schedule), Median(save));
        std::printf("complete %d/%d (%.0f%%)\n", complete, o.runs, 100.0 * complete / o.runs);
    }
    std::printf("summary runs %d complete %d findings %d median-schedule-ms %.1f", o.runs, complete, findings,
                Median(schedule));
    if (kept)
        std::printf(" kept seed %u at %s", keptSeed, Out(o.out).constData());
    std::printf("\n");
    return 0;
}
