/*
 * Builds the assignment step's widgets (grade combo, class list, item list, candidate list with
 * its chooser, and the action buttons) and wires each user act to a CAssignmentModel call. Most
 * handlers then call Refresh, which rebuilds every widget from the model with its signals blocked,
 * so refilling a list does not feed a selection change back into the model. The page keeps no
 * selection of its own: grades, classes, items, candidates, the chooser and the joint flag are all
 * read back from the model after each change. Edit rights are read once in the constructor, and
 * the per-selection button states are recomputed in every Refresh.
 */
#include "setup/widgets/teachers/AssignmentsPage.h"

#include "setup/widgets/teachers/ListBoxes.h"
#include "setup/widgets/teachers/PeriodAdjustDlg.h"

#include "setup/core/teachers/AssignmentModel.h"
#include "setup/core/teachers/TeacherTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Fixed class-column widths in pixels. Refresh uses the short one when the first class line is the
// whole-grade shorthand.
constexpr int kClassColumn = 90;
constexpr int kShortClassColumn = 40;
// Grid widths of the item list. Refresh switches to the narrow one when a class is chosen (current
// class above 0) and it has more than kManyItems items: 14 items give 140-pixel columns, while 13
// keep 300.
constexpr int kItemColumn = 300;
constexpr int kNarrowItemColumn = 140;
constexpr int kManyItems = 13;
constexpr int kCandidateColumn = 57;
} // namespace

CAssignmentsPage::CAssignmentsPage(CAssignmentModel& model, IPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompts(prompts), m_grades(new QComboBox(this)),
      m_classes(new QListWidget(this)), m_items(ListBoxes::MakeColumnList(kItemColumn, this)),
      m_candidates(ListBoxes::MakeColumnList(kCandidateColumn, this)), m_chooser(new QComboBox(this)),
      m_auto(new QPushButton(TeacherTexts::AutoAssign, this)), m_delete(new QPushButton(TeacherTexts::DeleteSubject, this)),
      m_adjust(new QPushButton(TeacherTexts::AdjustPeriods, this)), m_refresh(new QPushButton(TeacherTexts::Refresh, this)),
      m_joint(new QCheckBox(TeacherTexts::JointTeaching, this))
{
    m_auto->setToolTip(TeacherTexts::AutoAssignTip);
    m_delete->setToolTip(TeacherTexts::DeleteSubjectTip);
    m_adjust->setToolTip(TeacherTexts::AdjustPeriodsTip);
    m_refresh->setToolTip(TeacherTexts::RefreshTip);
    // The index of these entries is cast straight to CAssignmentModel::Chooser in the activated
    // handler, so their order must match that enum's values.
    m_chooser->addItems({TeacherTexts::Recommended, TeacherTexts::SubjectAll, TeacherTexts::WholeSchool});

    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(TeacherTexts::AssignmentGroup, this);
    outer->addWidget(group);
    auto* layout = new QGridLayout(group);
    layout->addWidget(m_grades, 0, 0);
    // Grades sit above the classes in column 0, and the classes span rows 1 to 3. Items,
    // candidates and buttons span all four rows, so the columns line up.
    layout->addWidget(m_classes, 1, 0, 3, 1);
    layout->addWidget(m_items, 0, 1, 4, 1);
    auto* candidateGroup = new QGroupBox(TeacherTexts::CandidateGroup, group);
    auto* candidateLayout = new QVBoxLayout(candidateGroup);
    candidateLayout->addWidget(m_chooser);
    candidateLayout->addWidget(m_candidates);
    layout->addWidget(candidateGroup, 0, 2, 4, 1);
    auto* buttons = new QVBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(m_auto), static_cast<QWidget*>(m_delete), static_cast<QWidget*>(m_adjust),
                       static_cast<QWidget*>(m_refresh), static_cast<QWidget*>(m_joint)})
        buttons->addWidget(w);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 3, 4, 1);
    // Spare width goes three shares to the items for each share of the candidate column. The class
    // and button columns keep their own size.
    layout->setColumnStretch(1, 3);
    layout->setColumnStretch(2, 1);

    // activated fires only on the user's pick, not on the setCurrentIndex that Refresh performs.
    connect(m_grades, &QComboBox::activated, this, [this](int index) {
        m_model.SelectGrade(index);
        Refresh();
    });
    connect(m_classes, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.SelectClass(row);
        Refresh();
    });
    connect(m_items, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.SelectItem(row);
        Refresh();
    });
    // The row handed to the model matches its item order, because Refresh fills this list straight
    // from Items(). The page is not refilled after this call.
    connect(m_items, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { m_model.ItemDoubleClicked(m_items->row(item), m_prompts); });
    // Picking a candidate only informs the model, and the page is not refilled.
    connect(m_candidates, &QListWidget::currentRowChanged, this, [this](int row) { m_model.SelectCandidate(row); });
    connect(m_candidates, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_model.CandidateDoubleClicked(m_candidates->row(item), m_prompts);
        Refresh();
    });
    connect(m_chooser, &QComboBox::activated, this, [this](int index) {
        // The combo index becomes the chooser value directly: index 0 is the first entry added
        // above.
        m_model.SetChooser(static_cast<CAssignmentModel::Chooser>(index));
        Refresh();
    });
    connect(m_joint, &QCheckBox::toggled, this, [this](bool on) { m_model.SetJoint(on); });
    connect(m_auto, &QPushButton::clicked, this, [this] {
        m_model.AutoAssign(m_prompts);
        Refresh();
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        m_model.DeleteItem(m_prompts);
        Refresh();
    });
    connect(m_adjust, &QPushButton::clicked, this, [this] {
        // When there is no item whose periods can be asked about, the question comes back empty
        // and nothing happens. Otherwise its prompt and start value seed the dialog, and only an
        // accepted dialog writes the periods back.
        const auto question = m_model.PeriodQuestionForItem();
        if (!question)
            return;
        if (const auto periods = CPeriodAdjustDlg::Ask(question->prompt, question->start, this)) {
            m_model.SetItemPeriods(*periods);
            Refresh();
        }
    });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        m_model.Refresh(m_prompts);
        Refresh();
    });

    // Outside the editable form in pre-term scheduling, the page only shows.
    const bool canEdit = m_model.CanEdit();
    // These settings are made once. Refresh later sets whether delete and adjust are enabled, but
    // never their visibility, and never touches the candidate list or the refresh button.
    m_candidates->setEnabled(canEdit);
    m_refresh->setEnabled(canEdit);
    m_delete->setVisible(canEdit);
    m_adjust->setVisible(canEdit);
    // First fill from the model's current state.
    Refresh();
}

