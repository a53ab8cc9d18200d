/*
 * Tests the upkeep of a timetable stored as one row per class period, with one text field for each
 * weekday and a memo. It covers clearing a field by content and by week length, planning a
 * relayout when periods, days or classes change, and resizing, replacing and clearing the stored
 * rows. A relayout plan finds each old class through the old class list, or through the memos when
 * that list is empty, places each period in its half of the day, and counts what it cannot place.
 * Further checks work out the periods a day and the grades from the memos and the row count.
 */
#include "school/store/RowUpkeep.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

TEST(RowUpkeep, ClearingSparesWhatItsContentNames)
{
    struct Case {
        const char* text;
        ClearContent content;
        int day;
        int weekend;
        const char* left;
    };
    // Each case gives the field, what the clear covers, the weekday (1 is Monday), the weekend
    // setting and the text left. Unmarked spares a "(校)" lesson and a field with a dated memo;
    // NonUnified spares a "(年)" lesson but clears "语文_王^x"; All clears even "(校)". Under Unmarked,
    // weekend 0 spares Saturday, 1 reaches Saturday but not Sunday, and 2 reaches Sunday.
    const Case cases[] = {
        {"语文_王-101", ClearContent::Unmarked, 1, 0, ""},
        {"语文_王-101^20190301)数学_李;", ClearContent::Unmarked, 1, 0, "语文_王-101^20190301)数学_李;"},
        {"(校)班会_", ClearContent::Unmarked, 3, 0, "(校)班会_"},
        {"语文_王", ClearContent::Unmarked, 6, 0, "语文_王"},   // Saturday not in a five-day week
        {"语文_王", ClearContent::Unmarked, 6, 1, ""},
        {"语文_王", ClearContent::Unmarked, 7, 1, "语文_王"},
        {"语文_王", ClearContent::Unmarked, 7, 2, ""},
        {"语文_王^x", ClearContent::NonUnified, 2, 0, ""},
        {"(年)班会_", ClearContent::NonUnified, 2, 0, "(年)班会_"},
        {"语文_王", ClearContent::NonUnified, 7, 0, ""},
        {"(校)班会_", ClearContent::All, 1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowUpkeep::ClearedField(QString::fromUtf8(c.text), c.content, c.day, c.weekend), QString::fromUtf8(c.left))
            << c.text << " content " << int(c.content) << " day " << c.day;

    // During the term a cleared lesson stays "-" with the day and the lesson; a cell that held
    // none (a removed lesson, the plan line "-", a memo alone) has nothing to record.
    const struct { const char* text; const char* left; } daily[] = {
        {"语文_王-101^)带书;", "-^250301语文_王-101)"},
        {"升旗(校)", "-^250301升旗(校))"},
        {"-^240910生物_丁娜)", "-^240910生物_丁娜)"},
        {"-", ""},
        {"^201203数学_张三)", ""},
        {"", ""},
    };
    // With a day given, the cleared lesson becomes "-^" plus the day, the old lesson and ")"; a
    // memo after ")" such as "带书;" is not kept, and a field that already holds "-" with a record
    // keeps its older day.
    for (const auto& c : daily)
        EXPECT_EQ(RowUpkeep::ClearedField(QString::fromUtf8(c.text), ClearContent::All, 1, 0, QStringLiteral("250301")),
                  QString::fromUtf8(c.left)) << c.text;
    // Under Unmarked a field with a memo is spared, so giving a day records nothing.
    EXPECT_EQ(RowUpkeep::ClearedField(QStringLiteral("语文_王^)x"), ClearContent::Unmarked, 1, 0, QStringLiteral("250301")),
              QStringLiteral("语文_王^)x"));
}

// Rows of classes named by plain names, each class's period i holding "<name>:<i>" on Monday.
QList<TimetableRow> ClassRows(const QStringList& names, int periods, bool memos = true)
{
    // The Monday field of each row holds the class name and the period, so a relayout's result
    // shows which old class and period landed at each position; with memos false the stored names
    // stay blank.
    QList<TimetableRow> rows;
    for (const QString& n : names)
        for (int i = 1; i <= periods; ++i) {
            TimetableRow r;
            r.day[0] = n + QStringLiteral(":%1").arg(i);
            if (i == 1 && memos)
                r.memo = n;
            rows << r;
        }
    return rows;
}

QStringList Names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

QString MondayOf(const RowUpkeep::RelayoutPlan& plan, int position)
{
    // QList::value returns a default row for a position past the end, so a row the plan does not
    // have reads as empty instead of failing.
    return plan.rows.value(position).day[0];
}

RowUpkeep::DayLayout Day(int morning, int afternoon, int evening, int days = 5)
{
    // The three counts are the morning, afternoon and evening periods; days defaults to a five-day
    // week.
    return {{morning, afternoon, evening}, days};
}

TEST(RowUpkeep, RelayoutKeepsEveryClassUnderNewPeriodsAndBack)
{
    const QStringList names = Names({"初^一.1", "初^一.2", "初^二.1"});
    // Seven periods to six: afternoon period 3 is dropped, the classes start six rows apart.
    const auto six = RowUpkeep::PlanRelayout(ClassRows(names, 7), names, Day(4, 3, 0), 3, names, Day(4, 2, 0));
    EXPECT_EQ(six.rows.size(), 21);   // the table does not shrink
    // Each class now takes six rows, so 初^一.2 starts at row 6, and its name moved with its first
    // row.
    EXPECT_EQ(MondayOf(six, 6), QStringLiteral("初^一.2:1"));
    EXPECT_EQ(six.rows[6].memo, QStringLiteral("初^一.2"));
    // Row 17 is the last of 初^二.1's rows 12 to 17: its old period 7 is now period 6.
    EXPECT_EQ(MondayOf(six, 17), QStringLiteral("初^二.1:6"));
    EXPECT_TRUE(six.lost.classes.isEmpty());
    ASSERT_EQ(six.lost.periods.size(), 1);
    // Half 1 is the afternoon (0 morning, 2 evening); its period 3 held one lesson in each of the
    // three classes, so three lessons are lost.
    EXPECT_EQ(six.lost.periods[0].half, 1);
    EXPECT_EQ(six.lost.periods[0].number, 3);
    EXPECT_EQ(six.lost.periods[0].lessons, 3);
    EXPECT_EQ(six.lost.Total(), 3);

    // And back to seven: afternoon period 3 is blank, the table grows to 3 * 7 + 1.
    const auto seven = RowUpkeep::PlanRelayout(six.rows.mid(0, 18), names, Day(4, 2, 0), 3, names, Day(4, 3, 0));
    EXPECT_EQ(seven.rows.size(), 22);
    EXPECT_EQ(MondayOf(seven, 7), QStringLiteral("初^一.2:1"));
    // Row 13 is 初^一.2's seventh row, the afternoon period 3 added back, so it is blank; row 19 is
    // 初^二.1's period 6, and row 20 is its new, blank period 7.
    EXPECT_EQ(MondayOf(seven, 13), QString());
    EXPECT_EQ(MondayOf(seven, 19), QStringLiteral("初^二.1:6"));
    EXPECT_EQ(MondayOf(seven, 20), QString());
    EXPECT_EQ(seven.lost.Total(), 0);
}

// Each period keeps its half of the day and its number there, whichever half gains or loses.
TEST(RowUpkeep, RelayoutKeepsEveryPeriodInItsHalf)
{
    struct Case {
        const char* what;
        RowUpkeep::DayLayout from, to;
        QStringList periods;   // the old period (its Monday text) at each new period
        QList<std::pair<int, int>> lost;   // half and number of the periods given up
    };
    const QStringList cls{QStringLiteral("初^一.1")};
    // Tracing "morning 4 to 5": the new fifth morning period is blank, and afternoon periods 1 to
    // 3 still hold old periods 5 to 7. In "no afternoon any more" old periods 5 and 6 are lost,
    // old 7 becomes evening period 1, and evening period 2 is new and blank.
    const Case cases[] = {
        {"morning 4 to 5", Day(4, 3, 0), Day(5, 3, 0), Names({"1", "2", "3", "4", "", "5", "6", "7"}), {}},
        {"afternoon one fewer", Day(4, 3, 0), Day(4, 2, 0), Names({"1", "2", "3", "4", "5", "6"}), {{1, 3}}},
        {"evening added", Day(4, 3, 0), Day(4, 3, 1), Names({"1", "2", "3", "4", "5", "6", "7", ""}), {}},
        {"same total, morning to evening", Day(4, 3, 0), Day(3, 3, 1), Names({"1", "2", "3", "5", "6", "7", ""}), {{0, 4}}},
        {"morning 5 to 4, evening 2 to 1", Day(5, 2, 2), Day(4, 2, 1), Names({"1", "2", "3", "4", "6", "7", "8"}), {{0, 5}, {2, 2}}},
        {"no afternoon any more", Day(4, 2, 1), Day(4, 0, 2), Names({"1", "2", "3", "4", "7", ""}), {{1, 1}, {1, 2}}},
    };
    for (const Case& c : cases) {
        QList<TimetableRow> rows;
        for (int p = 1; p <= c.from.Periods(); ++p) {
            TimetableRow r;
            r.day[0] = QString::number(p);
            // A daily change's memo is part of its cell and moves with it.
            r.day[1] = QStringLiteral("数学_李^260301)语文_王;%1").arg(p);
            rows << r;
        }
        // Only the first row names the class; each case expects the plan to keep that memo in row
        // 0.
        rows[0].memo = cls[0];
        const auto plan = RowUpkeep::PlanRelayout(rows, cls, c.from, 1, cls, c.to);
        QStringList mondays;
        for (int p = 0; p < c.to.Periods(); ++p) {
            mondays << plan.rows[p].day[0];
            // Tuesday is checked only where Monday holds a period, which shows that the two fields
            // of a row move together.
            if (!plan.rows[p].day[0].isEmpty()) {
                EXPECT_EQ(plan.rows[p].day[1], QStringLiteral("数学_李^260301)语文_王;") + plan.rows[p].day[0]) << c.what;
            }
        }
        EXPECT_EQ(mondays, c.periods) << c.what;
        QList<std::pair<int, int>> lost;
        for (const auto& p : plan.lost.periods) {
            lost.append({p.half, p.number});
            // Each lost period had a lesson on Monday and on Tuesday, hence two lessons each and a
            // total of twice the number of lost periods.
            EXPECT_EQ(p.lessons, 2) << c.what;
        }
        EXPECT_EQ(lost, c.lost) << c.what;
        EXPECT_EQ(plan.lost.Total(), 2 * int(c.lost.size())) << c.what;
        EXPECT_EQ(plan.rows[0].memo, cls[0]) << c.what;
    }
}

// A week that loses days gives up what stood on them; nothing stays hidden there. Days the old
// week did not show are not touched.
TEST(RowUpkeep, RelayoutEmptiesTheDaysTheWeekLost)
{
    const QStringList names = Names({"初^一.1", "初^一.2"});
    QList<TimetableRow> rows = ClassRows(names, 2);
    // Saturday holds lessons in rows 0 and 3, two in all; Sunday holds one, in row 1.
    rows[0].day[5] = QStringLiteral("语文_王");
    rows[3].day[5] = QStringLiteral("(校)班会_");
    rows[1].day[6] = QStringLiteral("数学_李");
    struct Case {
        const char* what;
        int fromDays, toDays;
        QList<std::pair<int, int>> lost;   // day and lessons
        QString sunday;                    // what row 1 keeps on Sunday
    };
    // "6 to 5" loses only Saturday's two lessons: the old week did not show Sunday, so 数学_李 stays.
    // When Sunday is dropped from a seven-day week, its one lesson is counted and the field is
    // emptied.
    const Case cases[] = {
        {"6 to 5", 6, 5, {{6, 2}}, QStringLiteral("数学_李")},
        {"7 to 5", 7, 5, {{6, 2}, {7, 1}}, QString()},
        {"7 to 6", 7, 6, {{7, 1}}, QString()},
        {"5 to 6", 5, 6, {}, QStringLiteral("数学_李")},
    };
    for (const Case& c : cases) {
        const auto plan = RowUpkeep::PlanRelayout(rows, names, Day(2, 0, 0, c.fromDays), 2, names, Day(2, 0, 0, c.toDays));
        QList<std::pair<int, int>> lost;
        for (const auto& d : plan.lost.days)
            lost.append({d.day, d.lessons});
        EXPECT_EQ(lost, c.lost) << c.what;
        EXPECT_EQ(plan.rows[0].day[5], c.toDays >= 6 ? QStringLiteral("语文_王") : QString()) << c.what;
        EXPECT_EQ(plan.rows[1].day[6], c.sunday) << c.what;
        // Row 3 is 初^一.2's second period in every case, so a change of days leaves the class
        // layout as it was.
        EXPECT_EQ(plan.rows[3].day[0], QStringLiteral("初^一.2:2")) << c.what;
    }
}

TEST(RowUpkeep, RelayoutFindsClassesByTheOldFrameworkNotByStaleMemos)
{
    const QStringList before = Names({"初^一.1", "初^二.1", "初^二.2"});
    // A class added to the first grade; the stored memos are blank.
    const QStringList after = Names({"初^一.1", "初^一.2", "初^二.1", "初^二.2"});
    // With the old list given, rows are placed by their position in it, so the blank memos do not
    // matter; 初^一.2 is inserted after 初^一.1, and each later class moves down two rows, 初^二.1 from
    // row 2 to row 4.
    const auto added = RowUpkeep::PlanRelayout(ClassRows(before, 2, false), before, Day(2, 0, 0), 3, after, Day(2, 0, 0));
    EXPECT_EQ(MondayOf(added, 0), QStringLiteral("初^一.1:1"));
    EXPECT_EQ(MondayOf(added, 2), QString());
    EXPECT_EQ(added.rows[2].memo, QStringLiteral("初^一.2"));   // the new class is named
    EXPECT_EQ(MondayOf(added, 4), QStringLiteral("初^二.1:1"));
    EXPECT_EQ(MondayOf(added, 7), QStringLiteral("初^二.2:2"));

    // A grade gone: its classes have no new home and are counted; the others keep theirs.
    const QStringList renamed = Names({"初^一.1", "初^贰.1", "初^贰.2"});
    // 初^二 is missing from the new list, so both of its classes are lost, with two Monday lessons
    // each, four in all.
    const auto plan = RowUpkeep::PlanRelayout(ClassRows(before, 2), before, Day(2, 0, 0), 3, renamed, Day(2, 0, 0));
    EXPECT_EQ(MondayOf(plan, 0), QStringLiteral("初^一.1:1"));
    EXPECT_EQ(MondayOf(plan, 2), QString());
    ASSERT_EQ(plan.lost.classes.size(), 2);
    EXPECT_EQ(plan.lost.classes[0].name, QStringLiteral("初^二.1"));
    EXPECT_EQ(plan.lost.classes[1].lessons, 2);
    EXPECT_EQ(plan.lost.Total(), 4);

    // The same grade under its new key keeps its weeks.
    const auto kept = RowUpkeep::PlanRelayout(ClassRows(before, 2), before, Day(2, 0, 0), 3, renamed, Day(2, 0, 0),
                                              {{QStringLiteral("初^二"), QStringLiteral("初^贰")}});
    EXPECT_EQ(MondayOf(kept, 2), QStringLiteral("初^二.1:1"));
    EXPECT_EQ(kept.rows[2].memo, QStringLiteral("初^贰.1"));
    EXPECT_EQ(MondayOf(kept, 5), QStringLiteral("初^二.2:2"));
    EXPECT_EQ(kept.lost.Total(), 0);

    // Without the old framework the memos name the old classes.
    const auto byMemo = RowUpkeep::PlanRelayout(ClassRows(before, 2), {}, Day(2, 0, 0), 3, after, Day(2, 0, 0));
    EXPECT_EQ(MondayOf(byMemo, 7), QStringLiteral("初^二.2:2"));
    EXPECT_EQ(byMemo.lost.Total(), 0);

    // Lessons in rows before the first row a memo names belong to no old class: they are counted.
    QList<TimetableRow> stray = ClassRows(before, 2);
    stray[0].memo.clear();
    stray[0].day[1] = QStringLiteral("语文_甲");
    const auto unowned = RowUpkeep::PlanRelayout(stray, {}, Day(2, 0, 0), 3, after, Day(2, 0, 0));
    EXPECT_EQ(unowned.lost.unowned, 3);   // 初^一.1's two rows and the added lesson
    EXPECT_EQ(unowned.lost.Total(), 3);
}

TEST(RowUpkeep, PlainNamesFollowGradeKeysAndCounts)
{
    // Each grade key expands to key.1 up to its count; the "-1" entry yields no names, whether its
    // count is 1 or 0.
    EXPECT_EQ(RowUpkeep::PlainClassNames(Names({"初^一", "初^二", "-1"}), {2, 2, 1}),
              Names({"初^一.1", "初^一.2", "初^二.1"}));
    EXPECT_TRUE(RowUpkeep::PlainClassNames(Names({"-1"}), {0}).isEmpty());
}

struct Rows {
    TempDatabase temp;
    explicit Rows(int count)
    {
        // Row i holds "r<i>" on Monday, so a cleared row can be told from one left as it was; only
        // row 0 has a memo, "m".
        for (int i = 0; i < count; ++i)
            temp.db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, ?)"),
                            {QStringLiteral("r%1").arg(i), i == 0 ? QStringLiteral("m") : QString()});
    }
    QList<TimetableRow> all() { return TimetableRows::ReadAll(temp.db); }
};

