/*
 * Builds the roster step: a column list of teacher names, a name edit with a confirm button that
 * renames (or adds, in add mode), a file button that imports with an export entry in its menu, and
 * a delete button. Selecting a line copies its name into the edit. Typed text is cut to the
 * model's width limit, and confirm is enabled only when the model accepts the text. Refresh
 * refills the list and the delete state from the model, while selectLine and updateConfirm keep
 * the edit and buttons in step with the selection.
 */
#include "setup/widgets/teachers/RosterPage.h"

#include "setup/widgets/teachers/ListBoxes.h"

#include "setup/core/teachers/RosterModel.h"
#include "setup/core/teachers/TeacherTexts.h"

#include "platform/core/TextWidth.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
constexpr int kColumnWidth = 60;
} // namespace

CRosterPage::CRosterPage(CRosterModel& model, IPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_model(model), m_prompts(prompts),
      m_list(ListBoxes::MakeColumnList(kColumnWidth, this)), m_edit(new QLineEdit(this)),
      m_confirm(new QPushButton(TeacherTexts::ConfirmRename, this)), m_add(new QCheckBox(TeacherTexts::AddMode, this)),
      m_file(new QToolButton(this)), m_delete(new QPushButton(TeacherTexts::DeleteTeacher, this))
{
    m_confirm->setToolTip(TeacherTexts::ConfirmTip);
    m_delete->setToolTip(TeacherTexts::DeleteTip);
    m_file->setText(TeacherTexts::ImportButton);
    m_file->setToolTip(TeacherTexts::ImportTip);
    // Clicking the button runs the import, and its arrow opens the menu. The menu is attached only
    // when the roster is editable.
    m_file->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(m_file);
    QAction* exportAction = menu->addAction(TeacherTexts::ExportItem);
    if (m_model.editable)
        m_file->setMenu(menu);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0, 1, 5);
    layout->addWidget(m_edit, 1, 0);
    layout->addWidget(m_confirm, 1, 1);
    layout->addWidget(m_add, 1, 2);
    layout->addWidget(m_file, 1, 3);
    layout->addWidget(m_delete, 1, 4);

    // Every row change, including one to -1, goes through selectLine.
    connect(m_list, &QListWidget::currentRowChanged, this, &CRosterPage::selectLine);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The edit holds at most 8 width units.
        if (GbkWidth(text) > CRosterModel::MaxTypedNameWidth) {
            // Blocked while the cut text is set, so the handler does not run again. updateConfirm
            // still runs once on the result.
            const QSignalBlocker blocker(m_edit);
            m_edit->setText(CutToWidth(text, CRosterModel::MaxTypedNameWidth));
        }
        updateConfirm();
    });
    connect(m_add, &QCheckBox::toggled, this, [this](bool on) {
        m_model.SetAddMode(on);
        // Entering add mode clears the edit for a new name. Leaving it re-selects the model's line
        // so the edit shows that name again.
        m_confirm->setText(on ? TeacherTexts::ConfirmAdd : TeacherTexts::ConfirmRename);
        if (on)
            m_edit->clear();
        Refresh();
        if (!on)
            selectLine(m_model.Selected());
        m_edit->setFocus();
    });
    connect(m_confirm, &QPushButton::clicked, this, [this] {
        // The edit is cleared only after a successful add. A failed confirm keeps the typed text,
        // and a rename keeps the name.
        if (m_model.Confirm(m_edit->text(), m_prompts) && m_model.AddMode())
            m_edit->clear();
        Refresh();
        m_edit->setFocus();
        // Confirm is disabled after every confirm, overriding the state Refresh set, until the
        // text changes again.
        m_confirm->setEnabled(false);
    });
    connect(m_delete, &QPushButton::clicked, this, [this] {
        // The list and edit are updated only when the model reports that the delete happened. The
        // edit then shows the model's newly selected name.
        if (m_model.DeleteSelected(m_prompts)) {
            Refresh();
            m_edit->setText(m_model.SelectedName());
        }
    });
    connect(m_file, &QToolButton::clicked, this, [this] {
        // The list is refilled only when at least one name was imported.
        if (m_model.Import(m_prompts) > 0)
            Refresh();
    });
    connect(exportAction, &QAction::triggered, this, [this] { m_model.Export(m_prompts); });

    const bool editable = m_model.editable;
    m_edit->setEnabled(editable);
    m_add->setEnabled(editable);
    m_file->setEnabled(editable);
    // Both start disabled. Refresh then recomputes them, and a selection the model already holds
    // is shown through selectLine.
    m_delete->setEnabled(false);
    m_confirm->setEnabled(false);
    Refresh();
    if (m_model.Selected() >= 0)
        selectLine(m_model.Selected());
}

void CRosterPage::Refresh()
{
    ListBoxes::Fill(m_list, m_model.Names(), m_model.Selected());
    // Delete needs edit rights, add mode off, and a selected line.
    m_delete->setEnabled(m_model.editable && !m_model.AddMode() && m_model.Selected() >= 0);
    updateConfirm();
}

void CRosterPage::selectLine(int row)
{
    m_model.Select(row);
    // In add mode, or with no row, the list's highlight is dropped under a blocker so that
    // setCurrentRow(-1) does not re-enter selectLine. The edit keeps its text.
    if (m_model.AddMode() || row < 0) {
        const QSignalBlocker blocker(m_list);
        m_list->clearSelection();
        m_list->setCurrentRow(-1);
        return;
    }
    m_edit->setText(m_model.SelectedName());
    m_edit->setFocus();
    m_confirm->setEnabled(false);
    // The edit now equals the selected name, so confirm stays off and delete follows the edit
    // rights.
    m_delete->setEnabled(m_model.editable);
}

void CRosterPage::updateConfirm()
{
    m_confirm->setEnabled(m_model.CanConfirm(m_edit->text()));
}
