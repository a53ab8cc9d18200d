/*
 * Implements a table widget with a current-cell interface: SetRow and SetCol choose a cell, and
 * the cell setters create that cell's item on demand and keep its colours, font, alignment and
 * text style in item roles. A delegate paints every cell from these roles. When a role is unset,
 * it uses the palette for cells that IsFixedCell reports, or the grid's own fore and grid colours
 * otherwise. Merged spans are recomputed from the cell texts by ComputeMergeSpans whenever an
 * input changes, but this waits while redraw is off. Mouse events become button and shift masks,
 * MouseDown, MouseUp and MouseMove, and Click and DblClick signals.
 */
#include "platform/widgets/MSFlexGrid.h"

#include "platform/core/GridMerge.h"
#include "platform/widgets/ColorRefColor.h"
#include "platform/widgets/FontFallback.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QStyleHints>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// This item role holds the text style set by SetCellTextStyle.
constexpr int TextStyleRole = Qt::UserRole + 1;

// Indexed by alignment codes 0 to 8: left, centre and right in blocks of three, each with top,
// middle and bottom. For example, 4 is centred both ways, and code 9 is handled separately as the
// general alignment.
constexpr Qt::Alignment kAlignments[] = {
    Qt::AlignLeft | Qt::AlignTop,       Qt::AlignLeft | Qt::AlignVCenter,    Qt::AlignLeft | Qt::AlignBottom,
    Qt::AlignHCenter | Qt::AlignTop,    Qt::AlignHCenter | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom,
    Qt::AlignRight | Qt::AlignTop,      Qt::AlignRight | Qt::AlignVCenter,   Qt::AlignRight | Qt::AlignBottom,
};
constexpr Qt::Alignment kGeneralAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// The mask has left 1, right 2 and middle 4, combined with OR; for example, left plus right gives
// 3.
int VbButton(Qt::MouseButtons buttons)
{
    int value = 0;
    if (buttons & Qt::LeftButton)
        value |= 1;
    if (buttons & Qt::RightButton)
        value |= 2;
    if (buttons & Qt::MiddleButton)
        value |= 4;
    return value;
}

// The mask has Shift 1, Ctrl 2 and Alt 4, combined with OR.
int VbShift(Qt::KeyboardModifiers modifiers)
{
    int value = 0;
    if (modifiers & Qt::ShiftModifier)
        value |= 1;
    if (modifiers & Qt::ControlModifier)
        value |= 2;
    if (modifiers & Qt::AltModifier)
        value |= 4;
    return value;
}

// A dark blue arrow pointing up and left with a yellow dot, its tip at the centre.
QCursor CustomPointer()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPolygon arrow({{16, 16}, {16, 30}, {19, 27}, {22, 31}, {24, 30}, {21, 26}, {26, 26}});
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawPolygon(arrow);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(QPointF(19, 24), 1.6, 1.6);
    painter.end();
    // The hotspot at (16, 16) is the arrow's tip, the first point of the polygon.
    return QCursor(picture, 16, 16);
}

// Draws every cell itself: background, text with its style, and the lines to the right and
// below, so that the grid colour and merged blocks look as the callers set them.
class FlexGridCellPainter : public QStyledItemDelegate {
public:
    explicit FlexGridCellPainter(CMSFlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        const int col = index.column();
        const QRect rect = option.rect;
        painter->save();

        const QVariant back = index.data(Qt::BackgroundRole);
        // A background role comes from SetCellBackColor; without one, the grid's default for that
        // cell is used.
        painter->fillRect(rect, back.isValid() ? back.value<QBrush>().color() : m_grid->DefaultBackColor(row, col));

        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const QVariant font = index.data(Qt::FontRole);
            painter->setFont(font.isValid() ? font.value<QFont>() : m_grid->font());
            const QVariant align = index.data(Qt::TextAlignmentRole);
            // An alignment stored by SetCellAlignment is read back as int flags; a cell without
            // one gets the left, vertically centred alignment.
            int flags = align.isValid() ? align.toInt() : int(kGeneralAlignment);
            flags |= m_grid->WrapsText() ? Qt::TextWordWrap : Qt::TextSingleLine;
            const QRect textRect = rect.adjusted(2, 1, -2, -1);
            // Clipping to the cell keeps the shadow copies, which are offset by one pixel, and any
            // long text from drawing over the neighbouring cells.
            painter->setClipRect(rect);

            const int style = m_grid->TextStyleAt(row, col);
            const QColor light(255, 255, 255);
            const QColor dark(128, 128, 128);
            // Raised draws a light copy up-left and a dark copy down-right, and Inset swaps the
            // two shades. The Light variants draw only the up-left copy, and the main text then
            // goes on top.
            if (style == CMSFlexGrid::TextRaised || style == CMSFlexGrid::TextRaisedLight) {
                painter->setPen(light);
                painter->drawText(textRect.translated(-1, -1), flags, text);
            }
            if (style == CMSFlexGrid::TextRaised) {
                painter->setPen(dark);
                painter->drawText(textRect.translated(1, 1), flags, text);
            }
            if (style == CMSFlexGrid::TextInset || style == CMSFlexGrid::TextInsetLight) {
                painter->setPen(dark);
                painter->drawText(textRect.translated(-1, -1), flags, text);
            }
            if (style == CMSFlexGrid::TextInset) {
                painter->setPen(light);
                painter->drawText(textRect.translated(1, 1), flags, text);
            }
            const QVariant fore = index.data(Qt::ForegroundRole);
            painter->setPen(fore.isValid() ? fore.value<QBrush>().color() : m_grid->DefaultForeColor(row, col));
            painter->drawText(textRect, flags, text);
            painter->setClipping(false);
        }

