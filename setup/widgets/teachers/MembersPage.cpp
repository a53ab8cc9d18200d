/*
 * Builds the member step: an entry list across the top, the selected entry's members on the left,
 * candidate teachers on the right, move-all buttons between the two, and the copy box and
 * candidate-source radio buttons at the side. Each act calls CMemberListsModel, then Refresh
 * refills the three lists and the radio buttons from the model with signals blocked. The roster
 * callback is called each time a candidate source is picked, so the candidates follow the roster's
 * names at that moment rather than at construction.
 */
#include "setup/widgets/teachers/MembersPage.h"

#include "setup/widgets/teachers/ListBoxes.h"

#include "setup/core/teachers/MemberListsModel.h"
#include "setup/core/teachers/TeacherTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>

namespace {
// Column widths of the three lists. The entry list takes the wide one when the model reports wide
// entries.
constexpr int kColumnWidth = 60;
constexpr int kWideColumnWidth = 110;
} // namespace

CMembersPage::CMembersPage(CMemberListsModel& model, std::function<QStringList()> roster, QWidget* parent)
    : QWidget(parent), m_model(model), m_roster(std::move(roster)),
      m_entries(ListBoxes::MakeColumnList(kColumnWidth, this)), m_members(ListBoxes::MakeColumnList(kColumnWidth, this)),
      m_candidates(ListBoxes::MakeColumnList(kColumnWidth, this)), m_copy(new QCheckBox(TeacherTexts::CopyMode, this)),
      m_unassigned(new QRadioButton(TeacherTexts::Unassigned, this)), m_all(new QRadioButton(TeacherTexts::AllTeachers, this)),
      m_allIn(new QPushButton(style()->standardIcon(QStyle::SP_ArrowLeft), TeacherTexts::MoveAll, this)),
      m_allOut(new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), TeacherTexts::MoveAll, this))
{
    if (m_model.WideEntries())
        ListBoxes::SetColumnWidth(m_entries, kWideColumnWidth);
    auto* layout = new QGridLayout(this);
    // Row 0 holds the label and row 1 the entries across all four columns. Row 2 holds labels and
    // the copy box. Rows 3 and 4 hold members, the arrow buttons, candidates and the radio
    // buttons.
    layout->addWidget(new QLabel(TeacherTexts::EntriesLabel, this), 0, 0, 1, 4);
    layout->addWidget(m_entries, 1, 0, 1, 4);
    layout->addWidget(new QLabel(TeacherTexts::MembersLabel, this), 2, 0);
    layout->addWidget(new QLabel(TeacherTexts::MoveHint, this), 2, 1, 1, 2, Qt::AlignCenter);
    layout->addWidget(m_copy, 2, 3);
    layout->addWidget(m_members, 3, 0, 2, 1);
    layout->addWidget(m_allIn, 3, 1);
    layout->addWidget(m_allOut, 4, 1);
    layout->addWidget(m_candidates, 3, 2, 2, 1);
    layout->addWidget(m_unassigned, 3, 3);
    layout->addWidget(m_all, 4, 3);
    // Rows 1, 3 and 4 share the spare height, and the member and candidate columns share the spare
    // width equally.
    layout->setRowStretch(1, 1);
    layout->setRowStretch(3, 1);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    connect(m_entries, &QListWidget::currentRowChanged, this, [this](int row) {
        m_model.SelectEntry(row);
        Refresh();
    });
    // A double-click moves a teacher by row: from the candidates into the members here, and back
    // out below.
    connect(m_candidates, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_model.MoveCandidateIn(m_candidates->row(item));
        Refresh();
    });
    connect(m_members, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_model.MoveMemberOut(m_members->row(item));
        Refresh();
    });
    // Only sets the mode in the model; the page is not refilled.
    connect(m_copy, &QCheckBox::toggled, this, [this](bool on) { m_model.SetCopyMode(on); });
    connect(m_unassigned, &QRadioButton::clicked, this, [this] {
        // The roster is read at the click, not at construction.
        m_model.ShowUnassignedTeachers(m_roster());
        Refresh();
    });
    connect(m_all, &QRadioButton::clicked, this, [this] {
        m_model.ShowAllTeachers(m_roster());
        Refresh();
    });
    connect(m_allIn, &QPushButton::clicked, this, [this] {
        m_model.MoveAllIn();
        Refresh();
    });
    connect(m_allOut, &QPushButton::clicked, this, [this] {
        m_model.MoveAllOut();
        Refresh();
    });

    // The entry list, copy box and radio buttons stay enabled, so entries can still be browsed
    // when editing is not allowed.
    const bool editable = m_model.editable;
    m_members->setEnabled(editable);
    m_candidates->setEnabled(editable);
    m_allIn->setEnabled(editable);
    m_allOut->setEnabled(editable);
    Refresh();
}

void CMembersPage::Refresh()
{
    ListBoxes::Fill(m_entries, m_model.Entries(), m_model.SelectedEntry());
    ListBoxes::Fill(m_members, m_model.Members(), m_model.SelectedMember());
    ListBoxes::Fill(m_candidates, m_model.Candidates(), m_model.SelectedCandidate());
    // Blockers last to the end of the function, so the checks set from the model's candidate
    // choice emit nothing.
    const QSignalBlocker unassigned(m_unassigned);
    const QSignalBlocker all(m_all);
    m_unassigned->setChecked(m_model.CandidateChoice() == CMemberListsModel::UnassignedTeachers);
    m_all->setChecked(m_model.CandidateChoice() == CMemberListsModel::AllTeachers);
}
