// The demonstration database that ships with the program: built here from the same script as
// the build builds it, then checked for a school that can really be scheduled.
#include "platform/core/TextFile.h"
#include "school/store/Schema.h"
#include "school/formats/AssignmentItem.h"
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/TeacherRuleText.h"
#include "school/formats/WeekPlanText.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

namespace {

struct Grade {
    QString key;
    int classes = 0;
    QString member;     // GradeMember
    QString rules;      // GradeObject
};

struct Teacher {
    QString name;
    QString weekPlan;
    QString disablePos;
    QString manager;
    bool wantTogether = false;
};

class DemoDatabase : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadDemoSchool(temp.db));

        const auto settings = temp.db.Query(QStringLiteral("SELECT Num, Col2 FROM GridState ORDER BY id"));
        for (const DbRow& r : settings) {
            num << r[0].toInt();
            col2 << r[1].toString();
        }
        for (const DbRow& r : temp.db.Query(QStringLiteral(
                 "SELECT GradeName, ClassNum, GradeMember, GradeObject FROM GradeSet ORDER BY id")))
            grades << Grade{r[0].toString(), r[1].toInt(), r[2].toString(), r[3].toString()};
        for (const DbRow& r : temp.db.Query(QStringLiteral(
                 "SELECT TeacherName, WeekPlan, DisablePos, Manager, WantTogether FROM TeacherPlan ORDER BY id")))
            teachers << Teacher{r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                                r[4].toInt() != 0};
        for (const DbRow& r : temp.db.Query(QStringLiteral(
                 "SELECT CourseName, ObjectMember, ObjectHeight, NoSetPosition FROM CourseSet ORDER BY id"))) {
            courseNames << r[0].toString();
            members[r[0].toString()] = r[1].toString();
            heights[r[0].toString()] = r[2].toInt();
            forbidden[r[0].toString()] = r[3].toString();
        }
    }

    int periodsPerDay() const { return num[0] + num[1] + num[2]; }
    int days() const { return 5 + num[3]; }
    int cells() const { return periodsPerDay() * days(); }
    int totalClasses() const
    {
        int n = 0;
        for (const Grade& g : grades)
            n += g.classes;
        return n;
    }
    QStringList teacherNames() const
    {
        QStringList out;
        for (const Teacher& t : teachers)
            out << t.name;
        return out;
    }

    TempDatabase temp;
    QList<int> num;
    QStringList col2;
    QList<Grade> grades;
    QList<Teacher> teachers;
    QStringList courseNames;
    QMap<QString, QString> members, forbidden;
    QMap<QString, int> heights;
};

// The class parts of a grade text, cut at the class markers (part 0 is the teacher pool).
QStringList classParts(const QString& text, int classes)
{
    QStringList out;
    for (int k = 1; k <= classes; ++k) {
        const QString marker = QStringLiteral("(%1)").arg(k);
        const int at = text.indexOf(marker);
        if (at < 0) {
            out << QString();
            continue;
        }
        const int from = at + marker.size();
        const int end = text.indexOf(QLatin1Char('('), from);
        out << text.mid(from, end < 0 ? -1 : end - from);
    }
    return out;
}

} // namespace

// Each expectation below reads one settings row by its index, so the rows must load in id order
// and there must be exactly Schema::SettingsRowCount of them.
TEST_F(DemoDatabase, SettingsRowsDescribeAJuniorMiddleSchoolStillHoldingDemoData)
{
    ASSERT_EQ(num.size(), Schema::SettingsRowCount);
    EXPECT_EQ(num[0], 4);                   // morning periods
    EXPECT_EQ(num[1], 3);                   // afternoon periods
    EXPECT_EQ(num[2], 0);                   // evening periods
    EXPECT_EQ(num[3], 0);                   // five school days
    EXPECT_EQ(num[4], 1);                   // 只有初中
    // The class-count row must equal the sum of ClassNum over GradeSet, so with grades of 3 to 4
    // classes it lies between 9 and 12.
    EXPECT_EQ(num[5], totalClasses());
    EXPECT_EQ(num[6], 1);                   // adjacent-day switch
    EXPECT_EQ(num[7], 0);
    EXPECT_EQ(num[8], 0);
    // An empty marker is what makes the program offer to clear the demonstration data.
    EXPECT_TRUE(col2[5].isEmpty());
    // No password ships in the file: the installation sets its own.
    EXPECT_TRUE(col2[0].isEmpty());
    // Starting at 1 and adding the check on row 0 above, every Col2 value, whatever the row, must
    // be empty.
    for (int i = 1; i < Schema::SettingsRowCount; ++i) {
        EXPECT_TRUE(col2[i].isEmpty()) << "row " << i + 1;
    }
}

