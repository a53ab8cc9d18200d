#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "view/core/editing/CellCommandRunner.h"
#include "view/core/editing/EditTexts.h"
#include "view/core/editing/GridEvents.h"
#include "view/core/editing/HandEditor.h"
#include "view/core/weeks/ModelRoomSubjectWeeks.h"

#include <gtest/gtest.h>

namespace {
// Grade 初^一 with two classes; periods 2 + 1 (grid rows 1, 2, separator 3, row 4), five days.
// Class 1: (1,1) 语文_张三-101, (2,2) 数学_李四. Class 2 has 张三 at (1,2) and room 101 at (2,3).
struct EditFixture : ModelFixture {
    CHandEditor editor{model};
    explicit EditFixture(int preTerm = 1)
    {
        host.preTerm = preTerm;
        setPeriods(2, 1, 0);
        addGrades({{QStringLiteral("初^一"), 2, QStringLiteral("(0)(1)语文_5=张三,数学_4=李四,(2)数学_4=张三"), QString()}});
        addSubjects({QStringLiteral("语文"), QStringLiteral("数学")});
        addBlankRows(6);
        setDay(0, 1, QStringLiteral("语文_张三-101"));
        setDay(1, 2, QStringLiteral("数学_李四"));
        setDay(3, 2, QStringLiteral("数学_张三"));
        setDay(4, 3, QStringLiteral("英语_王五-101"));
        addTeacher(QStringLiteral("张三"), QStringLiteral("-"));
        addTeacher(QStringLiteral("李四"), QStringLiteral("-"), QStringLiteral("初^一.1"));
        EXPECT_TRUE(start());
        model.SetTeacherLists({QStringLiteral("张三"), QStringLiteral("李四")}, QStringLiteral("+"), QString());
        EXPECT_TRUE(model.LoadClassTimetable(-1));
        model.SetEditMode(true);
        model.SplitGradeAssignment(0);
        model.RefillPlanList();
        model.SetMouseMode(2);
        editor.today = [] { return QDate(2024, 3, 15); };
    }
    // Picks (row, col) up and drops it on (toRow, toCol).
    CHandEditor::DropResult drag(int row, int col, int toRow, int toCol)
    {
        EXPECT_EQ(editor.PickUp(row, col).kind, DragDrop::PickUp::Allowed);
        model.SetDragging(true);
        return editor.Drop(toRow, toCol);
    }
    int lineOf(const QString& head) const
    {
        const QStringList& lines = model.State().planList.lines;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(head))
                return i;
        return -1;
    }
};
} // namespace

TEST(HandEditing, ADraggedLessonMovesToAnEmptyCell)
{
    EditFixture f;
    const auto r = f.drag(1, 3, 1, 5);
    EXPECT_EQ(r.kind, CHandEditor::Dropped::Moved);
    EXPECT_EQ(f.model.Cell(1, 3), QStringLiteral("语文_张三-101"));
    EXPECT_EQ(f.model.Cell(1, 1), QString());
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::CellEdited);
    EXPECT_EQ(f.model.State().sourceCell.row, -1);
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

TEST(HandEditing, TwoLessonsSwapAndRoomsCanStay)
{
    EditFixture f;
    f.model.SetRoomsFollowDrag(false);
    const auto r = f.drag(1, 3, 2, 4);
    EXPECT_EQ(r.kind, CHandEditor::Dropped::Swapped);
    EXPECT_EQ(f.model.Cell(2, 2), QStringLiteral("语文_张三"));
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("数学_李四-101")); // the room stays with its cell
}

