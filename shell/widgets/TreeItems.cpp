/*
 * Linear scans over tree items, each returning the first match or an empty result.
 */
#include "shell/widgets/TreeItems.h"

#include "view/core/trees/TreeNameRules.h"

#include <QTreeWidget>

using TreeNameRules::Trimmed;

namespace TreeItems {

QStringList ChildTexts(const QTreeWidgetItem* item)
{
    QStringList out;
    // A null item gives an empty list.
    if (item)
        for (int i = 0; i < item->childCount(); ++i)
            out.append(item->child(i)->text(0));
    return out;
}

QTreeWidgetItem* TopLevel(const QTreeWidget* tree, const QString& text)
{
    // The text must match exactly; only the first match is returned.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    return nullptr;
}

QTreeWidgetItem* ChildByTrimmedText(QTreeWidgetItem* parent, const QString& text)
{
    if (!parent)
        return nullptr;
    // Both sides go through Trimmed before they are compared.
    const QString wanted = Trimmed(text);
    for (int i = 0; i < parent->childCount(); ++i)
        if (Trimmed(parent->child(i)->text(0)) == wanted)
            return parent->child(i);
    return nullptr;
}

bool IsTeacherItem(const QTreeWidgetItem* item)
{
    const QTreeWidgetItem* parent = item->parent();
    // A top-level item is never a teacher.
    if (!parent)
        return false;
    // Items two or more levels below a top-level item always count. A direct child counts only
    // under the first top-level item; for example, a child of top-level item 1 returns false.
    return parent->parent() || parent->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(parent)) == 0;
}

} // namespace TreeItems
