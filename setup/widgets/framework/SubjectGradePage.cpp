/*
 * Keeps a page of widgets in step with a SubjectGradeModel and passes each user act to that model.
 * The constructor builds the subject list, the name field, the add button with its menu, the
 * delete button and the grade and count lists, and connects each one to a private handler. A
 * handler asks the model to act and, unless the model refuses, calls showModel. showModel rebuilds
 * the widgets from the model and keeps the current rows where it can. The custom grades dialog
 * runs through the replaceable runDialog, either from the menu or when a chosen type asks for it.
 */
#include "setup/widgets/framework/SubjectGradePage.h"

#include "platform/core/Prompts.h"
#include "setup/core/framework/DepartmentFile.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/widgets/framework/GradeCountLists.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/widgets/framework/CustomGradesDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {
// The name field cuts typed subject and group names to this length through setMaxLength.
constexpr int kNameLimit = 16;
// Grid width of each entry in the wrapping subject list, so the names line up in columns 20 pixels
// high.
constexpr int kSubjectColumnWidth = 110;
} // namespace

SubjectGradePage::~SubjectGradePage() = default;

SubjectGradePage::SubjectGradePage(SubjectGradeModel& model, IPrompts& prompts, bool editable, bool preTerm,
                                   const QString& departmentsPath, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompts(prompts), m_departmentsPath(departmentsPath)
{
    // The page is built before the event loop runs the deferred type-choice dialog, so a runDialog
    // set right after construction is still the one used for it.
    runDialog = [](QDialog& d) { return d.exec(); };
    m_type = new QComboBox(this);
    m_type->addItems(FrameworkTexts::SchoolTypes);
    m_subjects = new QListWidget(this);
    m_subjects->setFlow(QListView::TopToBottom);
    // With top-to-bottom flow, wrapping fills one column and then starts the next.
    m_subjects->setWrapping(true);
    m_subjects->setGridSize(QSize(kSubjectColumnWidth, 20));
    m_name = new QLineEdit(this);
    m_name->setMaxLength(kNameLimit);
    m_add = new QToolButton(this);
    m_add->setText(FrameworkTexts::AddSubject);
    m_add->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(m_add);
    m_addGroup = menu->addAction(FrameworkTexts::AddGroup);
    m_import = menu->addAction(FrameworkTexts::ImportSubjects);
    m_editGrades = menu->addAction(FrameworkTexts::EditGrades);
    m_add->setMenu(menu);
    m_delete = new QPushButton(FrameworkTexts::Delete, this);
    m_delete->setToolTip(FrameworkTexts::DeleteTip);
    // The helper makes the grade and count lists and the step buttons; the page copies their
    // pointers for the layout and the connections.
    m_gradeLists = std::make_unique<GradeCountLists>(this);
    m_grades = m_gradeLists->grades;
    m_counts = m_gradeLists->counts;
    m_up = m_gradeLists->up;
    m_down = m_gradeLists->down;
    m_total = new QLabel(FrameworkTexts::ClassesLabel, this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(FrameworkTexts::SubjectsLabel, this), 0, 0, 1, 4);
    grid->addWidget(m_subjects, 1, 0, 1, 4);
    grid->addWidget(m_name, 2, 0);
    grid->addWidget(m_add, 2, 1);
    grid->addWidget(m_delete, 2, 2);
    grid->addWidget(new QLabel(FrameworkTexts::SchoolTypeLabel, this), 0, 4);
    grid->addWidget(m_type, 0, 5);
    grid->addWidget(new QLabel(FrameworkTexts::CustomTypeNote, this), 0, 6);
    grid->addWidget(m_grades, 1, 4);
    grid->addWidget(m_counts, 1, 5);
    auto* steps = new QVBoxLayout;
    steps->addWidget(m_up);
    steps->addWidget(m_down);
    steps->addWidget(new QLabel(FrameworkTexts::TotalLabel, this));
    steps->addWidget(m_total);
    steps->addStretch();
    grid->addLayout(steps, 1, 6);

    // activated fires only on a user's choice, so the setCurrentIndex in showModel never calls
    // ChooseType again.
    connect(m_type, &QComboBox::activated, this, &SubjectGradePage::onTypeActivated);
    // A click on the main part of the button adds a subject; the menu entry adds a group.
    connect(m_add, &QToolButton::clicked, this, [this] { addName(false); });
    connect(m_addGroup, &QAction::triggered, this, [this] { addName(true); });
    connect(m_import, &QAction::triggered, this, &SubjectGradePage::importFile);
    connect(m_editGrades, &QAction::triggered, this, [this] { openCustomGrades(false); });
    connect(m_delete, &QPushButton::clicked, this, &SubjectGradePage::deleteSubject);
    connect(m_up, &QPushButton::clicked, this, [this] { stepCount(true); });
    connect(m_down, &QPushButton::clicked, this, [this] { stepCount(false); });

    // The school type, deleting and the import change what the timetable rows rest on.
    const bool open = editable && preTerm;
    m_type->setEnabled(open);
    m_delete->setEnabled(open);
    m_import->setEnabled(open);
    // When the page is read-only, open is also false, so the type box, delete and import are
    // already disabled.
    if (!editable) {
        for (QWidget* w : {static_cast<QWidget*>(m_up), static_cast<QWidget*>(m_down),
                           static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_name)})
            w->setEnabled(false);
        m_editGrades->setEnabled(false);
    }
    if (open) {
        // A new school: the defaults of the stored type, as if it had just been chosen.
        if (m_model.FillDefaultsIfEmpty() == SubjectGradeModel::TypeChoice::CustomPage)
            QTimer::singleShot(0, this, [this] { openCustomGrades(true); });
    }
    showModel();
}

