#pragma once

#include "view/core/weeks/TimetableClearing.h"

#include <QDialog>

class QButtonGroup;
class QPushButton;

// "课表清除": which classes and which content to clear. OK stays disabled until both groups
// have a choice.
class CCourseClearDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCourseClearDlg(QWidget* parent = nullptr);

    // 0 while nothing is chosen.
    int Range() const;
    int Content() const;
    QButtonGroup* RangeGroup() const { return m_range; }
    QButtonGroup* ContentGroup() const { return m_content; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void updateOk();
    QButtonGroup* m_range = nullptr;
    QButtonGroup* m_content = nullptr;
    QPushButton* m_ok = nullptr;
};
