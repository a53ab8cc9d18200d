/*
 * Keeps fixed arrays of cells, row heights and column widths sized for the largest grid, plus the
 * counts of rows and columns in use; only cells inside those counts are set, read or painted. Each
 * setter checks its arguments, changes one value and schedules a repaint with update(). CellRect
 * turns a cell and its spans into pixel edges, and paintEvent walks the cells in use and draws
 * each one's border, background and text inside those edges.
 */
#include "shell/widgets/XTable.h"

#include "platform/widgets/ColorRefColor.h"

#include <QPainter>

// Text, font height and font face are left alone, so a cell that comes back into use keeps its old
// text and font.
void XTableCell::CopyStyle(const XTableCell& from)
{
    rowSpan = from.rowSpan;
    colSpan = from.colSpan;
    textColor = from.textColor;
    backColor = from.backColor;
    backMode = from.backMode;
    borderColor = from.borderColor;
    format = from.format;
    leftMargin = from.leftMargin;
    rightMargin = from.rightMargin;
}

XTable::XTable(int rows, int cols, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("XTableGridCtrl"));
    for (int& height : m_rowHeights)
        height = DefaultRowHeight;
    for (int& width : m_colWidths)
        width = DefaultColWidth;
    // Rows come first while no column is in use, so no cell is styled there; SetCols then styles
    // every cell. A count out of range leaves that count at 0.
    SetRows(rows);
    SetCols(cols);
}

bool XTable::Create(const QRect& rect, QWidget* parent)
{
    setParent(parent);
    setGeometry(rect);
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    show();
    return true;
}

int XTable::SetRows(int rows)
{
    if (rows < 0 || rows > MaxRows)
        return -1;
    // Only a growing count restyles. Going from 3 rows to 5, rows 3 and 4 take the template style
    // across the columns in use; shrinking only lowers the count.
    for (int r = m_rows; r < rows; ++r) {
        for (int c = 0; c < m_cols; ++c)
            m_cells[r][c].CopyStyle(m_template);
        m_rowHeights[r] = DefaultRowHeight;
    }
    m_rows = rows;
    update();
    return 0;
}

int XTable::SetCols(int cols)
{
    if (cols < 0 || cols > MaxCols)
        return -1;
    for (int c = m_cols; c < cols; ++c) {
        for (int r = 0; r < m_rows; ++r)
            m_cells[r][c].CopyStyle(m_template);
        m_colWidths[c] = DefaultColWidth;
    }
    m_cols = cols;
    update();
    return 0;
}

int XTable::SetRowHeight(int row, int pixels)
{
    if (row < 0 || row >= m_rows || pixels < 0)
        return -1;
    m_rowHeights[row] = pixels;
    update();
    return 0;
}

int XTable::SetColWidth(int col, int pixels)
{
    if (col < 0 || col >= m_cols || pixels < 0)
        return -1;
    m_colWidths[col] = pixels;
    update();
    return 0;
}

int XTable::SetCellText(int row, int col, const QString& text)
{
    if (!InUse(row, col))
        return -1;
    m_cells[row][col].text = text;
    update();
    return 0;
}

QString XTable::GetCellText(int row, int col) const
{
    return InUse(row, col) ? m_cells[row][col].text : QString();
}

int XTable::SetCellTextColor(int row, int col, quint32 colour)
{
    if (!InUse(row, col))
        return -1;
    m_cells[row][col].textColor = colour;
    update();
    return 0;
}

int XTable::SetCellBackColor(int row, int col, quint32 colour)
{
    if (!InUse(row, col))
        return -1;
    m_cells[row][col].backColor = colour;
    update();
    return 0;
}

int XTable::SetCellFontHeight(int row, int col, int height)
{
    if (!InUse(row, col))
        return -1;
    // There is no range check here; paintEvent uses the cell default for a height of 0 or less.
    m_cells[row][col].fontHeight = height;
    update();
    return 0;
}

int XTable::SetCellAlignment(int row, int col, int alignment)
{
    if (!InUse(row, col) || alignment < 0 || alignment > 15)
        return -1;
    XTableCell& cell = m_cells[row][col];
    // Replaces bits 0-3 and keeps the rest: format 0x25 with alignment 6 becomes 0x26, which is
    // right aligned and vertically centred. A horizontal value of 3 paints as left.
    cell.format = (cell.format & ~0x0F) | alignment;
    update();
    return 0;
}

int XTable::SetCellSingleLine(int row, int col, bool singleLine)
{
    if (!InUse(row, col))
        return -1;
    XTableCell& cell = m_cells[row][col];
    // Clearing 0x20 also makes paintEvent ignore the vertical bits and put the text at the top.
    cell.format = singleLine ? (cell.format | 0x20) : (cell.format & ~0x20);
    update();
    return 0;
}

