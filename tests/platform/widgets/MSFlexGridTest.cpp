/*
 * Tests CMSFlexGrid on a real, shown 6×5 grid whose Click, DblClick, MouseDown and MouseUp signals
 * are logged as "Name@row,col". The row and column in each entry are read when the signal fires,
 * so the log shows which cell was current at that moment. Send delivers synthetic mouse events
 * straight to the viewport with timestamps the test chooses, so double-click timing does not
 * depend on the clock. CellText and PutText move the current cell as a side effect, and later
 * GetRow, GetCol and cell-colour calls act on that cell.
 */
#include "platform/widgets/MSFlexGrid.h"

#include "platform/widgets/ColorRefColor.h"

#include <QApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Spins a local event loop for ms milliseconds so that pending show, layout and paint work runs
// before the next assertion.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paint events reaching the watched object; returning false lets each paint still go
// through.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Each test gets a fresh 640×400 grid with 6 rows and 5 columns, shown and laid out.
struct GridFixture : ::testing::Test {
    CMSFlexGrid grid;
    QStringList events;

    void SetUp() override
    {
        grid.resize(640, 400);
        grid.SetRows(6);
        grid.SetCols(5);
        // -1 applies to every column; at 96 dpi, 1500 twips is 100 pixels, because 1440 twips make
        // an inch.
        grid.SetColWidth(-1, 1500);
        grid.SetRowHeight(-1, 450);
        grid.show();
        // Without this wait the grid is not laid out yet, so Centre would compute positions from
        // unsized rows and columns.
        Wait(20);
        const auto record = [this](const QString& name) {
            events << QStringLiteral("%1@%2,%3").arg(name).arg(grid.GetRow()).arg(grid.GetCol());
        };
        QObject::connect(&grid, &CMSFlexGrid::Click, [=] { record("Click"); });
        QObject::connect(&grid, &CMSFlexGrid::DblClick, [=] { record("DblClick"); });
        QObject::connect(&grid, &CMSFlexGrid::MouseDown, [=](int, int, int, int) { record("Down"); });
        QObject::connect(&grid, &CMSFlexGrid::MouseUp, [=](int, int, int, int) { record("Up"); });
    }

    QPoint Centre(int row, int col) const
    {
        return {grid.columnViewportPosition(col) + grid.columnWidth(col) / 2,
                grid.rowViewportPosition(row) + grid.rowHeight(row) / 2};
    }

    void Send(QEvent::Type type, QPoint pos, ulong timestamp, Qt::MouseButton button = Qt::LeftButton)
    {
        // A release reports no buttons held, as a real release does; the other events report the
        // given button as held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(pos), QPointF(grid.viewport()->mapToGlobal(pos)), button, held, Qt::NoModifier);
        event.setTimestamp(timestamp);
        QApplication::sendEvent(grid.viewport(), &event);
    }

    QString CellText(int row, int col)
    {
        grid.SetRow(row);
        grid.SetCol(col);
        return grid.GetText();
    }

    void PutText(int row, int col, const QString& text)
    {
        grid.SetRow(row);
        grid.SetCol(col);
        grid.SetText(text);
    }
};

} // namespace

TEST_F(GridFixture, CellsKeepWhatWasPutAndDropWithTheirRowsAndColumns)
{
    EXPECT_EQ(CellText(3, 3), QString());
    PutText(2, 3, QStringLiteral(" 语文\n张三 "));
    grid.SetCellBackColor(0x00C0FFFF);
    grid.SetCellForeColor(0x000000FF);
    EXPECT_EQ(CellText(2, 3), QStringLiteral(" 语文\n张三 "));
    EXPECT_EQ(grid.GetCellBackColor(), 0x00C0FFFFu);
    EXPECT_EQ(grid.GetCellForeColor(), 0x000000FFu);
    // A cell never coloured reads the colour it is drawn in.
    grid.SetCol(4);
    // Column 4 of row 2 was never coloured, so it reports the palette's Base colour converted to a
    // colour reference.
    EXPECT_EQ(grid.GetCellBackColor(), RefFromQColor(grid.palette().color(QPalette::Base)));

    PutText(5, 4, QStringLiteral("last"));
    // The current cell is (5,4) after PutText; shrinking to 3 rows and 4 columns clamps it to
    // (2,3).
    grid.SetRows(3);
    grid.SetCols(4);
    EXPECT_EQ(grid.GetRow(), 2);   // the current cell moves back inside
    EXPECT_EQ(grid.GetCol(), 3);
    grid.SetRows(6);
    grid.SetCols(5);
    // Growing back gives empty cells where row 5 and column 4 were dropped, while (2,3) keeps its
    // text and colour.
    EXPECT_EQ(CellText(5, 4), QString());
    EXPECT_EQ(CellText(2, 3), QStringLiteral(" 语文\n张三 "));
    EXPECT_EQ(grid.GetCellBackColor(), 0x00C0FFFFu);
}

