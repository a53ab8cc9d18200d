/*
 * Builds a modal dialog that edits a working copy of the room list in a CComboListCtrl and writes
 * it to the database only on accept. In the editable form, the department column becomes a combo
 * and the remark column a line edit. The number and code columns are always read-only, and codes
 * change through the masked code field. Each menu action asks the working copy to change and, on
 * success, fillList rebuilds the table from it. Cell edits flow back through cellEdited to
 * SetCell. accept closes any open editor first and then saves.
 */
#include "setup/widgets/rooms/ClassRoomPage.h"

#include "setup/core/rooms/RoomCode.h"
#include "setup/core/rooms/RoomTexts.h"
#include "setup/widgets/lists/ComboListCtrl.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/store/LessonCarry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

CClassRoomPage::CClassRoomPage(CDatabase& db, bool editable, const QStringList& departmentChooser, IPrompts& prompts,
                               QWidget* parent)
    : QDialog(parent), m_db(db), m_prompts(prompts), m_editable(editable)
{
    setWindowTitle(editable ? RoomTexts::Caption : RoomTexts::BrowseCaption);
    auto* layout = new QVBoxLayout(this);
    for (const QString& note : RoomTexts::Notes)
        layout->addWidget(new QLabel(note, this));

    m_list = new CComboListCtrl(this);
    // The column loop indexes Widths by the position in Headings, so the two lists must be the
    // same length.
    for (int c = 0; c < RoomTexts::Headings.size(); ++c)
        m_list->InsertColumn(c, RoomTexts::Headings[c], RoomTexts::Widths[c]);
    m_list->SetReadOnlyColumn(0, true);
    m_list->SetReadOnlyColumn(1, true);
    if (editable) {
        m_list->SetComboPool(ChoicePool(CRoomList::DepartmentChoices(departmentChooser), false));
        // Only column 2 gets a combo; column 3 stays editable as a line edit.
        m_list->SetComboColumn(2, true);
    } else {
        // In the browse form every column is read-only, so no editor opens.
        m_list->SetReadOnlyColumn(2, true);
        m_list->SetReadOnlyColumn(3, true);
    }
    m_list->SetComboVScroll(true);
    m_list->ShowGridLines();
    layout->addWidget(m_list, 1);

    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(new QLabel(RoomTexts::CodeLabel, this));
    m_code = new QLineEdit(this);
    // The field starts with the sample code, already in the mask's form.
    m_code->setInputMask(RoomCode::InputMask);
    m_code->setText(RoomCode::Sample);
    m_code->setEnabled(editable);
    codeRow->addWidget(m_code);
    m_add = new QToolButton(this);
    m_add->setText(RoomTexts::Add);
    m_add->setPopupMode(QToolButton::MenuButtonPopup);
    m_add->setEnabled(editable);
    auto* menu = new QMenu(m_add);
    connect(menu->addAction(RoomTexts::InsertBefore), &QAction::triggered, this, &CClassRoomPage::InsertRoom);
    connect(menu->addAction(RoomTexts::ChangeCode), &QAction::triggered, this, &CClassRoomPage::ChangeRoomCode);
    connect(menu->addAction(RoomTexts::DeleteSelected), &QAction::triggered, this, &CClassRoomPage::DeleteRoom);
    connect(menu->addAction(RoomTexts::DeleteAll), &QAction::triggered, this, &CClassRoomPage::DeleteAllRooms);
    connect(menu->addAction(RoomTexts::Export), &QAction::triggered, this, &CClassRoomPage::ExportRooms);
    m_add->setMenu(menu);
    connect(m_add, &QToolButton::clicked, this, &CClassRoomPage::AddRoom);
    codeRow->addWidget(m_add);
    codeRow->addStretch(1);
    layout->addLayout(codeRow);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_ok = new QPushButton(RoomTexts::Ok, this);
    m_ok->setToolTip(RoomTexts::OkTip);
    m_ok->setEnabled(editable);
    auto* cancel = new QPushButton(RoomTexts::Cancel, this);
    cancel->setToolTip(RoomTexts::CancelTip);
    connect(m_ok, &QPushButton::clicked, this, &CClassRoomPage::accept);
    connect(cancel, &QPushButton::clicked, this, &CClassRoomPage::reject);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    resize(480, 460);

    // The load comes after the widgets are built so that a failure can disable the OK and add
    // buttons.
    try {
        m_rooms.Load(db);
    } catch (const DbError& e) {
        // Saving an unread list would delete every room: the dialog can only be closed.
        m_prompts.Message(e.message(), RoomTexts::PromptCaption, IPrompts::Icon::Warning);
        m_ok->setEnabled(false);
        m_add->setEnabled(false);
    }
    // The working copy asks through this callback how many lessons lie in the given rooms.
    m_rooms.placedLessons = [this](const QStringList& codes) {
        try {
            return LessonCarry::CountRooms(m_db, codes).lessons;
        } catch (const DbError&) {
            return 0;   // the save reads the rows again and reports what fails there
        }
    };
    // The connections are made after the first fill, so the fill neither writes cells back nor
    // moves the selection in the model.
    fillList();
    connect(m_list, &CComboListCtrl::cellEdited, this,
            [this](int row, int column, const QString& text) { m_rooms.SetCell(row, column, text); });
    // currentCellChanged passes four arguments; the lambda takes only the new row.
    connect(m_list, &QTableWidget::currentCellChanged, this, [this](int row) { onRowChanged(row); });
}

