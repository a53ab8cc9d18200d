/*
 * Dialog with two radio groups: the class range, with ids 1 to 4, and the content to clear, with
 * ids 1 to 3. Each click in either group rechecks whether OK may be enabled. Range and Content
 * read the checked ids afterwards.
 */
#include "view/widgets/weeks/CourseClearDlg.h"

#include "view/core/weeks/WeeksTexts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Each choice becomes a radio button registered under its id, so checkedId returns that id. The
// box becomes the parent of the layout and the buttons.
QGroupBox* Group(const QString& title, QButtonGroup* buttons, const QList<QPair<QString, int>>& choices)
{
    auto* box = new QGroupBox(title);
    auto* layout = new QVBoxLayout(box);
    for (const auto& [text, id] : choices) {
        auto* radio = new QRadioButton(text);
        buttons->addButton(radio, id);
        layout->addWidget(radio);
    }
    return box;
}
} // namespace

CCourseClearDlg::CCourseClearDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(WeeksTexts::ClearCaption);
    setFont(QFont(QStringLiteral("微软雅黑"), 9));
    m_range = new QButtonGroup(this);
    m_content = new QButtonGroup(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(Group(WeeksTexts::ClassRangeGroup, m_range,
                            {{WeeksTexts::RangeClass, 1}, {WeeksTexts::RangeGrade, 2},
                             {WeeksTexts::RangeDepartment, 3}, {WeeksTexts::RangeSchool, 4}}));
    groups->addWidget(Group(WeeksTexts::ContentGroup, m_content,
                            {{WeeksTexts::ContentUnmarked, 1}, {WeeksTexts::ContentNonUnified, 2}, {WeeksTexts::ContentAll, 3}}));

    m_ok = new QPushButton(WeeksTexts::ClearOk);
    m_ok->setToolTip(WeeksTexts::ClearOkTip);
    // Starts disabled because no radio is checked at first; updateOk enables it.
    m_ok->setEnabled(false);
    auto* cancel = new QPushButton(WeeksTexts::ClearCancel);
    cancel->setToolTip(WeeksTexts::ClearCancelTip);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    connect(m_range, &QButtonGroup::idClicked, this, [this] { updateOk(); });
    connect(m_content, &QButtonGroup::idClicked, this, [this] { updateOk(); });
}

int CCourseClearDlg::Range() const
{
    // checkedId is -1 while nothing is checked, and qMax turns that into 0.
    return qMax(0, m_range->checkedId());
}

int CCourseClearDlg::Content() const
{
    return qMax(0, m_content->checkedId());
}

void CCourseClearDlg::updateOk()
{
    // Both must be above zero: range 2 with content 0 keeps OK disabled.
    m_ok->setEnabled(Range() > 0 && Content() > 0);
}
