/*
 * Keeps a grade-key list and a class-count list row-aligned: both are filled from the same
 * GradeCount list, and a selection change in either one moves the other to the same row. The arrow
 * buttons are only created and given tooltips here; their handlers are connected by the owner.
 */
#include "setup/widgets/framework/GradeCountLists.h"

#include "setup/core/framework/FrameworkTexts.h"

#include <QListWidget>
#include <QPushButton>

GradeCountLists::GradeCountLists(QWidget* parent)
    : grades(new QListWidget(parent)), counts(new QListWidget(parent)),
      up(new QPushButton(QStringLiteral("▲"), parent)), down(new QPushButton(QStringLiteral("▼"), parent))
{
    up->setToolTip(FrameworkTexts::ClassUpTip);
    down->setToolTip(FrameworkTexts::ClassDownTip);
    auto follow = [this](int row) {
        // The blockers stop each setCurrentRow from re-entering follow through the other list's
        // currentRowChanged.
        const QSignalBlocker b1(grades), b2(counts);
        grades->setCurrentRow(row);
        counts->setCurrentRow(row);
    };
    QObject::connect(grades, &QListWidget::currentRowChanged, grades, follow);
    QObject::connect(counts, &QListWidget::currentRowChanged, counts, follow);
}

void GradeCountLists::Show(const QList<GradeCount>& list, int row)
{
    const QSignalBlocker b1(grades), b2(counts);
    grades->clear();
    counts->clear();
    for (const GradeCount& g : list) {
        grades->addItem(g.key);
        counts->addItem(QString::number(g.classes));
    }
    // An empty list has no row to select.
    row = qMin(qMax(0, row), int(grades->count()) - 1);
    // For example, row 5 with three grades becomes 2 and row -1 becomes 0; with no grades both
    // become -1.
    grades->setCurrentRow(row);
    counts->setCurrentRow(row);
}

int GradeCountLists::CurrentRow() const
{
    return grades->currentRow();
}
