/*
 * Checks the compliance report built from a school's rules and a stored timetable. It covers a
 * golden text over a fixture that breaks each rule once, the class count at which a simultaneous
 * limit starts to be reported, the choice of class ordinals, the file writer, and the weekly
 * lesson count block that ends each class's findings.
 */
#include "tests/support/SchedFixture.h"

#include "platform/core/TextFile.h"
#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/SchedulingTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sched;
using namespace SchedulingTexts;

namespace {

StoredTimetable ReportFixture(const SchoolData& school)
{
    // Each CellText holds an ordinal, a period, a day and a text. Period 5 prints as 下午 第 1 节 and
    // day 1 as 星期一, so {1, 7, 5} appears as 星期五 下午 第 3 节.
    StoredTimetable st(school.classCount(), school.frame.periods());
    const CellText cells[] = {
        {1, 1, 1, "数学_王五"},          // teacher group forbidden
        {1, 2, 1, "语文_张三"},          // the same teacher in two classes
        {2, 2, 1, "语文_张三^)合班"},
        {1, 7, 5, "语文_孙八"},          // school range
        {2, 5, 5, "语文_钱七-101"},      // class range of class 2
        {3, 6, 5, "语文_钱七"},          // grade range; 初^一.3 has no 语文
        {1, 5, 2, "数学_李四"},          // afternoon limit 2, three lessons
        {1, 5, 3, "数学_李四"},
        {1, 6, 4, "数学_李四"},
        {1, 3, 3, "体育_甲"},            // simultaneous limit 2, three classes; only .3 has 体育
        {2, 3, 3, "体育_乙"},
        {3, 3, 3, "体育_丙"},
        {4, 1, 1, "语文_孙八"},          // 高^一: one morning 语文 at most
        {4, 2, 2, "语文_孙八"},
        {4, 3, 3, "语文(校)"},           // unified: never tested nor counted
        {4, 4, 4, "-"},
    };
    for (const CellText& c : cells)
        st.setText(c.ordinal, c.period, c.day, QString::fromUtf8(c.text));
    return st;
}

} // namespace

TEST(ComplianceReport, GoldenTextOverFourClasses)
{
    const SchoolData school = SmallSchool();
    const StoredTimetable st = ReportFixture(school);
    // Findings within a class are ordered by period and then by day, so period 3 of Wednesday
    // comes before period 5 of Tuesday. All three afternoon 数学 lessons and all three simultaneous
    // 体育 classes are listed, not only the ones past the limit. The unified cell and the '-' cell
    // produce nothing.
    const QString report = BuildComplianceReport(school, st, ReportOrdinals(school, 0, 1, 0), QDate(2026, 3, 4));
    const QString expected = QStringLiteral(
        "报告日期：2026.03.04\n\n"
        "初^一.1 班 \n------------------------------------------\n"
        "\n【 星期一 上午 第 1 节 】\n王五 所属的教师小组在该位置禁排 ！参见［学科禁排］\n"
        "\n【 星期一 上午 第 2 节 】\n张三 在该位置重复，如是有意设置的合班课，可忽略此警告\n"
        "\n【 星期三 上午 第 3 节 】\n体育 在该位置的排课总数超出上限，参见［学科同时上限］\n"
        "\n【 星期二 下午 第 1 节 】\n数学 超出本班级设定的上下午分配上限，参见［连堂及分段］\n"
        "\n【 星期三 下午 第 1 节 】\n数学 超出本班级设定的上下午分配上限，参见［连堂及分段］\n"
        "\n【 星期四 下午 第 2 节 】\n数学 超出本班级设定的上下午分配上限，参见［连堂及分段］\n"
        "\n【 星期五 下午 第 3 节 】\n语文 在该位置 全校 禁排，参见［学科禁排］\n"
        "\n【 周课时 】\n体育 已排 1 节，本班未分配该学科，参见［教师 分配］\n"
        "\n\n"
        "初^一.2 班 \n------------------------------------------\n"
        "\n【 星期一 上午 第 2 节 】\n张三 在该位置重复，如是有意设置的合班课，可忽略此警告\n"
        "\n【 星期三 上午 第 3 节 】\n体育 在该位置的排课总数超出上限，参见［学科同时上限］\n"
        "\n【 星期五 下午 第 1 节 】\n语文 在该位置 全班 禁排，参见［学科禁排］\n"
        "\n【 周课时 】\n体育 已排 1 节，本班未分配该学科，参见［教师 分配］\n"
        "\n\n"
        "初^一.3 班 \n------------------------------------------\n"
        "\n【 星期三 上午 第 3 节 】\n体育 在该位置的排课总数超出上限，参见［学科同时上限］\n"
        "\n【 星期五 下午 第 2 节 】\n语文 在该位置 全年级 禁排，参见［学科禁排］\n"
        "\n【 周课时 】\n语文 已排 1 节，本班未分配该学科，参见［教师 分配］\n"
        "\n\n"
        "高^一.1 班 \n------------------------------------------\n"
        "\n【 星期一 上午 第 1 节 】\n语文 超出本班级设定的上下午分配上限，参见［连堂及分段］\n"
        "\n【 星期二 上午 第 2 节 】\n语文 超出本班级设定的上下午分配上限，参见［连堂及分段］\n"
        "\n\n");
    EXPECT_EQ(report.toStdString(), expected.toStdString());
}

