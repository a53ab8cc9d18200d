#include "tests/support/ModelFixture.h"

#include "view/core/editing/CellEditClasses.h"
#include "view/core/editing/EditTexts.h"
#include "view/core/editing/HandEditor.h"
#include "view/core/weeks/ModelRoomSubjectWeeks.h"
#include "view/core/weeks/ModelTeacherWeek.h"

#include <gtest/gtest.h>

namespace {

// Grade 初^一 with two classes and a third class in another grade, of the same department or of
// another one; three periods, five days. 张三 teaches 语文 to both classes of 初^一 at once on
// Monday's first period (room 101) and to class 1 alone in the second.
struct TeacherViewFixture : ModelFixture {
    ModelTeacherWeek week{model};
    explicit TeacherViewFixture(bool twoDepartments)
    {
        setPeriods(2, 1, 0);
        addGrades({{QStringLiteral("初^一"), 2, QString(), QString()},
                   {twoDepartments ? QStringLiteral("高^一") : QStringLiteral("初^二"), 1, QString(), QString()}});
        addSubjects({QStringLiteral("语文"), QStringLiteral("数学")});
        addBlankRows(9);
        setDay(0, 1, QStringLiteral("语文_张三-101"));
        setDay(1, 1, QStringLiteral("语文_张三"));
        setDay(3, 1, QStringLiteral("语文_张三-101^)带书"));
        addTeacher(QStringLiteral("张三"), QStringLiteral("(1) 初^一.1>语文_2  (2) 初^一.2>语文_3  (3) 初^一.1>数学_1"));
        EXPECT_TRUE(start());
        model.SetTeacherWeek(&week);
        model.SwitchToView(ViewMode::Teacher);
        model.SetEditMode(true);
        EXPECT_TRUE(model.SelectTeacherByName(QStringLiteral("张三")));
    }
};

} // namespace

// The plan list of the teacher view counts what the week holds, each class of a combined
// lesson too, whatever the short name of the further class looks like.
TEST(TeacherView, ThePlanListCountsDownItsLines)
{
    for (const bool two : {false, true}) {
        TeacherViewFixture f(two);
        EXPECT_EQ(f.model.State().planList.lines,
                  (QStringList{QString(), QStringLiteral("(2) 初^一.2>语文_2"), QStringLiteral("(3) 初^一.1>数学_1")}))
            << f.model.Cell(1, 1).toStdString();
    }
}

// The cell dialog's class chooser gets every class of a combined lesson in the form its write
// resolves, and the write goes to all of them or to none.
TEST(TeacherView, TheCellDialogWritesEveryClassOrNone)
{
    for (const bool two : {false, true}) {
        TeacherViewFixture f(two);
        ASSERT_TRUE(f.model.Cell(1, 1).contains(QLatin1Char('\t'))) << f.model.Cell(1, 1).toStdString();
        const QStringList classes = CellEditClasses::OfCell(f.model, 1, 1);
        EXPECT_EQ(classes, (QStringList{QStringLiteral("初^一.1"), QStringLiteral("初^一.2")}));
        EXPECT_EQ(f.model.GetClassCellPart(classes[1], 1, 1, 0), QStringLiteral("语文_张三-101^)带书"));

        EXPECT_TRUE(CellEditClasses::Write(f.model, classes, 1, 1, QStringLiteral("语文_张三-102")));
        EXPECT_EQ(f.day(0, 1), QStringLiteral("语文_张三-102"));
        EXPECT_EQ(f.day(3, 1), QStringLiteral("语文_张三-102"));
        EXPECT_TRUE(f.prompts.shown.isEmpty());

        // A class that cannot be found: its message, and not even the first class is written.
        EXPECT_FALSE(CellEditClasses::Write(f.model, {classes[0], QStringLiteral("一.2")}, 1, 1,
                                            QStringLiteral("语文_张三-103")));
        EXPECT_EQ(f.day(0, 1), QStringLiteral("语文_张三-102"));
        ASSERT_EQ(f.prompts.shown.size(), 1);
        EXPECT_EQ(f.prompts.shown[0].text, EditTexts::ClassRowsNotFound.arg(QStringLiteral("一.2")));
    }
}

// A lesson removed during the term leaves its class's cell free to the teacher view as to the
// class view: a plan line clicked there is placed, and a dragged lesson lands there. A unified
// lesson named only by a change record makes no unified cell, removed or replaced.
TEST(TeacherView, ACellOfARemovedLessonIsFree)
{
    TeacherViewFixture f(true);
    f.setDay(3, 2, QStringLiteral("-^240910生物_丁娜)"));   // 初^一.2, period 1, Tuesday
    f.setDay(0, 3, QStringLiteral("-^240910生物_丁娜)"));   // 初^一.1, period 1, Wednesday
    f.setDay(4, 2, QStringLiteral("-^240910升旗(校))"));    // 初^一.2, period 2, Tuesday: a unified lesson removed
    f.setDay(5, 4, QStringLiteral("语文_李四^240910升旗(校))"));   // 初^一.2, period 3, Thursday: no unified lesson now
    CHandEditor editor(f.model);
    f.model.SetMouseMode(0);
    f.model.SelectPlanLine(1);   // (2) 初^一.2>语文_2
    ASSERT_TRUE(editor.ShowListHints(1));
    EXPECT_EQ(f.model.Hint(1, 2), 0);
    EXPECT_EQ(f.model.Hint(2, 2), 0);
    EXPECT_NE(f.model.Hint(3, 4), 0);
    EXPECT_FALSE(f.model.ConflictNote(3, 4).isEmpty());   // 李四's lesson, not a unified one
    EXPECT_TRUE(editor.PlaceSelectedItem(1, 4));
    EXPECT_EQ(f.model.Cell(1, 2), QStringLiteral("初^一.2>语文"));

    f.model.SetMouseMode(2);
    ASSERT_EQ(editor.PickUp(2, 3).kind, DragDrop::PickUp::Allowed);   // 张三's 初^一.1 at period 2, Monday
    EXPECT_EQ(f.model.Hint(1, 3), 0);
    f.model.SetDragging(true);
    EXPECT_EQ(editor.Drop(1, 5).kind, CHandEditor::Dropped::Moved);
    EXPECT_TRUE(f.prompts.shown.isEmpty()) << f.prompts.shown.value(0).text.toStdString();
    EXPECT_EQ(f.model.Cell(1, 3), QStringLiteral("初^一.1>语文"));
}

// In the room view the note names every class in full.
TEST(TeacherView, TheRoomViewCellDialogGetsItsClassesToo)
{
    TeacherViewFixture f(true);
    ModelRoomSubjectWeeks weeks(f.model);
    f.model.SwitchToView(ViewMode::Room);
    ASSERT_TRUE(weeks.ShowRoomTimetable(QStringLiteral("101"), QString()));
    EXPECT_EQ(CellEditClasses::OfCell(f.model, 1, 1), (QStringList{QStringLiteral("初^一.1"), QStringLiteral("初^一.2")}));
}