TEST(RowUpkeep, ResizeBlanksAndAppendsOnlyTheMissingRowsAndNamesTheClasses)
{
    const QStringList names = Names({"初^一.1", "初^一.2"});
    struct Case {
        int before;
        int after;
    };
    // Two classes of three periods: six rows, plus the spare when the table is short.
    for (const Case c : {Case{0, 7}, Case{4, 7}, Case{6, 7}, Case{9, 6}}) {
        Rows f(c.before);
        TimetableRows::Resize(f.temp.db, 3, names);
        const QList<TimetableRow> rows = f.all();
        ASSERT_EQ(rows.size(), c.after) << c.before;
        for (int i = 0; i < rows.size(); ++i) {
            // Every Monday is expected blank, including rows that held "r<i>", so Resize blanks
            // the rows it keeps as well as adding the missing ones; the memos name the two classes
            // at rows 0 and 3.
            EXPECT_EQ(rows[i].day[0], QString()) << i;
            EXPECT_EQ(rows[i].memo, i == 0 ? names[0] : i == 3 ? names[1] : QString()) << i;
        }
    }
}

TEST(RowUpkeep, ReplaceAllRunsInOneTransactionAndDropsALeftoverCopy)
{
    Rows f(4);
    // A leftover CourseTemp table is made first, so the check below can see whether ReplaceAll
    // dropped it.
    f.temp.db.Execute(QStringLiteral("CREATE TABLE CourseTemp (id INTEGER PRIMARY KEY, Memo TEXT)"));
    const QList<TimetableRow> before = f.all();
    QList<TimetableRow> wanted = ClassRows(Names({"a", "b", "c"}), 2);

    int writes = 0;
    // The hook throws on the third UPDATE; afterwards the four rows, their days and CourseTemp are
    // all as before, so the failed call kept none of its writes.
    f.temp.db.setWriteHook([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("UPDATE")) && ++writes == 3)
            throw DbError(QStringLiteral("盘满"));
    });
    EXPECT_THROW(TimetableRows::ReplaceAll(f.temp.db, wanted), DbError);
    f.temp.db.setWriteHook({});
    EXPECT_EQ(f.all().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.all()[i].day, before[i].day);
    EXPECT_TRUE(f.temp.db.HasTable(QStringLiteral("CourseTemp")));

    // Without the hook the same call succeeds: CourseTemp is gone, and the six wanted rows are
    // stored, with "c" named at row 4 and "c:2" at row 5.
    TimetableRows::ReplaceAll(f.temp.db, wanted);
    EXPECT_FALSE(f.temp.db.HasTable(QStringLiteral("CourseTemp")));
    ASSERT_EQ(f.all().size(), 6);
    EXPECT_EQ(f.all()[5].day[0], QStringLiteral("c:2"));
    EXPECT_EQ(f.all()[4].memo, QStringLiteral("c"));
}

