/*
 * Checks the subject-and-grade page model and the subject-list parser. SubjectGradeModel is loaded
 * from a database with a stored school type. It is then driven by type choices, name adds,
 * imports, class-count steps and deletes, each answering through ScriptedPrompts. State,
 * SubjectsChanged and ChosenType report what a save would have to write. FrameworkSchool supplies
 * a stored school with five subject entries, including the teacher group ^教研, and grades whose
 * counts the tests step up and down.
 */
#include "tests/support/FrameworkFakes.h"

#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/core/framework/SubjectListImport.h"

#include "school/store/TimetableRows.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// One school type with its expected default subject count, grade keys and total classes.
struct TypeCase {
    int type;
    int subjects;
    QStringList grades;
    int total;
};

TEST(SubjectGradeModel, ChoosingATypeFillsItsDefaults)
{
    // Every default grade has six classes: six grades give 6 × 6 = 36, three give 3 × 6 = 18.
    const QList<TypeCase> cases = {
        {0, 15, {"小^一", "小^二", "小^三", "小^四", "小^五", "小^六"}, 36},
        {1, 18, {"初^一", "初^二", "初^三"}, 18},
        {2, 18, {"高^一", "高^二", "高^三"}, 18},
        {3, 18, {"初^一", "初^二", "初^三", "高^一", "高^二", "高^三"}, 36},
    };
    for (const TypeCase& c : cases) {
        FrameworkSchool school;
        SubjectGradeModel page;
        // The stored type always differs from c.type, so each choice fills defaults instead of
        // reporting Unchanged.
        page.Load(school.temp.db, c.type == 0 ? 1 : 0);
        ASSERT_EQ(page.ChooseType(c.type), SubjectGradeModel::TypeChoice::Filled) << c.type;
        EXPECT_EQ(page.Subjects().size(), c.subjects) << c.type;
        QStringList keys;
        for (const GradeCount& g : page.Grades())
            keys << g.key;
        EXPECT_EQ(keys, c.grades) << c.type;
        EXPECT_EQ(page.TotalClasses(), c.total) << c.type;
        EXPECT_EQ(page.State(), SubjectGradeModel::GradesReplaced);
        EXPECT_TRUE(page.SubjectsChanged());
        EXPECT_EQ(page.ChosenType(), c.type);
    }
    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    // Choosing the stored type again keeps the fixture's five stored subjects.
    EXPECT_EQ(page.ChooseType(1), SubjectGradeModel::TypeChoice::Unchanged);
    EXPECT_EQ(page.Subjects().first(), QStringLiteral("语文"));
    EXPECT_EQ(page.Subjects().size(), 5);
}

TEST(SubjectGradeModel, CustomTypeKeepsTheStoredTypeUntilTheCustomPageEndsWithOk)
{
    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    // Type 4 only opens the custom page. The chosen type changes only when that page ends with
    // AcceptCustomGrades; cancelling keeps the stored type and grades.
    ASSERT_EQ(page.ChooseType(4), SubjectGradeModel::TypeChoice::CustomPage);
    page.CancelCustomType();
    EXPECT_EQ(page.ChosenType(), 1);
    EXPECT_EQ(page.State(), SubjectGradeModel::GradesUnchanged);

    ASSERT_EQ(page.ChooseType(4), SubjectGradeModel::TypeChoice::CustomPage);
    page.AcceptCustomGrades({{QStringLiteral("计算机^2019级"), 6}}, true);
    EXPECT_EQ(page.ChosenType(), 4);
    // SchoolType stays at the stored 1 while ChosenType reports 4.
    EXPECT_EQ(page.SchoolType(), 1);
    EXPECT_EQ(page.Subjects(), (QStringList{"高等数学", "英语"}));
    EXPECT_EQ(page.State(), SubjectGradeModel::GradesReplaced);
}

TEST(SubjectGradeModel, AnEmptySubjectListOpensWithTheStoredTypesDefaults)
{
    TempDatabase temp;
    SubjectGradeModel page;
    // With an empty database, type 3 fills its six grades, type 4 asks for the custom page, and a
    // school that already has subjects is left alone.
    page.Load(temp.db, 3);
    EXPECT_EQ(page.FillDefaultsIfEmpty(), SubjectGradeModel::TypeChoice::Filled);
    EXPECT_EQ(page.Grades().size(), 6);
    SubjectGradeModel custom;
    custom.Load(temp.db, 4);
    EXPECT_EQ(custom.FillDefaultsIfEmpty(), SubjectGradeModel::TypeChoice::CustomPage);
    FrameworkSchool school;
    SubjectGradeModel filled;
    filled.Load(school.temp.db, 3);
    EXPECT_EQ(filled.FillDefaultsIfEmpty(), SubjectGradeModel::TypeChoice::Unchanged);
}

