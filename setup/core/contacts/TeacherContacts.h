#pragma once

#include "setup/core/lists/ChoicePool.h"

#include <QList>
#include <QString>

class CDatabase;
class CCourseModel;
class IPrompts;

// One class as Manager stores it (the plain name the view's head-teacher lookup reads) and as
// the dialog shows it (the display name, with a custom class name while those are shown).
struct ClassName {
    QString plain;
    QString display;
};

// One list row of the contact dialog: the teacher and the four columns it edits.
struct ContactRow {
    QString name;
    QString manager;   // shown as the class's display name
    QString email;
    QString phone;
    QString memo;
    bool operator==(const ContactRow&) const = default;
};

// The contact data of the named teachers of TeacherPlan, 25 to a page. The rows are read into
// a copy of their own, so no cursor is shared with the view; a page is written when it is left.
class CTeacherContacts {
public:
    static constexpr int PageSize = 25;

    // chosen: position of the teacher to start at among the named teachers; -1 for none.
    CTeacherContacts(CDatabase& db, QList<ClassName> classes, bool editable, int chosen);

    // Reads the teachers; throws DbError.
    void Load();
    bool Editable() const { return m_editable; }
    int TeacherCount() const { return int(m_rows.size()); }
    int PageCount() const;
    int Page() const { return m_page; }
    bool HasPrevious() const { return m_page > 0; }
    bool HasNext() const { return (m_page + 1) * PageSize < TeacherCount(); }
    // The list row of the chosen teacher on the shown page; -1 when it is on another page.
    int HighlightRow() const;
    // The shown page's teachers (fewer than 25 on the last page).
    QList<ContactRow> PageRows() const;

    // Ticked when the dialog opens; the browse form never saves.
    bool saveOnLeave = true;
    // Leaves the shown page (paging or closing). With save-on-leave on and something edited, the
    // contact columns of the rows whose names match are written in one transaction; a failed
    // write is reported and the page stays (false).
    bool LeavePage(const QList<ContactRow>& shown, bool edited, IPrompts& prompts);
    void ShowPage(int page);
    // Some page was written: the run changed the database.
    bool Written() const { return m_written; }

    // The head-teacher choices: an empty entry and every class no named teacher manages yet;
    // a class chosen for one teacher is not offered to another.
    ChoicePool FreeClasses() const;

private:
    QString displayOf(const QString& plain) const;
    QString plainOf(const QString& display) const;
    void writePage(const QList<ContactRow>& shown);

    CDatabase& m_db;
    QList<ClassName> m_classes;
    bool m_editable;
    int m_chosen;
    int m_page = 0;
    bool m_written = false;
    QList<ContactRow> m_rows;   // Manager kept as stored (plain)
};

namespace TeacherContactsOf {
// Every class of the school by ordinal, plain and display name.
QList<ClassName> Classes(const CCourseModel& model);
// The teacher the dialog starts at: the chosen teacher in the teacher view, else the shown
// class's head teacher; -1 when none is known.
int ChosenTeacher(const CCourseModel& model);
} // namespace TeacherContactsOf