// Reads the current rows before clearing and restores them clamped. For example, row 5 with 3
// subjects becomes 2, no selection (-1) becomes 0, and an empty list gives -1.
void SubjectGradePage::showModel()
{
    const int subjectRow = m_subjects->currentRow();
    const int gradeRow = m_grades->currentRow();
    m_type->setCurrentIndex(m_model.ChosenType());
    m_subjects->clear();
    m_subjects->addItems(m_model.Subjects());
    m_subjects->setCurrentRow(qMin(qMax(0, subjectRow), int(m_subjects->count()) - 1));
    m_gradeLists->Show(m_model.Grades(), gradeRow);
    m_total->setText(QString::number(m_model.TotalClasses()));
    // showModel only ever disables delete; addName and importFile enable it again.
    if (m_subjects->count() == 0)
        m_delete->setEnabled(false);
}

void SubjectGradePage::onTypeActivated(int index)
{
    // CustomPage means the chosen type needs grades entered by hand, so the dialog opens in
    // type-choice mode and refreshes the page itself.
    switch (m_model.ChooseType(index)) {
    case SubjectGradeModel::TypeChoice::CustomPage:
        openCustomGrades(true);
        return;
    case SubjectGradeModel::TypeChoice::Filled:
    case SubjectGradeModel::TypeChoice::Unchanged:
        showModel();
        return;
    }
}

void SubjectGradePage::openCustomGrades(bool fromTypeChoice)
{
    // A type choice starts the dialog with no grades; an edit starts it with the model's grades.
    // The third argument is the opposite of fromTypeChoice. The departments file is read again
    // each time.
    CustomGradesDlg dlg(DepartmentFile::Load(m_departmentsPath, m_prompts), fromTypeChoice ? QList<GradeCount>() : m_model.Grades(),
                        !fromTypeChoice, m_departmentsPath, m_prompts, this);
    // An unchanged list comes back as it went in; the grade subjects are to be looked at anyway.
    if (runDialog(dlg) == QDialog::Accepted)
        m_model.AcceptCustomGrades(dlg.Model().Grades(), fromTypeChoice);
    else if (fromTypeChoice)
        m_model.CancelCustomType();
    // Runs after either result, so the type box and the lists show whatever the model now holds.
    showModel();
}

void SubjectGradePage::addName(bool asGroup)
{
    // A Reserved name stays in the field so the user can correct it; any other result clears the
    // field.
    if (m_model.AddName(m_name->text(), asGroup, m_prompts) == SubjectGradeModel::AddResult::Reserved)
        return;
    m_name->clear();
    m_name->setFocus();
    showModel();
    // The type box is enabled only when the page was built editable and before the term, the same
    // rule that governs delete.
    if (m_type->isEnabled())
        m_delete->setEnabled(m_subjects->count() > 0);
}

void SubjectGradePage::importFile()
{
    const QString path = m_prompts.OpenFileName(FrameworkTexts::ImportSubjects, FrameworkTexts::ImportFilter, QString());
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    m_model.ImportFile(path, m_prompts);
    showModel();
    // The import action is enabled only on an open page, so delete can simply follow the list
    // size.
    m_delete->setEnabled(m_subjects->count() > 0);
}

void SubjectGradePage::deleteSubject()
{
    const int row = m_subjects->currentRow();
    if (m_model.DeleteSubject(row, m_prompts)) {
        showModel();
        // Selects the row above the deleted one: deleting row 3 selects row 2, and deleting row 0
        // keeps row 0.
        m_subjects->setCurrentRow(qMax(0, row - 1));
    }
    // Focus goes back to the name field even when the model refuses the delete.
    m_name->setFocus();
}

void SubjectGradePage::stepCount(bool up)
{
    // The row is -1 when no grade is selected.
    const int row = m_grades->currentRow();
    const bool done = up ? m_model.CountUp(row, m_prompts) : m_model.CountDown(row, m_prompts);
    if (!done) {
        (up ? m_up : m_down)->setEnabled(row < 0);
        return;
    }
    (up ? m_down : m_up)->setEnabled(true);
    showModel();
}
