#include "shell/widgets/PppView.h"

#include <QTreeWidget>

CPppView::CPppView(QWidget* parent) : QTabWidget(parent)
{
    for (const QString& title : {QStringLiteral("班"), QStringLiteral("师"), QStringLiteral("室"),
                                 QStringLiteral("科")}) {
        auto* tree = new QTreeWidget(this);
        tree->setHeaderHidden(true);
        addTab(tree, title);
    }
}

QTreeWidget* CPppView::Tree(int index) const
{
    return qobject_cast<QTreeWidget*>(widget(index));
}