TEST(HandEditing, ARefusedDropLeavesTheCellsAndSaysWhy)
{
    EditFixture f;
    // 张三 teaches class 2 at (1, 2): a busy teacher ends the drag, and the message says so.
    auto r = f.drag(1, 3, 1, 4);
    EXPECT_EQ(r.kind, CHandEditor::Dropped::Refused);
    EXPECT_EQ(r.hint, 3);
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].kind, QStringLiteral("message"));
    // It names the lesson the teacher has there.
    EXPECT_FALSE(f.model.ConflictNote(1, 2).isEmpty());
    EXPECT_EQ(f.prompts.shown[0].text, f.editor.DescribeHintCode(3, false) + f.model.ConflictNote(1, 2));
    EXPECT_TRUE(f.prompts.shown[0].caption.startsWith(EditTexts::DropCaptionHead));
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("语文_张三-101"));
    EXPECT_EQ(f.model.Cell(1, 2), QString());
    EXPECT_FALSE(f.model.State().sourceCell.dragging);
    EXPECT_EQ(f.model.State().sourceCell.row, 1);  // still picked up: a new drag may start

    // Room 101 is used by class 2 at (2, 3): the question says so, and No leaves everything.
    f.model.SetDragging(true);
    r = f.editor.Drop(2, 5);
    EXPECT_EQ(r.kind, CHandEditor::Dropped::Declined);
    ASSERT_EQ(f.prompts.shown.size(), 2);
    // The question speaks of the source lesson's room at the target.
    EXPECT_EQ(f.prompts.shown[1].text, QStringLiteral("源格中的教室，在此格已安排有课，是否仍然将其拖到此处？"));
    EXPECT_TRUE(f.prompts.shown[1].caption.startsWith(EditTexts::DropCaptionHead));
    EXPECT_EQ(f.model.Cell(2, 3), QString());
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Clean);
}

TEST(HandEditing, TheSwapBackQuestionSpeaksOfTheTargetLesson)
{
    EditFixture f;
    // 李四 may go to (1, 1), but 张三's lesson there may not come back to (1, 2): he teaches class 2 then.
    WritableCell(f.model, 1, 2) = QStringLiteral("数学_李四");
    const auto r = f.drag(1, 4, 1, 3);
    EXPECT_EQ(r.kind, CHandEditor::Dropped::Declined);
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].text, QStringLiteral("此格教师在源格处已有合班课或异科课，是否不交换只是把源格强行替换在此？"));
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("语文_张三-101"));
}

TEST(HandEditing, TheHoverTipOfAPlanLineNamesTheLine)
{
    EditFixture f;
    f.model.SetMouseMode(0);
    const int line = f.lineOf(QStringLiteral("语文_"));
    ASSERT_GE(line, 2);
    const QString planLine = f.model.State().planList.lines[line];
    f.model.SelectPlanLine(line);
    ASSERT_TRUE(f.editor.ShowListHints(1));
    ASSERT_EQ(f.model.Hint(1, 2), 3); // 张三 teaches class 2 then
    HoverTipInput in;
    in.mouseMode = 0;
    in.hint = f.model.Hint(1, 2);
    const HoverTip tip = ChooseHoverTip(in, QString(), [&f](int code, bool thisCell) {
        return f.editor.DescribeHintCode(code, thisCell);
    });
    EXPECT_EQ(tip.text, QStringLiteral("【") + planLine + QStringLiteral("】教师此节已安排有其它学科课，或多师联教课"));
}

TEST(HandEditing, DropsOutsideALessonCellAreIgnored)
{
    EditFixture f;
    for (const auto& [row, col] : QList<std::pair<int, int>>{{0, 3}, {3, 3}, {5, 3}, {1, 2}}) {
        f.editor.PickUp(1, 3);
        f.model.SetDragging(true);
        EXPECT_EQ(f.editor.Drop(row, col).kind, CHandEditor::Dropped::Ignored) << row;
    }
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("语文_张三-101"));
}

TEST(HandEditing, CombinedAndUnifiedLessonsAreNotPickedUp)
{
    EditFixture f;
    WritableNote(f.model, 1, 1) = QStringLiteral("  【一.2 班 数学_张三】");
    f.model.SetMarkersOn(false); // the guard holds without the painted marker
    EXPECT_EQ(f.editor.PickUp(1, 3).kind, DragDrop::PickUp::Combined);
    WritableCell(f.model, 2, 1) = QStringLiteral("升旗(校)");
    EXPECT_EQ(f.editor.PickUp(2, 3).kind, DragDrop::PickUp::Unified);
    EXPECT_EQ(f.model.State().sourceCell.row, -1);
}

