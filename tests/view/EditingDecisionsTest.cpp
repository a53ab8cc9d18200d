#include "view/core/editing/CellCommands.h"
#include "view/core/editing/CellInfo.h"
#include "view/core/editing/DragDrop.h"
#include "view/core/editing/EditTexts.h"
#include "view/core/editing/GridEvents.h"

#include <gtest/gtest.h>

namespace {
GridEventState State(bool edit, int mouse, bool preTerm, ViewMode view = ViewMode::Class, bool rooms = false)
{
    GridEventState s;
    s.editMode = edit;
    s.mouseMode = mouse;
    s.preTerm = preTerm;
    s.viewMode = view;
    s.roomDisplay = rooms;
    return s;
}
} // namespace

TEST(GridEvents, DecisionTableOfTheClicks)
{
    using A = GridAction;
    using E = GridEvent;
    struct Case { E event; GridEventState state; A action; };
    const QList<Case> cases = {
        {E::DblClick, State(false, 0, true), A::None},               // browse, click mode: not even the password
        {E::DblClick, State(false, 1, true), A::AskPermissionThenEdit},
        {E::DblClick, State(false, 2, false), A::AskPermissionThenEdit},
        {E::DblClick, State(true, 1, true, ViewMode::Room), A::None},
        {E::DblClick, State(true, 1, true, ViewMode::Class, true), A::PlaceRoom},
        {E::DblClick, State(true, 1, true), A::PlaceItem},
        {E::DblClick, State(true, 1, false), A::DailyTip},
        {E::DblClick, State(true, 2, false), A::PickUp},             // daily: the class view drags
        {E::DblClick, State(true, 2, false, ViewMode::Teacher), A::DailyTip},
        {E::DblClick, State(true, 2, true, ViewMode::Teacher), A::PickUp},
        {E::Click, State(true, 0, true), A::PlaceItem},
        {E::Click, State(true, 0, true, ViewMode::Class, true), A::PlaceRoom},
        {E::Click, State(true, 0, false), A::None},                  // click mode in daily management
        {E::Click, State(false, 0, true), A::None},
        {E::Click, State(true, 1, true), A::None},
        {E::Click, State(true, 0, true, ViewMode::Subject), A::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideGridEvent(c.event, c.state), c.action) << int(c.event) << " " << c.state.editMode << c.state.mouseMode;
}

TEST(GridEvents, DragStartsOnTheSourceCellAndDropsOnlyWhileDragging)
{
    GridEventState s = State(true, 2, true);
    EXPECT_EQ(DecideGridEvent(GridEvent::MouseDown, s), GridAction::None);
    s.onSourceCell = true;
    EXPECT_EQ(DecideGridEvent(GridEvent::MouseDown, s), GridAction::StartDrag);
    EXPECT_EQ(DecideGridEvent(GridEvent::MouseUp, s), GridAction::None);
    s.dragging = true;
    EXPECT_EQ(DecideGridEvent(GridEvent::MouseUp, s), GridAction::Drop);
    s.editMode = false;
    EXPECT_EQ(DecideGridEvent(GridEvent::MouseUp, s), GridAction::None);
}

TEST(GridEvents, PointerAndPrompt)
{
    EXPECT_EQ(PointerFor(State(false, 2, true), true), GridPointer::Neutral);
    EXPECT_EQ(PointerFor(State(true, 2, true), true), GridPointer::SizeAll);
    GridEventState dragging = State(true, 2, false);
    dragging.dragging = true;
    EXPECT_EQ(PointerFor(dragging, true), GridPointer::Busy);
    EXPECT_EQ(PointerFor(State(true, 0, true), true), GridPointer::Busy);
    EXPECT_EQ(PointerFor(State(true, 0, true), false), GridPointer::Neutral);
    EXPECT_EQ(PointerFor(State(true, 0, false), true), GridPointer::Neutral);

    EXPECT_EQ(HoverStatusText(State(false, 1, true)), EditTexts::BrowsePrompt);
    EXPECT_EQ(HoverStatusText(State(true, 0, false)), EditTexts::ClickPrompt); // the text shows in daily too
    EXPECT_EQ(HoverStatusText(State(true, 2, false)), EditTexts::DragPrompt);
    EXPECT_EQ(HoverStatusText(State(true, 2, false, ViewMode::Teacher)), QString());
}

TEST(GridEvents, HoverTipOfAHintAndOfADragColour)
{
    // The hint grid explains the source lesson coming here, a drag colour this cell's lesson going back.
    const auto describe = [](int code, bool thisCell) { return QString::number(code) + (thisCell ? "此格" : "源格"); };
    HoverTipInput in;
    in.mouseMode = 1;
    in.hint = 3;
    HoverTip tip = ChooseHoverTip(in, QStringLiteral("+note"), describe);
    EXPECT_EQ(tip.text, QStringLiteral("3源格+note"));
    EXPECT_EQ(tip.style, 0);
    in.hint = 9;
    EXPECT_EQ(ChooseHoverTip(in, QString(), describe).style, 2);
    in.hint = 0;
    EXPECT_EQ(ChooseHoverTip(in, QString(), describe).kind, HoverTip::Kind::Keep);

    in.mouseMode = 2;
    in.plainBackground = true;
    EXPECT_EQ(ChooseHoverTip(in, QString(), describe).kind, HoverTip::Kind::Hide); // a white cell: no tip
    in.plainBackground = false;
    in.colourCode = 6;
    tip = ChooseHoverTip(in, QString(), describe);
    EXPECT_EQ(tip.text, QStringLiteral("6此格"));
    EXPECT_EQ(tip.style, 1);
    in.isSourceCell = true;
    EXPECT_EQ(ChooseHoverTip(in, QString(), describe).text, EditTexts::SourceCellTip);
}

TEST(DragDrop, PickUpGuards)
{
    using P = DragDrop::PickUp;
    struct Case { bool lessonCell, source; QString lesson; bool teacher, combined, composite; P result; };
    const QList<Case> cases = {
        {false, false, "语文_张三", false, false, false, P::PutDown},
        {true, true, "语文_张三", false, false, false, P::PutDown},   // the source again puts it down
        {true, false, "", false, false, false, P::PutDown},
        {true, false, "-", false, false, false, P::PutDown},
        {true, false, "升旗(校)", false, false, false, P::Unified},
        {true, false, "语文_张三", false, true, false, P::Combined},
        {true, false, "初一.1>语文 101", true, false, true, P::Composite},
        {true, false, "语文_张三-101", false, false, false, P::Allowed},
    };
    for (const Case& c : cases) {
        DragDrop::PickUpInput in{c.lessonCell, c.source, c.lesson, c.teacher, c.combined, c.composite};
        EXPECT_EQ(DragDrop::DecidePickUp(in), c.result) << c.lesson.toStdString();
    }
}

TEST(DragDrop, FirstStepOfADrop)
{
    EXPECT_EQ(DragDrop::FirstDropStep(0), DragDrop::DropStep::Go);
    EXPECT_EQ(DragDrop::FirstDropStep(9), DragDrop::DropStep::EndDrag);
    EXPECT_EQ(DragDrop::FirstDropStep(12), DragDrop::DropStep::EndDrag);
    EXPECT_EQ(DragDrop::FirstDropStep(3), DragDrop::DropStep::EndDrag);
    EXPECT_EQ(DragDrop::FirstDropStep(2), DragDrop::DropStep::AskCombined);
    EXPECT_EQ(DragDrop::FirstDropStep(6), DragDrop::DropStep::AskAnyway);
}

TEST(DragDrop, TextADropLeaves)
{
    struct Case { bool preTerm, follow, teacher; QString dropped, present, result; };
    const QList<Case> cases = {
        {true, true, false, "语文_张三-101^)带书", "数学_李四-202", "语文_张三-101^)带书"},
        {true, false, false, "语文_张三-101^)带书", "数学_李四-202", "语文_张三-202^)带书"},
        {true, false, false, "语文_张三-101", "", "语文_张三"},
        {true, false, false, "", "数学_李四-202", ""},                 // an emptied cell keeps no room
        // The memo travels as the readers take it, every text of it: one without its ")", or
        // with a record too short for a date, is all remark.
        {true, false, false, "语文_张三-101^补课", "数学_李四-202", "语文_张三-202^)补课"},
        {true, false, false, "语文_张三-101^240301数学_李四", "数学_李四-202", "语文_张三-202^)240301数学_李四"},
        {true, false, false, "语文_张三-101^1)带书", "数学_李四-202", "语文_张三-202^)1)带书"},
        {false, true, false, "语文_张三-101^补课;", "", "语文_张三-101^240315)补课;"},
        // Daily management: the date and the lesson the cell held, also in an emptied cell ("-").
        {false, false, false, "", "数学_李四-202", "-^240315数学_李四-202)"},
        {false, true, false, "", "数学_李四-202", "-^240315数学_李四-202)"},
        {false, true, false, "语文_张三-101^240301数学_李四)带书;", "", "语文_张三-101^240315)带书;"},
        {false, false, false, "语文_张三-101", "数学_李四-202", "语文_张三-202^240315数学_李四-202)"},
        {false, false, false, "-^240301语文_张三)", "数学_李四-202", "-^240315数学_李四-202)"}, // no "-202"
        // What the cell held, in the one form every reader takes back: its marker, or the lesson
        // that a removed lesson's record names.
        {false, true, false, "语文_张三", "升旗(校)", "语文_张三^240315升旗(校))"},
        {false, true, false, "语文_张三", "-^240301生物_丁娜)", "语文_张三^240315生物_丁娜)"},
        {true, false, true, "初一.1>语文 101", "初一.2>数学 202", "初一.1>语文 202"},
        {true, false, true, "初一.1>语文 101", "初一.2>数学", "初一.1>语文"},
        {true, false, true, "初一.1>语文 101", "初一.2>数学\t  初一.3 班", "初一.1>语文"}, // no room: a class name
    };
    for (const Case& c : cases) {
        const DragDrop::DropContext context{c.follow, c.teacher, c.preTerm ? QString() : QStringLiteral("240315")};
        EXPECT_EQ(DragDrop::DroppedCellText(c.dropped, c.present, context), c.result) << c.dropped.toStdString();
    }
}

TEST(CellInfo, DescribesChangeRemarkAndMarks)
{
    EXPECT_EQ(DescribeCellInfo(QStringLiteral("语文_张三^240315语文_李四)调课"), true),
              QStringLiteral("【旧记录】 语文_李四  【修改日期】 2024-03-15【备注】 调课"));
    EXPECT_EQ(DescribeCellInfo(QStringLiteral("语文+数学_张三+李四^)单;"), true),
              QStringLiteral("　■单双周轮上课　【备注】 单")); // no composite part with the odd/even mark
    EXPECT_EQ(DescribeCellInfo(QStringLiteral("语文_张三+李四"), true), QStringLiteral("  【复合课】语文_张三+李四"));
    EXPECT_EQ(DescribeCellInfo(QStringLiteral("语文_张三\t  【初一.2语文_张三】"), true),
              QStringLiteral("  ●合班课 【初一.2语文_张三】"));
    EXPECT_EQ(DescribeCellInfo(QStringLiteral("升旗^240315升旗(校))"), true),
              QStringLiteral("【旧记录】 升旗(校)  【修改日期】 2024-03-15"));
    EXPECT_EQ(DescribeCellInfo(QStringLiteral("-"), true), QString());
}

// A damaged memo is described as every other reader takes it, not as it happens to be cut here:
// what cannot be taken apart is the remark.
TEST(CellInfo, DamagedMemoReadsAsTheCell)
{
    const struct { const char* text; bool classView; const char* description; } cases[] = {
        {"语文_张三^240315语文_李四", true, "【备注】 240315语文_李四"}, // no ")": no change record
        {"初一.1>语文_张三^补课", false, "【备注】 补课"},
        {"语文_张三^1)调课", true, "【备注】 1)调课"},         // no date before the ")"
        {"语文_张三^);x", true, "【备注】 ;x"},
        {"语文_张三^)x; ", true, "【备注】 x;"},             // the week mark only at the very end
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescribeCellInfo(QString::fromUtf8(c.text), c.classView), QString::fromUtf8(c.description)) << c.text;
}

TEST(CellCommands, MenuEnabling)
{
    CellMenuInput in;
    in.viewMode = ViewMode::Class;
    in.col = 3;
    in.shownText = QStringLiteral("语文");
    in.descriptor = QStringLiteral("语文_张三-101^)x");
    QMap<int, bool> m = CellMenuStates(in);
    EXPECT_TRUE(m[CellCommandId::TeacherOfCell]);
    EXPECT_TRUE(m[CellCommandId::RoomOfCell]);
    EXPECT_TRUE(m[CellCommandId::HeadTeacher]);
    EXPECT_FALSE(m[CellCommandId::ClassOfCell]);
    in.descriptor = QStringLiteral("升旗_*-操场(校)");
    m = CellMenuStates(in);
    EXPECT_FALSE(m[CellCommandId::TeacherOfCell]);
    EXPECT_FALSE(m[CellCommandId::RoomOfCell]);
    in.viewMode = ViewMode::Subject;
    EXPECT_FALSE(CellMenuStates(in)[CellCommandId::SubjectColour]);
    in.viewMode = ViewMode::Teacher;
    in.descriptor = QStringLiteral("初一.1>语文 101");
    m = CellMenuStates(in);
    EXPECT_TRUE(m[CellCommandId::RoomOfCell]);
    EXPECT_EQ(TeacherLineRoom(QStringLiteral("初一.1>语文 101\t  初一.2")), QStringLiteral("101"));
    EXPECT_EQ(TeacherLineRoom(QStringLiteral("初一.1>语文\t  初一.2 班")), QString());
    EXPECT_TRUE(m[CellCommandId::ClassOfCell]);
    in.shownText.clear();
    EXPECT_FALSE(CellMenuStates(in)[CellCommandId::EditCell]);
}

TEST(CellCommands, CompositeRoomsCycleFromTheSecond)
{
    CycleCounter rooms;
    EXPECT_EQ(rooms.Next(QStringLiteral("R1+R2")), QStringLiteral("R2"));
    EXPECT_EQ(rooms.Next(QStringLiteral("R1+R2")), QStringLiteral("R1"));
    EXPECT_EQ(rooms.Next(QStringLiteral("R1+R2")), QStringLiteral("R2"));
    EXPECT_EQ(rooms.Next(QStringLiteral("101")), QStringLiteral("101"));
}

TEST(CellCommands, RemarkEdits)
{
    struct Case { QString descriptor, remark; bool teacher; QString result; };
    const QList<Case> cases = {
        {"语文_张三^240315数学_李四)旧", "新", false, "语文_张三^240315数学_李四)新"},
        {"语文_张三^240315数学_李四)旧", "", false, "语文_张三^240315数学_李四)"},
        {"语文_张三^)旧;", " 新 ", false, "语文_张三^)新;"},
        {"语文_张三", "", false, "语文_张三"},
        {"语文_张三", "新", false, "语文_张三^)新"},
        {"-^)旧", "", false, ""},          // a removed lesson without remark empties the cell
        {"-^)旧", "", true, "-^)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithCellRemark(ReadCellRemark(c.descriptor), c.remark, c.teacher), c.result) << c.descriptor.toStdString();
}

// The remark edit reads and writes the memo as the cell descriptor does: the change record, a
// unified lesson on record included, and the odd/even mark go back as they were.
TEST(CellCommands, RemarkEditsKeepTheChangeRecord)
{
    struct Case { QString descriptor, shown; bool oddEven; QString remark; bool teacher; QString result; };
    const QList<Case> cases = {
        {"语文_张三", "", false, "带书", false, "语文_张三^)带书"},
        {"语文_张三^)旧", "旧", false, "新", false, "语文_张三^)新"},
        {"语文_张三^)旧", "旧", false, "", false, "语文_张三^)"},
        {"语文_张三^240315数学_李四)旧", "旧", false, "新", false, "语文_张三^240315数学_李四)新"},
        {"语文_张三^240315升旗(校))旧", "旧", false, "新", false, "语文_张三^240315升旗(校))新"},
        {"语文_张三^240315升旗(校))旧", "旧", false, "", false, "语文_张三^240315升旗(校))"},
        {"语文_张三^240315班会_*(年))", "", false, "新", false, "语文_张三^240315班会_*(年))新"},
        {"语文_张三^240315升旗(校))旧;", "旧", true, "新", false, "语文_张三^240315升旗(校))新;"},
        {"语文_张三^240315升旗(校));", "", true, "", false, "语文_张三^240315升旗(校));"},
        // A removed lesson keeps its record; only one left with no memo at all becomes empty.
        {"-^240315升旗(校))旧", "旧", false, "", false, "-^240315升旗(校))"},
        {"-^240315升旗(校))旧", "旧", false, "新", true, "-^240315升旗(校))新"},
        {"-^);", "", true, "", false, "-^);"},
        {"-^)旧", "旧", false, "", true, "-^)"},
        {"-^)旧", "旧", false, "", false, ""},
        // A memo that holds no record in its form is all remark: the edit shows every text of it.
        {"语文_张三^25030)旧", "25030)旧", false, "新", false, "语文_张三^)新"},
        {"语文_张三-101^补课", "补课", false, "补课二", false, "语文_张三-101^)补课二"},
        {"语文_张三^补课;", "补课", true, "补课", false, "语文_张三^)补课;"},
    };
    for (const Case& c : cases) {
        const CellRemark parts = ReadCellRemark(c.descriptor);
        EXPECT_EQ(parts.remark, c.shown) << c.descriptor.toStdString();
        EXPECT_EQ(parts.oddEven, c.oddEven) << c.descriptor.toStdString();
        const QString result = WithCellRemark(parts, c.remark, c.teacher);
        EXPECT_EQ(result, c.result) << c.descriptor.toStdString();
        // What is written reads back with the record the cell had.
        if (!result.isEmpty()) {
            EXPECT_EQ(ReadCellMemo(result).previousLesson, parts.previousLesson) << c.descriptor.toStdString();
        }
    }
}
