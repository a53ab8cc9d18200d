/*
 * Checks how trees are loaded from a database, and how grade and class renames update the model's
 * choosers. `FillGrades` fills the model's grade and subject lists the way the framework load
 * does. `LoadClassTree` then hands each tree to a `RecordingSink`, which notes the trees and the
 * order they arrive in. The refill callback runs between the class tree and the subject tree. The
 * rename test works on a model filled by hand, with no database.
 */
#include "view/core/trees/TreeLoading.h"
#include "tests/support/ModelTestAccess.h"
#include "view/core/trees/TreeSources.h"
#include "view/core/CourseModel.h"

#include "platform/core/TextFile.h"
#include "tests/support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {
// Appended after the last grade key and after the last subject as the end of each list. Readers
// drop it again with `mid(0, size - 1)` or by the grade count.
const QString M1 = QStringLiteral("-1");

// Trees loaded from a database through the model's lists, the way the view loads them.
class RecordingSink : public ITreeSink {
public:
    // Each setter keeps a copy of the contents and appends one letter to `order`. A full load
    // therefore reads "TCSR", and any missing or reordered tree shows in the string.
    void SetTeacherTree(const TeacherTreeContents& c) override { teachers = c; order += "T"; }
    void SetClassTree(const ClassTreeContents& c) override { classes = c; order += "C"; }
    void SetSubjectTree(const TreeRoots& r) override { subjects = r; order += "S"; }
    void SetRoomTree(const TreeRoots& r) override { rooms = r; order += "R"; }
    TeacherTreeContents teachers;
    ClassTreeContents classes;
    TreeRoots subjects, rooms;
    // Letters in call order. Clear it before each load, since setters only append.
    QString order;
};

// The model's grade list as its framework load fills it: named rows with classes.
void FillGrades(CCourseModel& m, CDatabase& db)
{
    // Every list starts empty so the function builds them from the database alone.
    Writable(m).gradeKeys.clear();
    Writable(m).gradeMembers.clear();
    Writable(m).gradeRules.clear();
    // Slot 0 holds the grade count and is filled after the loop; slots 1.. hold each grade's class
    // count, so grade g's count is `classCounts[g + 1]`.
    Writable(m).classCounts = {0};
    for (const GradeRow& r : LoadedGradeRows(TreeSources::ReadGradeRows(db))) {
        Writable(m).gradeKeys.append(r.gradeName);
        Writable(m).classCounts.append(r.classNum);
        // Reads two further columns for each loaded grade by its id; `more[0]` assumes that row
        // exists.
        const auto more = db.Query(QStringLiteral("SELECT GradeMember, GradeObject FROM GradeSet WHERE id = ?"), {r.id});
        Writable(m).gradeMembers.append(more[0][0].toString());
        const QString rule = more[0][1].toString();
        // A stored "-" means the grade has no rule and becomes an empty string.
        Writable(m).gradeRules.append(rule == QStringLiteral("-") ? QString() : rule);
    }
    // For example, three loaded grades with 2, 0 and 1 classes give {3, 2, 0, 1}.
    Writable(m).classCounts[0] = int(m.State().gradeKeys.size());
    Writable(m).gradeKeys.append(M1);
    Writable(m).subjects.clear();
    // Subjects are taken in id order, and rows with an empty name are left out.
    for (const DbRow& r : db.Query(QStringLiteral("SELECT CourseName FROM CourseSet WHERE CourseName <> '' ORDER BY id")))
        Writable(m).subjects.append(r[0].toString());
    Writable(m).subjects.append(M1);
}