        // Only the right and bottom edges are drawn, so each shared border is drawn once. With
        // setShowGrid(false), these are the only grid lines.
        painter->setPen(m_grid->GridLineColor(row, col));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());

        // The dotted focus rectangle appears only while the grid has focus, which is why SetRow
        // and SetCol repaint only when focused.
        if (m_grid->hasFocus() && row == m_grid->GetRow() && col == m_grid->GetCol()) {
            painter->setPen(QPen(m_grid->DefaultForeColor(row, col), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect.adjusted(1, 1, -2, -2));
        }
        painter->restore();
    }

private:
    CMSFlexGrid* m_grid;
};

} // namespace

// The grid line colour is stored in ColorRef form, like every colour passed through this
// interface.
CMSFlexGrid::CMSFlexGrid(QWidget* parent) : QTableWidget(parent), m_gridColor(RefFromQColor(QColor(192, 192, 192)))
{
    // The substitutions must exist before the 宋体 font is set, so that the family resolves to an
    // installed CJK font.
    InstallCjkFontFallbacks();
    setFont(QFont(QStringLiteral("宋体"), 9));
    setItemDelegate(new FlexGridCellPainter(this));
    // Qt's own selection and editing are turned off; the current cell is m_row and m_col, and only
    // the delegate shows it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets small twip sizes set by SetColWidth and SetRowHeight take effect instead
    // of being clamped up by the header.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    viewport()->setMouseTracking(true);
    SetRows(2);
    SetCols(2);
}

long CMSFlexGrid::GetRows() const
{
    return rowCount();
}

void CMSFlexGrid::SetRows(long rows)
{
    // A negative count is ignored. New merge flags start as false, and the current row is clamped
    // to the last row, or to 0 when the grid is empty; for example, going from 5 rows to 3 with
    // m_row at 4 leaves m_row at 2.
    if (rows < 0)
        return;
    setRowCount(int(rows));
    m_mergeRows.resize(rows, false);
    if (m_row >= rows)
        m_row = std::max(0L, rows - 1);
    MergeInputsChanged();
}

long CMSFlexGrid::GetCols() const
{
    return columnCount();
}

void CMSFlexGrid::SetCols(long cols)
{
    if (cols < 0)
        return;
    setColumnCount(int(cols));
    m_mergeCols.resize(cols, false);
    if (m_col >= cols)
        m_col = std::max(0L, cols - 1);
    MergeInputsChanged();
}

void CMSFlexGrid::SetRow(long row)
{
    // A row that is out of range or unchanged is ignored, so no repaint is requested.
    if (row < 0 || row >= rowCount() || row == m_row)
        return;
    m_row = row;
    if (hasFocus())
        viewport()->update();
}

void CMSFlexGrid::SetCol(long col)
{
    if (col < 0 || col >= columnCount() || col == m_col)
        return;
    m_col = col;
    if (hasFocus())
        viewport()->update();
}

QTableWidgetItem* CMSFlexGrid::CurrentItem()
{
    // The check holds only when the grid has no rows or no columns, because SetRows and SetCols
    // clamp m_row and m_col to 0 in that case. Setters go through here and create the item on
    // demand, while getters use CurrentItemIfAny and never create items.
    if (m_row >= rowCount() || m_col >= columnCount())
        return nullptr;
    QTableWidgetItem* cell = item(int(m_row), int(m_col));
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(int(m_row), int(m_col), cell);
    }
    return cell;
}

