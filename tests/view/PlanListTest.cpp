/*
 * Tests the plan-list helpers in PlanLines and the CCourseModel methods that fill the plan list
 * and its tips. The helper tests are tables of inputs and expected outputs. The model tests build
 * a PlanFixture, write state and cells directly through Writable and WritableCell, then call
 * RefillPlanList or FillTeacherPlanList and compare State().planList. The list is only rebuilt
 * when a refill runs (or when PutCellText runs, which refills itself), so each state change must
 * come before the refill it is meant to affect.
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "view/core/PlanList.h"
#include "view/core/ViewTexts.h"

#include <gtest/gtest.h>

TEST(PlanList, RecountOfRemainingPeriods)
{
    // Each case holds an item, the number of its lessons already placed as the callback reports
    // it, and the lines expected back: the declared count minus the placed count, for example 5 −
    // 3 gives "数学_2=张三".
    struct Case { QString item; int placed; QStringList lines; };
    // When the placed count equals or exceeds the declared one, as with 5 or 6 placed out of 5,
    // the item gives no line. An item without a teacher, such as "自习_3" with one placed, is
    // recounted the same way.
    const QList<Case> cases = {
        {"数学_5=张三", 3, {"数学_2=张三"}},
        {"数学_5=张三", 5, {}},
        {"数学_5=张三", 6, {}},
        {"体育_2=王五+赵六", 0, {"体育_2=王五+赵六"}},
        {"自习_3", 1, {"自习_2"}},
    };
    for (const Case& c : cases) {
        const QStringList lines = PlanLines::ClassEditLines({c.item}, [&](const QString& head) {
            // The callback receives the item's head up to and including the first underscore. For
            // "体育_2=王五+赵六", indexOf gives 2, so the head is "体育_".
            EXPECT_EQ(head, c.item.left(c.item.indexOf(QLatin1Char('_')) + 1));
            return c.placed;
        });
        EXPECT_EQ(lines, c.lines) << c.item.toStdString() << " " << c.placed;
    }
}

TEST(PlanList, SelectionAfterRefill)
{
    struct Case { int s, n, result; };
    // Each case is a previous selection s, a line count n, and the expected selection. With n = 2
    // only the "" and "-" lines remain, so every selection becomes 0. A selection of 5 out of 5
    // moves to the last line, 4, while 7 out of 5 falls back to 0.
    const Case cases[] = {{4, 2, 0}, {0, 2, 0}, {2, 3, 2}, {4, 3, 2}, {3, 5, 3}, {5, 5, 4}, {7, 5, 0}, {1, 4, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlanLines::SelectionAfterRefill(c.s, c.n), c.result) << c.s << "," << c.n;
    }
}

TEST(PlanList, TeacherPlanLines)
{
    using PlanLines::TeacherPlanLines;
    // A plan of "-" gives no lines at all, while an empty plan gives one empty line.
    EXPECT_TRUE(TeacherPlanLines(QStringLiteral("-")).isEmpty());
    EXPECT_EQ(TeacherPlanLines(QString()), QStringList{QString()});
    // Parts separated by two spaces become one line each, after a leading empty line.
    EXPECT_EQ(TeacherPlanLines(QStringLiteral("(1) 初^一.1>语文_5  (2) 初^一.2>语文_5  (3) 初^二.1>数学_4")),
              (QStringList{"", "(1) 初^一.1>语文_5", "(2) 初^一.2>语文_5", "(3) 初^二.1>数学_4"}));
    QStringList parts;
    // Eleven parts check that the two-digit numbers "(10)" and "(11)" stay whole, giving 11 lines
    // plus the leading empty one.
    for (int k = 1; k <= 11; ++k)
        parts << QStringLiteral("(%1) 一.%1>语文_1").arg(k);
    const QStringList lines = TeacherPlanLines(parts.join(QStringLiteral("  ")));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[1], QStringLiteral("(1) 一.1>语文_1"));
    EXPECT_EQ(lines[11], QStringLiteral("(11) 一.11>语文_1"));
}

TEST(PlanList, LineParts)
{
    // The code selects which piece of a plan line PlanLinePart returns. In these cases 0 is the
    // text through "^", 2 is the item after ">" up to the tab, and 7 rebuilds a room line as
    // subject, "_", teacher and "-" room while keeping any tab tail. A line without the markers a
    // code needs gives an empty string.
    struct Case { QString line; int code; QString part; };
    const QList<Case> cases = {
        {"(1) 初^一.3>语文_5", 0, "(1) 初^"},
        {"(1) 初^一.3>语文_5", 2, "语文_5"},
        {"(1) 初^一.3>语文_5=李四\t  【初^一.4】", 2, "语文_5=李四"},
        {"语文 101", 7, "语文_张三-101"},
        {"语文", 7, "语文_张三"},
        {"语文 101\t  【x】", 7, "语文_张三-101\t  【x】"},
        {"语文 101\tx", 5, "语文"},
        {"初^一.1>语文^备注\t合", 6, "初^一.1>语文\t合"},
        {"语文_5", 0, ""},
        {"语文_5", 3, ""},
        {"", 2, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlanLines::PlanLinePart(c.line, c.code, QStringLiteral("张三")), c.part) << c.line.toStdString() << " " << c.code;
    }
}

TEST(PlanList, RoomListHeadAndGradeSubjects)
{
    const QStringList head = PlanLines::RoomListHead({QStringLiteral("初"), QStringLiteral("高")});
    // The two whole-school entries come first, then the departments, then a single space at index
    // 4 that separates the heads from the room names.
    EXPECT_EQ(head, (QStringList{"全校教室", "公共教室", "初", "高", " "}));
    EXPECT_EQ(head.indexOf(QStringLiteral(" ")), 4);
    // Subjects are taken from before each "_" in the comma-separated items, each kept once in its
    // first-seen order; "-" gives none.
    EXPECT_EQ(PlanLines::GradeSubjects(QStringLiteral("语文_5-0,数学_5-1.2^s,语文_1-0")), (QStringList{"语文", "数学"}));
    EXPECT_TRUE(PlanLines::GradeSubjects(QStringLiteral("-")).isEmpty());
}

namespace {
// Three periods (two morning, one afternoon), grade 初^一 with one class whose items are 语文 ×3 by 张三
// and 数学 ×1 by 李四, and teacher 张三 holding that class. SplitGradeAssignment(0) is called only after
// start() has succeeded.
struct PlanFixture : ModelFixture {
    PlanFixture()
    {
        setPeriods(2, 1, 0);
        addGrades({{QStringLiteral("初^一"), 1, QStringLiteral("(0)(1)语文_3=张三,数学_1=李四"), QString()},
                   {QStringLiteral("高^一"), 1, QString(), QString()}});
        addSubjects({QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("^教研组")});
        addBlankRows(6);
        addTeacher(QStringLiteral("张三"), QStringLiteral("(1) 初^一.1>语文_3"));
        EXPECT_TRUE(start());
        model.SplitGradeAssignment(0);
    }
};
} // namespace

TEST(PlanList, RefillByState)
{
    PlanFixture f;
    CCourseModel& m = f.model;
    m.RefillPlanList();
    // In browse mode the list shows the items as declared, after the "" and "-" lines.
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "语文_3=张三", "数学_1=李四"}));

    Writable(m).editMode = 1;
    WritableCell(m, 1, 1) = QStringLiteral("语文_张三");
    // This cell carries a "^)x" suffix and still counts as a placed 语文, so 3 − 2 leaves "语文_1",
    // and the single placed 数学 removes its line.
    WritableCell(m, 2, 2) = QStringLiteral("语文_张三^)x");
    WritableCell(m, 3, 1) = QStringLiteral("数学_李四");
    // A selection of 3 lies past the three-line list that follows, so the refill moves it to 2,
    // the only item left.
    Writable(m).planList.selection = 3;
    m.RefillPlanList();
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "语文_1=张三"}));
    EXPECT_EQ(m.State().planList.selection, 2);      // a single item left is selected
    EXPECT_EQ(m.State().classPlan, (QStringList{"", "语文_3=张三", "数学_1=李四", "-1"}));
    EXPECT_EQ(m.State().editMode, 1);

    // The placement write refills the recount.
    m.PutCellText(3, 2, QStringLiteral("语文_张三"));
    // The third 语文 placed through PutCellText empties the recount without an explicit refill, and
    // the selection resets to 0.
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-"}));
    EXPECT_EQ(m.State().planList.selection, 0);

    Writable(m).settings.classShow = 3;
    f.pane.rooms[QStringLiteral("初")] = {QStringLiteral("101"), QStringLiteral("102")};
    m.RefillPlanList();
    // With classShow 3 the list becomes the room-list head followed by the rooms of the 初
    // department.
    EXPECT_EQ(m.State().planList.lines, (QStringList{"全校教室", "公共教室", "初", "高", " ", "101", "102"}));

    Writable(m).scopeLevel = ScopeLevel::Grade;
    m.RefillPlanList();
    // At grade scope the list holds the grade's subjects, including the "^教研组" entry.
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "语文", "数学", "^教研组"}));
}

TEST(PlanList, TeacherListIsLookedUpByName)
{
    PlanFixture f;
    CCourseModel& m = f.model;
    m.FillTeacherPlanList(QStringLiteral("张三"), false);
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "(1) 初^一.1>语文_3"}));
    // With custom names shown, the class number "1" in the teacher's line is replaced by the name
    // registered for the grade.
    f.pane.names[QStringLiteral("初^一")] = {QStringLiteral("甲班")};
    Writable(m).customNamesShown = true;
    m.FillTeacherPlanList(QStringLiteral("张三"), false);
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "(1) 初^一.甲班>语文_3"}));
    m.FillTeacherPlanList(QStringLiteral("无名"), false);
    // An unknown teacher gives no lines at all, not even the leading empty one.
    EXPECT_EQ(m.State().planList.count(), 0);
}

TEST(PlanList, Tips)
{
    CCourseModel m;
    FakeHost host;
    Writable(m).host = &host;
    // The focus tip is plain in browse mode, asks for a double-click in edit mode with the default
    // mouse mode, asks for a click when mouseMode is 0, and is plain again when mouseMode is 2.
    EXPECT_EQ(m.PlanListFocusTip(), ViewTexts::FocusTipPlain);
    Writable(m).editMode = 1;
    EXPECT_EQ(m.PlanListFocusTip(), ViewTexts::FocusTipDoubleClick);
    Writable(m).settings.mouseMode = 0;
    EXPECT_EQ(m.PlanListFocusTip(), ViewTexts::FocusTipClick);
    Writable(m).settings.mouseMode = 2;
    EXPECT_EQ(m.PlanListFocusTip(), ViewTexts::FocusTipPlain);

    // Fields: view mode, scope level, edit mode, the host's preTerm, classShow, mouse mode, and
    // how many lines the list holds.
    struct Case { int view, scope, edit, preTerm, option, mouse, lines; QString tip; };
    const QList<Case> cases = {
        {0, 3, 0, 1, 0, 1, 5, ViewTexts::TipTeacherBrowse},
        {0, 3, 1, 0, 0, 1, 1, ViewTexts::TipTeacherDaily},     // daily management before the line count
        {0, 3, 1, 1, 0, 1, 1, ViewTexts::TipTeacherDone},
        {0, 3, 1, 1, 0, 1, 2, ViewTexts::TipTeacherEdit},
        {1, 3, 0, 1, 3, 2, 0, ViewTexts::TipClassBrowse},
        {1, 3, 1, 1, 3, 2, 0, ViewTexts::TipClassRoomsDragMode},
        {1, 3, 1, 1, 3, 1, 0, ViewTexts::TipClassRooms},
        {1, 3, 1, 1, 0, 1, 2, ViewTexts::TipClassDone},
        {1, 3, 1, 1, 0, 1, 3, ViewTexts::TipClassEdit},
        {1, 3, 1, 0, 3, 1, 3, ViewTexts::TipClassRoomsDaily},
        {1, 3, 1, 0, 0, 1, 3, ViewTexts::TipClassDaily},
        {1, 2, 1, 1, 0, 1, 3, ViewTexts::TipScopeEdit},
        {1, 0, 1, 0, 0, 1, 3, ViewTexts::TipScopeBrowse},
    };
    for (const Case& c : cases) {
        Writable(m).viewMode = ViewMode(c.view);
        Writable(m).scopeLevel = ScopeLevel(c.scope);
        Writable(m).editMode = c.edit;
        host.preTerm = c.preTerm;
        Writable(m).settings.classShow = c.option;
        Writable(m).settings.mouseMode = c.mouse;
        // The list is cleared and refilled with empty lines, because only the line count matters
        // for the tip.
        Writable(m).planList.lines = QStringList();
        for (int i = 0; i < c.lines; ++i)
            Writable(m).planList.add(QString());
        EXPECT_EQ(m.PlanListHoverTip(), ViewTexts::HoverTipPrefix + c.tip) << c.tip.toStdString();
    }
    Writable(m).viewMode = ViewMode::Room;
    // Room view has no hover tip.
    EXPECT_EQ(m.PlanListHoverTip(), QString());
}

// Lessons placed beyond the class's items are named after the lines still to place and are
// never chosen: a lowered count, a subject the class no longer has.
TEST(PlanList, LessonsOverTheCountAreNamedAndNeverChosen)
{
    PlanFixture f;
    CCourseModel& m = f.model;
    Writable(m).editMode = 1;
    struct Case {
        const char* name;
        QStringList cells;     // period 1 Monday on, then period 2
        QStringList lines;     // after "" and "-"
    };
    // "over" places five 语文, one of them by 王五 with a change record, against three declared,
    // giving a surplus of 2. A unified "(年)" lesson and a "-^" removed one do not count as
    // surplus.
    const Case cases[] = {
        {"under", {"语文_张三"}, {"语文_2=张三", "数学_1=李四"}},
        {"exact", {"语文_张三", "语文_张三", "语文_张三", "数学_李四"}, {}},
        {"over", {"语文_张三", "语文_张三", "语文_张三", "语文_张三", "语文_王五^)换", "数学_李四"},
         {PlanLines::SurplusLine("语文", 2)}},
        {"no longer assigned", {"体育_王五", "数学_李四", "体育_王五"}, {"语文_3=张三", PlanLines::SurplusLine("体育", 2)}},
        {"a unified lesson and a removed one are no surplus", {"班会_*(年)", "-^251201体育_王五)", "数学_李四"},
         {"语文_3=张三"}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 6; ++k)
            WritableCell(m, 1 + k / 3, 1 + k % 3) = c.cells.value(k);
        // Selection 2 is set before each refill, so the check below shows that the refill never
        // leaves a surplus line selected and that SelectPlanLine on one is ignored.
        Writable(m).planList.selection = 2;
        m.RefillPlanList();
        EXPECT_EQ(m.State().planList.lines, QStringList({"", "-"}) + c.lines) << c.name;
        const int last = m.GetPlanListCount() - 1;
        if (PlanLines::IsSurplusLine(m.State().planList.lines.value(last))) {
            EXPECT_FALSE(PlanLines::IsSurplusLine(m.State().planList.selectedLine())) << c.name;
            const int before = m.GetPlanListSelection();
            m.SelectPlanLine(last);
            EXPECT_EQ(m.GetPlanListSelection(), before) << c.name;
        }
    }
    // Browsing lists the items as they stand, and the surplus after them.
    Writable(m).editMode = 0;
    m.RefillPlanList();
    EXPECT_EQ(m.State().planList.lines, (QStringList{"", "-", "语文_3=张三", "数学_1=李四"}));
    // A second 数学 on period 3 Monday exceeds its count of one, so browsing appends a surplus line
    // for it.
    WritableCell(m, 3, 1) = QStringLiteral("数学_李四");
    m.RefillPlanList();
    EXPECT_EQ(m.State().planList.lines,
              (QStringList{"", "-", "语文_3=张三", "数学_1=李四", PlanLines::SurplusLine("数学", 1)}));
    EXPECT_EQ(m.State().planList.selection, 0);
    EXPECT_FALSE(PlanLines::IsSurplusLine(QStringLiteral("语文_2=张三")));
    EXPECT_FALSE(PlanLines::IsSurplusLine(ViewTexts::EmptyCellLine));
}
