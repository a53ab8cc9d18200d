#include "setup/widgets/lists/ComboListCtrl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace {
constexpr int RowHeight = 20;
// A combo narrower than this could show nothing of its text.
constexpr int MinComboWidth = 10;
constexpr const char* ColumnProperty = "editedColumn";

// Makes the in-place editors of one list and hands their texts back to it.
class InPlaceDelegate : public QStyledItemDelegate {
public:
    explicit InPlaceDelegate(CComboListCtrl& list) : QStyledItemDelegate(&list), m_list(list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        if (m_list.IsComboColumn(index.column())) {
            auto* combo = new QComboBox(parent);
            combo->setObjectName(QStringLiteral("inPlaceCombo"));
            const QStringList entries = m_list.ComboPool().OfferFor(index.data().toString());
            combo->addItems(entries);
            // The drop-down shows the entries and ten rows more when there are few, else eleven.
            combo->setMaxVisibleItems(entries.size() < 10 ? int(entries.size()) + 10 : 11);
            combo->view()->setVerticalScrollBarPolicy(m_list.ComboVScroll() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            return combo;
        }
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("inPlaceEdit"));
        edit->setProperty(ColumnProperty, index.column());
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data().toString();
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            // The cell's own value is chosen, so opening and leaving the combo changes nothing.
            combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
        } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(text);
            edit->selectAll();
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            m_list.EndEdit(index.row(), index.column(), combo->currentText());
        else if (auto* edit = qobject_cast<QLineEdit*>(editor))
            m_list.EndEdit(index.row(), index.column(), edit->text());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Enter ends the edit here, so the dialog's default button never sees it.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
            if (auto* edit = qobject_cast<QLineEdit*>(editor); edit && refuses(*edit, *key)) {
                QApplication::beep();
                emit m_list.characterRefused();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // Typed characters outside the column's set; the clipboard keys and Backspace always pass,
    // so a paste still works.
    bool refuses(const QLineEdit& edit, const QKeyEvent& key) const
    {
        const QString valid = m_list.ValidChars(edit.property(ColumnProperty).toInt());
        if (valid.isEmpty() || key.text().isEmpty() || !key.text().at(0).isPrint())
            return false;
        if (key.modifiers() & Qt::ControlModifier)
            return !(key.key() == Qt::Key_C || key.key() == Qt::Key_V || key.key() == Qt::Key_X);
        for (const QChar c : key.text())
            if (!valid.contains(c))
                return true;
        return false;
    }

    CComboListCtrl& m_list;
};
} // namespace

CComboListCtrl::CComboListCtrl(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new InPlaceDelegate(*this));
    // Clicks open the editors by hand (mousePressEvent); typing on the current cell opens its
    // editor with the key typed, so that the first key is not lost.
    setEditTriggers(QAbstractItemView::AnyKeyPressed);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
}

void CComboListCtrl::InsertColumn(int column, const QString& heading, int width)
{
    insertColumn(column);
    setHorizontalHeaderItem(column, new QTableWidgetItem(heading));
    setColumnWidth(column, width);
}

void CComboListCtrl::SetReadOnlyColumn(int column, bool on)
{
    if (on)
        m_readOnly.insert(column);
    else
        m_readOnly.remove(column);
}

void CComboListCtrl::SetComboColumn(int column, bool on)
{
    if (on)
        m_combo.insert(column);
    else
        m_combo.remove(column);
}

void CComboListCtrl::SetColumnValidChars(const QString& chars, int column)
{
    if (column == -1) {
        for (QString& c : m_validChars)
            c = chars;
    } else if (column >= 0 && column < MaxColumns) {
        m_validChars[column] = chars;
    }
}

void CComboListCtrl::SetCellText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

QString CComboListCtrl::CellText(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void CComboListCtrl::ClearTexts()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            SetCellText(r, c, QString());
}

void CComboListCtrl::EndEdit(int row, int column, const QString& text)
{
    const QString old = CellText(row, column);
    if (text == old)
        return;
    SetCellText(row, column, text);
    if (IsComboColumn(column))
        m_pool.Commit(old, text);
    m_edited = true;
    emit cellEdited(row, column, text);
}

void CComboListCtrl::CommitEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CComboListCtrl::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the cells: the editors end an edit with it, and on the list itself it
    // must not reach the dialog's default button, which would close the dialog mid-entry.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void CComboListCtrl::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool hadFocus = index.isValid() && currentIndex().isValid() && currentIndex().row() == index.row()
                       && selectionModel()->isRowSelected(index.row(), QModelIndex());
    QTableWidget::mousePressEvent(event);
    if (!hadFocus || event->button() != Qt::LeftButton
        || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    QAbstractItemView::edit(index);
}

bool CComboListCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (index.isValid() && IsReadOnlyColumn(index.column()))
        return false;
    if (index.isValid() && IsComboColumn(index.column()) && columnWidth(index.column()) < MinComboWidth)
        return false;
    return QTableWidget::edit(index, trigger, event);
}
