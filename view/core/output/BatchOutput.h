#pragma once

#include "school/store/TimetableRows.h"
#include "view/core/ModelModes.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class CCourseModel;

// The parts of the batch output without a window: which members' timetables changed between two
// dates, and the file names of one member's output each.

// The message for a wrong range of change dates; empty when the range is sound.
QString ChangeRangeError(const QDate& start, const QDate& end, const QDate& today);
// A date as the memos record it: yymmdd as a number.
int MemoDayNumber(const QDate& date);

struct ChangedMemberQuery {
    ViewMode viewMode = ViewMode::Teacher;   // teachers, or classes in the class view
    int classCount = 0;
    int periods = 0;
    int days = 5;
    int start = 0, end = 0;                  // MemoDayNumber, both included
    // The name of a class ordinal 1..classCount as the batch list shows it ("key.n").
    std::function<QString(int)> className;
    // Teacher view: the roster, and the assignment part of a class ordinal 1..classCount.
    QSet<QString> roster;
    std::function<QString(int)> classAssignment;
};
// The teachers or the classes with a change record in the range, in the order the rows give
// them. Teachers: those of the lesson in the cell and those of the lesson the memo records, each
// member of a joined part once, and only teachers of the roster. A memo keeps the names it was
// written with: a recorded teacher who left the roster stands for the teachers who now have that
// subject in the class in his place, when the class has one item of the subject and it names as
// many new teachers as left the lesson (a rename carried into the assignment); else for nobody.
QStringList FindChangedMembers(const QList<TimetableRow>& rows, const ChangedMemberQuery& query);
// The query of the model's view over the change dates start to end: its classes, its roster
// and the assignment part of each class.
ChangedMemberQuery ChangedMemberQueryOf(const CCourseModel& model, const QDate& start, const QDate& end);

// The classes of the current scope for the batch list: the shown class alone at class scope,
// every class at school scope, the classes of the department ("dept^...") or of the grade
// ("key.n") named by scopeKey.
QStringList ListClassesOfScope(ScopeLevel scope, const QString& scopeKey, const QStringList& classNames);

// What one batch did with its members. A member that cannot be shown (a teacher no longer in the
// roster, a class no longer in its grade) is skipped: outputting it would output the week shown
// before it under its name.
struct BatchOutcome {
    QStringList done;       // members output
    QStringList notShown;   // members skipped
    QStringList failed;     // members shown whose output failed
    QStringList reasons;    // for each failed member, what failed (empty when not known)
};
// Shows each member in list order and, when it is shown, outputs it (ordinal from 1 in the list;
// a failed output may say why); the batch goes on after a member that fails either step.
BatchOutcome RunBatch(const QStringList& members, const std::function<bool(const QString& member)>& show,
                      const std::function<bool(const QString& member, int ordinal, QString* why)>& output);
// The message after a batch that left members out: those skipped, then those whose output failed,
// each with its reason (the files' folder named when there is one); empty when every member was
// output.
QString BatchFailureText(const BatchOutcome& outcome, const QString& folder);

// File names for the members of one batch: each title cleaned, and a name already given (letters
// compared without regard to case) gets the member's ordinal, so no member's file replaces
// another's.
class BatchFileNames {
public:
    QString Next(const QString& title, int ordinal, const QString& suffix);

private:
    QSet<QString> m_used;
};