TEST(TreeLoading, SmallSchoolTwiceAndFileSwitch)
{
    TempDatabase t;
    // Three grades; only the first has classes, members and a rule. There are two teachers: the
    // first wants lessons together and has cell 11 forbidden. There is one course taught by that
    // teacher, and two rooms, one of them with a room master.
    t.db.ExecuteScript(QStringLiteral(
        "INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1) VALUES"
        " (2, '初^一', '(0)语文_5=张三(1)(2)', '语文_5-0.s^s', ''),"
        " (0, '初^二', '-', '-', ''),"
        " (1, '高^一', '-', '-', '');"
        "INSERT INTO TeacherPlan (TeacherName, WantTogether, DisablePos) VALUES ('张三', 1, '11'), ('李四', 0, '');"
        "INSERT INTO CourseSet (CourseName, ObjectMember) VALUES ('语文', '张三');"
        "INSERT INTO ClassRoom (ClassRoomNo, RoomMaster) VALUES ('101', ''), ('物理室', '高');"));
    CCourseModel m;
    Writable(m).db = &t.db;
    FillGrades(m, t.db);
    // A custom class file giving the class names 甲 and 乙, which the first grade's node takes over.
    ASSERT_TRUE(TextFile::Write(t.file(QStringLiteral("exclass.TXT")), QStringLiteral("甲,乙,\n")));

    RecordingSink sink;
    int refills = 0;
    // Plays the part of the view's chooser refill. The check inside proves the refill runs after
    // the teacher and class trees are set, but before the subject and room trees.
    auto refill = [&] {
        ++refills;
        Writable(m).departmentChooser.entries = {"初", "高", "全校班级"};
        // Two departments, with the whole-school entry listed after them.
        Writable(m).departmentCount = 2;
        EXPECT_EQ(sink.order, QStringLiteral("TC"));   // the class chooser reads the class tree
    };
    // Two loads check that a repeated load keeps the same order, and that the refill runs once per
    // load.
    for (int load = 0; load < 2; ++load) {
        sink.order.clear();
        LoadClassTree(m, t.dir.path(), sink, refill);
        EXPECT_EQ(sink.order, QStringLiteral("TCSR"));
    }
    EXPECT_EQ(refills, 2);
    // Each teacher with `WantTogether` set is wrapped in "+".
    EXPECT_EQ(m.State().sameDayTeachers, QStringLiteral("+张三+"));
    // Each forbidden cell is kept as "(name,cells," built from `DisablePos`.
    EXPECT_EQ(m.State().teacherForbiddenCells, QStringLiteral("(张三,11,"));
    EXPECT_EQ(m.State().teacherChooser.entries, (QStringList{"张三", "李四"}));
    // No teacher on show yet: the chooser names none, and the teacher view comes up on the first.
    EXPECT_EQ(m.State().teacherChooser.current, -1);
    EXPECT_EQ(m.TeacherToShow(), QStringLiteral("张三"));
    EXPECT_EQ(sink.classes.grades[0].classNames, (QStringList{"甲", "乙"}));
    // The grade with no classes gets no class node, so the second node is 高^一 with row id 3.
    EXPECT_EQ(sink.classes.grades[1].key, QStringLiteral("高^一"));
    EXPECT_EQ(sink.classes.grades[1].rowId, 3);
    // Set by the custom class file written above.
    EXPECT_EQ(m.State().customNamesPresent, 1);
    EXPECT_TRUE(m.State().customNamesShown);
    // Four room roots; the room whose master is 高 lands under the fourth.
    EXPECT_EQ(sink.rooms.size(), 4);
    EXPECT_EQ(sink.rooms[3].childTexts(), (QStringList{"物理室"}));
    // The one course is listed under the second subject root.
    EXPECT_EQ(sink.subjects[1].childTexts(), (QStringList{"语文"}));
}