TEST_F(GridFixture, WidthsAndHeightsInTwips)
{
    const int dpiX = grid.logicalDpiX();
    // 2880 twips is two inches, so each column becomes 2 × dpiX pixels; 720 twips gives dpiX / 2.
    grid.SetColWidth(-1, 2880);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(grid.columnWidth(c), 2 * dpiX) << c;
    }
    // A width of 0 hides the column instead of giving it zero width.
    grid.SetColWidth(0, 0);
    grid.SetColWidth(1, 720);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(grid.columnWidth(1), dpiX / 2);
    EXPECT_EQ(grid.columnWidth(2), 2 * dpiX);
    grid.SetCols(7);   // columns added later take the width given to all
    EXPECT_EQ(grid.columnWidth(6), 2 * dpiX);

    const int dpiY = grid.logicalDpiY();
    grid.SetRowHeight(-1, 1440);
    // 144 twips is a tenth of an inch, so the height becomes dpiY / 10 under integer division.
    grid.SetRowHeight(3, 144);
    EXPECT_EQ(grid.rowHeight(0), dpiY);
    EXPECT_EQ(grid.rowHeight(3), dpiY / 10);
}

TEST_F(GridFixture, RowMergingJoinsEqualNeighboursAndKeepsEachCell)
{
    PutText(2, 1, QStringLiteral("数学"));
    PutText(2, 2, QStringLiteral("数学"));
    PutText(2, 3, QStringLiteral("数学"));
    PutText(2, 4, QStringLiteral("英语"));
    // Merging needs both the grid-wide mode and the row's own flag. The three equal texts in
    // columns 1–3 form one block, and column 4 stays alone.
    grid.SetMergeCells(2);
    EXPECT_EQ(grid.columnSpan(2, 1), 1);   // no row allowed yet
    grid.SetMergeRow(2, true);
    EXPECT_EQ(grid.columnSpan(2, 1), 3);
    EXPECT_EQ(grid.columnSpan(2, 4), 1);
    EXPECT_EQ(CellText(2, 2), QStringLiteral("数学"));
    EXPECT_EQ(CellText(2, 4), QStringLiteral("英语"));

    // A changed text splits the block at once; merging off clears every block.
    PutText(2, 2, QStringLiteral("语文"));
    EXPECT_EQ(grid.columnSpan(2, 1), 1);
    PutText(2, 2, QStringLiteral("数学"));
    grid.SetMergeCells(0);
    EXPECT_EQ(grid.columnSpan(2, 1), 1);

    // A click inside a block reaches the cell under the pointer.
    grid.SetMergeCells(2);
    // The press lands on column 3, inside the block that starts at column 1, and column 3 becomes
    // current.
    Send(QEvent::MouseButtonPress, Centre(2, 3), 1000);
    Send(QEvent::MouseButtonRelease, Centre(2, 3), 1010);
    EXPECT_EQ(grid.GetCol(), 3);
}

TEST_F(GridFixture, RedrawOffHoldsPaintingAndMergesUntilSwitchedOn)
{
    PaintCounter counter;
    grid.viewport()->installEventFilter(&counter);
    // Mode 1 with column 2 allowed should join rows 1–5, which all hold the same text.
    grid.SetMergeCells(1);
    grid.SetMergeCol(2, true);
    grid.SetRedraw(false);
    for (int r = 1; r < 6; ++r) {
        PutText(r, 2, QStringLiteral("上"));
        grid.SetCellBackColor(0x00EBEBEB);
    }
    Wait(50);
    // While redraw is off, neither painting nor the merge happens; both wait for SetRedraw(true).
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(grid.rowSpan(1, 2), 1);

    grid.SetRedraw(true);
    EXPECT_EQ(grid.rowSpan(1, 2), 5);
    Wait(50);
    EXPECT_GE(counter.paints, 1);
}

TEST_F(GridFixture, PressMakesTheCellCurrentBeforeTheEvents)
{
    Send(QEvent::MouseButtonPress, Centre(3, 2), 1000);
    Send(QEvent::MouseButtonRelease, Centre(3, 2), 1020);
    // All three events carry (3,2), so the press made that cell current before MouseDown was sent.
    EXPECT_EQ(events, (QStringList{"Down@3,2", "Up@3,2", "Click@3,2"}));

    // Clicks on fixed cells count too (the rule pages mark whole rows and columns there).
    events.clear();
    // Row 0 is a fixed row, and a click there still moves the current cell and emits Click.
    Send(QEvent::MouseButtonPress, Centre(0, 4), 5000);
    Send(QEvent::MouseButtonRelease, Centre(0, 4), 5020);
    EXPECT_EQ(events, (QStringList{"Down@0,4", "Up@0,4", "Click@0,4"}));
}

