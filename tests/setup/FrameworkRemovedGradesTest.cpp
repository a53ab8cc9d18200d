// The framework's OK on the school of two departments, for each way the grade list can lose
// classes: what stays keeps its names (a renamed grade's classes and department carry them), and
// no table names a class, grade or department that is gone.
#include "tests/support/FrameworkFakes.h"
#include "tests/support/StaleNames.h"
#include "tests/support/TwoDepartmentSchool.h"

#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"

#include <gtest/gtest.h>

#include <functional>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Rules on classes and grades of 高, a room of 高 and custom class names in every grade.
void Seed(CDatabase& db)
{
    twodept::NameClasses(db);
    db.Execute(QStringLiteral("UPDATE CourseSet SET NoSetPosition=? WHERE CourseName='音乐'"),
               {QStringLiteral("高^二.2=1_1]高^二.4=7_3]高^一=1_2]高^三=2_2]")});
    db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('GZ0101', '高', '')"));
}

QList<GradeCount> SeniorRenamed(const QString& department)
{
    QList<GradeCount> grades;
    for (const QString& key : {QStringLiteral("初"), department})
        for (const QString& g : {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")})
            grades.append({key + QLatin1Char('^') + g, g == QStringLiteral("三") ? 3 : 4});
    return grades;
}

TEST(FrameworkRemovedGrades, WhatIsGoneIsNamedNowhereAndWhatStaysKeepsItsNames)
{
    struct Case {
        const char* what;
        std::function<void(SubjectGradeModel&, IPrompts&)> change;
        QString query;      // one value of the file afterwards
        QString expected;
    };
    const QString headOfFirst = QStringLiteral("SELECT Manager FROM TeacherPlan WHERE TeacherName='李秀英乙'");
    const QString music = QStringLiteral("SELECT NoSetPosition FROM CourseSet WHERE CourseName='音乐'");
    const QString room = QStringLiteral("SELECT RoomMaster FROM ClassRoom WHERE ClassRoomNo='GZ0101'");
    const QString secondGrade = QStringLiteral("SELECT GradeMember || '|' || Ex1 FROM GradeSet WHERE GradeName='高^二'");
    const QList<Case> cases = {
        {"高^二 down to no class",
         [](SubjectGradeModel& m, IPrompts& p) {
             for (int i = 0; i < 4; ++i)
                 m.CountDown(4, p);
         },
         secondGrade, QStringLiteral("(0)数学_5=吴磊乙+郑红梅乙,语文_5=李秀英乙+张志强乙,英语_5=马俊乙+高雪乙,物理_3=罗平乙,"
                                     "政治_2=唐建华乙,历史_2=韩晓东乙,地理_2=曹丽乙,生物_2=邓志华乙,体育_3=蒋涛乙,音乐_1=白雪梅乙,"
                                     "美术_1=黄志明乙,班会_1=李秀英乙+吴磊乙+张志强乙+高雪乙|")},
        {"高^三 deleted on the custom page",
         [](SubjectGradeModel& m, IPrompts&) { m.AcceptCustomGrades(SeniorRenamed(QStringLiteral("高")).mid(0, 5), false); },
         music, QStringLiteral("高^二.2=1_1]高^二.4=7_3]高^一=1_2]")},
        {"高^一 deleted in the middle of the list",
         [](SubjectGradeModel& m, IPrompts&) {
             QList<GradeCount> grades = SeniorRenamed(QStringLiteral("高"));
             grades.removeAt(3);
             m.AcceptCustomGrades(grades, false);
         },
         headOfFirst, QStringLiteral("高^二.1")},
        {"高^二 renamed 高^贰 with two classes",
         [](SubjectGradeModel& m, IPrompts&) {
             QList<GradeCount> grades = SeniorRenamed(QStringLiteral("高"));
             grades[4] = {QStringLiteral("高^贰"), 2};
             m.AcceptCustomGrades(grades, false);
         },
         music, QStringLiteral("高^贰.2=1_1]高^一=1_2]高^三=2_2]")},
        {"高 renamed 职 with all its grades",
         [](SubjectGradeModel& m, IPrompts&) { m.AcceptCustomGrades(SeniorRenamed(QStringLiteral("职")), false); },
         room, QStringLiteral("职")},
        {"只有初中 in place of 完中",
         [](SubjectGradeModel& m, IPrompts&) { m.ChooseType(1); },
         room, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDatabase temp;
        ASSERT_TRUE(LoadDemoSchool(temp.db));
        twodept::Double(temp.db);
        Seed(temp.db);
        ASSERT_EQ(stalenames::Stale(temp.db), QStringList());
        ScriptedPrompts prompts;
        prompts.defaultAnswer = true;
        FakeFrameworkHost host;
        host.numbers = SettingsStore::ReadFramework(temp.db);
        SubjectGradeModel subjects;
        subjects.Load(temp.db, host.numbers.schoolType);
        const PeriodValues periods{host.numbers.morning, host.numbers.afternoon, host.numbers.evening, host.numbers.weekendMode};
        GradeSubjectsModel gradeSubjects;
        gradeSubjects.Load(temp.db, periods.WeeklyCells());
        c.change(subjects, prompts);

        FrameworkSaveOrder::Outcome out = FrameworkSaveOrder::Run(subjects, periods, gradeSubjects, host, temp.db, prompts);
        if (!out.close)   // a replaced list asks for the grade subjects first
            out = FrameworkSaveOrder::Run(subjects, periods, gradeSubjects, host, temp.db, prompts);
        ASSERT_TRUE(out.close);
        EXPECT_EQ(stalenames::Stale(temp.db), QStringList());
        EXPECT_EQ(temp.db.Query(c.query).value(0).value(0).toString(), c.expected);
    }
}

} // namespace