TEST(RowUpkeep, ClearRowsTouchesOnlyTheNamedRange)
{
    Rows f(4);
    // Rows 1 and 2, counted from 0, are cleared: the range includes both ends, and row 0's memo is
    // kept.
    TimetableRows::ClearRows(f.temp.db, 1, 2, ClearContent::All, 0);
    const QList<TimetableRow> rows = f.all();
    EXPECT_EQ(rows[0].day[0], QStringLiteral("r0"));
    EXPECT_EQ(rows[1].day[0], QString());
    EXPECT_EQ(rows[2].day[0], QString());
    EXPECT_EQ(rows[3].day[0], QStringLiteral("r3"));
    EXPECT_EQ(rows[0].memo, QStringLiteral("m"));
    // A range that runs past the end clears what is there.
    TimetableRows::ClearRows(f.temp.db, 3, 5, ClearContent::All, 0);
    EXPECT_EQ(f.all()[3].day[0], QString());
}

} // namespace

TEST(RowUpkeep, PeriodsAreTheOnesTheNamesOrTheRowCountShow)
{
    const auto rows = [](int count, const QList<std::pair<int, QString>>& memos) {
        QList<TimetableRow> r(count);
        for (const auto& [at, memo] : memos)
            r[at].memo = memo;
        return r;
    };
    const QStringList names{QStringLiteral("a.1"), QStringLiteral("a.2"), QStringLiteral("b.1")};
    struct Case {
        const char* name;
        QList<TimetableRow> rows;
        int periods;
    };
    // Tracing the cases: names at 0, 6 and 12 give 6. b.1, the third class, at row 8 gives 8 / 2 =
    // 4 even though the table is short. 21 or 22 rows give 7. a.2 at row 5 gives 5, so the names
    // override the count. a.2 at 7 says 7 while b.1 at 12 says 6, so the result is 0. Twenty rows
    // are no multiple of three classes, and a.1 at row 0 shows no period count, so both give 0.
    const Case cases[] = {
        {"names at 0, 6, 12", rows(18, {{0, "a.1"}, {6, "a.2"}, {12, "b.1"}}), 6},
        {"first names lost, table cut short", rows(9, {{8, "b.1"}}), 4},
        {"names only", rows(0, {}), 0},
        {"count only", rows(21, {}), 7},
        {"count with a rebuilt table's spare row", rows(22, {}), 7},
        {"count that names contradict", rows(21, {{5, "a.2"}}), 5},
        {"names that disagree", rows(21, {{7, "a.2"}, {12, "b.1"}}), 0},
        {"count that is no multiple", rows(20, {}), 0},
        {"only the first class named", rows(20, {{0, "a.1"}}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowUpkeep::PeriodsShownByRows(c.rows, names), c.periods) << c.name;
    // With one class, the eight rows alone give eight periods; a.1 at row 0 adds nothing.
    EXPECT_EQ(RowUpkeep::PeriodsShownByRows(rows(8, {{0, "a.1"}}), {QStringLiteral("a.1")}), 8);
}

TEST(RowUpkeep, GradesAreTheOnesThePlainClassNamesOfTheRowsShow)
{
    const auto memos = [](const QStringList& names) {
        QList<TimetableRow> r;
        for (const QString& n : names)
            r.append(TimetableRow{{}, n});
        return r;
    };
    using G = RowUpkeep::NamedGrade;
    struct Case {
        const char* name;
        QStringList memos;
        QList<G> grades;
    };
    // A grade's class count is the highest class number named, so 初^一.3 alone stands for three
    // classes. The key runs to the last ".", as "a.b.2" shows. No leading zero, sign or trailing
    // text is taken, 0 and numbers above the limit 99 give nothing, and "-1.1" yields no grade.
    const Case cases[] = {
        {"every class named", {"初^一.1", "", "初^一.2", "", "初^二.1", ""}, {{"初^一", 2}, {"初^二", 1}}},
        {"a first row lost", {"初^一.1", "", "", "", "初^一.3", ""}, {{"初^一", 3}}},
        {"keys with dots and digits", {"a.b.2", "7.1"}, {{"a.b", 2}, {"7", 1}}},
        {"no plain names", {"xxxx", "初^一.", ".3", "初^一.0", "初^一.01", "初^一.+1", "初^一.100", "-1.1", "初^一.1 "}, {}},
        {"the limit", {"初^一.99"}, {{"初^一", 99}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RowUpkeep::GradesNamedByRows(memos(c.memos), 99), c.grades) << c.name;
}
