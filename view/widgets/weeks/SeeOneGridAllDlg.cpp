/*
 * Shows a fixed list of collected lines in a wrapping multi-column list that the user can re-sort
 * with three radio buttons, then leave by printing or going back. Each sort change goes through
 * SetSort, which updates m_sort, checks the matching button and refills the list from m_collected
 * through CellSurvey::Sorted. Printing reads the lines as currently shown, so PrintText follows
 * the chosen sort, and it is set only when the print button accepts the dialog.
 */
#include "view/widgets/weeks/SeeOneGridAllDlg.h"

#include "view/core/weeks/WeeksTexts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CSeeOneGridAllDlg::CSeeOneGridAllDlg(const QStringList& collected, const QString& title, QWidget* parent)
    : QDialog(parent), m_collected(collected)
{
    // An empty title falls back to the survey caption.
    setWindowTitle(title.isEmpty() ? WeeksTexts::SurveyCaption : title);
    m_list = new QListWidget;
    // Several columns of 210 pixels, scrolled sideways.
    m_list->setFlow(QListView::TopToBottom);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    // Each cell is one text line plus 4 pixels tall.
    m_list->setGridSize(QSize(210, m_list->fontMetrics().height() + 4));
    m_list->setMinimumSize(440, 260);

    auto* group = new QGroupBox(WeeksTexts::SortGroup);
    auto* sorts = new QVBoxLayout(group);
    const QString texts[3] = {WeeksTexts::SortClass, WeeksTexts::SortSubject, WeeksTexts::SortName};
    for (int k = 0; k < 3; ++k) {
        m_sortButtons[k] = new QRadioButton(texts[k]);
        sorts->addWidget(m_sortButtons[k]);
        // Button k stands for CellSurvey::Sort(k), so the order of texts must match the sort
        // values that SetSort indexes by.
        connect(m_sortButtons[k], &QRadioButton::clicked, this, [this, k] { SetSort(CellSurvey::Sort(k)); });
    }
    // Checked directly rather than through SetSort, so it must agree with m_sort's initial Class
    // value.
    m_sortButtons[0]->setChecked(true);
    m_printButton = new QPushButton(WeeksTexts::SurveyPrint);
    auto* back = new QPushButton(WeeksTexts::SurveyBack);
    connect(m_printButton, &QPushButton::clicked, this, [this] {
        m_print = true;
        m_printText = CellSurvey::PrintText(ShownLines());
        accept();
    });
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(group);
    side->addStretch();
    side->addWidget(m_printButton);
    side->addWidget(back);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(side);
    fill();
}

void CSeeOneGridAllDlg::SetSort(CellSurvey::Sort sort)
{
    // Choosing the current sort again skips the refill.
    if (sort == m_sort)
        return;
    m_sort = sort;
    m_sortButtons[int(sort)]->setChecked(true);
    fill();
}

void CSeeOneGridAllDlg::fill()
{
    m_list->clear();
    m_list->addItems(CellSurvey::Sorted(m_collected, m_sort));
}

QStringList CSeeOneGridAllDlg::ShownLines() const
{
    QStringList lines;
    for (int k = 0; k < m_list->count(); ++k)
        lines << m_list->item(k)->text();
    return lines;
}

QRadioButton* CSeeOneGridAllDlg::SortButton(CellSurvey::Sort sort) const
{
    return m_sortButtons[int(sort)];
}
