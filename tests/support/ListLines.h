#pragma once

#include <QListWidget>
#include <QStringList>

// The lines a list widget shows, top to bottom.
inline QStringList ListLines(const QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}
