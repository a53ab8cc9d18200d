/*
 * Tests for custom grade editing. GradeKeyRules::Check sorts a new "department^grade" key against
 * the existing keys. CustomGradesModel adds, counts and deletes grades, and reports each refusal
 * through exactly one prompt. DepartmentFile parses and formats a department list and carries it
 * through a file and back. The model tests use a ScriptedPrompts that records every message shown
 * and replays the answers scripted for it.
 */
#include "setup/core/framework/CustomGradesModel.h"
#include "setup/core/framework/DepartmentFile.h"
#include "setup/core/framework/FrameworkTexts.h"

#include "platform/core/Prompts.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

TEST(GradeKeyRules, NoKeyMayHoldAnother)
{
    using F = GradeKeyRules::Finding;
    const QStringList existing = {"会计^2018级", "计算机^2019级"};
    EXPECT_EQ(GradeKeyRules::Check(existing, "计算机^2019级"), F::Same);
    // A key that lies inside an existing key is refused as InsideExisting. The reverse case on the
    // next line, where an existing key lies inside the new one, gives HoldsExisting.
    EXPECT_EQ(GradeKeyRules::Check(existing, "计算机^2019"), F::InsideExisting);
    EXPECT_EQ(GradeKeyRules::Check({"计算机^2019"}, "计算机^2019级"), F::HoldsExisting);
    EXPECT_EQ(GradeKeyRules::Check(existing, "计算机^2020级"), F::Accepted);
}

TEST(CustomGradesModel, AddingGrades)
{
    ScriptedPrompts prompts;
    CustomGradesModel model({"会计"}, {});
    // The department is trimmed before the key is built, so " 计算机 " is stored as "计算机^2019级". A
    // new grade starts with 6 classes, and a department not yet listed is added to the list.
    EXPECT_TRUE(model.AddGrade(" 计算机 ", "2019级", prompts));
    ASSERT_EQ(model.Grades().size(), 1);
    EXPECT_EQ(model.Grades()[0], (GradeCount{"计算机^2019级", 6}));
    EXPECT_TRUE(model.DepartmentsChanged());
    EXPECT_TRUE(model.Departments().contains(QStringLiteral("计算机")));
    EXPECT_TRUE(model.GradeNames().contains(QStringLiteral("2019级")));

    struct Case {
        QString department, grade, message;
    };
    // Each refused case must show exactly its own message. A full-width space counts as empty,
    // just as an empty department does. A name containing '.', '^' or '+' is refused as reserved.
    const QList<Case> refused = {
        {"计算机", "2019", FrameworkTexts::InsideGrade},
        {"计算机", "2019级", FrameworkTexts::SameGrade},
        {"", "一", FrameworkTexts::EmptyGradeFields},
        {"计算机", "　", FrameworkTexts::EmptyGradeFields},
        {"计.算", "一", FrameworkTexts::ReservedName},
        {"计算机", "一^二", FrameworkTexts::ReservedName},
        {"A+B", "一", FrameworkTexts::ReservedName},
    };
    for (const Case& c : refused) {
        // Cleared for every case so that the size check counts only the prompt of this case.
        prompts.shown.clear();
        EXPECT_FALSE(model.AddGrade(c.department, c.grade, prompts)) << c.grade.toStdString();
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].text, c.message);
    }
    // None of the refusals changed the list.
    EXPECT_EQ(model.Grades().size(), 1);
}

TEST(CustomGradesModel, CountsStayWithin1And99AndDeletingAsks)
{
    ScriptedPrompts prompts;
    // Starting from 2 classes, one CountDown reaches 1 and the next is refused with ClassesBelow1.
    CustomGradesModel model({}, {{"计算机^2019级", 2}});
    EXPECT_TRUE(model.CountDown(0, prompts));
    EXPECT_FALSE(model.CountDown(0, prompts));
    EXPECT_EQ(prompts.shown.last().text, FrameworkTexts::ClassesBelow1);
    // Ninety-eight steps take the count from 1 to 99, so the next CountUp must be refused.
    for (int i = 1; i < 99; ++i)
        ASSERT_TRUE(model.CountUp(0, prompts));
    EXPECT_FALSE(model.CountUp(0, prompts));
    EXPECT_EQ(model.Grades()[0].classes, 99);

    // Answers are used in order: the first No keeps the grade and returns false, and the Yes
    // deletes it.
    prompts.answers = {false, true};
    EXPECT_FALSE(model.DeleteGrade(0, prompts));
    EXPECT_TRUE(model.DeleteGrade(0, prompts));
    EXPECT_EQ(prompts.shown.last().text, QStringLiteral("是否确定删除年级 [计算机^2019级 ] 及其相关记录 ?  "));
    EXPECT_EQ(prompts.shown.last().caption, QStringLiteral("提示："));
    EXPECT_TRUE(model.Grades().isEmpty());
}

TEST(DepartmentFile, ReadsTolerantlyAndWritesTabs)
{
    struct Case {
        QStringList lines;
        QStringList names;
    };
    // Names are split on tabs and newlines. A space splits only a line with no tab, as in "计算机
    // 会计". The ten-character name, the name with '.' and the repeated 会计 are all dropped. Empty
    // text gives no names.
    const QList<Case> cases = {
        {{"计算机\t会计\t"}, {"计算机", "会计"}},
        {{"a b\t会计"}, {"a b", "会计"}},
        {{"计算机 会计", "机电"}, {"计算机", "会计", "机电"}},
        {{"一二三四五六七八九十\t会计"}, {"会计"}},
        {{"计.算\t会计\t会计"}, {"会计"}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DepartmentFile::Parse(c.lines.join(QLatin1Char('\n'))), c.names) << c.lines.join('|').toStdString();
    // Every name is followed by a tab, the last one included.
    EXPECT_EQ(DepartmentFile::Format({"计算机", "会计"}), QStringLiteral("计算机\t会计\t"));

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    const QString path = dir.filePath(QStringLiteral("major.txt"));
    EXPECT_TRUE(DepartmentFile::Load(path, prompts).isEmpty());
    DepartmentFile::Save(path, {"计算机", "会计"});
    EXPECT_EQ(DepartmentFile::Load(path, prompts), (QStringList{"计算机", "会计"}));
    EXPECT_TRUE(prompts.shown.isEmpty());
}

} // namespace
