/*
 * Tests the pure builders behind the class, teacher, subject and room trees, which take stored
 * texts and rows and produce node lists. Name lists passed in end at a "-1" entry (M1), and
 * anything after it is ignored. ClassNamesFromText turns a comma-separated text into a fixed
 * number of class names, with " n " placeholders for missing or refused pieces. The tree builders
 * then combine those names with grade rows, teacher rows, member strings and room categories into
 * roots of TreeNode.
 */
#include "view/core/trees/ClassTree.h"
#include "view/core/trees/RoomTree.h"
#include "view/core/trees/SubjectTree.h"
#include "view/core/trees/TeacherTree.h"
#include "view/core/trees/TreeSources.h"

#include <gtest/gtest.h>

namespace {
const QString M1 = QStringLiteral("-1");


TEST(ClassTree, NamesFromStoredText)
{
    // Pieces are comma-ended, and a piece with "." or "+" gives way to its position placeholder.
    // Names are cut to four display columns, where a CJK character takes two. "A一班" stops at three
    // columns, because 班 would make five.
    struct Case { QString text; int count; QStringList names; };
    const QList<Case> cases = {
        {QStringLiteral("甲,乙,丙,"), 4, {"甲", "乙", "丙", " 4 "}},
        {QStringLiteral("a.b,,x"), 3, {" 1 ", " 2 ", " 3 "}},        // "." refused, empty piece, no "," after x
        {QStringLiteral("一二三,"), 1, {"一二"}},                      // cut to 4 wide
        {QStringLiteral("A一班,"), 1, {"A一"}},                        // the cut stops before a half character
        {QStringLiteral("a+b,*,"), 2, {" 1 ", "*"}},
        {QString(), 2, {" 1 ", " 2 "}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassNamesFromText(c.text, c.count), c.names) << c.text.toStdString();
    }
}

QList<GradeRow> Rows()
{
    // A named grade without classes sits between two loaded grades.
    return {{1, "初^一", 3, "甲,乙,"}, {2, "初^二", 0, ""}, {3, "初^三", 2, "东,西,"}, {4, "", 0, ""}};
}

TEST(ClassTree, EachGradeReadsItsOwnRow)
{
    // Grades are matched to rows by name, so 初^三 reads row 3 and not the second row. Its class
    // count of 2 drops nothing, and 初^一 pads its third name.
    const ClassTreeContents c = BuildClassTree({"初^一", "初^三", M1}, {3, 2}, Rows(), std::nullopt);
    ASSERT_EQ(c.grades.size(), 2);
    EXPECT_EQ(c.grades[0], (ClassTreeGrade{"初^一", 1, {"甲", "乙", " 3 "}}));
    EXPECT_EQ(c.grades[1], (ClassTreeGrade{"初^三", 3, {"东", "西"}}));
    EXPECT_TRUE(c.customNamesPresent);
    EXPECT_FALSE(c.customSwitchOn);
}

TEST(ClassTree, FileThenDefaults)
{
    QList<GradeRow> rows = Rows();
    for (GradeRow& r : rows)
        r.ex1.clear();
    const ClassTreeContents fromFile =
        BuildClassTree({"初^一", "初^三", M1}, {3, 2}, rows, QStringList{"甲,,丙,"});
    EXPECT_EQ(fromFile.grades[0].classNames, (QStringList{"甲", " 2 ", "丙"}));
    EXPECT_EQ(fromFile.grades[1].classNames, (QStringList{" 1 ", " 2 "}));   // fewer lines than grades
    EXPECT_TRUE(fromFile.customNamesPresent);
    EXPECT_TRUE(fromFile.customSwitchOn);

    const ClassTreeContents plain = BuildClassTree({"初^一", "初^三", M1}, {3, 2}, rows, std::nullopt);
    EXPECT_EQ(plain.grades[0].classNames, (QStringList{" 1 ", " 2 ", " 3 "}));
    EXPECT_FALSE(plain.customNamesPresent);

    const TreeNode root = ClassTreeRoot(plain);
    EXPECT_EQ(root.text, QStringLiteral("全校班级"));
    EXPECT_TRUE(root.bold);
    EXPECT_EQ(root.childTexts(), (QStringList{"初^一", "初^三"}));
    // Class leaves use image 3 and selected image 5.
    EXPECT_EQ(root.children[0].children[2].image, 3);
    EXPECT_EQ(root.children[0].children[2].selectedImage, 5);
}

TEST(TeacherTree, ListsAndRosters)
{
    const QList<TeacherRow> teachers = {
        {"张三", true, "11,23"}, {"", true, "12"}, {"李四", false, ""}, {"王五", true, ""}};
    const QStringList members = {
        "(0)语文_5=张三+李四+张三,数学_4=,英语_3=王五(1)语文_5=张三(2)", "-", "(0)(1)"};
    // A group without a name is skipped, and empty member pieces give no child.
    const QList<GroupRow> groups = {{"语文", "张三,,李四"}, {"", "x"}, {"^艺术", "-"}, {"数学", "王五,"}};
    const TeacherTreeContents t = BuildTeacherTree(teachers, {"初^一", "初^二", "初^三", M1}, members, groups);

    EXPECT_EQ(t.chooser, (QStringList{"张三", "李四", "王五"}));
    EXPECT_EQ(t.sameDayList, QStringLiteral("+张三+王五+"));
    EXPECT_EQ(t.forbiddenList, QStringLiteral("(张三,11,23,"));
    ASSERT_EQ(t.roots.size(), 3);
    EXPECT_EQ(t.roots[0].text, QStringLiteral("全校名册"));
    EXPECT_TRUE(t.roots[0].bold);
    EXPECT_EQ(t.roots[0].childTexts(), t.chooser);
    EXPECT_EQ(t.roots[1].childTexts(), (QStringList{"初^一", "初^二", "初^三"}));
    EXPECT_EQ(t.roots[1].children[0].childTexts(), (QStringList{"张三", "李四", "王五"}));
    EXPECT_TRUE(t.roots[1].children[1].children.isEmpty());
    EXPECT_TRUE(t.roots[1].children[2].children.isEmpty());   // "(0)" alone is no teacher
    EXPECT_EQ(t.roots[2].childTexts(), (QStringList{"语文", "^艺术", "数学"}));
    EXPECT_EQ(t.roots[2].children[0].childTexts(), (QStringList{"张三", "李四"}));   // no empty line
    EXPECT_EQ(t.roots[2].children[2].childTexts(), (QStringList{"王五"}));
    EXPECT_TRUE(t.roots[2].expanded);
}

TEST(SubjectAndRoomTrees, Contents)
{
    // The school root lists subjects up to M1, so "旧" is left out.
    const TreeRoots s = BuildSubjectTree({"语文", "数学", "^艺术", M1, "旧"}, {"初^一", M1},
                                         {"语文_5-0.s^s,数学_4-1.2^s,体育"});
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].text, QStringLiteral("全校"));
    EXPECT_EQ(s[0].childTexts(), (QStringList{"语文", "数学", "^艺术"}));
    EXPECT_EQ(s[1].childTexts(), (QStringList{"语文", "数学", ""}));
    EXPECT_EQ(s[1].children[0].image, 2);

    // Rooms without a number are skipped. Category matching ignores case, so "gZ" falls under
    // "Gz", while a category that is not listed ("外校") puts its room only under the first root.
    const TreeRoots r = BuildRoomTree({"初", "Gz"}, {{"101", ""}, {"", ""}, {"实验室", "gZ"},
                                                     {"202", "初"}, {"操场", "外校"}});
    ASSERT_EQ(r.size(), 4);
    EXPECT_TRUE(r[0].bold);
    EXPECT_EQ(r[0].childTexts(), (QStringList{"101", "实验室", "202", "操场"}));
    EXPECT_EQ(r[1].childTexts(), (QStringList{"101"}));
    EXPECT_EQ(r[2].childTexts(), (QStringList{"202"}));
    EXPECT_EQ(r[3].childTexts(), (QStringList{"实验室"}));
    // An empty category returns the rooms with no category. A root name that is not found returns
    // an empty list and sets found to false.
    EXPECT_EQ(CategoryRooms(r, QString()), (QStringList{"101"}));
    bool found = true;
    EXPECT_TRUE(CategoryRooms(r, QStringLiteral("全部教室"), &found).isEmpty());
    EXPECT_FALSE(found);
}

} // namespace