// Rebuilds every row from the working copy, with column 0 numbered from 1. m_filling stops the
// setCurrentCell below from calling Select back into the model.
void CClassRoomPage::fillList()
{
    m_filling = true;
    const QList<RoomListRow>& rows = m_rooms.Rows();
    m_list->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        m_list->SetCellText(r, 0, QString::number(r + 1));
        m_list->SetCellText(r, 1, rows[r].code);
        m_list->SetCellText(r, 2, rows[r].department);
        m_list->SetCellText(r, 3, rows[r].remark);
    }
    if (m_rooms.Selected() >= 0)
        m_list->setCurrentCell(m_rooms.Selected(), 0);
    else
        m_list->setCurrentCell(-1, -1);
    m_filling = false;
}

void CClassRoomPage::onRowChanged(int row)
{
    if (m_filling)
        return;
    // If the model keeps no selection for this row, the code field is left as it is.
    m_rooms.Select(row);
    if (m_rooms.Selected() >= 0)
        showCode(RoomCode::ToMasked(m_rooms.Rows()[row].code));
}

void CClassRoomPage::showCode(QString masked)
{
    // The mask would drop a blank and shift the code left; its blank character keeps the place.
    m_code->setText(masked.replace(QLatin1Char(' '), QLatin1Char('_')));
}

void CClassRoomPage::AddRoom()
{
    // The field's text is unmasked before use. Add may refuse with its own prompt, and then the
    // field keeps the typed code.
    const QString code = RoomCode::FromMasked(m_code->text());
    if (!m_rooms.Add(code, m_prompts))
        return;
    fillList();
    // After a successful add the field offers the next code; an empty result leaves the added code
    // in place.
    const QString next = RoomCode::NextMasked(code);
    if (!next.isEmpty())
        showCode(next);
}

void CClassRoomPage::InsertRoom()
{
    if (m_rooms.InsertBefore(RoomCode::FromMasked(m_code->text()), m_prompts))
        fillList();
}

void CClassRoomPage::ChangeRoomCode()
{
    // Applies the field's code to the selected row; the table is rebuilt only when the change
    // succeeds.
    if (m_rooms.ChangeSelected(RoomCode::FromMasked(m_code->text()), m_prompts))
        fillList();
}

void CClassRoomPage::DeleteRoom()
{
    if (m_rooms.DeleteSelected(m_prompts))
        fillList();
}

void CClassRoomPage::DeleteAllRooms()
{
    if (m_rooms.DeleteAll(m_prompts))
        fillList();
}

void CClassRoomPage::ExportRooms()
{
    // An empty path means nothing was written; openFile is optional.
    const QString path = m_rooms.Export(m_prompts);
    if (!path.isEmpty() && openFile)
        openFile(path);
}

void CClassRoomPage::accept()
{
    // This blocks saving in the browse form and after a failed load, whatever way accept is
    // reached.
    if (!m_editable || !m_ok->isEnabled())
        return;
    // An open editor's text reaches the working copy through cellEdited before the save reads it.
    m_list->CommitEdit();
    try {
        // The changes are read before Save and stored only after it returns, so a failed save
        // leaves SavedCodeChanges unchanged.
        const QHash<QString, QString> changes = m_rooms.CodeChanges();
        m_changed = m_rooms.Save(m_db, changeDay ? changeDay() : QString());
        m_savedCodeChanges = changes;
    } catch (const DbError& e) {
        // On failure the dialog stays open with the user's edits, so the save can be tried again.
        m_prompts.Message(RoomTexts::SaveFailed.arg(e.message()), RoomTexts::PromptCaption, IPrompts::Icon::Warning);
        return;
    }
    QDialog::accept();
}
