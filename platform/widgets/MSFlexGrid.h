#pragma once

#include <QList>
#include <QPointer>
#include <QTableWidget>

// The grid of the timetable view and of the two forbidden-cell rule pages. Callers address one
// cell at a time: they set Row and Col, then read or write the current cell's properties. Row 0
// and column 0 are the fixed (header) row and column and are counted in Rows and Cols. Colours
// are 0x00BBGGRR values, sizes are twips (1/1440 inch). Equal neighbouring texts are drawn as one
// cell under the merge settings, while Row, Col and Text still reach every cell underneath.
class CMSFlexGrid : public QTableWidget {
    Q_OBJECT
public:
    // Pointer shapes of MousePointer.
    enum { PointerDefault = 0, PointerArrowHourglass = 13, PointerSizeAll = 15, PointerCustom = 99 };
    // Text styles of CellTextStyle.
    enum { TextFlat = 0, TextRaised = 1, TextInset = 2, TextRaisedLight = 3, TextInsetLight = 4 };

    explicit CMSFlexGrid(QWidget* parent = nullptr);

    long GetRows() const;
    void SetRows(long rows);
    long GetCols() const;
    void SetCols(long cols);
    // Values outside the grid are ignored.
    long GetRow() const { return m_row; }
    void SetRow(long row);
    long GetCol() const { return m_col; }
    void SetCol(long col);

    QString GetText() const;
    void SetText(const QString& text);
    // A cell never given a colour reads the colour it is drawn in.
    quint32 GetCellBackColor() const;
    void SetCellBackColor(quint32 colour);
    quint32 GetCellForeColor() const;
    void SetCellForeColor(quint32 colour);
    void SetCellFontName(const QString& face);
    // Points; 0 keeps the grid's default size.
    void SetCellFontSize(float points);
    void SetCellFontBold(bool bold);
    void SetCellFontItalic(bool italic);
    // 0-8 left/centre/right by top/centre/bottom in columns of three (4 centred both ways),
    // 9 the general alignment (left, vertically centred).
    void SetCellAlignment(short alignment);
    void SetCellTextStyle(long style);

    // Index -1 sets every column (row) and the size of those added later; width 0 hides a column.
    void SetColWidth(long col, long twips);
    void SetRowHeight(long row, long twips);

    void SetMergeCells(long mode);
    void SetMergeRow(long row, bool allowed);
    void SetMergeCol(long col, bool allowed);
    // Off: no repaint at all; on: the merges are brought up to date and the grid repaints once.
    void SetRedraw(bool on);
    bool GetRedraw() const { return m_redraw; }
    void SetWordWrap(bool on);
    void SetGridColor(quint32 colour);
    void SetForeColor(quint32 colour);

    long GetMousePointer() const { return m_mousePointer; }
    void SetMousePointer(long pointer);
    // Cell under the last known mouse position, taken as the nearest cell when the pointer
    // lies beyond the last row or column.
    long GetMouseRow() const;
    long GetMouseCol() const;

    // The hint window that the grid hides, making (0, 0) current, when it loses the focus.
    void SetCompanionWindow(QWidget* companion) { m_companion = companion; }

    // Used by the cell painter.
    int TextStyleAt(int row, int col) const;
    bool IsFixedCell(int row, int col) const { return row < 1 || col < 1; }
    QColor DefaultBackColor(int row, int col) const;
    QColor DefaultForeColor(int row, int col) const;
    QColor GridLineColor(int row, int col) const;
    bool WrapsText() const { return m_wordWrap; }

signals:
    // Mouse events carry button (1 left, 2 right, 4 middle), shift state (1 shift, 2 ctrl,
    // 4 alt) and the position in pixels. A double click gives MouseDown, MouseUp, Click,
    // DblClick and MouseUp: the second press of the pair sends nothing.
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTableWidgetItem* CurrentItem();
    const QTableWidgetItem* CurrentItemIfAny() const;
    QFont CurrentCellFont() const;
    void SetCurrentCellFont(const QFont& font);
    void MakeMouseCellCurrent(const QPoint& pos);
    void MergeInputsChanged();
    void ApplySpans();
    int PixelsX(long twips) const;
    int PixelsY(long twips) const;

    long m_row = 0;
    long m_col = 0;
    bool m_redraw = true;
    bool m_wordWrap = false;
    bool m_spansStale = false;
    bool m_hasSpans = false;
    long m_mergeMode = 0;
    QList<bool> m_mergeRows;
    QList<bool> m_mergeCols;
    quint32 m_gridColor;
    quint32 m_foreColor = 0;
    long m_mousePointer = PointerDefault;
    QPoint m_mousePos;
    // Recognises the second press of a double click, which Qt delivers before the double click.
    ulong m_lastPressTime = 0;
    QPoint m_lastPressPos;
    Qt::MouseButton m_lastPressButton = Qt::NoButton;
    bool m_pressArmed = false;
    bool m_inDoubleClick = false;
    QPointer<QWidget> m_companion;
};
