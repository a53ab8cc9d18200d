#include "view/core/output/BatchOutput.h"

#include <gtest/gtest.h>

namespace {

// Two classes of two periods, five days.
QList<TimetableRow> Rows()
{
    QList<TimetableRow> rows(4);
    rows[0].day[0] = QStringLiteral("语文_张三^240510数学_李四)");      // class 1, changed 10 May
    rows[0].day[1] = QStringLiteral("数学_王五+赵六^240512)");           // joined teachers, 12 May
    rows[1].day[2] = QStringLiteral("英语_钱七^)只是备注");               // a remark, no change
    rows[1].day[3] = QStringLiteral("音乐_孙八^240510美术_钱七");        // no ")": no change record
    rows[2].day[0] = QStringLiteral("体育_张三(年)^240511)");            // class 2, unified
    rows[3].day[4] = QStringLiteral("美术_*^240601)");                   // no teacher, outside
    rows[3].day[5] = QStringLiteral("音乐_孙八^240511)");                // Saturday: not in a 5-day week
    return rows;
}

ChangedMemberQuery Query(ViewMode mode, const QDate& start, const QDate& end)
{
    ChangedMemberQuery q;
    q.viewMode = mode;
    q.classCount = 2;
    q.periods = 2;
    q.days = 5;
    q.start = MemoDayNumber(start);
    q.end = MemoDayNumber(end);
    q.className = [](int k) { return QStringLiteral("初一.%1").arg(k); };
    q.roster = {"张三", "李四", "王五", "赵六", "钱七", "孙八"};
    return q;
}

} // namespace

TEST(BatchOutput, RangeChecks)
{
    const QDate today(2024, 5, 12);
    EXPECT_EQ(ChangeRangeError(QDate(2024, 5, 11), QDate(2024, 5, 10), today), QStringLiteral("起止日期顺序有错！"));
    EXPECT_EQ(ChangeRangeError(QDate(2024, 5, 13), QDate(2024, 5, 14), today),
              QStringLiteral("开始日期设置出错，应设为当前日期之前！"));
    EXPECT_TRUE(ChangeRangeError(today, today, today).isEmpty());
    EXPECT_EQ(MemoDayNumber(QDate(2024, 5, 2)), 240502);
}

TEST(BatchOutput, ChangedTeachersAndClasses)
{
    const QList<TimetableRow> rows = Rows();
    EXPECT_EQ(FindChangedMembers(rows, Query(ViewMode::Teacher, QDate(2024, 5, 1), QDate(2024, 5, 31))),
              (QStringList{"张三", "李四", "王五", "赵六"}));
    // Both ends of the range are included.
    EXPECT_EQ(FindChangedMembers(rows, Query(ViewMode::Teacher, QDate(2024, 5, 12), QDate(2024, 5, 12))),
              (QStringList{"王五", "赵六"}));
    EXPECT_EQ(FindChangedMembers(rows, Query(ViewMode::Class, QDate(2024, 5, 11), QDate(2024, 5, 11))),
              (QStringList{"初一.2"}));
    EXPECT_TRUE(FindChangedMembers(rows, Query(ViewMode::Class, QDate(2024, 5, 13), QDate(2024, 5, 31))).isEmpty());
}

// 宋强 was renamed 甘新 and 钱七 left the school after their lessons had changed: a memo keeps the
// name it was written with, and the list names the teachers of the roster who have the lesson now.
TEST(BatchOutput, ChangedTeachersAreTheRostersOwn)
{
    struct Case {
        const char* what;
        const char* cell;
        const char* classPart;
        QStringList members;
    };
    const Case cases[] = {
        {"renamed, lesson taken off", "-^260217数学_宋强)", "数学_5=甘新,语文_6=李四", {"甘新"}},
        {"renamed, another teacher stood in", "语文_李四^260217数学_宋强)", "数学_5=甘新,语文_6=李四", {"李四", "甘新"}},
        {"renamed, the cell carries the new name", "数学_甘新-101^260217数学_宋强)", "数学_5=甘新", {"甘新"}},
        {"renamed in a joint lesson", "-^260217数学_宋强+王五(年))", "数学_5=王五+甘新", {"王五", "甘新"}},
        {"renamed in a composite lesson", "-^260217物理+化学_王五+宋强)", "物理_2=王五,化学_2=甘新", {"王五", "甘新"}},
        {"deleted, nobody has the subject", "-^260217英语_钱七)", "英语_4=,数学_5=甘新", {}},
        {"deleted, two items of the subject", "-^260217数学_宋强)", "数学_3=甘新,数学_2=赵六", {}},
        {"a name typed by hand in the cell", "数学_外聘^260217数学_甘新)", "数学_5=甘新", {"甘新"}},
        {"unchanged roster", "数学_王五^260217语文_李四)", "数学_5=王五,语文_6=李四", {"王五", "李四"}},
    };
    for (const Case& c : cases) {
        QList<TimetableRow> rows(1);
        rows[0].day[2] = QString::fromUtf8(c.cell);
        ChangedMemberQuery q = Query(ViewMode::Teacher, QDate(2026, 2, 17), QDate(2026, 2, 17));
        q.classCount = 1;
        q.periods = 1;
        q.roster = {"甘新", "李四", "王五", "赵六"};
        const QString part = QString::fromUtf8(c.classPart);
        q.classAssignment = [part](int k) { return k == 1 ? part : QString(); };
        EXPECT_EQ(FindChangedMembers(rows, q), c.members) << c.what;
    }
}

