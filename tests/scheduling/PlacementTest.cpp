/*
 * Drives PlacementRules through tables of cases against the small school. CheckPlacement and
 * CheckTeacherPlacement return -1 to refuse a cell during a run, 0 to accept it, or a hint code
 * that names the broken rule. By hand, they ask questions through ScriptedPrompts, whose queued
 * answers decide the result. Mode 0 is by hand, 1 is a run and 2 is hint painting. Further tests
 * cover the wording of each hint code, conflict notes, placed-lesson counts, room marks and
 * composite cells.
 */
#include "tests/support/SchedFixture.h"

#include "platform/core/Prompts.h"
#include "scheduling/core/SchedulingTexts.h"

#include <gtest/gtest.h>

using namespace sched;

namespace {

struct Row {
    const char* name;
    std::initializer_list<CellText> cells;  // ordinal 0: the week on show (class 1)
    int period;
    int day;
    const char* descriptor;
    int mode;
    int trial;
    int maxAuto;
    int expected;
    // These are the replies the scripted prompts give, one per question, in order.
    QList<bool> answers = {};
    int asked = -1;  // number of questions and warnings expected; -1: not checked
};

// Builds a fresh school and timetable for each row, so rows never see each other's cells. With
// these limits, three 数学 lessons already in the morning give code 4 at period 4. Period 5 is
// checked against the afternoon list and passes. 物理, with a morning limit of 0, asks by hand.
int RunRow(const Row& row, ScriptedPrompts& prompts, bool adjacentOn = false, QStringList adjacent = {})
{
    SchoolData school = SmallSchool();
    school.adjacentSwitch = adjacentOn;
    StoredTimetable stored(school.classCount(), school.frame.periods());
    PlacementRules r(school, stored, &prompts);
    r.shownOrdinal = 1;
    r.checkMode = row.mode;
    r.trial = row.trial;
    r.maxAuto = row.maxAuto;
    r.adjacentSubjects = adjacent;
    r.morningLimits = {QStringLiteral("数学_3"), QStringLiteral("物理_0")};
    r.afternoonLimits = {QStringLiteral("数学_2")};
    Put(r, stored, row.cells);
    prompts.answers = row.answers;
    return r.CheckPlacement(row.period, row.day, QString::fromUtf8(row.descriptor));
}

} // namespace

