/*
 * Draws a fresh 16x16 pixmap on each call. The colour comes from the image index, and the shape
 * from whether image is 0 and from kind. Icon pairs a normal picture with a selected one.
 */
#include "shell/widgets/TreeIcons.h"

#include <QPainter>
#include <QPixmap>

namespace TreeIcons {

namespace {
QPixmap Picture(Kind kind, int image)
{
    static const QColor colours[] = {QColor(70, 110, 170), QColor(60, 150, 80), QColor(200, 130, 40),
                                     QColor(150, 80, 160), QColor(120, 120, 120), QColor(200, 60, 60)};
    // The colour index is clamped to 0..5, but the shape test uses the raw value. For example,
    // image 9 takes colour 5, and image -1 takes colour 0 yet is drawn as a shape, not a block.
    const QColor c = colours[qBound(0, image, 5)];
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(c.darker(140));
    p.setBrush(c);
    if (image == 0)
        p.drawRect(2, 3, 12, 10);                 // a folder-like block for roots and groups
    else if (kind == Teacher || kind == Room)
        p.drawEllipse(3, 3, 10, 10);
    else
        p.drawRoundedRect(3, 3, 10, 10, 3, 3);
    return pm;
}
} // namespace

QIcon Icon(Kind kind, int image, int selectedImage)
{
    QIcon icon;
    icon.addPixmap(Picture(kind, image), QIcon::Normal);
    icon.addPixmap(Picture(kind, selectedImage), QIcon::Selected);
    return icon;
}

QIcon TabIcon(int tab)
{
    // The kind is clamped to 0..3 and the image is tab + 1, so a tab icon is never the block. For
    // example, tab 2 gives a Room circle in colour 3.
    return Icon(Kind(qBound(0, tab, 3)), tab + 1, tab + 1);
}

} // namespace TreeIcons