TEST_F(GridFixture, DoubleClickGivesOneClickThenDblClick)
{
    const QPoint at = Centre(4, 3);
    // The order Qt delivers: press, release, press, double click, release.
    Send(QEvent::MouseButtonPress, at, 1000);
    Send(QEvent::MouseButtonRelease, at, 1030);
    Send(QEvent::MouseButtonPress, at, 1100);
    // The presses are 100 ms apart, so the second press and the double-click event yield one
    // DblClick and no second Down or Click.
    Send(QEvent::MouseButtonDblClick, at, 1100);
    Send(QEvent::MouseButtonRelease, at, 1130);
    EXPECT_EQ(events, (QStringList{"Down@4,3", "Up@4,3", "Click@4,3", "DblClick@4,3", "Up@4,3"}));

    // Without the second press the result is the same.
    events.clear();
    Send(QEvent::MouseButtonPress, Centre(1, 1), 9000);
    Send(QEvent::MouseButtonRelease, Centre(1, 1), 9030);
    Send(QEvent::MouseButtonDblClick, Centre(1, 1), 9100);
    Send(QEvent::MouseButtonRelease, Centre(1, 1), 9130);
    EXPECT_EQ(events, (QStringList{"Down@1,1", "Up@1,1", "Click@1,1", "DblClick@1,1", "Up@1,1"}));

    // Two slow clicks are two clicks; a third quick press after a double click is a new click.
    events.clear();
    // The presses are 5000 ms apart, which is treated as two separate clicks.
    Send(QEvent::MouseButtonPress, at, 20000);
    Send(QEvent::MouseButtonRelease, at, 20030);
    Send(QEvent::MouseButtonPress, at, 25000);
    Send(QEvent::MouseButtonRelease, at, 25030);
    EXPECT_EQ(events.count("Down@4,3"), 2);
    EXPECT_EQ(events.count("Click@4,3"), 2);
}

TEST_F(GridFixture, RightButtonLeavesTheCurrentCellAndGivesNoClick)
{
    grid.SetRow(1);
    grid.SetCol(1);
    Send(QEvent::MouseButtonPress, Centre(3, 3), 1000, Qt::RightButton);
    Send(QEvent::MouseButtonRelease, Centre(3, 3), 1020, Qt::RightButton);
    // The right button still emits Down and Up, but they report the unchanged cell (1,1), and no
    // Click follows. Only the mouse row and column move to the pointer.
    EXPECT_EQ(events, (QStringList{"Down@1,1", "Up@1,1"}));
    EXPECT_EQ(grid.GetMouseRow(), 3);
    EXPECT_EQ(grid.GetMouseCol(), 3);
}

TEST_F(GridFixture, MouseCellFollowsThePointerAndStaysInsideTheGrid)
{
    int moves = 0;
    QObject::connect(&grid, &CMSFlexGrid::MouseMove, [&](int, int, int, int) { ++moves; });
    Send(QEvent::MouseMove, Centre(2, 4), 100, Qt::NoButton);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(grid.GetMouseRow(), 2);
    EXPECT_EQ(grid.GetMouseCol(), 4);
    EXPECT_EQ(grid.GetRow(), 0);   // moving alone changes no current cell
    // This point lies near the widget's far corner, past the cells, so the mouse cell is clamped
    // to the last row and column.
    Send(QEvent::MouseMove, QPoint(630, 395), 200, Qt::NoButton);
    EXPECT_EQ(grid.GetMouseRow(), 5);
    EXPECT_EQ(grid.GetMouseCol(), 4);
}

TEST_F(GridFixture, FocusLossHidesTheCompanionAndResetsTheCell)
{
    QWidget hint;
    hint.show();
    grid.SetRow(3);
    grid.SetCol(2);
    // A popup focus loss leaves the companion shown; any other focus loss hides it and resets the
    // current cell to (0,0), but only once a companion is set.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(&grid, &popup);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&grid, &out);
    EXPECT_EQ(grid.GetRow(), 3);   // no companion: the rule pages keep their cell

    grid.SetCompanionWindow(&hint);
    QApplication::sendEvent(&grid, &popup);
    EXPECT_TRUE(hint.isVisible());
    QApplication::sendEvent(&grid, &out);
    EXPECT_FALSE(hint.isVisible());
    EXPECT_EQ(grid.GetRow(), 0);
    EXPECT_EQ(grid.GetCol(), 0);
}

TEST_F(GridFixture, PointerShapesReadBack)
{
    EXPECT_EQ(grid.GetMousePointer(), 0);
    // Each value reads back as set, including 99, which matches no other value tried here.
    for (long shape : {13L, 15L, 99L}) {
        grid.SetMousePointer(shape);
        EXPECT_EQ(grid.GetMousePointer(), shape);
    }
    EXPECT_EQ(grid.viewport()->cursor().hotSpot(), QPoint(16, 16));
    grid.SetMousePointer(13);
    // Shape 13 gives the viewport a busy cursor.
    EXPECT_EQ(grid.viewport()->cursor().shape(), Qt::BusyCursor);
}

TEST(GridFonts, ChineseFacesOfTheLayoutShowChinese)
{
    CMSFlexGrid grid;
    for (const char* face : {"宋体", "隶书", "幼圆", "黑体", "楷体"}) {
        // Each face name must resolve to an installed family that supports Simplified Chinese.
        const QString family = QFontInfo(QFont(QString::fromUtf8(face), 12)).family();
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese))
            << face << " -> " << family.toStdString();
    }
    // Size 0 keeps the grid's own size.
    grid.SetCellFontSize(0);
    // Size 0 leaves the cell's font at the grid's own point size.
    EXPECT_EQ(grid.item(0, 0)->font().pointSizeF(), grid.font().pointSizeF());
}
