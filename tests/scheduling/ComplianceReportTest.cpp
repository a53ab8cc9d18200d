#include "tests/support/SchedFixture.h"

#include "platform/core/TextFile.h"
#include "scheduling/core/ComplianceReport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace sched;

namespace {

StoredTimetable ReportFixture(const SchoolData& school)
{
    StoredTimetable st(school.classCount(), school.frame.periods());
    const CellText cells[] = {
        {1, 1, 1, "数学_王五"},          // teacher group forbidden
        {1, 2, 1, "语文_张三"},          // the same teacher in two classes
        {2, 2, 1, "语文_张三^)合班"},
        {1, 7, 5, "语文_孙八"},          // school range
        {2, 5, 5, "语文_钱七-101"},      // class range of class 2
        {3, 6, 5, "语文_钱七"},          // grade range
        {1, 5, 2, "数学_李四"},          // afternoon limit 2, three lessons
        {1, 5, 3, "数学_李四"},
        {1, 6, 4, "数学_李四"},
        {1, 3, 3, "体育_甲"},            // simultaneous limit 2, three classes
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
        "\n\n"
        "初^一.2 班 \n------------------------------------------\n"
        "\n【 星期一 上午 第 2 节 】\n张三 在该位置重复，如是有意设置的合班课，可忽略此警告\n"
        "\n【 星期三 上午 第 3 节 】\n体育 在该位置的排课总数超出上限，参见［学科同时上限］\n"
        "\n【 星期五 下午 第 1 节 】\n语文 在该位置 全班 禁排，参见［学科禁排］\n"
        "\n\n"
        "初^一.3 班 \n------------------------------------------\n"
        "\n【 星期三 上午 第 3 节 】\n体育 在该位置的排课总数超出上限，参见［学科同时上限］\n"
        "\n【 星期五 下午 第 2 节 】\n语文 在该位置 全年级 禁排，参见［学科禁排］\n"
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
    const QString head = BuildComplianceReport(school, empty, ReportOrdinals(school, 0, 1, 0), QDate(2026, 12, 15));
    EXPECT_EQ(head, QStringLiteral("报告日期：2026.12.15\n\n"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("合规检查报告.txt"));
    ASSERT_TRUE(WriteComplianceReportFile(path, head));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QStringLiteral("报告日期：2026.12.15\r\n\r\n").toUtf8());
    EXPECT_FALSE(WriteComplianceReportFile(dir.filePath(QStringLiteral("missing/x.txt")), head));
}