void CAssignmentsPage::Refresh()
{
    {
        // Blocked so that clearing and refilling the combo emits nothing while the list is
        // rebuilt.
        const QSignalBlocker blocker(m_grades);
        m_grades->clear();
        for (const AssignmentGrade& g : m_model.Grades())
            m_grades->addItem(g.key);
        // A current grade of -1 leaves the combo with no selection.
        m_grades->setCurrentIndex(m_model.CurrentGrade());
    }
    const QStringList classLines = m_model.ClassLines();
    // With no grade chosen (CurrentGrade below 0), no class row is selected, whatever CurrentClass
    // holds.
    ListBoxes::Fill(m_classes, classLines, m_model.CurrentGrade() < 0 ? -1 : m_model.CurrentClass());
    // Requires ClassLines to hold at least one line. A first line equal to the whole-grade
    // shorthand narrows the column to 40 pixels.
    m_classes->setFixedWidth(classLines.first() == TeacherTexts::WholeGradeShort ? kShortClassColumn : kClassColumn);
    // The column width is set before the fill so the new items are laid out in the new grid at
    // once.
    ListBoxes::SetColumnWidth(m_items, m_model.CurrentClass() > 0 && m_model.Items().size() > kManyItems
                                           ? kNarrowItemColumn : kItemColumn);
    ListBoxes::Fill(m_items, m_model.Items(), m_model.SelectedItem());
    ListBoxes::Fill(m_candidates, m_model.Candidates(), m_model.SelectedCandidate());
    {
        // Blocked so that setting the chooser and the joint box from the model does not call
        // SetChooser or SetJoint again. toggled would otherwise fire on setChecked.
        const QSignalBlocker chooser(m_chooser);
        m_chooser->setCurrentIndex(m_model.CurrentChooser());
        const QSignalBlocker joint(m_joint);
        m_joint->setChecked(m_model.Joint());
    }
    // Button states follow the model's current selection on every refresh.
    m_auto->setEnabled(m_model.CanAutoAssign());
    m_delete->setEnabled(m_model.CanEditClassItem());
    m_adjust->setEnabled(m_model.CanEditClassItem());
    m_joint->setEnabled(m_model.CanJoint());
}