const QTableWidgetItem* CMSFlexGrid::CurrentItemIfAny() const
{
    if (m_row >= rowCount() || m_col >= columnCount())
        return nullptr;
    return item(int(m_row), int(m_col));
}

QString CMSFlexGrid::GetText() const
{
    const QTableWidgetItem* cell = CurrentItemIfAny();
    return cell ? cell->text() : QString();
}

void CMSFlexGrid::SetText(const QString& text)
{
    if (QTableWidgetItem* cell = CurrentItem()) {
        cell->setText(text);
        // The text only matters for merging when merging is on, or when spans exist that may need
        // clearing.
        if (m_mergeMode != GridMergeNever || m_hasSpans)
            MergeInputsChanged();
    }
}

quint32 CMSFlexGrid::GetCellBackColor() const
{
    const QTableWidgetItem* cell = CurrentItemIfAny();
    const QVariant back = cell ? cell->data(Qt::BackgroundRole) : QVariant();
    // A cell without its own colour reports the same default that the delegate paints, in ColorRef
    // form.
    return RefFromQColor(back.isValid() ? back.value<QBrush>().color() : DefaultBackColor(int(m_row), int(m_col)));
}

void CMSFlexGrid::SetCellBackColor(quint32 colour)
{
    if (QTableWidgetItem* cell = CurrentItem())
        cell->setBackground(QColorFromRef(colour));
}

quint32 CMSFlexGrid::GetCellForeColor() const
{
    const QTableWidgetItem* cell = CurrentItemIfAny();
    const QVariant fore = cell ? cell->data(Qt::ForegroundRole) : QVariant();
    return RefFromQColor(fore.isValid() ? fore.value<QBrush>().color() : DefaultForeColor(int(m_row), int(m_col)));
}

void CMSFlexGrid::SetCellForeColor(quint32 colour)
{
    if (QTableWidgetItem* cell = CurrentItem())
        cell->setForeground(QColorFromRef(colour));
}

QFont CMSFlexGrid::CurrentCellFont() const
{
    const QTableWidgetItem* cell = CurrentItemIfAny();
    const QVariant value = cell ? cell->data(Qt::FontRole) : QVariant();
    return value.isValid() ? value.value<QFont>() : font();
}

void CMSFlexGrid::SetCurrentCellFont(const QFont& cellFont)
{
    if (QTableWidgetItem* cell = CurrentItem())
        cell->setFont(cellFont);
}

void CMSFlexGrid::SetCellFontName(const QString& face)
{
    QFont cellFont = CurrentCellFont();
    cellFont.setFamily(face);
    SetCurrentCellFont(cellFont);
}

void CMSFlexGrid::SetCellFontSize(float points)
{
    QFont cellFont = CurrentCellFont();
    // A size of zero or less resets the cell to the grid font's point size.
    cellFont.setPointSizeF(points > 0 ? double(points) : font().pointSizeF());
    SetCurrentCellFont(cellFont);
}

void CMSFlexGrid::SetCellFontBold(bool bold)
{
    QFont cellFont = CurrentCellFont();
    cellFont.setBold(bold);
    SetCurrentCellFont(cellFont);
}

void CMSFlexGrid::SetCellFontItalic(bool italic)
{
    QFont cellFont = CurrentCellFont();
    cellFont.setItalic(italic);
    SetCurrentCellFont(cellFont);
}

void CMSFlexGrid::SetCellAlignment(short alignment)
{
    // Codes outside 0 to 9 are ignored; 9 stands for the general alignment.
    if (alignment < 0 || alignment > 9)
        return;
    if (QTableWidgetItem* cell = CurrentItem())
        cell->setTextAlignment(alignment == 9 ? kGeneralAlignment : kAlignments[alignment]);
}

void CMSFlexGrid::SetCellTextStyle(long style)
{
    if (style < TextFlat || style > TextInsetLight)
        return;
    if (QTableWidgetItem* cell = CurrentItem())
        cell->setData(TextStyleRole, int(style));
}

int CMSFlexGrid::TextStyleAt(int row, int col) const
{
    const QTableWidgetItem* cell = item(row, col);
    return cell ? cell->data(TextStyleRole).toInt() : TextFlat;
}

int CMSFlexGrid::PixelsX(long twips) const
{
    // There are 1440 twips to an inch, and the result is truncated. For example, 1440 twips at 96
    // dpi gives 96 pixels, but 10 twips gives 0, which hides the column.
    return int(twips * logicalDpiX() / 1440);
}

int CMSFlexGrid::PixelsY(long twips) const
{
    return int(twips * logicalDpiY() / 1440);
}