// Among the rows, the memo after '^' is ignored when contents are compared but the room after '-'
// is not: the memo variant gives 9, while room 102 against 101 gives 0. A Yes to the unified
// question returns 0 at once, even though class 2 has 孙八 at that slot. The spread rule refuses a
// fourth day at period 1 at trial 19 but not at trial 20. It never refuses with MaxAuto 1 and is
// not applied in hint painting.
TEST(CheckPlacement, TableOfRulesAndHintCodes)
{
    // Codes seen here: 1 is a unified cell or a descriptor without '_', 2 is the same subject
    // taught in another class, 3 is the teacher busy with another subject, and 4 is a half-day
    // limit. 5 is a simultaneous limit, 6 a forbidden subject, 8 a teacher's forbidden cell, 9 the
    // same content and 11 a teacher group's forbidden cell. Every run row here either refuses with
    // -1 or accepts with 0.
    const Row rows[] = {
        {"fixed '-' cell in a run", {{0, 1, 1, "-"}}, 1, 1, "语文_张三", 1, 0, 30, -1},
        {"fixed '-' cell by hand", {{0, 1, 1, "-"}}, 1, 1, "语文_孙八", 0, 0, 30, 0},
        {"empty descriptor", {}, 1, 1, "", 1, 0, 30, 0},
        {"no '_'", {}, 1, 1, "语文", 2, 0, 30, 1},
        {"same content, memo ignored, room not", {{0, 2, 2, "语文_张三-101^180101数学_李四)"}}, 2, 2, "语文_张三-101", 2, 0, 30, 9},
        {"same lesson other room", {{0, 2, 2, "语文_张三-101"}}, 2, 2, "语文_张三-102", 2, 0, 30, 0},
        {"unified, hint painting", {{0, 2, 2, "升旗(校)"}}, 2, 2, "语文_孙八", 2, 0, 30, 1, {}, 0},
        {"unified, Yes skips the rest", {{0, 2, 1, "升旗(校)"}, {2, 2, 1, "数学_孙八"}}, 2, 1, "语文_孙八", 0, 0, 30, 0, {true}, 1},
        {"unified, No", {{0, 2, 2, "升旗(校)"}}, 2, 2, "语文_孙八", 0, 0, 30, 1, {false}, 1},
        {"remark in a run", {{0, 2, 2, "^)补课"}}, 2, 2, "语文_孙八", 1, 0, 30, -1},
        {"remark by hand", {{0, 2, 2, "^)补课"}}, 2, 2, "语文_孙八", 0, 0, 30, 0},
        {"third lesson of a day", {{0, 1, 2, "语文_孙八"}, {0, 2, 2, "语文_孙八"}}, 3, 2, "语文_孙八", 1, 25, 30, -1},
        {"second lesson while a day lacks it", {{0, 1, 2, "语文_孙八"}}, 3, 2, "语文_孙八", 1, 25, 30, -1},
        {"second lesson once every day has it",
         {{0, 1, 1, "语文_孙八"}, {0, 1, 2, "语文_孙八"}, {0, 2, 3, "语文_孙八"}, {0, 3, 4, "语文_孙八"}, {0, 4, 5, "语文_孙八"}},
         3, 2, "语文_孙八", 1, 0, 30, 0},
        {"spread: fourth day at period 1, trial 19", {{0, 1, 1, "英语_孙八"}, {0, 1, 2, "英语_孙八"}, {0, 1, 3, "英语_孙八"}},
         1, 4, "英语_孙八", 1, 19, 30, -1},
        {"spread relaxed at trial 20", {{0, 1, 1, "英语_孙八"}, {0, 1, 2, "英语_孙八"}, {0, 1, 3, "英语_孙八"}},
         1, 4, "英语_孙八", 1, 20, 30, 0},
        {"spread: two days only", {{0, 1, 1, "英语_孙八"}, {0, 1, 2, "英语_孙八"}}, 1, 4, "英语_孙八", 1, 0, 30, 0},
        {"spread never with MaxAuto 1", {{0, 1, 1, "英语_孙八"}, {0, 1, 2, "英语_孙八"}, {0, 1, 3, "英语_孙八"}},
         1, 4, "英语_孙八", 1, 0, 1, 0},
        {"spread with MaxAuto 2, trial 0", {{0, 1, 1, "英语_孙八"}, {0, 1, 2, "英语_孙八"}, {0, 1, 3, "英语_孙八"}},
         1, 4, "英语_孙八", 1, 0, 2, -1},
        {"spread with MaxAuto 3, trial 2", {{0, 1, 1, "英语_孙八"}, {0, 1, 2, "英语_孙八"}, {0, 1, 3, "英语_孙八"}},
         1, 4, "英语_孙八", 1, 2, 3, 0},
        {"spread is not a hint-painting rule", {{0, 1, 1, "英语_孙八"}, {0, 1, 2, "英语_孙八"}, {0, 1, 3, "英语_孙八"}},
         1, 4, "英语_孙八", 2, 0, 30, 0},
        {"same-day teacher: morning taken elsewhere", {{2, 1, 1, "体育_钱七"}}, 5, 1, "体育_钱七", 1, 0, 30, -1},
        {"same-day teacher: morning again", {{2, 1, 1, "体育_钱七"}}, 3, 1, "体育_钱七", 1, 0, 30, 0},
        {"same-day teacher of a joint lesson", {{2, 6, 1, "数学_赵六"}}, 2, 1, "体育_王五+赵六", 1, 0, 30, -1},
        {"half-day: morning limit 3 reached", {{0, 1, 1, "数学_孙八"}, {0, 2, 2, "数学_孙八"}, {0, 3, 3, "数学_孙八"}},
         4, 4, "数学_孙八", 2, 0, 30, 4},
        {"half-day: afternoon list at period 5", {{0, 1, 1, "数学_孙八"}, {0, 2, 2, "数学_孙八"}, {0, 3, 3, "数学_孙八"}},
         5, 4, "数学_孙八", 2, 0, 30, 0},
        {"half-day: limit 0 asks, No", {}, 1, 1, "物理_孙八", 0, 0, 30, 4, {false}, 1},
        {"half-day: limit 0 asks, Yes", {}, 1, 2, "物理_孙八", 0, 0, 30, 0, {true}, 1},
        {"simultaneous limit 2 reached", {{2, 3, 3, "体育_甲"}, {3, 3, 3, "体育_乙"}}, 3, 3, "体育_丙", 2, 0, 30, 5},
        {"simultaneous limit 2 not reached", {{2, 3, 3, "体育_甲"}}, 3, 3, "体育_丙", 2, 0, 30, 0},
        {"simultaneous limit warns by hand", {{2, 3, 3, "体育_甲"}, {3, 3, 3, "体育_乙"}}, 3, 3, "体育_丙", 0, 0, 30, 5, {}, 1},
        {"forbidden for the school", {}, 7, 5, "语文_孙八", 2, 0, 30, 6},
        {"forbidden for the grade", {}, 6, 5, "语文_孙八", 2, 0, 30, 6},
        {"class segment of class 2 only", {}, 5, 5, "语文_孙八", 2, 0, 30, 0},
        {"forbidden, Yes overrides", {}, 7, 5, "语文_孙八", 0, 0, 30, 0, {true}, 1},
        {"teacher group forbids a member", {}, 1, 1, "数学_王五", 2, 0, 30, 11},
        {"teacher group: a joint lesson with a member", {}, 1, 1, "数学_孙八+赵六", 2, 0, 30, 11},
        {"teacher group: not a member", {}, 1, 1, "数学_王", 2, 0, 30, 0},
        {"teacher forbidden cell", {}, 2, 3, "数学_张三", 2, 0, 30, 8},
        {"teacher forbidden cell of the second joint teacher", {}, 3, 5, "数学_孙八+李四", 2, 0, 30, 8},
        {"teacher teaches the same subject elsewhere", {{2, 4, 4, "语文_孙八"}}, 4, 4, "语文_孙八", 2, 0, 30, 2},
        {"combined class accepted", {{2, 4, 4, "语文_孙八"}}, 4, 4, "语文_孙八", 0, 0, 30, 0, {true}, 1},
        {"teacher busy with another subject", {{2, 4, 4, "数学_孙八"}}, 4, 4, "语文_孙八", 0, 0, 30, 3, {}, 1},
        {"teacher busy in a joint lesson", {{2, 4, 4, "体育_孙八+钱九"}}, 4, 4, "语文_孙八", 2, 0, 30, 3},
        {"own stored row is left out", {{1, 4, 4, "数学_孙八"}}, 4, 4, "语文_孙八", 2, 0, 30, 0},
    };
    // Each row gets its own prompts, so shown counts only that row's questions; rows with asked -1
    // skip that check.
    for (const Row& row : rows) {
        ScriptedPrompts prompts;
        EXPECT_EQ(RunRow(row, prompts), row.expected) << row.name;
        if (row.asked >= 0) {
            EXPECT_EQ(prompts.shown.size(), row.asked) << row.name;
        }
    }
}