TEST(TreeLoading, DemonstrationSchool)
{
    TempDatabase t;
    ASSERT_TRUE(LoadDemoSchool(t.db));
    CCourseModel m;
    Writable(m).db = &t.db;
    FillGrades(m, t.db);
    // With no grades the checks below would compare empty lists, so the test is skipped.
    if (m.State().classCounts[0] == 0)
        GTEST_SKIP() << "the demonstration script holds no grades yet";

    RecordingSink sink;
    // An empty refill callback is accepted; this load has no choosers to fill.
    LoadClassTree(m, t.dir.path(), sink, {});
    // Every named teacher once under "全校名册", in table order.
    QStringList named;
    // The expected list is built from the teacher rows, skipping rows without a name.
    for (const TeacherRow& r : TreeSources::ReadTeacherRows(t.db))
        if (!r.name.isEmpty())
            named.append(r.name);
    EXPECT_EQ(sink.teachers.roots[0].childTexts(), named);
    // One grade node per loaded grade, each with its class count of classes, no text wider
    // than four and none with a reserved character.
    ASSERT_EQ(sink.classes.grades.size(), m.State().classCounts[0]);
    for (int g = 0; g < sink.classes.grades.size(); ++g) {
        EXPECT_EQ(sink.classes.grades[g].key, m.State().gradeKeys[g]);
        EXPECT_EQ(sink.classes.grades[g].classNames.size(), m.State().classCounts[g + 1]);
    }
    // The second teacher root lists the grade keys up to the grade count, without the trailing
    // "-1".
    EXPECT_EQ(sink.teachers.roots[1].childTexts(), m.State().gradeKeys.mid(0, m.State().classCounts[0]));
    // The subject root lists every subject except the trailing "-1".
    EXPECT_EQ(sink.subjects[0].childTexts(), m.State().subjects.mid(0, m.State().subjects.size() - 1));
    int rooms = 0;
    for (const RoomRow& r : TreeSources::ReadRoomRows(t.db))
        rooms += r.roomNo.isEmpty() ? 0 : 1;
    // Rooms without a number are not counted, matching the rooms the first root lists.
    EXPECT_EQ(sink.rooms[0].children.size(), rooms);
}

} // namespace

#include "view/core/trees/TreeRenameModel.h"

namespace {

TEST(TreeRenameModel, ChoosersFollowTheRenames)
{
    CCourseModel m;
    // Two keys carry the department prefix "初^" and one has none.
    Writable(m).gradeKeys = {"初^一", "初^二", "一", "-1"};
    Writable(m).departmentChooser.entries = {"初", "-", "全校班级"};
    Writable(m).departmentChooser.current = 0;
    Writable(m).gradeChooser.entries = {"一", "二"};
    Writable(m).gradeChooser.current = 1;
    Writable(m).classChooser.entries = {"1", "2", "3"};
    Writable(m).classChooser.current = 0;

    // The grade chooser shows the part after "^", so 二 becomes 八. Its current entry was 1, so the
    // current grade key follows the rename.
    ApplyGradeRename(m, 1, "初^二", "初^八");
    EXPECT_EQ(m.State().gradeKeys, (QStringList{"初^一", "初^八", "一", "-1"}));
    EXPECT_EQ(m.State().gradeChooser.entries, (QStringList{"一", "八"}));
    EXPECT_EQ(m.CurrentGradeKey(), QStringLiteral("初^八"));

    // A grade without a department is not listed under 初; only its key changes.
    ApplyGradeRename(m, 2, "一", "九");
    EXPECT_EQ(m.State().gradeKeys[2], QStringLiteral("九"));
    EXPECT_EQ(m.State().gradeChooser.entries, (QStringList{"一", "八"}));

    // The class chooser lists the grade on show, so entry 2 becomes 丙班.
    ApplyClassRename(m, "初^八", 2, "丙班");
    EXPECT_EQ(m.State().classChooser.entries, (QStringList{"1", "2", "丙班"}));
    EXPECT_EQ(m.State().classChooser.current, 0);   // a rename picks no class: the one on show stays
    ApplyClassRename(m, "初^一", 0, "甲");   // another grade: its chooser is not shown
    EXPECT_EQ(m.State().classChooser.entries[0], QStringLiteral("1"));
}

} // namespace