void CMSFlexGrid::SetColWidth(long col, long twips)
{
    // A column of -1 applies to every column and also sets the default size used for sections
    // added later; a zero width hides the column instead of resizing it.
    if (twips < 0 || col < -1 || col >= columnCount())
        return;
    const int pixels = PixelsX(twips);
    const auto apply = [&](int c) {
        setColumnHidden(c, pixels == 0);
        if (pixels > 0)
            setColumnWidth(c, pixels);
    };
    if (col == -1) {
        if (pixels > 0)
            horizontalHeader()->setDefaultSectionSize(pixels);
        for (int c = 0; c < columnCount(); ++c)
            apply(c);
    } else {
        apply(int(col));
    }
}

void CMSFlexGrid::SetRowHeight(long row, long twips)
{
    // The rules are the same as in SetColWidth: a row of -1 means every row and sets the default
    // height, and a zero height hides the row.
    if (twips < 0 || row < -1 || row >= rowCount())
        return;
    const int pixels = PixelsY(twips);
    const auto apply = [&](int r) {
        setRowHidden(r, pixels == 0);
        if (pixels > 0)
            setRowHeight(r, pixels);
    };
    if (row == -1) {
        if (pixels > 0)
            verticalHeader()->setDefaultSectionSize(pixels);
        for (int r = 0; r < rowCount(); ++r)
            apply(r);
    } else {
        apply(int(row));
    }
}

void CMSFlexGrid::SetMergeCells(long mode)
{
    // Modes outside the range from never to both, and the current mode, are ignored.
    if (mode < GridMergeNever || mode > GridMergeBoth || mode == m_mergeMode)
        return;
    m_mergeMode = mode;
    MergeInputsChanged();
}

void CMSFlexGrid::SetMergeRow(long row, bool allowed)
{
    if (row < 0 || row >= m_mergeRows.size() || m_mergeRows[row] == allowed)
        return;
    m_mergeRows[row] = allowed;
    MergeInputsChanged();
}

void CMSFlexGrid::SetMergeCol(long col, bool allowed)
{
    if (col < 0 || col >= m_mergeCols.size() || m_mergeCols[col] == allowed)
        return;
    m_mergeCols[col] = allowed;
    MergeInputsChanged();
}

void CMSFlexGrid::MergeInputsChanged()
{
    // While redraw is off, changes only mark the spans stale; SetRedraw(true) then recomputes them
    // once.
    m_spansStale = true;
    if (m_redraw)
        ApplySpans();
}

void CMSFlexGrid::ApplySpans()
{
    if (!m_spansStale)
        return;
    m_spansStale = false;
    QList<GridCellSpan> spans;
    if (m_mergeMode != GridMergeNever) {
        // Cells without an item count as empty text.
        QList<QStringList> texts(rowCount(), QStringList(columnCount()));
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c)
                if (const QTableWidgetItem* cell = item(r, c))
                    texts[r][c] = cell->text();
        GridMergeRules rules;
        rules.mode = int(m_mergeMode);
        rules.rowFlags = m_mergeRows;
        rules.colFlags = m_mergeCols;
        spans = ComputeMergeSpans(texts, rules);
    }
    // When no spans are wanted and none are set, there is nothing to clear.
    if (spans.isEmpty() && !m_hasSpans)
        return;
    // Old spans are removed before the new ones are set, so a block that is no longer merged
    // splits back into single cells.
    clearSpans();
    for (const GridCellSpan& span : spans)
        setSpan(span.row, span.col, span.rowSpan, span.colSpan);
    m_hasSpans = !spans.isEmpty();
}

void CMSFlexGrid::SetRedraw(bool on)
{
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (on) {
        // Spans are applied before updates are re-enabled, so the first repaint already shows the
        // merged layout.
        ApplySpans();
        setUpdatesEnabled(true);
        viewport()->update();
    } else {
        setUpdatesEnabled(false);
    }
}

void CMSFlexGrid::SetWordWrap(bool on)
{
    m_wordWrap = on;
    viewport()->update();
}

void CMSFlexGrid::SetGridColor(quint32 colour)
{
    m_gridColor = colour;
    viewport()->update();
}

void CMSFlexGrid::SetForeColor(quint32 colour)
{
    m_foreColor = colour;
    viewport()->update();
}

QColor CMSFlexGrid::DefaultBackColor(int row, int col) const
{
    // Cells that IsFixedCell reports use the button palette; the other cells use the base colour.
    return palette().color(IsFixedCell(row, col) ? QPalette::Button : QPalette::Base);
}

QColor CMSFlexGrid::DefaultForeColor(int row, int col) const
{
    return IsFixedCell(row, col) ? palette().color(QPalette::ButtonText) : QColorFromRef(m_foreColor);
}

