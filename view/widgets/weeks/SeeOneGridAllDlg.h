#pragma once

#include "view/core/weeks/CellSurvey.h"

#include <QDialog>

class QListWidget;
class QPushButton;
class QRadioButton;

// "安排详表": the lessons of every class at one period of one day, sorted by class, subject or
// teacher; "打印" leaves with the shown lines for the printed page.
class CSeeOneGridAllDlg : public QDialog {
    Q_OBJECT
public:
    CSeeOneGridAllDlg(const QStringList& collected, const QString& title, QWidget* parent = nullptr);

    void SetSort(CellSurvey::Sort sort);
    CellSurvey::Sort CurrentSort() const { return m_sort; }
    QStringList ShownLines() const;
    // The lines in their shown order joined by "=", set when the dialog was left by "打印".
    QString PrintText() const { return m_printText; }
    bool PrintChosen() const { return m_print; }
    QPushButton* PrintButton() const { return m_printButton; }
    QRadioButton* SortButton(CellSurvey::Sort sort) const;

private:
    void fill();
    QStringList m_collected;
    CellSurvey::Sort m_sort = CellSurvey::Sort::Class;
    QListWidget* m_list = nullptr;
    QRadioButton* m_sortButtons[3] = {};
    QPushButton* m_printButton = nullptr;
    QString m_printText;
    bool m_print = false;
};