TEST(SubjectGradeModel, AddingNames)
{
    struct Case {
        QString text;
        bool group;
        SubjectGradeModel::AddResult result;
        QString added;
    };
    // Blanks anywhere in a name are removed, and '_' or '+' is refused as reserved. A group name
    // gets a leading '^' and is checked against the groups, so 教研 already exists as ^教研.
    // Full-width and plain blanks alone count as empty.
    const QList<Case> cases = {
        {" 物 理 ", false, SubjectGradeModel::AddResult::Added, "物理"},
        {"物_理", false, SubjectGradeModel::AddResult::Reserved, {}},
        {"A+B", false, SubjectGradeModel::AddResult::Reserved, {}},
        {"数学", false, SubjectGradeModel::AddResult::Exists, {}},
        {"教研", true, SubjectGradeModel::AddResult::Exists, {}},
        {"备课", true, SubjectGradeModel::AddResult::Added, "^备课"},
        {"　 ", false, SubjectGradeModel::AddResult::Empty, {}},
    };
    for (const Case& c : cases) {
        FrameworkSchool school;
        SubjectGradeModel page;
        page.Load(school.temp.db, 1);
        EXPECT_EQ(page.AddName(c.text, c.group, school.prompts), c.result) << c.text.toStdString();
        EXPECT_EQ(page.SubjectsChanged(), !c.added.isEmpty()) << c.text.toStdString();
        // The fixture starts with five entries; only an added name makes six.
        EXPECT_EQ(page.Subjects().size(), c.added.isEmpty() ? 5 : 6);
        if (!c.added.isEmpty()) {
            EXPECT_EQ(page.Subjects().last(), c.added);
        }
        if (c.result == SubjectGradeModel::AddResult::Reserved) {
            ASSERT_EQ(school.prompts.shown.size(), 1);
            EXPECT_EQ(school.prompts.shown[0].text, FrameworkTexts::ReservedName);
            EXPECT_EQ(school.prompts.shown[0].caption, QStringLiteral("提示"));
        }
    }
}

TEST(SubjectListImport, CutsAtEverySeparatorAndFailsAsAWhole)
{
    using R = SubjectListImport::Result;
    struct Case {
        QStringList lines;
        R::Status status;
        QStringList names;
    };
    // Names are cut at full-width and plain commas, blanks, tabs and line breaks, and empty pieces
    // are dropped. Ten characters pass and eleven fail. One bad name fails the whole list, which
    // then returns no names.
    const QList<Case> cases = {
        {{"语文，数学 物理", "化学"}, R::Ok, {"语文", "数学", "物理", "化学"}},
        {{"语文,,数学", "　历史\t地理  "}, R::Ok, {"语文", "数学", "历史", "地理"}},
        {{"语文", "一二三四五六七八九十"}, R::Ok, {"语文", "一二三四五六七八九十"}},
        {{"语文", "一二三四五六七八九十一"}, R::TooLong, {}},
        {{"语文 物_理"}, R::Reserved, {}},
        {{"语文 A+B"}, R::Reserved, {}},
        {{}, R::Ok, {}},
    };
    for (const Case& c : cases) {
        const R r = SubjectListImport::Parse(c.lines.join(QLatin1Char('\n')));
        EXPECT_EQ(r.status, c.status) << c.lines.join('|').toStdString();
        EXPECT_EQ(r.names, c.names) << c.lines.join('|').toStdString();
    }
    // offending names the reserved piece that stopped the parse.
    EXPECT_EQ(SubjectListImport::Parse(u"语文 物_理").offending, QStringLiteral("物_理"));
    QStringList many;
    for (int i = 0; i < 201; ++i)
        many << QStringLiteral("科%1").arg(i);
    // 201 names are too many; removing one leaves 200, which pass.
    EXPECT_EQ(SubjectListImport::Parse(many.join(QLatin1Char('\n'))).status, R::TooMany);
    many.removeLast();
    EXPECT_EQ(SubjectListImport::Parse(many.join(QLatin1Char('\n'))).status, R::Ok);
}

TEST(SubjectGradeModel, ImportAddsTheMissingNamesOrNothing)
{
    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    const QString good = school.temp.file(QStringLiteral("good.txt"));
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 语文 and 数学 are already in the list, so only 物理 and 化学 are added and the message counts 2.
    f.write(QStringLiteral("语文，物理 化学\n数学").toUtf8());
    f.close();
    EXPECT_TRUE(page.ImportFile(good, school.prompts));
    EXPECT_EQ(page.Subjects().mid(5), (QStringList{"物理", "化学"}));
    ASSERT_EQ(school.prompts.shown.size(), 1);
    EXPECT_EQ(school.prompts.shown[0].text, QStringLiteral("学科名册读入成功，增加了 2 个新学科"));

    school.prompts.shown.clear();
    // An unreadable file shows ImportFailed and leaves the seven subjects as they were.
    EXPECT_FALSE(page.ImportFile(school.temp.file(QStringLiteral("missing.txt")), school.prompts));
    ASSERT_EQ(school.prompts.shown.size(), 1);
    EXPECT_EQ(school.prompts.shown[0].text, FrameworkTexts::ImportFailed);
    EXPECT_EQ(page.Subjects().size(), 7);
}

