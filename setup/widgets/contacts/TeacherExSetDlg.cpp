/*
 * Shows teachers' contacts in a list, one page of PageSize rows at a time. CTeacherContacts keeps
 * the pages and the current page. The dialog copies a page's rows into the list and reads them
 * back when leaving it. Every way off a page (previous, next, close) goes through leavePage. That
 * lets the contacts model take the shown rows and edit state and refuse the move, in which case
 * the dialog stays where it is. The Manager column becomes a combo column only while head-teacher
 * editing is checked.
 */
#include "setup/widgets/contacts/TeacherExSetDlg.h"

#include "setup/core/contacts/ContactTexts.h"
#include "setup/widgets/lists/ComboListCtrl.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Column indices follow the order of ContactTexts::Headings.
enum Column { Number, Name, Manager, Email, Phone, Memo };
}

CTeacherExSetDlg::CTeacherExSetDlg(CTeacherContacts& contacts, IPrompts& prompts, QWidget* parent)
    : QDialog(parent), m_contacts(contacts), m_prompts(prompts)
{
    const bool editable = contacts.Editable();
    setWindowTitle(editable ? ContactTexts::Caption : ContactTexts::BrowseCaption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ContactTexts::Purpose, this));

    m_list = new CComboListCtrl(this);
    for (int c = 0; c < ContactTexts::Headings.size(); ++c)
        m_list->InsertColumn(c, ContactTexts::Headings[c], ContactTexts::Widths[c]);
    // Number, Name and Manager always start read-only. The browse form locks the rest too, and
    // only setHeadTeacherEditing unlocks Manager later.
    for (int c : {Number, Name, Manager})
        m_list->SetReadOnlyColumn(c, true);
    if (!editable)
        for (int c : {Email, Phone, Memo})
            m_list->SetReadOnlyColumn(c, true);
    m_list->SetComboVScroll(true);
    m_list->ShowGridLines();
    // The list always has PageSize rows, so a short page leaves blank rows at the end.
    m_list->setRowCount(CTeacherContacts::PageSize);
    layout->addWidget(m_list, 1);

    auto* row = new QHBoxLayout;
    m_previous = new QPushButton(ContactTexts::PreviousPage, this);
    m_next = new QPushButton(ContactTexts::NextPage, this);
    m_headTeachers = new QCheckBox(ContactTexts::EditHeadTeachers, this);
    m_saveOnLeave = new QCheckBox(ContactTexts::SaveOnLeave, this);
    m_saveOnLeave->setChecked(contacts.saveOnLeave);
    m_headTeachers->setEnabled(editable);
    m_saveOnLeave->setEnabled(editable);
    auto* close = new QPushButton(ContactTexts::Close, this);
    close->setDefault(true);
    // Only Close is the default button, so Enter closes through reject and leavePage instead of
    // turning the page.
    for (QPushButton* b : {m_previous, m_next})
        b->setAutoDefault(false);
    row->addWidget(m_previous);
    row->addWidget(m_next);
    row->addWidget(m_headTeachers);
    row->addWidget(m_saveOnLeave);
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    resize(800, 620);

    connect(m_previous, &QPushButton::clicked, this, &CTeacherExSetDlg::PreviousPage);
    connect(m_next, &QPushButton::clicked, this, &CTeacherExSetDlg::NextPage);
    connect(close, &QPushButton::clicked, this, &CTeacherExSetDlg::reject);
    connect(m_headTeachers, &QCheckBox::toggled, this, &CTeacherExSetDlg::setHeadTeacherEditing);
    connect(m_saveOnLeave, &QCheckBox::toggled, this, [this](bool on) { m_contacts.saveOnLeave = on; });
    // Opens at the page the contacts model already holds.
    showPage(contacts.Page());
}

void CTeacherExSetDlg::showPage(int page)
{
    m_contacts.ShowPage(page);
    const QList<ContactRow> rows = m_contacts.PageRows();
    const int first = m_contacts.Page() * CTeacherContacts::PageSize;
    m_list->ClearTexts();
    for (int r = 0; r < rows.size(); ++r) {
        const ContactRow& c = rows[r];
        // Numbers run across pages from 1. With a PageSize of 20, the first row of page 2 shows
        // 41.
        m_list->SetCellText(r, Number, QString::number(first + r + 1));
        m_list->SetCellText(r, Name, c.name);
        m_list->SetCellText(r, Manager, c.manager);
        m_list->SetCellText(r, Email, c.email);
        m_list->SetCellText(r, Phone, c.phone);
        m_list->SetCellText(r, Memo, c.memo);
    }
    // With no highlighted row, both the selection and the current cell are cleared.
    const int hot = m_contacts.HighlightRow();
    if (hot >= 0) {
        m_list->setCurrentCell(hot, Name);
    } else {
        m_list->clearSelection();
        m_list->setCurrentCell(-1, -1);
    }
    m_previous->setEnabled(m_contacts.HasPrevious());
    m_next->setEnabled(m_contacts.HasNext());
    // Cleared after the texts are set, so a later IsCellEdited reports only edits made on this
    // page.
    m_list->ClearEditedFlags();
}

QList<ContactRow> CTeacherExSetDlg::shownRows() const
{
    QList<ContactRow> rows;
    // Reading stops at the first row with an empty name.
    for (int r = 0; r < m_list->rowCount() && !m_list->CellText(r, Name).isEmpty(); ++r)
        rows.append({m_list->CellText(r, Name), m_list->CellText(r, Manager), m_list->CellText(r, Email),
                     m_list->CellText(r, Phone), m_list->CellText(r, Memo)});
    return rows;
}

bool CTeacherExSetDlg::leavePage()
{
    // Commits a cell still open in its editor, so its text is included in the rows read.
    m_list->CommitEdit();
    return m_contacts.LeavePage(shownRows(), m_list->IsCellEdited(), m_prompts);
}

void CTeacherExSetDlg::PreviousPage()
{
    // The page changes only when the contacts model accepts leaving the current one.
    if (m_contacts.HasPrevious() && leavePage())
        showPage(m_contacts.Page() - 1);
}

void CTeacherExSetDlg::NextPage()
{
    if (m_contacts.HasNext() && leavePage())
        showPage(m_contacts.Page() + 1);
}

void CTeacherExSetDlg::reject()
{
    // Closing is refused, and the dialog stays open, when leavePage returns false.
    if (leavePage())
        QDialog::reject();
}

void CTeacherExSetDlg::setHeadTeacherEditing(bool on)
{
    // The pool of free classes is filled only the first time editing is turned on; later toggles
    // reuse it.
    if (on && !m_poolMade) {
        m_list->SetComboPool(m_contacts.FreeClasses());
        m_poolMade = true;
    }
    m_list->SetReadOnlyColumn(Manager, !on);
    m_list->SetComboColumn(Manager, on);
}