// Placing 物理 at period 5 is refused in a run only when the switch is on and the lesson at period 6
// lies on the day before or after. Days 2 and 4 refuse day 3, but day 5 does not, and day 3
// against day 1 is two days apart.
TEST(CheckPlacement, AdjacentDaysOnlyForListedSubjectsAndOnlyNeighbours)
{
    struct Case { int lessonDay; int day; bool on; bool refused; };
    const Case cases[] = {{2, 3, true, true}, {4, 3, true, true}, {5, 3, true, false}, {3, 1, true, false},
                          {2, 1, true, true}, {4, 5, true, true}, {2, 3, false, false}};
    for (const Case& c : cases) {
        ScriptedPrompts prompts;
        const std::string text = "物理_孙八";
        Row row{"adjacent", {}, 5, c.day, "物理_孙八", 1, 0, 30, 0};
        SchoolData school = SmallSchool();
        school.adjacentSwitch = c.on;
        StoredTimetable stored(school.classCount(), school.frame.periods());
        PlacementRules r(school, stored, &prompts);
        r.shownOrdinal = 1;
        r.checkMode = AutoRun;
        r.adjacentSubjects = {QStringLiteral("物理")};
        // The lesson is put straight into the shown week at period 6, so only the distance between
        // days decides the result.
        r.cells[6][c.lessonDay] = QStringLiteral("物理_孙八");
        EXPECT_EQ(r.CheckPlacement(5, c.day, QStringLiteral("物理_孙八")), c.refused ? -1 : 0)
            << c.lessonDay << " " << c.day << " " << c.on;
    }
}