TEST(HandEditing, DailyManagementWritesTheMemoOfTheDrop)
{
    EditFixture f(0);
    f.drag(1, 3, 1, 5);
    // Each cell records the date and the lesson it held, the emptied source too.
    EXPECT_EQ(f.model.Cell(1, 3), QStringLiteral("语文_张三-101^240315)"));
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("-^240315语文_张三-101)"));

    // A lesson removed earlier leaves a free cell: the drop moves onto it, and the change records
    // the lesson the removed one's record names.
    WritableCell(f.model, 1, 4) = QStringLiteral("-^240910生物_丁娜)");
    EXPECT_EQ(f.drag(1, 5, 1, 6).kind, CHandEditor::Dropped::Moved);
    EXPECT_EQ(f.model.Cell(1, 4), QStringLiteral("语文_张三-101^240315生物_丁娜)"));
    EXPECT_EQ(f.model.Cell(1, 3), QStringLiteral("-^240315语文_张三-101)"));
}

TEST(HandEditing, APlanLinePlacedTwiceEmptiesTheCell)
{
    EditFixture f;
    f.model.SetMouseMode(0);
    const int line = f.lineOf(QStringLiteral("数学_"));
    ASSERT_GE(line, 2) << f.model.State().planList.lines.join(QLatin1Char('|')).toStdString();
    f.model.SelectPlanLine(line);
    EXPECT_TRUE(f.editor.ShowListHints(1));
    EXPECT_EQ(f.model.Hint(1, 1), 0);
    EXPECT_TRUE(f.editor.PlaceSelectedItem(4, 3));
    EXPECT_EQ(f.model.Cell(3, 1), QStringLiteral("数学_李四"));
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
    f.model.SelectPlanLine(f.lineOf(QStringLiteral("数学_")));
    f.editor.ShowListHints(1);
    EXPECT_EQ(f.model.Hint(3, 1), 9);
    EXPECT_TRUE(f.editor.PlaceSelectedItem(4, 3));
    EXPECT_EQ(f.model.Cell(3, 1), QString());
    EXPECT_FALSE(f.editor.PlaceSelectedItem(3, 3)); // the separator row
}

TEST(HandEditing, TheClassOfARoomCellIsShownDespiteItsMarkers)
{
    EditFixture f;
    f.setDay(4, 3, QStringLiteral("英语_王五-101^)带书;")); // odd/even-week, with a remark
    ModelRoomSubjectWeeks weeks(f.model);
    f.model.SwitchToView(ViewMode::Room);
    ASSERT_TRUE(weeks.ShowRoomTimetable(QStringLiteral("101"), QString()));
    ASSERT_TRUE(f.model.Cell(2, 3).endsWith(QStringLiteral("一.2■▲"))) << f.model.Cell(2, 3).toStdString();
    CCellCommandRunner commands(f.model);
    EXPECT_TRUE(commands.ShowClassOfCell(2, 3));
    EXPECT_EQ(f.model.GetViewMode(), ViewMode::Class);
    EXPECT_EQ(f.model.State().classChooser.text(), QStringLiteral("2"));
    EXPECT_EQ(f.model.GetShownClassOrdinal(), 2);
    EXPECT_EQ(f.model.Cell(2, 3), QStringLiteral("英语_王五-101^)带书;"));
}

// Two classes of a grade under one custom name: the class whose stored row holds the room's lesson
// is shown, not the first of the name.
TEST(HandEditing, TheClassOfARoomCellIsFoundAmongClassesOfOneName)
{
    EditFixture f;
    f.setDay(0, 3, QStringLiteral("语文_张三"));        // class 1 at the cell, in another room
    f.pane.names[QStringLiteral("初^一")] = {QStringLiteral("甲"), QStringLiteral("甲")};
    f.model.NoteCustomNames(true, true);
    ModelRoomSubjectWeeks weeks(f.model);
    f.model.SwitchToView(ViewMode::Room);
    ASSERT_TRUE(weeks.ShowRoomTimetable(QStringLiteral("101"), QString()));
    ASSERT_TRUE(f.model.Cell(2, 3).endsWith(QStringLiteral("一.甲"))) << f.model.Cell(2, 3).toStdString();
    CCellCommandRunner commands(f.model);
    EXPECT_TRUE(commands.ShowClassOfCell(2, 3));
    EXPECT_EQ(f.model.GetShownClassOrdinal(), 2);
    EXPECT_EQ(f.model.State().classChooser.current, 1);
    EXPECT_EQ(f.model.Cell(2, 3), QStringLiteral("英语_王五-101"));
}

