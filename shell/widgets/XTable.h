#pragma once

#include <QString>
#include <QWidget>

// One cell of the small preview grid. Colours are 0x00BBGGRR values.
struct XTableCell {
    int rowSpan = 1;   // 0: covered by a merged block, not drawn
    int colSpan = 1;
    QString text;
    quint32 textColor = 0x000000;
    int fontHeight = 14;   // pixels
    QString fontFace = QStringLiteral("arial");
    // Bits 0-1 horizontal (0 left, 1 centre, 2 right), bits 2-3 vertical (4 centre, 8 bottom;
    // single-line only), 0x20 single line.
    int format = 0x25;
    int leftMargin = 4;
    int rightMargin = 4;
    int backMode = 1;   // 1 transparent text, 2 opaque text background
    quint32 backColor = 0xFFFFFF;
    quint32 borderColor = 0xDCDCDC;

    // What a cell takes over when it comes into use: everything but text and font.
    void CopyStyle(const XTableCell& from);
};

// Edges in the manner of a Windows RECT: right and bottom lie just outside the cell.
struct XTableRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const XTableRect&) const = default;
};

// A small display-only grid of at most 14 rows and 9 columns that paints itself: the week
// previews of the right pane and of the periods page. Every operation returns 0, or -1 when it
// refuses (a count, index or block outside the grid) and then changes nothing.
class XTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int MaxRows = 14;
    static constexpr int MaxCols = 9;
    static constexpr int DefaultRowHeight = 20;
    static constexpr int DefaultColWidth = 80;

    XTable(int rows, int cols, QWidget* parent = nullptr);

    // Places the grid in parent, display only: disabled and never focused.
    bool Create(const QRect& rect, QWidget* parent);

    int GetRows() const { return m_rows; }
    int GetCols() const { return m_cols; }
    // Rows (columns) that come into use take the template style, span 1 by 1 and the default
    // size; their old texts come back. Rows taken out of use are no longer drawn.
    int SetRows(int rows);
    int SetCols(int cols);
    int SetRowHeight(int row, int pixels);
    int SetColWidth(int col, int pixels);

    int SetCellText(int row, int col, const QString& text);
    QString GetCellText(int row, int col) const;
    int SetCellTextColor(int row, int col, quint32 colour);
    int SetCellBackColor(int row, int col, quint32 colour);
    int SetCellFontHeight(int row, int col, int height);
    int SetCellAlignment(int row, int col, int alignment);
    int SetCellSingleLine(int row, int col, bool singleLine);
    // The first cell of the block covers it; the others are not drawn.
    int MergeCells(int row1, int col1, int row2, int col2);

    // An empty sum of sizes counts -1, so the first row and column start under the border.
    XTableRect CellRect(int row, int col) const;
    const XTableCell& Cell(int row, int col) const { return m_cells[row][col]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool InUse(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }

    XTableCell m_cells[MaxRows + 1][MaxCols + 1];
    int m_rowHeights[MaxRows + 1];
    int m_colWidths[MaxCols + 1];
    int m_rows = 0;
    int m_cols = 0;
    XTableCell m_template;
};