TEST_F(DemoDatabase, HoldsThreeGradesTeachersGroupsAndRooms)
{
    ASSERT_EQ(grades.size(), 3);
    // The grade keys are compared by position, so this order holds only because SetUp reads
    // GradeSet ordered by id.
    const QStringList keys{QStringLiteral("初^一"), QStringLiteral("初^二"), QStringLiteral("初^三")};
    for (int g = 0; g < grades.size(); ++g) {
        EXPECT_EQ(grades[g].key, keys[g]);
        EXPECT_GE(grades[g].classes, 3);
        EXPECT_LE(grades[g].classes, 4);
    }
    EXPECT_GE(teachers.size(), 20);
    QSet<QString> unique;
    for (const Teacher& t : teachers) {
        EXPECT_FALSE(t.name.isEmpty());
        EXPECT_FALSE(unique.contains(t.name)) << qPrintable(t.name);
        unique.insert(t.name);
    }
    int groups = 0;
    // A course whose name starts with '^' is counted as a group, so the bool adds 1 for each such
    // name.
    for (const QString& c : courseNames)
        groups += c.startsWith(QLatin1Char('^'));
    EXPECT_GE(groups, 1);
    EXPECT_LE(groups, 2);

    const auto rooms = temp.db.Query(QStringLiteral("SELECT ClassRoomNo FROM ClassRoom ORDER BY id"));
    EXPECT_GE(rooms.size(), 3);
    for (const DbRow& r : rooms) {
        // Each room number must be exactly six characters long; the test does not check what the
        // characters are.
        EXPECT_EQ(r[0].toString().size(), 6) << qPrintable(r[0].toString());
    }
}

TEST_F(DemoDatabase, TimetableRowsExistForEveryClassAndPeriodNamedOnTheFirstRow)
{
    const auto rows = temp.db.Query(QStringLiteral(
        "SELECT Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Memo FROM Wendrix ORDER BY id"));
    // There is one Wendrix row for each period of each class; with the demo's 7 periods a day and,
    // say, 10 classes that is 70 rows.
    ASSERT_EQ(rows.size(), totalClasses() * periodsPerDay());
    int row = 0;
    for (const Grade& g : grades) {
        for (int c = 1; c <= g.classes; ++c) {
            // row moves on with p, so the three nested loops walk the flat result as grade, then
            // class, then period. For example, class 2 of the first grade starts at row 7 when a
            // day has 7 periods.
            for (int p = 1; p <= periodsPerDay(); ++p, ++row) {
                const DbRow& r = rows[row];
                // The five-day week leaves the weekend fields blank.
                EXPECT_TRUE(r[5].toString().isEmpty() && r[6].toString().isEmpty()) << "row " << row;
                // The Memo column holds the grade key, a '.', and the class number only on the
                // first period row of a class; every other row must leave it empty.
                EXPECT_EQ(r[7].toString(), p == 1 ? g.key + QLatin1Char('.') + QString::number(c) : QString())
                    << "row " << row;
            }
        }
    }
}