TEST(HandEditing, TheHeadTeacherChangesByExactName)
{
    EditFixture f;
    CCellCommandRunner commands(f.model);
    EXPECT_TRUE(commands.SetHeadTeacherFromCell(1, 1, {}));
    EXPECT_EQ(f.model.State().headTeacherText, QStringLiteral("班主任： 张三"));
    EXPECT_TRUE(f.model.ChangedInRun());
    const auto managers = f.db().Query(QStringLiteral("SELECT TeacherName, Manager FROM TeacherPlan ORDER BY id"));
    EXPECT_EQ(managers[0].value(1).toString(), QStringLiteral("初^一.1"));
    EXPECT_EQ(managers[1].value(1).toString(), QString()); // the former head teacher lets go

    // The file refuses the write: nothing changes, and the message says why in words.
    f.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
    const QString other = f.db().Query(QStringLiteral("SELECT TeacherName FROM TeacherPlan ORDER BY id")).value(1).value(0).toString();
    WritableCell(f.model, 2, 2) = QString(f.model.Cell(1, 1)).replace(QStringLiteral("张三"), other);
    EXPECT_FALSE(commands.SetHeadTeacherFromCell(2, 2, {}));
    f.db().setWriteHook({});
    EXPECT_EQ(f.model.State().headTeacherText, QStringLiteral("班主任： 张三"));
    EXPECT_EQ(f.prompts.shown.last().text, ViewTexts::DataChangeFailed + QStringLiteral("磁盘已满"));

    WritableCell(f.model, 2, 2) = QStringLiteral("数学_李");   // not in the roster
    bool wizard = false;
    EXPECT_FALSE(commands.SetHeadTeacherFromCell(2, 2, [&] { wizard = true; }));
    EXPECT_TRUE(wizard);
    EXPECT_EQ(f.prompts.shown.last().text, QStringLiteral("李") + EditTexts::NotInRoster);
}

TEST(HandEditing, TheRemarkCommandRefusesReservedCharacters)
{
    EditFixture f;
    CCellCommandRunner commands(f.model);
    EXPECT_TRUE(commands.EditCellRemark(1, 1, [](const QString&, bool) { return std::optional<QString>(QStringLiteral("带书")); }));
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("语文_张三-101^)带书"));
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::CellEdited);
    EXPECT_FALSE(commands.EditCellRemark(1, 1, [](const QString&, bool) { return std::optional<QString>(QStringLiteral("a^b")); }));
    EXPECT_EQ(f.model.Cell(1, 1), QStringLiteral("语文_张三-101^)带书"));
    EXPECT_FALSE(commands.EditCellRemark(1, 1, [](const QString&, bool) { return std::optional<QString>(); }));
}

// A room put into a cell by hand keeps the cell's memo as it was, a unified lesson on record and
// the odd/even mark included, and a memo that held nothing.
TEST(HandEditing, APlacedRoomKeepsTheMemo)
{
    EditFixture f;
    const int roomLine = f.model.State().departmentCount + 2;
    Writable(f.model).planList.lines = QStringList(roomLine, QString()) << QStringLiteral("102");
    Writable(f.model).planList.selection = roomLine;
    struct Case { QString cell, placed; };
    const QList<Case> cases = {
        {"语文_张三-101", "语文_张三-102"},
        {"语文_张三-101^)", "语文_张三-102^)"},
        {"语文_张三^)带书;", "语文_张三-102^)带书;"},
        {"语文_张三-101^240315升旗(校))带书;", "语文_张三-102^240315升旗(校))带书;"},
        {"语文_张三^240315班会_*(年))", "语文_张三-102^240315班会_*(年))"},
        {"语文_张三-101^补课", "语文_张三-102^)补课"},   // a memo without its ")" is all remark
    };
    for (const Case& c : cases) {
        WritableCell(f.model, 1, 1) = c.cell;
        EXPECT_EQ(f.editor.PlaceSelectedRoom(1, 3), CHandEditor::RoomPlacement::Placed) << c.cell.toStdString();
        EXPECT_EQ(f.model.Cell(1, 1), c.placed) << c.cell.toStdString();
    }
}
