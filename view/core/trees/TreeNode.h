#pragma once

#include <QList>
#include <QString>

// One node of a left-pane tree as plain data, so the contents can be built and checked
// without a display; the pane turns it into tree-widget items.
struct TreeNode {
    QString text;
    int image = 0;
    int selectedImage = 0;
    bool bold = false;
    bool expanded = false;
    QList<TreeNode> children;

    TreeNode& add(const QString& childText, int img, int selImg)
    {
        children.append(TreeNode{childText, img, selImg, false, false, {}});
        return children.last();
    }
    QStringList childTexts() const
    {
        QStringList out;
        for (const TreeNode& c : children)
            out.append(c.text);
        return out;
    }
};

using TreeRoots = QList<TreeNode>;