TEST_F(DemoDatabase, EveryClassIsFullyStaffedByKnownSubjectTeachersAndFitsItsWeek)
{
    const QStringList names = teacherNames();
    QMap<QString, int> load;
    QSet<QString> managed;
    for (const Grade& g : grades) {
        // This builds the grade's subject keys: the part of each comma-separated rule item before
        // '-', in the form subject_periods. The class items below must match them one for one.
        const QStringList subjectParts = [&] {
            QStringList out;
            for (const QString& item : g.rules.split(QLatin1Char(',')))
                out << item.section(QLatin1Char('-'), 0, 0);
            return out;
        }();
        const QStringList parts = classParts(g.member, g.classes);
        // The grade text must open with the "(0)" pool part; classParts skips that part and
        // returns only the class parts.
        ASSERT_TRUE(g.member.startsWith(QStringLiteral("(0)"))) << qPrintable(g.key);
        for (int c = 0; c < g.classes; ++c) {
            // Each class item reads as subject_periods=teacher+teacher. The item count must match
            // the subject count, or the index pairing below would fail.
            const QStringList items = parts[c].split(QLatin1Char(','));
            ASSERT_EQ(items.size(), subjectParts.size()) << qPrintable(g.key) << c + 1;
            int weekly = 0;
            for (int i = 0; i < items.size(); ++i) {
                const QString key = items[i].section(QLatin1Char('='), 0, 0);
                EXPECT_EQ(key, subjectParts[i]) << "items follow the grade's subjects in order";
                const QString subject = key.section(QLatin1Char('_'), 0, 0);
                // section(…, 1) takes everything after the first '_' as the period count. Text
                // that is not a number gives 0 and fails the next check.
                const int periods = key.section(QLatin1Char('_'), 1).toInt();
                EXPECT_GE(periods, 1);
                weekly += periods;
                const QStringList who = items[i].section(QLatin1Char('='), 1).split(QLatin1Char('+'));
                for (const QString& t : who) {
                    EXPECT_TRUE(names.contains(t)) << qPrintable(t);
                    EXPECT_TRUE(members.value(subject).split(QLatin1Char(',')).contains(t))
                        << qPrintable(t) << " not a member of " << qPrintable(subject);
                    // Each teacher named on a shared item is charged the full period count, not a
                    // share of it.
                    load[t] += periods;
                }
            }
            EXPECT_LE(weekly, cells()) << qPrintable(g.key) << c + 1;
            // Together with the check above, each class's week must fall between cells() - 5 and
            // cells(), which is 30 to 35 periods in the demo's 7 by 5 grid.
            EXPECT_GE(weekly, cells() - 5) << "a demonstration week should look full";
            managed.insert(g.key + QLatin1Char('.') + QString::number(c + 1));
        }
    }
    for (const Teacher& t : teachers) {
        // Each teacher must carry between 8 and 16 periods a week; a teacher who appears on no
        // item has a load of 0 and fails.
        EXPECT_GE(load.value(t.name), 8) << qPrintable(t.name);
        EXPECT_LE(load.value(t.name), 16) << qPrintable(t.name);
    }
    // Every class has exactly one head teacher, named by its plain name.
    QSet<QString> heads;
    for (const Teacher& t : teachers) {
        if (t.manager.isEmpty())
            continue;
        // A Manager value must be one of the "key.number" names collected above. Finding it
        // already in heads would mean two teachers lead the same class.
        EXPECT_TRUE(managed.contains(t.manager)) << qPrintable(t.manager);
        EXPECT_FALSE(heads.contains(t.manager)) << qPrintable(t.manager);
        heads.insert(t.manager);
    }
    // Equal sets also make sure that no class is left without a head teacher.
    EXPECT_EQ(heads, managed);
}

TEST_F(DemoDatabase, WeekPlansAreWhatARebuildFromTheGradeTextsWrites)
{
    // The sources come from the stored grade texts alone, so the week plans are rebuilt without
    // reading TeacherPlan.
    QList<GradeAssignmentSource> sources;
    for (const Grade& g : grades)
        sources << GradeAssignmentSource{g.key, g.member, g.classes};
    for (const Teacher& t : teachers) {
        const QList<WeekPlanEntry> entries = CollectWeekPlanEntries(sources, t.name);
        EXPECT_FALSE(entries.isEmpty()) << qPrintable(t.name);
        // Rebuilding the stored plan from its own entries must give the stored text back
        // unchanged, so the shipped plan is already in rebuilt form.
        EXPECT_EQ(t.weekPlan, RebuiltWeekPlan(t.weekPlan, entries)) << qPrintable(t.name);
        // Reading the stored plan must give the same entries, in the same order, that collecting
        // them from the grade texts gives.
        EXPECT_EQ(ReadWeekPlan(t.weekPlan), entries) << qPrintable(t.name);
        EXPECT_TRUE(HasWeekPlan(t.weekPlan)) << qPrintable(t.name);
    }
}

