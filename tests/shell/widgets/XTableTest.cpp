#include "shell/widgets/XTable.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Widths 19, 19, 32, 32, ... and heights 20, as the right pane sets them for a five-day week.
void NarrowLabelColumns(XTable& table)
{
    table.SetColWidth(0, 19);
    table.SetColWidth(1, 19);
    for (int c = 2; c < table.GetCols(); ++c)
        table.SetColWidth(c, 32);
}

} // namespace

TEST(XTable, DefaultsOfNewCellsRowsAndColumns)
{
    XTable table(3, 4);
    EXPECT_EQ(table.GetRows(), 3);
    EXPECT_EQ(table.GetCols(), 4);
    EXPECT_EQ(table.CellRect(1, 1), (XTableRect{80, 20, 160, 40}));
    const XTableCell& cell = table.Cell(2, 3);
    EXPECT_EQ(cell.rowSpan, 1);
    EXPECT_EQ(cell.colSpan, 1);
    EXPECT_EQ(cell.fontHeight, 14);
    EXPECT_EQ(cell.fontFace, QStringLiteral("arial"));
    EXPECT_EQ(cell.format, 0x25);
    EXPECT_EQ(cell.backColor, 0xFFFFFFu);
    EXPECT_EQ(cell.borderColor, 0xDCDCDCu);
    EXPECT_EQ(cell.backMode, 1);

    // A constructor count out of range leaves the grid empty in that direction.
    XTable tooTall(15, 5);
    EXPECT_EQ(tooTall.GetRows(), 0);
    EXPECT_EQ(tooTall.GetCols(), 5);
}

TEST(XTable, CellRectangles)
{
    XTable table(11, 7);
    NarrowLabelColumns(table);
    EXPECT_EQ(table.CellRect(0, 0), (XTableRect{-1, -1, 18, 19}));
    EXPECT_EQ(table.CellRect(1, 2), (XTableRect{38, 20, 70, 40}));
    ASSERT_EQ(table.MergeCells(0, 0, 0, 3), 0);
    EXPECT_EQ(table.CellRect(0, 0).right, -1 + 19 + 19 + 32 + 32);
    EXPECT_EQ(table.Cell(0, 1).colSpan, 0);
    ASSERT_EQ(table.MergeCells(2, 0, 5, 0), 0);
    EXPECT_EQ(table.CellRect(2, 0), (XTableRect{-1, 40, 18, 120}));
}

TEST(XTable, RefusalsChangeNothing)
{
    XTable table(11, 7);
    table.SetCellText(10, 6, QStringLiteral("末"));
    EXPECT_EQ(table.SetRows(15), -1);
    EXPECT_EQ(table.GetRows(), 11);
    EXPECT_EQ(table.SetRows(-1), -1);
    EXPECT_EQ(table.SetCols(10), -1);
    EXPECT_EQ(table.GetCols(), 7);
    EXPECT_EQ(table.SetCellAlignment(1, 1, 16), -1);
    EXPECT_EQ(table.Cell(1, 1).format, 0x25);
    EXPECT_EQ(table.MergeCells(0, 0, 11, 0), -1);   // row2 beyond the rows in use
    EXPECT_EQ(table.MergeCells(2, 3, 1, 3), -1);    // reversed block
    EXPECT_EQ(table.Cell(0, 0).rowSpan, 1);
    EXPECT_EQ(table.Cell(10, 0).rowSpan, 1);

    struct Outside { int row, col; };
    for (const Outside& at : {Outside{11, 0}, Outside{0, 7}, Outside{-1, 0}, Outside{0, -1}}) {
        EXPECT_EQ(table.SetCellText(at.row, at.col, QStringLiteral("x")), -1);
        EXPECT_EQ(table.GetCellText(at.row, at.col), QString());
        EXPECT_EQ(table.SetCellBackColor(at.row, at.col, 0), -1);
        EXPECT_EQ(table.SetCellTextColor(at.row, at.col, 0), -1);
        EXPECT_EQ(table.SetCellFontHeight(at.row, at.col, 9), -1);
        EXPECT_EQ(table.SetCellSingleLine(at.row, at.col, false), -1);
    }
    EXPECT_EQ(table.SetRowHeight(11, 5), -1);
    EXPECT_EQ(table.SetColWidth(7, 5), -1);
    EXPECT_EQ(table.GetCellText(10, 6), QStringLiteral("末"));

    EXPECT_EQ(table.SetCellAlignment(1, 1, 2), 0);
    EXPECT_EQ(table.Cell(1, 1).format, 0x22);
    EXPECT_EQ(table.SetCellSingleLine(1, 1, false), 0);
    EXPECT_EQ(table.Cell(1, 1).format, 0x02);
}

TEST(XTable, RowsComingBackKeepTextAndFontButTakeTheTemplateStyle)
{
    XTable table(6, 4);
    table.SetCellText(5, 2, QStringLiteral("语文"));
    table.SetCellFontHeight(5, 2, 11);
    table.SetCellBackColor(5, 2, 0x000000);
    table.SetCellAlignment(5, 2, 0);
    table.SetRowHeight(5, 33);
    ASSERT_EQ(table.SetRows(4), 0);
    EXPECT_EQ(table.GetCellText(5, 2), QString());   // out of use
    ASSERT_EQ(table.SetRows(6), 0);
    EXPECT_EQ(table.GetCellText(5, 2), QStringLiteral("语文"));
    EXPECT_EQ(table.Cell(5, 2).fontHeight, 11);
    EXPECT_EQ(table.Cell(5, 2).backColor, 0xFFFFFFu);
    EXPECT_EQ(table.Cell(5, 2).format, 0x25);
    EXPECT_EQ(table.CellRect(5, 0).bottom - table.CellRect(5, 0).top, XTable::DefaultRowHeight);
}

// A rebuild for a new framework empties the grid first, so that the merges of the old layout
// (four morning rows under "上") do not cover the rows of the new one.
TEST(XTable, EmptyingTheRowsClearsOldMerges)
{
    XTable table(11, 7);
    ASSERT_EQ(table.MergeCells(2, 0, 5, 0), 0);
    table.SetRows(8);   // a smaller framework alone keeps the stale block
    EXPECT_EQ(table.Cell(2, 0).rowSpan, 4);
    EXPECT_EQ(table.Cell(3, 0).rowSpan, 0);
    table.SetRows(0);
    table.SetRows(8);
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(table.Cell(r, 0).rowSpan, 1) << r;
    }
}

TEST(XTable, PaintsMergedCellAsOneBlock)
{
    XTable table(4, 4);
    table.resize(200, 100);
    for (int c = 0; c < 4; ++c)
        table.SetColWidth(c, 40);
    table.MergeCells(1, 1, 2, 3);
    table.SetCellBackColor(1, 1, 0x00804000);   // RGB(0, 64, 128)
    table.SetCellText(1, 1, QStringLiteral("教师  张三"));
    const QImage image = table.grab().toImage();
    const QRgb border = qRgb(220, 220, 220);
    const QRgb back = qRgb(0, 64, 128);
    // The block's left edge, then inside it where the covered cells' edges would be.
    EXPECT_EQ(image.pixel(40, 50), border);
    EXPECT_EQ(image.pixel(80, 22), back);
    EXPECT_EQ(image.pixel(120, 58), back);
    // The row edge beside the centred text, not under its ink (whatever font draws it).
    EXPECT_EQ(image.pixel(150, 40), back);
    // A plain cell: its own background white inside the border.
    EXPECT_EQ(image.pixel(60, 70), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(41, 60), border);
}