QColor CMSFlexGrid::GridLineColor(int row, int col) const
{
    return IsFixedCell(row, col) ? palette().color(QPalette::Dark) : QColorFromRef(m_gridColor);
}

void CMSFlexGrid::SetMousePointer(long pointer)
{
    switch (pointer) {
    case PointerArrowHourglass:
        viewport()->setCursor(Qt::BusyCursor);
        break;
    case PointerSizeAll:
        viewport()->setCursor(Qt::SizeAllCursor);
        break;
    case PointerCustom: {
        // The cursor picture is built on first use and shared by every grid after that.
        static const QCursor custom = CustomPointer();
        viewport()->setCursor(custom);
        break;
    }
    default:
        viewport()->unsetCursor();
        // Any code that is not handled falls back to the default cursor and is stored as
        // PointerDefault.
        pointer = PointerDefault;
        break;
    }
    m_mousePointer = pointer;
}

long CMSFlexGrid::GetMouseRow() const
{
    if (rowCount() == 0)
        return 0;
    // A position outside the rows is clamped: above the first row gives 0, and below the last
    // gives the last row.
    const int row = rowAt(m_mousePos.y());
    if (row >= 0)
        return row;
    return m_mousePos.y() < 0 ? 0 : rowCount() - 1;
}

long CMSFlexGrid::GetMouseCol() const
{
    if (columnCount() == 0)
        return 0;
    const int col = columnAt(m_mousePos.x());
    if (col >= 0)
        return col;
    return m_mousePos.x() < 0 ? 0 : columnCount() - 1;
}

// A point outside every cell leaves the current cell unchanged.
void CMSFlexGrid::MakeMouseCellCurrent(const QPoint& pos)
{
    const int row = rowAt(pos.y());
    const int col = columnAt(pos.x());
    if (row >= 0 && col >= 0) {
        SetRow(row);
        SetCol(col);
    }
}

void CMSFlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_mousePos = pos;
    setFocus(Qt::MouseFocusReason);
    // Only the left button moves the current cell; any button takes focus.
    if (event->button() == Qt::LeftButton)
        MakeMouseCellCurrent(pos);

    const QStyleHints* hints = QGuiApplication::styleHints();
    // A press with the same button as the last armed press, within the double-click interval and
    // distance, is swallowed without MouseDown and disarms. For example, with a 400 ms interval,
    // presses at 1000 and 1300 ms send only one MouseDown, and a third press at 1500 ms sends
    // another.
    const bool secondOfDouble = m_pressArmed && event->button() == m_lastPressButton
                                && event->timestamp() - m_lastPressTime < ulong(hints->mouseDoubleClickInterval())
                                && (pos - m_lastPressPos).manhattanLength() <= hints->mouseDoubleClickDistance();
    if (secondOfDouble) {
        m_pressArmed = false;
        return;
    }
    m_pressArmed = true;
    m_lastPressTime = event->timestamp();
    m_lastPressPos = pos;
    m_lastPressButton = event->button();
    emit MouseDown(VbButton(event->button()), VbShift(event->modifiers()), pos.x(), pos.y());
}

void CMSFlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_mousePos = pos;
    emit MouseUp(VbButton(event->button()), VbShift(event->modifiers()), pos.x(), pos.y());
    // The release that ends a double-click still sends MouseUp but not Click, so a double-click
    // sends a single Click.
    const bool endsDoubleClick = m_inDoubleClick;
    m_inDoubleClick = false;
    if (event->button() == Qt::LeftButton && !endsDoubleClick)
        emit Click();
}

void CMSFlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_mousePos = pos;
    // Disarming here makes the next press count as a fresh first press.
    m_pressArmed = false;
    m_inDoubleClick = true;
    if (event->button() == Qt::LeftButton) {
        MakeMouseCellCurrent(pos);
        emit DblClick();
    }
}

void CMSFlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    m_mousePos = pos;
    // The mask comes from the buttons held during the move rather than the single button of a
    // press.
    emit MouseMove(VbButton(event->buttons()), VbShift(event->modifiers()), pos.x(), pos.y());
}

void CMSFlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    // A context menu keeps the cell it was opened on.
    if (event->reason() == Qt::PopupFocusReason || !m_companion)
        return;
    m_companion->hide();
    SetRow(0);
    SetCol(0);
}

// QTableWidget's key handling is skipped entirely, including its own arrow-key movement and
// scrolling.
void CMSFlexGrid::keyPressEvent(QKeyEvent* event)
{
    // The callers move the current cell themselves; keys go on to the hosting window.
    QWidget::keyPressEvent(event);
}