TEST_F(DemoDatabase, GradeRulesAreInWrittenFormAndWithinTheirRanges)
{
    int doubles = 0, limits = 0;
    for (const Grade& g : grades) {
        const QList<GradeRuleItem> rules = ReadGradeRules(g.rules);
        ASSERT_FALSE(rules.isEmpty()) << qPrintable(g.key);
        // Writing the parsed rules must reproduce the stored text exactly, so the demo text is
        // already in the written form and a parse-and-save leaves it as it is.
        EXPECT_EQ(WriteGradeRules(rules), g.rules) << qPrintable(g.key);
        int weekly = 0;
        for (const GradeRuleItem& item : rules) {
            EXPECT_TRUE(courseNames.contains(item.subject)) << qPrintable(item.subject);
            EXPECT_FALSE(item.subject.startsWith(QLatin1Char('^'))) << "a group is no grade subject";
            const int w = item.weekly.toInt();
            EXPECT_GE(w, 1);
            weekly += w;
            const GradeRule rule = item.Rule();
            // The number of doubles is capped at half the weekly count, rounded down. For example,
            // 5 periods a week allow at most 2 doubles.
            EXPECT_LE(rule.groups, w / 2) << qPrintable(item.subject);
            doubles += rule.groups;
            // NoHalfDayLimit marks a half day with no cap. Only a real cap must be below the
            // weekly count, since a cap at or above it would restrict nothing.
            if (rule.morning != NoHalfDayLimit) {
                EXPECT_LT(rule.morning, w) << qPrintable(item.subject);
            }
            if (rule.afternoon != NoHalfDayLimit) {
                EXPECT_LT(rule.afternoon, w) << qPrintable(item.subject);
            }
            if (rule.morning != NoHalfDayLimit && rule.afternoon != NoHalfDayLimit) {
                // When both halves are capped, the two caps together must still leave room for the
                // whole week. For example, with w = 5, a morning cap of 3 and an afternoon cap of
                // 2 pass, while 2 and 2 fail.
                EXPECT_GE(rule.morning + rule.afternoon, w) << qPrintable(item.subject);
            }
        }
        EXPECT_LE(weekly, cells()) << qPrintable(g.key);
        const HalfDayLimits half = ReadHalfDayLimits(g.rules);
        limits += half.morning.size() + half.afternoon.size();
    }
    // The demo must use at least one double and one half-day limit, so those rules take part in a
    // real run.
    EXPECT_GT(doubles, 0);
    EXPECT_GT(limits, 0);
}

