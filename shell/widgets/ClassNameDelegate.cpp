/*
 * Edits class-tree labels in a line edit that carries its item's persistent index. Enter is
 * checked before the base delegate can commit: a refused name is reported and the editor closes
 * reverted, while an accepted edit reaches setModelData, which hands it to the rename callback
 * instead of writing the model. Top-level items get no editor.
 */
#include "shell/widgets/ClassNameDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>

CClassNameDelegate::CClassNameDelegate(Check check, Rename rename, Refused refused, QObject* parent)
    : QStyledItemDelegate(parent), m_check(std::move(check)), m_rename(std::move(rename)),
      m_refused(std::move(refused))
{
}

QWidget* CClassNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (!index.parent().isValid())   // the root "全校班级" keeps its name
        return nullptr;
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The index is stored on the editor because eventFilter sees only the widget; a persistent
    // index still points at the item if rows move while editing.
    if (editor)
        editor->setProperty("kbIndex", QVariant::fromValue(QPersistentModelIndex(index)));
    return editor;
}

void CClassNameDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // The model argument is not used, so nothing is written to the item here; with no rename
    // callback an accepted edit is dropped.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_rename)
        m_rename(index, line->text());
}

bool CClassNameDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* line = qobject_cast<QLineEdit*>(object);
    if (line && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const QModelIndex index = line->property("kbIndex").value<QPersistentModelIndex>();
            const QString refusal = m_check ? m_check(index, line->text()) : QString();
            // Returning true swallows the key, so the base filter never commits it; closeEditor
            // alone writes nothing. Other keys and accepted names fall through to the base filter.
            if (!refusal.isEmpty()) {
                if (m_refused)
                    m_refused(refusal);
                emit closeEditor(line, QAbstractItemDelegate::RevertModelCache);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