TEST(ComplianceReport, SimultaneousLimitIsReportedFromLimitPlusOneClasses)
{
    for (int classes : {2, 3, 4}) {
        SchoolData school = SmallSchool();
        school.classCounts = {4, 0};
        StoredTimetable st(school.classCount(), school.frame.periods());
        for (int u = 1; u <= classes; ++u)
            st.setText(u, 3, 3, QStringLiteral("体育_师%1").arg(u));
        int reported = 0;
        for (int u = 1; u <= 4; ++u)
            reported += BuildClassFindings(school, st, u).contains(QStringLiteral("排课总数超出上限")) ? 1 : 0;
        // Under a limit of 2, two classes at the slot give no finding at all, while three or four
        // give one finding in each of those classes.
        EXPECT_EQ(reported, classes > 2 ? classes : 0) << classes;
    }
}

TEST(ComplianceReport, ScopesAndFile)
{
    const SchoolData school = SmallSchool();
    EXPECT_EQ(ReportOrdinals(school, 3, 2, 0), QList<int>{2});
    EXPECT_EQ(ReportOrdinals(school, 2, 1, 0), (QList<int>{1, 2, 3}));
    EXPECT_EQ(ReportOrdinals(school, 2, 4, 1), QList<int>{4});
    EXPECT_EQ(ReportOrdinals(school, 1, 1, 0), (QList<int>{1, 2, 3, 4}));
    const StoredTimetable empty(school.classCount(), school.frame.periods());
    // An empty timetable leaves only the date header and its blank line.
    const QString head = BuildComplianceReport(school, empty, ReportOrdinals(school, 0, 1, 0), QDate(2026, 12, 15));
    EXPECT_EQ(head, QStringLiteral("报告日期：2026.12.15\n\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("合规检查报告.txt"));
    ASSERT_TRUE(WriteComplianceReportFile(path, head));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file gets UTF-8 text with each \n written as \r\n.
    EXPECT_EQ(f.readAll(), QStringLiteral("报告日期：2026.12.15\r\n\r\n").toUtf8());
    // Writing into a directory that does not exist returns false.
    EXPECT_FALSE(WriteComplianceReportFile(dir.filePath(QStringLiteral("missing/x.txt")), head));
}

TEST(ComplianceReport, LessonsOverTheClassCountAreListed)
{
    // 初^一.1 asks for 语文_5 and 数学_5; 高^一.1 for 语文_5 alone.
    struct Case {
        const char* name;
        int ordinal;
        int chinese;      // 语文 lessons placed
        const char* other; // one more lesson, or ""
        QString lines;    // the count block's lines, "" for none
    };
    // over takes the placed count first and then the class's assigned count, so 7 placed of 5
    // reads over.arg(7).arg(5).
    const QString over = QStringLiteral("语文") + ReportOverCount;
    const QString unassigned = ReportNotAssigned;
    const Case cases[] = {
        {"under", 1, 4, "", QString()},
        {"exact", 1, 5, "", QString()},
        {"over", 1, 7, "", over.arg(7).arg(5)},
        {"over, with a memo and a change record", 1, 6, "语文_张三^251201数学_李四)换", over.arg(7).arg(5)},
        {"a subject the class no longer has", 4, 5, "数学_李四", QStringLiteral("数学") + unassigned.arg(1)},
        {"over and no longer assigned", 4, 6, "体育_王五", over.arg(6).arg(5) + QStringLiteral("体育") + unassigned.arg(1)},
        {"a unified lesson needs no item", 4, 5, "班会_*(校)", QString()},
        {"a removed lesson is none", 1, 5, "-^251201语文_张三)", QString()},
    };
    for (const Case& c : cases) {
        const SchoolData school = SmallSchool();
        StoredTimetable st(school.classCount(), school.frame.periods());
        // 语文 once a day from Monday on; 高^一 allows one in the morning, so its go afternoons.
        for (int k = 0; k < c.chinese; ++k)
            st.setText(c.ordinal, (c.ordinal == 4 ? 5 : 1) + k / 5, 1 + k % 5, QStringLiteral("语文_孙八"));
        if (*c.other)
            st.setText(c.ordinal, 7, 1, QString::fromUtf8(c.other));
        const QString findings = BuildClassFindings(school, st, c.ordinal);
        const QString block = ReportCellOpen + ReportCountPosition + ReportCellClose;
        const qsizetype at = findings.indexOf(block);
        if (c.lines.isEmpty()) {
            EXPECT_LT(at, 0) << c.name << "\n" << findings.toStdString();
            continue;
        }
        ASSERT_GE(at, 0) << c.name << "\n" << findings.toStdString();
        // Everything after the count heading must equal the expected lines, so the count block
        // also has to be the last one in the findings.
        EXPECT_EQ(findings.mid(at + block.size()).toStdString(), c.lines.toStdString()) << c.name;
    }
}