TEST_F(DemoDatabase, AssignmentTextsFollowTheGradeTemplatesAndNameMembers)
{
    const QStringList names = teacherNames();
    QMap<QString, int> load;
    for (const Grade& g : grades) {
        // With MissingClassPart::Empty, a class with no part of its own reads as an empty part
        // instead of failing; the round-trip check below then compares against the stored text.
        const GradeAssignment parts = ReadGradeAssignment(g.member, g.classes, MissingClassPart::Empty);
        EXPECT_EQ(WriteGradeAssignment(parts), g.member) << qPrintable(g.key);
        QStringList subjectParts;
        for (const QString& rule : g.rules.split(QLatin1Char(',')))
            subjectParts << rule.section(QLatin1Char('-'), 0, 0);
        // The pool part lists the same subjects in the same order as the class parts, so pools[i]
        // is the pool for items[i].
        const QStringList pools = SplitAssignmentPart(parts.wholeGrade);
        ASSERT_EQ(pools.size(), subjectParts.size()) << qPrintable(g.key);
        for (int c = 0; c < g.classes; ++c) {
            const QStringList items = SplitAssignmentPart(parts.classes.value(c));
            ASSERT_EQ(items.size(), subjectParts.size()) << qPrintable(g.key) << c + 1;
            for (int i = 0; i < items.size(); ++i) {
                const AssignmentItem item = ReadAssignmentItem(items[i]);
                EXPECT_EQ(item.subject + QLatin1Char('_') + item.periods, subjectParts[i]);
                ASSERT_FALSE(item.teachers.isEmpty()) << qPrintable(items[i]);
                const QStringList pool = ReadAssignmentItem(pools[i]).teachers;
                for (const QString& t : item.teachers) {
                    EXPECT_TRUE(names.contains(t)) << qPrintable(t);
                    EXPECT_TRUE(MemberListContains(members.value(item.subject), t)) << qPrintable(t);
                    // A teacher given to a class must also be listed in the grade's pool for that
                    // subject.
                    EXPECT_TRUE(pool.contains(t)) << qPrintable(t) << " not in the grade's pool";
                    load[t] += item.periods.toInt();
                }
            }
        }
    }
    for (const Teacher& t : teachers) {
        // The split counts the comma-separated disabled cells. The empty test comes first because
        // splitting an empty string gives one element, not zero.
        const int off = t.disablePos.isEmpty() ? 0 : int(t.disablePos.split(QLatin1Char(',')).size());
        // A teacher's periods must fit into the grid cells that are left after the disabled ones;
        // in the demo that is 35 minus the count.
        EXPECT_LE(load.value(t.name), cells() - off) << qPrintable(t.name);
    }
    for (const QString& c : courseNames)
        for (const QString& m : ReadMemberList(members.value(c))) {
            EXPECT_TRUE(names.contains(m)) << qPrintable(c) << " " << qPrintable(m);
        }
}

TEST_F(DemoDatabase, RulesStayInsideTheWeekAndNameExistingRanges)
{
    // Valid ranges are the school-wide one, each grade key, and each "key.number" class name,
    // built the same way the Memo and Manager texts are.
    QStringList ranges{SchoolRange};
    for (const Grade& g : grades) {
        ranges << g.key;
        for (int c = 1; c <= g.classes; ++c)
            ranges << g.key + QLatin1Char('.') + QString::number(c);
    }
    int segments = 0, limited = 0;
    for (const QString& c : courseNames) {
        const int h = heights.value(c);
        EXPECT_GE(h, 0);
        EXPECT_LE(h, 99);
        // Heights must lie between 0 and 99, and at least one course must have a height above 0.
        limited += h > 0;
        const QString text = forbidden.value(c);
        // A text of "-" is left out of the round-trip check but is still read by the loop below,
        // where its segments are counted and checked.
        if (text != QStringLiteral("-")) {
            EXPECT_EQ(WriteForbiddenCells(ReadForbiddenCells(text)), text) << qPrintable(c);
        }
        for (const ForbiddenSegment& s : ReadForbiddenCells(text)) {
            ++segments;
            EXPECT_TRUE(ranges.contains(s.range)) << qPrintable(s.range);
            for (const CellPos& p : s.cells) {
                EXPECT_GE(p.period, 1);
                EXPECT_LE(p.period, periodsPerDay());
                EXPECT_GE(p.day, 1);
                // Periods run from 1 to periodsPerDay() and days from 1 to days(), which is 1–7
                // and 1–5 in the demo.
                EXPECT_LE(p.day, days());
            }
        }
    }
    EXPECT_GT(segments, 0);
    EXPECT_GT(limited, 0);

    int withCells = 0, together = 0;
    for (const Teacher& t : teachers) {
        const QList<CellPos> off = ReadDisablePos(t.disablePos);
        withCells += !off.isEmpty();
        together += t.wantTogether;
        // Disabled cells must also round-trip, with an empty text staying empty. The loop below
        // checks only the upper bounds.
        EXPECT_EQ(WriteDisablePos(off), t.disablePos) << qPrintable(t.name);
        for (const CellPos& p : off) {
            EXPECT_LE(p.period, periodsPerDay());
            EXPECT_LE(p.day, days());
        }
    }
    EXPECT_GT(withCells, 0);
    // The demo must hold at least one teacher with disabled cells and at least one who asks for
    // periods together.
    EXPECT_GT(together, 0);
}
