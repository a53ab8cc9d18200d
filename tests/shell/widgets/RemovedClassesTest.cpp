// Offscreen, on the school of two departments: classes that 课表 框架 takes away (a lower class
// count, a school type without a department) leave no name behind in the file, in both modes,
// and the teacher view no longer lists them.
#include "setup/widgets/framework/SubjectGradePage.h"
#include "tests/support/FrameworkFrame.h"
#include "tests/support/ListLines.h"
#include "tests/support/StaleNames.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// 高^二 is the fifth grade; 高雪乙 is the head teacher of 高^二.4 and teaches there, as do ten
// other teachers; 音乐 is forbidden at cells of 高^二.4, of 高^二 and of 高^三; room GZ0101 belongs
// to 高; every grade names its classes 甲班, 乙班, ...
constexpr int SeniorSecond = 4;
const QString Music = QStringLiteral("音乐");

void SeniorRulesAndRoom(CDatabase& db)
{
    twodept::NameClasses(db);
    db.Execute(QStringLiteral("UPDATE CourseSet SET NoSetPosition=? WHERE CourseName=?"),
               {QStringLiteral("初^三.2=7_3,6_3]高^二.4=7_3]高^二=1_2]高^三=2_2]"), Music});
    db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('GZ0101', '高', '')"));
}

QString Value(CDatabase& db, const QString& sql, const QString& key)
{
    const QList<DbRow> rows = db.Query(sql, {key});
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.first().value(0).toString();
}
QString WeekPlan(CDatabase& db, const QString& teacher)
{
    return Value(db, QStringLiteral("SELECT WeekPlan FROM TeacherPlan WHERE TeacherName=?"), teacher);
}
QString Manager(CDatabase& db, const QString& teacher)
{
    return Value(db, QStringLiteral("SELECT Manager FROM TeacherPlan WHERE TeacherName=?"), teacher);
}
QString Grade(CDatabase& db, const QString& column, const QString& key)
{
    return Value(db, QStringLiteral("SELECT %1 FROM GradeSet WHERE GradeName=?").arg(column), key);
}
int PlansNaming(CDatabase& db, const QString& className)
{
    return int(db.Query(QStringLiteral("SELECT id FROM TeacherPlan WHERE instr(WeekPlan, ?) > 0"),
                        {QStringLiteral(") ") + className + QLatin1Char('>')})
                   .size());
}

// The teacher view's plan list of teacher: every entry of his week plan, outside edit mode (where
// the list keeps only what is still to place).
QStringList TeacherPlanLines(FrameworkFrame& s, const QString& teacher)
{
    s.f.view()->SetEditMode(false);
    s.f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::TeacherTab);
    QComboBox* combo = s.f.view()->TeacherCombo();
    const int index = combo->findText(teacher);
    if (index < 0)
        return {QStringLiteral("<no teacher>")};
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    const QStringList lines = ListLines(s.f.view()->PlanList());
    s.f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::ClassTab);
    s.f.view()->SetEditMode(true);
    return lines;
}

// 高^二 from 4 classes to 3, 确定, 是, in daily management and before the term: the week plans, the
// head teacher, the grade's assignments and class names and the rules forget 高^二.4 in the
// same commit; nothing in the file names a class, teacher, room or subject that is not there.
TEST(RemovedClasses, ALowerClassCountLeavesNoNameOfTheClass)
{
    for (const int preTerm : {0, 1}) {
        SCOPED_TRACE(preTerm ? "before the term" : "daily management");
        FrameworkFrame s(preTerm, SeniorRulesAndRoom);
        CDatabase& db = s.db();
        const QString gone = QStringLiteral("高^二.4");
        ASSERT_EQ(PlansNaming(db, gone), 11);
        ASSERT_EQ(Manager(db, QStringLiteral("高雪乙")), gone);
        const QString member = Grade(db, QStringLiteral("GradeMember"), QStringLiteral("高^二"));
        ASSERT_TRUE(member.contains(QStringLiteral("(4)")));
        ASSERT_TRUE(TeacherPlanLines(s, QStringLiteral("高雪乙")).contains(QStringLiteral("(2) 高^二.4>英语_5")));

        const bool closed = s.framework(
            [](FrameworkDlg& dlg) {
                dlg.SubjectPage()->GradeList()->setCurrentRow(SeniorSecond);
                dlg.SubjectPage()->DownButton()->click();
            },
            {true});
        ASSERT_TRUE(closed);

        EXPECT_EQ(PlansNaming(db, gone), 0);
        EXPECT_EQ(WeekPlan(db, QStringLiteral("高雪乙")), QStringLiteral("(1) 高^二.3>英语_5"));
        EXPECT_EQ(WeekPlan(db, QStringLiteral("张志强乙")), QStringLiteral("(1) 高^二.3>语文_5  (2) 高^二.3>班会_1"));
        EXPECT_EQ(Manager(db, QStringLiteral("高雪乙")), QString());
        EXPECT_EQ(Manager(db, QStringLiteral("张志强乙")), QStringLiteral("高^二.3"));
        EXPECT_EQ(Grade(db, QStringLiteral("GradeMember"), QStringLiteral("高^二")), member.left(member.indexOf(QStringLiteral("(4)"))));
        EXPECT_EQ(Grade(db, QStringLiteral("Ex1"), QStringLiteral("高^二")), QStringLiteral("甲班,乙班,丙班,"));
        EXPECT_EQ(Value(db, QStringLiteral("SELECT NoSetPosition FROM CourseSet WHERE CourseName=?"), Music),
                  QStringLiteral("初^三.2=7_3,6_3]高^二=1_2]高^三=2_2]"));
        EXPECT_EQ(stalenames::Stale(db), QStringList());

        EXPECT_EQ(TeacherPlanLines(s, QStringLiteral("高雪乙")), (QStringList{QString(), QStringLiteral("(1) 高^二.3>英语_5")}));
    }
}

// Before the term, 只有初中 in place of 完中: the senior department goes with its six grades, and
// its teachers' week plans and classes, its rules and its room's department go with it.
TEST(RemovedClasses, ASchoolTypeWithoutADepartmentLeavesNoNameOfIt)
{
    FrameworkFrame s(1, SeniorRulesAndRoom);
    CDatabase& db = s.db();
    ASSERT_GT(PlansNaming(db, QStringLiteral("高^二.4")), 0);

    const bool closed = s.framework(
        [](FrameworkDlg& dlg) {
            QComboBox* type = dlg.SubjectPage()->TypeBox();
            type->setCurrentIndex(1);
            emit type->activated(1);
        },
        {true, true});
    ASSERT_TRUE(closed);

    EXPECT_TRUE(db.Query(QStringLiteral("SELECT id FROM TeacherPlan WHERE instr(WeekPlan, '高^') > 0"
                                        " OR instr(Manager, '高^') > 0")).isEmpty());
    EXPECT_EQ(WeekPlan(db, QStringLiteral("高雪乙")), QStringLiteral("-"));
    EXPECT_EQ(Manager(db, QStringLiteral("高雪")), QStringLiteral("初^二.4"));
    EXPECT_EQ(Value(db, QStringLiteral("SELECT NoSetPosition FROM CourseSet WHERE CourseName=?"), Music),
              QStringLiteral("初^三.2=7_3,6_3]"));
    EXPECT_EQ(Value(db, QStringLiteral("SELECT RoomMaster FROM ClassRoom WHERE ClassRoomNo=?"), QStringLiteral("GZ0101")),
              QString());
    EXPECT_EQ(stalenames::Stale(db), QStringList());
}

} // namespace
