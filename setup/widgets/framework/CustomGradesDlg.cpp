/*
 * Edits a CustomGradesModel of departments and grades through two editable choosers and the paired
 * grade and count lists that GradeCountLists builds. Every action goes to the model first, and
 * showModel then rebuilds all the widgets from it while keeping the text the user had typed in
 * each chooser. A grade is added from the choosers' current text, and its class count is stepped
 * with the arrow buttons. OK writes the department list to the departments path only when the
 * model reports a change, and a failed write is warned about but does not stop the dialog from
 * closing.
 */
#include "setup/widgets/framework/CustomGradesDlg.h"

#include "setup/core/framework/DepartmentFile.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "platform/core/Prompts.h"
#include "setup/widgets/framework/GradeCountLists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
// Longest department name the chooser's line edit accepts, in characters; kGradeLimit does the
// same for grade names.
constexpr int kDepartmentLimit = 8;
constexpr int kGradeLimit = 6;
} // namespace

// Defaulted here, where GradeCountLists is a complete type, because the unique_ptr member can only
// delete a complete type.
CustomGradesDlg::~CustomGradesDlg() = default;

CustomGradesDlg::CustomGradesDlg(const QStringList& departments, const QList<GradeCount>& grades, bool fromSubjectPage,
                                 const QString& departmentsPath, IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_model(departments, grades), m_departmentsPath(departmentsPath), m_prompts(prompts)
{
    setWindowTitle(fromSubjectPage ? FrameworkTexts::EditGradesCaption : FrameworkTexts::CustomCaption);
    m_department = new QComboBox(this);
    m_department->setEditable(true);
    m_department->setInsertPolicy(QComboBox::NoInsert);
    m_department->lineEdit()->setMaxLength(kDepartmentLimit);
    m_grade = new QComboBox(this);
    m_grade->setEditable(true);
    m_grade->setInsertPolicy(QComboBox::NoInsert);
    m_grade->lineEdit()->setMaxLength(kGradeLimit);
    m_deleteDepartment = new QPushButton(QStringLiteral("×"), this);
    m_deleteDepartment->setToolTip(FrameworkTexts::DeleteDepartmentTip);
    m_deleteDepartment->setEnabled(false);
    m_add = new QPushButton(FrameworkTexts::AddGrade, this);
    m_add->setToolTip(FrameworkTexts::AddGradeTip);
    m_delete = new QPushButton(FrameworkTexts::DeleteGrade, this);
    m_delete->setToolTip(FrameworkTexts::DeleteGradeTip);
    // The lists and arrows are created with this dialog as their Qt parent, so Qt deletes those
    // widgets and the unique_ptr owns only the holder; the four pointers are copied so the
    // handlers and accessors reach them directly.
    m_gradeLists = std::make_unique<GradeCountLists>(this);
    m_grades = m_gradeLists->grades;
    m_counts = m_gradeLists->counts;
    m_up = m_gradeLists->up;
    m_down = m_gradeLists->down;
    auto* ok = new QPushButton(FrameworkTexts::Ok, this);
    ok->setToolTip(FrameworkTexts::OkTip);
    ok->setDefault(true);
    auto* cancel = new QPushButton(FrameworkTexts::Cancel, this);
    cancel->setToolTip(FrameworkTexts::CancelTip);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(FrameworkTexts::DepartmentLabel, this), 0, 0);
    grid->addWidget(m_department, 0, 1);
    grid->addWidget(m_deleteDepartment, 0, 2);
    grid->addWidget(new QLabel(FrameworkTexts::GradeLabel, this), 1, 0);
    grid->addWidget(m_grade, 1, 1);
    grid->addWidget(m_add, 2, 1);
    grid->addWidget(m_delete, 3, 1);
    grid->addWidget(new QLabel(FrameworkTexts::GradesLabel, this), 0, 3);
    grid->addWidget(new QLabel(FrameworkTexts::ClassCountLabel, this), 0, 4);
    grid->addWidget(m_grades, 1, 3, 4, 1);
    grid->addWidget(m_counts, 1, 4, 4, 1);
    grid->addWidget(m_up, 1, 5);
    grid->addWidget(m_down, 2, 5);
    grid->addWidget(ok, 5, 3);
    grid->addWidget(cancel, 5, 4);

    // Delete-department is enabled only after the user activates an entry, because showModel
    // leaves the chooser at index -1 and typed text alone selects nothing.
    connect(m_department, &QComboBox::activated, this, [this] { m_deleteDepartment->setEnabled(true); });
    // The button disables itself again, so each deletion needs a fresh pick, and the index passed
    // to the model comes from that pick.
    connect(m_deleteDepartment, &QPushButton::clicked, this, [this] {
        m_deleteDepartment->setEnabled(false);
        m_model.DeleteDepartment(m_department->currentIndex());
        showModel(m_grades->currentRow());
    });
    connect(m_add, &QPushButton::clicked, this, &CustomGradesDlg::addGrade);
    connect(m_delete, &QPushButton::clicked, this, &CustomGradesDlg::deleteGrade);
    connect(m_up, &QPushButton::clicked, this, [this] { stepCount(true); });
    connect(m_down, &QPushButton::clicked, this, [this] { stepCount(false); });
    connect(ok, &QPushButton::clicked, this, &CustomGradesDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CustomGradesDlg::reject);
    // Row 0 selects the first grade; on an empty list Show leaves nothing selected.
    showModel(0);
}