TEST(CheckPlacement, QuestionsCarryTheTextsAndCaptions)
{
    ScriptedPrompts prompts;
    // By hand, the combined-class question is asked once, and answering No keeps code 2.
    Row row{"combined", {{2, 4, 4, "语文_孙八"}}, 4, 4, "语文_孙八", 0, 0, 30, 2, {false}};
    EXPECT_EQ(RunRow(row, prompts), 2);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].caption, SchedulingTexts::CombinedClassCaption);
    // The question names the other class and the lesson before the fixed question text.
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("【 初^一.2 班 】 【语文_孙八】") + SchedulingTexts::CombinedClassQuestion);

    ScriptedPrompts p2;
    Row forbidden{"forbidden", {}, 6, 5, "语文_孙八", 0, 0, 30, 6, {false}};
    EXPECT_EQ(RunRow(forbidden, p2), 6);
    ASSERT_EQ(p2.shown.size(), 1);
    EXPECT_EQ(p2.shown[0].text, SchedulingTexts::ForbiddenQuestionHead + QStringLiteral("语文") + SchedulingTexts::ForbiddenGradeTail);
    // Period 6 of day 5 is the second afternoon period of Friday, and the caption ends with a
    // space.
    EXPECT_EQ(p2.shown[0].caption, QStringLiteral("星期五 下午 第 2 节 "));
}

TEST(CheckPlacement, ConflictNotesAreKeptOutsideRuns)
{
    for (int mode : {1, 2}) {
        SchoolData school = SmallSchool();
        StoredTimetable stored(school.classCount(), school.frame.periods());
        PlacementRules r(school, stored);
        r.shownOrdinal = 1;
        r.checkMode = mode;
        stored.setText(3, 2, 2, QStringLiteral("数学_孙八"));
        EXPECT_EQ(r.CheckPlacement(2, 2, QStringLiteral("语文_孙八")), 3);
        // A run leaves the note empty, while hint painting records class 3 and its 数学 lesson for
        // the cell at period 2 of Tuesday.
        EXPECT_EQ(r.conflictNotes[2][2], mode == 1 ? QString() : QStringLiteral("\n\n【初^一.3 班 数学】")) << mode;
    }
}

TEST(DescribeHintCode, WordingsBySourceAndView)
{
    SchoolData school = SmallSchool();
    StoredTimetable stored(school.classCount(), school.frame.periods());
    PlacementRules r(school, stored);
    // The source text gives the subject before '_' and the teacher after '=', as the wordings for
    // 6 and 11 show.
    r.sourceText = QStringLiteral("语文_5=张三");
    EXPECT_EQ(r.DescribeHintCode(6, true), QStringLiteral("此格学科，在源格处设为禁排"));
    EXPECT_EQ(r.DescribeHintCode(6, false), QStringLiteral("学科【语文】在此格设为禁排"));
    EXPECT_EQ(r.DescribeHintCode(11, false), QStringLiteral("【张三】所属的教师小组，在此格设为禁排"));
    // Code 7 has no wording until sourceRow is set, and 0, -1 and 13 have none at all.
    EXPECT_EQ(r.DescribeHintCode(7, false), QString());
    EXPECT_EQ(r.DescribeHintCode(0, true), QString());
    EXPECT_EQ(r.DescribeHintCode(-1, false), QString());
    EXPECT_EQ(r.DescribeHintCode(13, false), QString());
    r.sourceRow = 2;
    EXPECT_EQ(r.DescribeHintCode(3, false), QStringLiteral("源教师此节已安排有其它学科课，或多师联教课"));
    EXPECT_EQ(r.DescribeHintCode(7, false), QStringLiteral("源格中的教室，在此格已安排有课"));
    // Code 9 reads the same from either side and changes only with mouseMode: 2 forbids dragging,
    // 1 empties the cell on a double click and 0 on a single click.
    for (int mode : {0, 1, 2}) {
        r.mouseMode = mode;
        const QString expected = mode == 2 ? QStringLiteral("此格与源格内容相同，不能拖动")
                                           : (mode == 1 ? QStringLiteral("双击此格置空") : QStringLiteral("单击此格置空"));
        EXPECT_EQ(r.DescribeHintCode(9, true), expected);
        EXPECT_EQ(r.DescribeHintCode(9, false), expected);
    }
    // In the teacher view, code 3 names the current teacher rather than the source teacher.
    r.viewMode = TeacherView;
    r.currentTeacher = QStringLiteral("张三");
    EXPECT_EQ(r.DescribeHintCode(3, false),
              QStringLiteral("【张三】教师此节已有安排\n源班已参与的合班课、与其它教师共上的联教课、其它学科课"));
}

