/*
 * Helpers the teacher pages share to build lists that wrap into fixed-width columns and to refill
 * those lists from a model without emitting selection signals.
 */
#include "setup/widgets/teachers/ListBoxes.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace ListBoxes {

namespace {
constexpr int kLineHeight = 20;
} // namespace

QListWidget* MakeColumnList(int columnWidth, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    // A top-to-bottom flow with wrapping and a fixed grid size fills one column, then starts the
    // next. Adjust lays the items out again on resize.
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    SetColumnWidth(list, columnWidth);
    return list;
}

void SetColumnWidth(QListWidget* list, int columnWidth)
{
    list->setGridSize(QSize(columnWidth, kLineHeight));
}

void Fill(QListWidget* list, const QStringList& lines, int selected)
{
    // Stops clear and setCurrentRow from reaching the pages' currentRowChanged handlers, which
    // would call back into the model.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(lines);
    list->setCurrentRow(selected);
    // setCurrentRow(-1) alone may leave selected items behind, so the selection is cleared as
    // well.
    if (selected < 0)
        list->clearSelection();
}

} // namespace ListBoxes