TEST(SubjectGradeModel, ClassCountsStayWithin0And99)
{
    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    // CountUp on index 7 is refused.
    EXPECT_FALSE(page.CountUp(7, school.prompts));
    // Grade 0 starts at 4, so four steps reach 0 and a fifth is refused. That leaves a total of 8
    // from the other grades.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(page.CountDown(0, school.prompts));
    EXPECT_EQ(page.State(), SubjectGradeModel::CountsChanged);
    EXPECT_FALSE(page.CountDown(0, school.prompts));
    EXPECT_EQ(school.prompts.shown.last().text, FrameworkTexts::ClassesBelow0);
    EXPECT_EQ(page.TotalClasses(), 8);
    // Grade 1 starts at 4, so 95 steps reach 99 and the next step is refused.
    for (int i = 0; i < 95; ++i)
        ASSERT_TRUE(page.CountUp(1, school.prompts));
    EXPECT_FALSE(page.CountUp(1, school.prompts));
    EXPECT_EQ(school.prompts.shown.last().text, FrameworkTexts::ClassesAbove99);
    EXPECT_EQ(page.Grades()[1].classes, 99);
}

TEST(SubjectGradeModel, DeletingAsksFirst)
{
    FrameworkSchool school;
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    // The first question is answered no and the second yes; index 2 is 音乐.
    school.prompts.answers = {false, true};
    EXPECT_FALSE(page.DeleteSubject(2, school.prompts));
    EXPECT_TRUE(page.DeleteSubject(2, school.prompts));
    EXPECT_EQ(school.prompts.shown[0].text, QStringLiteral("是否确定删除 [音乐 ] ?  建议确认确实无用后才删除..."));
    EXPECT_EQ(school.prompts.shown[0].caption, QStringLiteral("警告！"));
    EXPECT_FALSE(page.Subjects().contains(QStringLiteral("音乐")));
    EXPECT_TRUE(page.SubjectsChanged());
}

// A subject that grades, week plans or placed lessons still use is refused, with where it is
// used; nothing is asked and the list stays. Teacher groups are never in them.
TEST(SubjectGradeModel, ASubjectStillInUseIsNotDeleted)
{
    FrameworkSchool school;
    // Two placed lessons of 音乐 are written into timetable rows, one of them followed by a second
    // lesson after '^'. Both count, giving the placed count of 2.
    const QList<qint64> ids = TimetableRows::Ids(school.temp.db);
    TimetableRows::WriteDay(school.temp.db, ids[3], 2, QStringLiteral("音乐_杜宇(年)"));
    TimetableRows::WriteDay(school.temp.db, ids[9], 4, QStringLiteral("音乐_杜宇-SY0101^201203数学_李)"));
    // A week plan that no grade's assignments explain any more (left so by an older program).
    school.temp.db.Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan) VALUES ('杜宇', '(1) 初^一.2>音乐_1')"));
    SubjectGradeModel page;
    page.Load(school.temp.db, 1);
    const struct {
        QString subject;
        QString uses;
    } cases[] = {
        {"数学", FrameworkTexts::SubjectInGrades.arg("初^一、初^二")},
        {"英语", FrameworkTexts::SubjectInGrades.arg("初^三")},
        {"音乐", FrameworkTexts::SubjectInWeekPlans.arg("杜宇") + FrameworkTexts::SubjectPlaced.arg(2)},
    };
    for (const auto& c : cases) {
        school.prompts.shown.clear();
        // Each refusal shows exactly one message naming the uses, and deletes nothing.
        EXPECT_FALSE(page.DeleteSubject(int(page.Subjects().indexOf(c.subject)), school.prompts));
        ASSERT_EQ(school.prompts.shown.size(), 1);
        EXPECT_EQ(school.prompts.shown[0].text, FrameworkTexts::SubjectInUse.arg(c.subject, c.uses));
        EXPECT_TRUE(page.Subjects().contains(c.subject));
    }
    // Refused deletes leave the subject list marked unchanged.
    EXPECT_FALSE(page.SubjectsChanged());
    school.prompts.answers = {true};
    // The teacher group appears in no grade, plan or lesson, so it is deleted after its question.
    EXPECT_TRUE(page.DeleteSubject(int(page.Subjects().indexOf("^教研")), school.prompts));
}

} // namespace