// Teacher view: the week holds class lines of 王五.
TEST(CheckTeacherPlacement, TableOfTeacherViewCases)
{
    struct Case {
        const char* name;
        std::initializer_list<CellText> stored;
        const char* weekCell;  // cell (p, d) of the teacher week
        int period;
        int day;
        const char* line;
        int mode;
        bool testOnly;
        int expected;
        // This is the teacher-week cell expected afterwards; a written line drops the '(1) '
        // prefix and the '_5' tail.
        const char* cellAfter;
    };
    // A free slot stores the line unless testOnly is set. An equal line returns 9 in a test and
    // empties the cell by hand. An unknown class returns -1. A class cell holding another lesson
    // or '-' is refused with -1 in a run and gives 3 otherwise. A unified class cell gives 1, and
    // 王五's joint lesson in class 3 at the same slot gives 3.
    const Case cases[] = {
        {"free slot", {}, "", 2, 2, "(1) 初^一.2>语文_5", 1, false, 0, "初^一.2>语文"},
        {"test only writes nothing", {}, "", 2, 2, "(1) 初^一.2>语文_5", 1, true, 0, ""},
        {"equal line, test only", {}, "初^一.2>语文", 2, 2, "(1) 初^一.2>语文_5", 2, true, 9, "初^一.2>语文"},
        {"equal line empties the cell", {}, "初^一.2>语文", 2, 2, "(1) 初^一.2>语文_5", 0, false, 0, ""},
        {"unknown class", {}, "", 2, 2, "(1) 初^九.2>语文_5", 1, false, -1, ""},
        // Another teacher's lesson or a fixed "-" in the class: a run never overwrites it.
        {"class holds another lesson, run", {{2, 2, 2, "数学_李四"}}, "", 2, 2, "(1) 初^一.2>语文_5", 1, false, -1, ""},
        {"class holds '-', run", {{2, 2, 2, "-"}}, "", 2, 2, "(1) 初^一.2>语文_5", 1, false, -1, ""},
        {"class holds another lesson, hints", {{2, 2, 2, "数学_李四"}}, "", 2, 2, "(1) 初^一.2>语文_5", 2, true, 3, ""},
        {"class holds another lesson, by hand", {{2, 2, 2, "数学_李四"}}, "", 2, 2, "(1) 初^一.2>语文_5", 0, false, 3, ""},
        {"class unified cell", {{2, 2, 2, "升旗(校)"}}, "", 2, 2, "(1) 初^一.2>语文_5", 2, true, 1, ""},
        {"teacher forbidden by group", {}, "", 1, 1, "(1) 初^一.2>语文_5", 2, true, 11, ""},
        {"subject forbidden for the grade", {}, "", 6, 5, "(1) 初^一.2>语文_5", 2, true, 6, ""},
        {"busy with another subject elsewhere", {{3, 4, 4, "体育_王五+赵六"}}, "初^一.3>体育", 4, 4, "(1) 初^一.2>语文_5", 2, true, 3, "初^一.3>体育"},
    };
    for (const Case& c : cases) {
        SchoolData school = SmallSchool();
        StoredTimetable stored(school.classCount(), school.frame.periods());
        for (const CellText& s : c.stored)
            stored.setText(s.ordinal, s.period, s.day, QString::fromUtf8(s.text));
        ScriptedPrompts prompts;
        PlacementRules r(school, stored, &prompts);
        r.viewMode = TeacherView;
        r.currentTeacher = QStringLiteral("王五");
        r.checkMode = c.mode;
        // Each case seeds only the tested cell of the teacher week, on a fresh PlacementRules.
        r.cells[c.period][c.day] = QString::fromUtf8(c.weekCell);
        EXPECT_EQ(r.CheckTeacherPlacement(c.period, c.day, QString::fromUtf8(c.line), c.testOnly), c.expected) << c.name;
        EXPECT_EQ(r.cells[c.period][c.day], QString::fromUtf8(c.cellAfter)) << c.name;
    }
}

