// The framework's OK on the school of two departments, for each way the grade list can lose
// classes: what stays keeps its names (a renamed grade's classes and department carry them), and
// no table names a class, grade or department that is gone.
#include "tests/support/FrameworkFakes.h"
#include "tests/support/StaleNames.h"
#include "tests/support/TwoDepartmentSchool.h"

#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/core/rooms/RoomList.h"
#include "view/core/ClassAddressing.h"

#include <gtest/gtest.h>

#include <functional>

// Lets gtest print QString values as quoted text when an EXPECT_EQ on them fails.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Rules on classes and grades of 高, a room of 高 and custom class names in every grade.
void Seed(CDatabase& db)
{
    twodept::NameClasses(db);
    // The rule text names classes 2 and 4 of 高^二 and the whole grades 高^一 and 高^三. The cases below
    // check which of these entries survive or are renamed.
    db.Execute(QStringLiteral("UPDATE CourseSet SET NoSetPosition=? WHERE CourseName='音乐'"),
               {QStringLiteral("高^二.2=1_1]高^二.4=7_3]高^一=1_2]高^三=2_2]")});
    // GZ0101 belongs to department 高, so the department rename and the type change show up in its
    // RoomMaster.
    db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('GZ0101', '高', '')"));
}

// Builds six counts in the order 初^一, 初^二, 初^三, then the three grades of the given department,
// with 3 classes in grade 三 and 4 in the others. Indices 3 to 5 are therefore the second
// department's grades: mid(0, 5) drops its 三, removeAt(3) drops its 一, and grades[4] is its 二.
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
    // The expected values show the effect. With no class left, 高^二 keeps its assignments under
    // "(0)" and its Ex1 class names become empty. A renamed grade carries its surviving class 2
    // but loses the rule entry of class 4. A removed 高^一 leaves the manager text "高^二.1" in place.
    const QList<Case> cases = {
        {"高^二 down to no class",
         [](SubjectGradeModel& m, IPrompts& p) {
             // 高^二 is at index 4 and holds 4 classes, so four CountDowns leave none. The return
             // values are not checked.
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
        // Each case gets a fresh database, so no case sees another's writes.
        TempDatabase temp;
        ASSERT_TRUE(LoadDemoSchool(temp.db));
        twodept::Double(temp.db);
        Seed(temp.db);
        // The seeded school must start with no stale names, so any name found after the save came
        // from the save itself.
        ASSERT_EQ(stalenames::Stale(temp.db), QStringList());
        ScriptedPrompts prompts;
        // Every question is answered Yes, so losses are confirmed and the run can close.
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
        // Reads the first column of the first row the query returns.
        EXPECT_EQ(temp.db.Query(c.query).value(0).value(0).toString(), c.expected);
    }
}

} // namespace

namespace {

// The demonstration school with 初^三 stored as 补习, a grade without a department, as an older
// file holds it; a room of the grades without a department ("-") and one of 初.
void MixDepartments(CDatabase& db)
{
    DbTransaction tx(db);
    // replace() works inside longer texts, so class names such as "初^三.2" in plans, rules and
    // memos become "补习.2" and stay consistent with GradeName.
    for (const char* column : {"GradeSet.GradeName", "Wendrix.Memo", "TeacherPlan.WeekPlan", "TeacherPlan.Manager",
                               "CourseSet.NoSetPosition"}) {
        const QStringList table = QString::fromLatin1(column).split(QLatin1Char('.'));
        db.Execute(QStringLiteral("UPDATE %1 SET %2=replace(%2, '初^三', '补习')").arg(table[0], table[1]));
    }
    db.Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMaster, RoomMem) VALUES ('BX01', '-', ''), ('CZ01', '初', '')"));
    tx.commit();
}

TEST(FrameworkRemovedGrades, ARoomOfTheGradesWithoutADepartmentStaysWhileOneIsThere)
{
    TempDatabase temp;
    ASSERT_TRUE(LoadDemoSchool(temp.db));
    MixDepartments(temp.db);
    QStringList keys;
    for (const DbRow& r : temp.db.Query(QStringLiteral("SELECT GradeName FROM GradeSet WHERE GradeName<>'' ORDER BY id")))
        keys << r.value(0).toString();
    // Precondition: while 补习 exists, the department chooser built from the keys in id order offers
    // "-".
    ASSERT_TRUE(CRoomList::DepartmentChoices(ClassAddressing::DepartmentChooserEntries(keys).entries).contains(QStringLiteral("-")));
    ASSERT_EQ(stalenames::Stale(temp.db), QStringList());

    ScriptedPrompts prompts;
    prompts.defaultAnswer = true;
    FakeFrameworkHost host;
    host.numbers = SettingsStore::ReadFramework(temp.db);
    // Each call reloads the page models from the current database, so a later call starts from
    // what the earlier one saved. Like the test above, it runs the OK a second time when the first
    // run stops before closing.
    const auto ok = [&](const std::function<void(SubjectGradeModel&, PeriodValues&)>& change) {
        SubjectGradeModel subjects;
        subjects.Load(temp.db, host.numbers.schoolType);
        PeriodValues periods{host.numbers.morning, host.numbers.afternoon, host.numbers.evening, host.numbers.weekendMode};
        change(subjects, periods);
        GradeSubjectsModel gradeSubjects;
        gradeSubjects.Load(temp.db, periods.WeeklyCells());
        FrameworkSaveOrder::Outcome out = FrameworkSaveOrder::Run(subjects, periods, gradeSubjects, host, temp.db, prompts);
        if (!out.close)
            out = FrameworkSaveOrder::Run(subjects, periods, gradeSubjects, host, temp.db, prompts);
        ASSERT_TRUE(out.close);
        EXPECT_EQ(stalenames::Stale(temp.db), QStringList());
    };
    const QString rooms = QStringLiteral("SELECT group_concat(ClassRoomNo || '=' || RoomMaster, ' ') FROM ClassRoom WHERE ClassRoomNo IN ('BX01', 'CZ01')");

    // A change of the periods alone keeps both rooms as they are.
    ok([](SubjectGradeModel&, PeriodValues& p) { ++p.morning; });
    EXPECT_EQ(temp.db.Query(rooms).value(0).value(0).toString(), QStringLiteral("BX01=- CZ01=初"));

    // 补习 removed: no grade is left without a department, and its room becomes a public room.
    ok([](SubjectGradeModel& m, PeriodValues&) {
        // Dropping 初^三/补习 leaves no grade without a department. BX01's owner must become empty
        // while CZ01 keeps 初.
        m.AcceptCustomGrades({{QStringLiteral("初^一"), 4}, {QStringLiteral("初^二"), 4}}, false);
    });
    EXPECT_EQ(temp.db.Query(rooms).value(0).value(0).toString(), QStringLiteral("BX01= CZ01=初"));
}

} // namespace