int XTable::MergeCells(int row1, int col1, int row2, int col2)
{
    if (row1 < 0 || row1 > row2 || row2 >= m_rows || col1 < 0 || col1 > col2 || col2 >= m_cols)
        return -1;
    // Every cell of the block is marked covered first, including cells of earlier merges inside
    // it, and then the first cell takes the whole block. MergeCells(0, 1, 2, 3) gives cell (0, 1)
    // a 3 by 3 span; a 1 by 1 block makes a covered cell drawn again.
    for (int r = row1; r <= row2; ++r)
        for (int c = col1; c <= col2; ++c)
            m_cells[r][c].rowSpan = m_cells[r][c].colSpan = 0;
    m_cells[row1][col1].rowSpan = row2 - row1 + 1;
    m_cells[row1][col1].colSpan = col2 - col1 + 1;
    update();
    return 0;
}

XTableRect XTable::CellRect(int row, int col) const
{
    // There is no index check; the caller passes a cell within the arrays.
    const XTableCell& cell = m_cells[row][col];
    XTableRect rect;
    rect.left = -1;
    for (int c = 0; c < col; ++c)
        rect.left = (c == 0 ? 0 : rect.left) + m_colWidths[c];
    rect.top = -1;
    for (int r = 0; r < row; ++r)
        rect.top = (r == 0 ? 0 : rect.top) + m_rowHeights[r];
    rect.right = rect.left;
    // The bounds keep the index inside the arrays, which hold one slot more than the largest
    // count. Column 0 with span 1 gets right -1 + 80 = 79.
    for (int c = col; c < col + cell.colSpan && c <= MaxCols; ++c)
        rect.right += m_colWidths[c];
    rect.bottom = rect.top;
    for (int r = row; r < row + cell.rowSpan && r <= MaxRows; ++r)
        rect.bottom += m_rowHeights[r];
    return rect;
}

void XTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Button));
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_cols; ++c) {
            const XTableCell& cell = m_cells[r][c];
            if (cell.rowSpan == 0 || cell.colSpan == 0)
                continue;
            const XTableRect edges = CellRect(r, c);
            const int width = edges.right - edges.left;
            const int height = edges.bottom - edges.top;
            if (width <= 0 || height <= 0)
                continue;

            const QColor border = QColorFromRef(cell.borderColor);
            painter.fillRect(edges.left, edges.top, width, 1, border);
            painter.fillRect(edges.left, edges.bottom - 1, width, 1, border);
            painter.fillRect(edges.left, edges.top, 1, height, border);
            painter.fillRect(edges.right - 1, edges.top, 1, height, border);
            const QRect inside(QPoint(edges.left + 1, edges.top + 1), QPoint(edges.right - 1, edges.bottom - 1));
            const QColor back = QColorFromRef(cell.backColor);
            painter.fillRect(inside, back);

            if (cell.text.isEmpty())
                continue;
            const QRect textRect = inside.adjusted(cell.leftMargin, 0, -cell.rightMargin, 0);
            const bool singleLine = cell.format & 0x20;
            int flags = singleLine ? Qt::TextSingleLine : 0;
            switch (cell.format & 0x03) {
            case 1: flags |= Qt::AlignHCenter; break;
            case 2: flags |= Qt::AlignRight; break;
            default: flags |= Qt::AlignLeft; break;
            }
            // Vertical placement applies to single-line text only, as the text drawing did.
            if (singleLine && (cell.format & 0x08))
                flags |= Qt::AlignBottom;
            else if (singleLine && (cell.format & 0x04))
                flags |= Qt::AlignVCenter;
            else
                flags |= Qt::AlignTop;

            QFont font(cell.fontFace);
            // A height of 0 or less takes a fresh cell's default of 14 pixels.
            font.setPixelSize(cell.fontHeight > 0 ? cell.fontHeight : XTableCell().fontHeight);
            painter.setFont(font);
            painter.setPen(QColorFromRef(cell.textColor));
            // With backMode 2 the text sits on the cell's background colour; any other value lets
            // the background show through.
            painter.setBackgroundMode(cell.backMode == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
            painter.setBackground(back);
            // Clipping to the inside keeps long text off the borders and the neighbouring cells.
            // Clipping is switched off again so the next cell's fills are not cut to this cell.
            painter.setClipRect(inside);
            painter.drawText(textRect, flags, cell.text);
            painter.setClipping(false);
        }
    }
}
