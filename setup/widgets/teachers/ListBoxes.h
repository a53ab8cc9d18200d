#pragma once

#include <QStringList>

class QListWidget;
class QWidget;

// The multi-column list boxes of the teacher pages: lines run down and wrap into columns of a
// fixed width.
namespace ListBoxes {

QListWidget* MakeColumnList(int columnWidth, QWidget* parent);
void SetColumnWidth(QListWidget* list, int columnWidth);
// Replaces the lines and selects line selected (-1: none) without signalling the change.
void Fill(QListWidget* list, const QStringList& lines, int selected);

} // namespace ListBoxes