TEST(BatchOutput, ScopeClassesAndUniqueFileNames)
{
    const QStringList classes = {"初中^初一.1", "初中^初一.2", "初中^初二.1", "高中^高一.1"};
    EXPECT_EQ(ListClassesOfScope(ScopeLevel::Department, QStringLiteral("初中"), classes).size(), 3);
    EXPECT_EQ(ListClassesOfScope(ScopeLevel::Grade, QStringLiteral("初中^初一"), classes),
              (QStringList{"初中^初一.1", "初中^初一.2"}));
    EXPECT_EQ(ListClassesOfScope(ScopeLevel::School, QString(), classes), classes);

    BatchFileNames names;
    EXPECT_EQ(names.Next(QStringLiteral("a/b"), 1, ".html"), QStringLiteral("a_b.html"));
    EXPECT_EQ(names.Next(QStringLiteral("a:b"), 2, ".html"), QStringLiteral("a_b (2).html"));
    EXPECT_EQ(names.Next(QStringLiteral("A_B"), 3, ".html"), QStringLiteral("A_B (3).html"));
    EXPECT_EQ(names.Next(QString(), 4, ".html"), QStringLiteral("4.html"));
}

// A member that cannot be shown is not output at all (the week on show is still the one before
// it); a failed output is noted; the batch goes on, and the end message names both.
TEST(BatchOutput, SkipsMembersThatCannotBeShown)
{
    const QStringList members = {"张三", "已离校", "李四", "王五", "赵六"};
    QString shown;
    QStringList output;
    const BatchOutcome outcome = RunBatch(
        members,
        [&](const QString& m) {
            if (m == QStringLiteral("已离校"))
                return false;
            shown = m;
            return true;
        },
        [&](const QString& m, int ordinal, QString* why) {
            output << QStringLiteral("%1 %2 %3").arg(ordinal).arg(m, shown);
            if (m == QStringLiteral("赵六"))
                *why = QStringLiteral("磁盘已满");
            return m != QStringLiteral("王五") && m != QStringLiteral("赵六");
        });
    EXPECT_EQ(output, (QStringList{"1 张三 张三", "3 李四 李四", "4 王五 王五", "5 赵六 赵六"}));
    EXPECT_EQ(outcome.done, (QStringList{"张三", "李四"}));
    EXPECT_EQ(outcome.notShown, QStringList{"已离校"});
    EXPECT_EQ(outcome.failed, (QStringList{"王五", "赵六"}));
    // A member whose output said why is named with the reason.
    EXPECT_EQ(BatchFailureText(outcome, QStringLiteral("/tmp/课表")),
              QStringLiteral("以下成员的课表无法显示，未予输出：\n已离校\n\n"
                             "以下成员的课表文件未能写入（文件夹：/tmp/课表），同名的原有文件（如有）保持不变：\n王五\n赵六（磁盘已满）"));
    EXPECT_EQ(BatchFailureText(outcome, QString()),
              QStringLiteral("以下成员的课表无法显示，未予输出：\n已离校\n\n以下成员的课表未能打印：\n王五\n赵六（磁盘已满）"));
    EXPECT_TRUE(BatchFailureText(RunBatch(members, [](const QString&) { return true; },
                                          [](const QString&, int, QString*) { return true; }), QString()).isEmpty());
}