void CustomGradesDlg::showModel(int row)
{
    // The typed texts are saved before clear() wipes them; setCurrentIndex(-1) followed by
    // setEditText puts them back without selecting a list entry.
    const QString department = m_department->currentText();
    const QString grade = m_grade->currentText();
    m_department->clear();
    m_department->addItems(m_model.Departments());
    m_department->setCurrentIndex(-1);
    m_department->setEditText(department);
    m_grade->clear();
    m_grade->addItems(m_model.GradeNames());
    m_grade->setCurrentIndex(-1);
    m_grade->setEditText(grade);
    m_gradeLists->Show(m_model.Grades(), row);
    // Deleting needs a grade in the list.
    m_delete->setEnabled(m_grades->count() > 0);
}

void CustomGradesDlg::addGrade()
{
    // The names in both choosers are counted before the add, so a new department or grade name is
    // noticed even when the model refuses the grade, e.g. 3 departments plus 5 grade names make 8
    // before and 9 after.
    const int before = int(m_model.Departments().size() + m_model.GradeNames().size());
    const bool added = m_model.AddGrade(m_department->currentText(), m_grade->currentText(), m_prompts);
    // A name new to its chooser empties that chooser's text, as after a finished entry.
    if (added || int(m_model.Departments().size() + m_model.GradeNames().size()) != before) {
        m_department->setEditText(QString());
        m_grade->setEditText(QString());
    }
    // A successful add selects the new last row, e.g. row 3 when the list now holds 4 grades;
    // otherwise the current row stays selected.
    showModel(added ? int(m_model.Grades().size()) - 1 : m_grades->currentRow());
}

void CustomGradesDlg::deleteGrade()
{
    // After a deletion the row above is selected; Show clamps it, so deleting row 0 selects the
    // new first row and an emptied list selects nothing.
    const int row = m_grades->currentRow();
    if (m_model.DeleteGrade(row, m_prompts))
        showModel(row - 1);
}

void CustomGradesDlg::stepCount(bool up)
{
    const int row = m_grades->currentRow();
    // With no grade selected there is no count to step.
    if (row < 0)
        return;
    // A refused step disables the button for that direction; a successful one re-enables the
    // opposite button, since the count can now move back.
    if (!(up ? m_model.CountUp(row, m_prompts) : m_model.CountDown(row, m_prompts))) {
        (up ? m_up : m_down)->setEnabled(false);
        return;
    }
    (up ? m_down : m_up)->setEnabled(true);
    showModel(row);
}

void CustomGradesDlg::accept()
{
    // The department file is written only when the model's departments changed; a failed write is
    // reported with its path, and QDialog::accept still runs, so the edited grades are returned
    // either way.
    if (m_model.DepartmentsChanged() && !DepartmentFile::Save(m_departmentsPath, m_model.Departments()))
        m_prompts.Message(FrameworkTexts::DepartmentsWriteFailed.arg(m_departmentsPath), FrameworkTexts::WarningCaption,
                          IPrompts::Icon::Warning);
    QDialog::accept();
}
