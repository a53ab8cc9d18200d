#pragma once

#include <QStyledItemDelegate>

#include <functional>

// The label editor of the class tree. Enter on a refused name shows why and closes the editor
// without renaming; an accepted edit goes to the rename handler, never straight into the item.
class CClassNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // check: the refusal message for the typed text of the item (empty when acceptable).
    // rename: applies an accepted text to the item.
    using Check = std::function<QString(const QModelIndex&, const QString&)>;
    using Rename = std::function<void(const QModelIndex&, const QString&)>;
    using Refused = std::function<void(const QString&)>;

    CClassNameDelegate(Check check, Rename rename, Refused refused, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Check m_check;
    Rename m_rename;
    Refused m_refused;
};
