/*
 * Declares the simultaneous-lesson limits page. It exposes its list, buttons and spin box, and
 * keeps a reference to the model it edits.
 */
#pragma once

#include <QWidget>

class LimitsPageModel;
class QListWidget;
class QSpinBox;
class QToolButton;

// The simultaneous-lesson page: each subject's limit and the scheduling trials.
class CMyPropertyPage12 : public QWidget {
    Q_OBJECT
public:
    CMyPropertyPage12(LimitsPageModel& model, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    QToolButton* IncreaseButton() const { return m_increase; }
    QToolButton* DecreaseButton() const { return m_decrease; }
    QSpinBox* Trials() const { return m_trials; }

private:
    void show(int selected);

    // Held by reference, so the model must outlive the page.
    LimitsPageModel& m_model;
    QListWidget* m_list = nullptr;
    QToolButton* m_increase = nullptr;
    QToolButton* m_decrease = nullptr;
    QSpinBox* m_trials = nullptr;
};
