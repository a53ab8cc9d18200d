#pragma once

#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// Small look-ups over the items of the left pane's trees; each accepts "no item".
namespace TreeItems {
// The texts of the item's children, in order.
QStringList ChildTexts(const QTreeWidgetItem* item);
QTreeWidgetItem* TopLevel(const QTreeWidget* tree, const QString& text);
// The first child whose text, trimmed, is text trimmed.
QTreeWidgetItem* ChildByTrimmedText(QTreeWidgetItem* parent, const QString& text);
// Teachers sit under "全校名册" or under a grade or group node; a grade without teachers is
// still a group, not a teacher.
bool IsTeacherItem(const QTreeWidgetItem* item);
} // namespace TreeItems