TEST(CheckTeacherPlacement, HalfDayLimitCountsTheLinesClassInItsOwnGrade)
{
    SchoolData school = SmallSchool();
    // 高^一 allows one 语文 in the morning; 初^一 has no such limit.
    StoredTimetable stored(school.classCount(), school.frame.periods());
    PlacementRules r(school, stored);
    r.viewMode = TeacherView;
    r.currentTeacher = QStringLiteral("孙八");
    r.checkMode = HintPainting;
    r.morningLimits = {QStringLiteral("语文_9")};  // whatever grade was parsed last does not count
    // The half-day limit comes from the grade of the line's class, 高^一 with one morning 语文, not
    // from morningLimits. With no morning lesson the first check passes, a second morning lesson
    // gives 4, and period 5 in the afternoon passes.
    EXPECT_EQ(r.CheckTeacherPlacement(1, 2, QStringLiteral("(1) 高^一.1>语文_5"), true), 0);
    r.cells[1][1] = QStringLiteral("高^一.1>语文");
    EXPECT_EQ(r.CheckTeacherPlacement(2, 2, QStringLiteral("(1) 高^一.1>语文_5"), true), 4);
    EXPECT_EQ(r.CheckTeacherPlacement(5, 2, QStringLiteral("(1) 高^一.1>语文_5"), true), 0);
}

TEST(Rules, CountPlacedLessonsMatchesTheWholeSubject)
{
    SchoolData school = SmallSchool();
    StoredTimetable stored(school.classCount(), school.frame.periods());
    PlacementRules r(school, stored);
    r.cells[1][1] = QStringLiteral("物理实验_张三");
    r.cells[1][2] = QStringLiteral("物理_张三");
    r.cells[1][3] = QStringLiteral("物理_李四");  // another teacher's 物理 counts as well
    // '物理_' matches the subject together with its underscore, so 物理实验 stays out while 李四's 物理
    // counts.
    EXPECT_EQ(r.CountPlacedLessons(QStringLiteral("物理_"), true), 2);
    EXPECT_EQ(r.CountPlacedLessons(QStringLiteral("物理实验_"), true), 1);
    r.cells[2][1] = QStringLiteral("初^一.1>语文\t  一.2");
    r.cells[2][2] = QStringLiteral("初^一.2>语文 101");
    // In the teacher view, a cell counts for a class named at its start or in the list after its
    // tab. The first cell therefore counts for 初^一.2 through its '一.2', and the trailing ' 101'
    // does not stop a match.
    EXPECT_EQ(r.CountPlacedLessons(QStringLiteral("(1) 初^一.2>语文"), false), 2);
    EXPECT_EQ(r.CountPlacedLessons(QStringLiteral("(2) 初^一.1>语文"), false), 1);
}

TEST(Rules, RoomMarksAndCompositeCells)
{
    SchoolData school = SmallSchool();
    StoredTimetable stored(school.classCount(), school.frame.periods());
    stored.setText(2, 3, 4, QStringLiteral("语文_张三-101"));
    stored.setText(3, 1, 1, QStringLiteral("语文_张三-1011"));
    PlacementRules r(school, stored);
    WeekInts flags{};
    r.CheckRoomOccupied(QStringLiteral("101"), flags);
    // CheckRoomOccupied sets flags[period][day] to 1 for each stored cell whose room after '-' is
    // exactly 101.
    EXPECT_EQ(flags[3][4], 1);
    EXPECT_EQ(flags[1][1], 0);  // room 1011 in use leaves room 101 free
    EXPECT_EQ(flags[2][2], 0);
    r.cells[1][1] = QStringLiteral("初^一.1>语文");
    r.notes[1][1] = QStringLiteral("初^一.1>语文+数学_王五+李四");
    EXPECT_TRUE(r.IsCompositeCell(1, 1));
    r.notes[1][1] = QStringLiteral("初^一.1>语文_王五^)a+b");
    // A '+' inside the memo after '^)' does not make the cell composite, while one joining
    // subjects in the note does.
    EXPECT_FALSE(r.IsCompositeCell(1, 1));
}
