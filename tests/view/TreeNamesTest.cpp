/*
 * Checks the rules for names typed into the class tree, and how class names are kept in the `Ex1`
 * column of `GradeSet`. `CleanTreeName` strips whitespace (and a grade's department prefix);
 * `CheckTreeName` then judges the cleaned text. The store tests build a class tree from grade
 * rows, save edited names, and build it again to prove a round trip. A final test covers removing
 * the custom class file.
 */
#include "view/core/trees/ClassTree.h"
#include "view/core/trees/TreeNameRules.h"
#include "view/core/trees/TreeNameStore.h"
#include "view/core/trees/TreeSources.h"

#include "platform/core/TextFile.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace TreeNameRules;
using namespace TreeNameStore;

namespace {

TEST(TreeNameRules, CleanAndCheck)
{
    // Each case gives the typed text, whether it names a grade, the expected cleaned text and the
    // expected verdict.
    struct Case { QString typed; bool grade; QString cleaned; NameCheck check; };
    // Width counts 1 per ASCII character and 2 per Chinese character, with 4 allowed. So 一二 is
    // valid, while A一班 counts 1+2+2=5 and is too long. Unprefixed 初^七 also counts 5 and is
    // reported too long rather than reserved, so length is judged before reserved characters.
    const QList<Case> cases = {
        {"", false, "", NameEmpty},
        {"abcde", false, "abcde", NameTooLong},
        {"一二", false, "一二", NameValid},
        {"一二三", false, "一二三", NameTooLong},
        {"A一班", false, "A一班", NameTooLong},
        {"a.b", false, "a.b", NameReserved},
        {"a+b", false, "a+b", NameReserved},
        {"a b", false, "ab", NameValid},
        {"一　二 \t", false, "一二", NameValid},
        {"初^七", true, "七", NameValid},
        {"初^七", false, "初^七", NameTooLong},
        {"*", false, "*", NameValid},
    };
    // The check runs on the cleaned text, as the tree does after the user types.
    for (const Case& c : cases) {
        const QString cleaned = CleanTreeName(c.typed, c.grade);
        EXPECT_EQ(cleaned, c.cleaned) << c.typed.toStdString();
        EXPECT_EQ(CheckTreeName(cleaned), c.check) << c.typed.toStdString();
    }
    EXPECT_EQ(NameCheckMessage(NameTooLong, false), QStringLiteral("班名长度不应超出4个英文数字或2个汉字"));
    EXPECT_EQ(NameCheckMessage(NameEmpty, true), QStringLiteral("年级名不应为空"));
    // Lists the reserved characters the check refuses.
    EXPECT_EQ(NameCheckMessage(NameReserved, true),
              QStringLiteral("- ; ( ) ^ . , _ > = ●◆■▲\n不充许出现在年级名中"));
    EXPECT_TRUE(NameCheckMessage(NameValid, true).isEmpty());
    // A rename keeps the department prefix when the old key has one.
    EXPECT_EQ(RenamedGradeKey("初^一", "七"), QStringLiteral("初^七"));
    EXPECT_EQ(RenamedGradeKey("一", "七"), QStringLiteral("七"));
}

// Four grade rows whose `Ex1` holds comma-terminated class names. The last row has no name.
struct School {
    TempDatabase t;
    School()
    {
        t.db.ExecuteScript(QStringLiteral(
            "INSERT INTO GradeSet (ClassNum, GradeName, Ex1) VALUES"
            " (2, '初^一', 'old,'), (0, '初^二', 'keep,'), (1, '初^三', ''), (0, '', 'x,');"));
    }
    // `Query` is not const, hence the `const_cast` on the fixture's database.
    QStringList column(const QString& sql) const
    {
        QStringList out;
        // Returns the first column of each row, as text, in query order.
        for (const DbRow& r : const_cast<CDatabase&>(t.db).Query(sql))
            out.append(r[0].toString());
        return out;
    }
};

TEST(TreeNameStore, ClassNamesStayWithTheirGrade)
{
    School s;
    // Built from the two grades that have classes, with no custom class file.
    ClassTreeContents c = BuildClassTree({"初^一", "初^三", "-1"}, {2, 1},
                                         TreeSources::ReadGradeRows(s.t.db), std::nullopt);
    // Spaces inside a name are stored as typed: " 2 " comes back unchanged.
    c.grades[0].classNames = {"甲", " 2 "};
    c.grades[1].classNames = {"东"};
    SaveClassNames(s.t.db, c);
    // The grade without classes keeps its own text; the unnamed row is not touched.
    EXPECT_EQ(s.column("SELECT Ex1 FROM GradeSet ORDER BY id"), (QStringList{"甲, 2 ,", "keep,", "东,", "x,"}));
    const ClassTreeContents again = BuildClassTree({"初^一", "初^三", "-1"}, {2, 1},
                                                   TreeSources::ReadGradeRows(s.t.db), std::nullopt);
    // Reading the saved text back gives the same grades as before the save.
    EXPECT_EQ(again.grades, c.grades);
}

TEST(TreeNameStore, CustomClassFileRemoval)
{
    QTemporaryDir dir;
    // Returns true when no file exists to remove.
    EXPECT_TRUE(RemoveCustomClassFile(dir.path()));   // nothing to remove
    ASSERT_TRUE(TextFile::Write(dir.filePath("EXCLASS.txt"), "甲,\n"));
    ASSERT_TRUE(TreeSources::ReadCustomClassFile(dir.path()).has_value());
    // The file is read line by line, the trailing comma included.
    EXPECT_EQ(*TreeSources::ReadCustomClassFile(dir.path()), QStringList{"甲,"});
    EXPECT_TRUE(RemoveCustomClassFile(dir.path()));
    EXPECT_FALSE(QFile::exists(dir.filePath("EXCLASS.txt")));
    EXPECT_FALSE(TreeSources::ReadCustomClassFile(dir.path()).has_value());
}

} // namespace
