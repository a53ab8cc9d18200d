#include "view/core/CourseModel.h"

#include "platform/core/Database.h"
#include "view/core/SchoolDataPort.h"
#include "view/core/ViewTexts.h"

#include <utility>

// The one way in which the school's stored data change outside the week on show: each change
// asks, writes in one transaction and rebuilds what is on show here, so that no caller can leave
// a step out. Whether the run changed the data follows from what the database committed.

quint64 CCourseModel::committedWrites() const
{
    return db ? db->CommittedWrites() : 0;
}

bool CCourseModel::ChangedInRun() const
{
    return committedWrites() != writesAtRunStart;
}

void CCourseModel::ForgetChangesOfRun()
{
    writesAtRunStart = committedWrites();
    notifyFlags();
}

quint64 CCourseModel::failedWrites() const
{
    return db ? db->FailedWrites() : 0;
}

bool CCourseModel::ChangeSchoolData(const std::function<void()>& command)
{
    return ChangeSchoolData(command, DataChange{});
}

namespace {
// The wider of two rebuilds: a full one covers the week on show.
CCourseModel::Rebuild Wider(CCourseModel::Rebuild a, CCourseModel::Rebuild b)
{
    using R = CCourseModel::Rebuild;
    if (a == R::All || b == R::All)
        return R::All;
    return a == R::Week || b == R::Week ? R::Week : R::None;
}
} // namespace

bool CCourseModel::ChangeSchoolData(const std::function<void()>& command, const DataChange& how)
{
    if (how.askFirst && !AskSaveChanges())
        return false;
    const quint64 writesBefore = committedWrites();
    const quint64 failuresBefore = failedWrites();
    // Any way out of the command ends its level; an exception other than a DbError leaves the
    // change under way behind it, so that the next command is an outermost one again.
    struct Unwind {
        ChangeUnderWay& change;
        bool armed = true;
        ~Unwind()
        {
            if (armed && --change.depth <= 0)
                change = ChangeUnderWay{};
        }
    } unwind{m_change};
    ++m_change.depth;
    bool thrown = false;
    try {
        command();
    } catch (const DbError& e) {
        // A writer that left its failure unsaid: the change is not in the file (its transaction
        // rolled back on the way out), and what is on show is built again from the file below.
        report(ViewTexts::DataChangeFailed + e.message());
        thrown = true;
    }
    unwind.armed = false;
    --m_change.depth;
    const bool committed = committedWrites() != writesBefore;
    const bool failed = thrown || failedWrites() != failuresBefore;
    if (committed) {
        m_change.rebuild = Wider(m_change.rebuild, how.rebuild);
        if (how.roomCodes)
            m_change.roomCodes.insert(*how.roomCodes);
    }
    m_change.failed = m_change.failed || failed;
    notifyFlags();
    if (m_change.depth == 0)
        finishSchoolDataChange();
    return committed;
}

void CCourseModel::finishSchoolDataChange()
{
    // The outermost level saw every write of the commands inside it.
    const ChangeUnderWay change = std::exchange(m_change, ChangeUnderWay{});
    if (change.failed && IsDirty()) {
        // The command left the unsaved week alone (it carries no lesson of the change): the
        // lists and the trees are read again from the file around it, and nothing is asked.
        LoadFramework(false);
        if (!m_schoolDataViews)
            RefillChoosers();
        else
            m_schoolDataViews->ReloadTrees();
        return;
    }
    // After a failure the model, the trees and the week may hold what the file refused.
    const Rebuild rebuild = change.failed ? Rebuild::All : change.rebuild;
    switch (rebuild) {
    case Rebuild::All:
        SchoolDataChanged(change.roomCodes);
        break;
    case Rebuild::Week:
        reloadWeekOnShow();
        break;
    case Rebuild::None:
        break;
    }
}

void CCourseModel::reloadWeekOnShow()
{
    if (viewMode == ViewMode::Teacher)
        RefreshTeacherView();
    else if (viewMode == ViewMode::Class)
        loadClassTimetable(-1);
}

bool CCourseModel::SchoolDataChanged(const QHash<QString, QString>& roomCodes)
{
    // A dialog that carries no lessons (the contacts) may leave the week unsaved until here.
    if (!AskSaveChanges())
        return false;
    LoadFramework(false);
    if (!m_schoolDataViews)
        RefillChoosers();
    else if (!m_schoolDataViews->ReloadTrees())
        return false;
    switch (viewMode) {
    case ViewMode::Class:
        reloadClassWeek();
        break;
    case ViewMode::Teacher:
        // The teacher on show may have left the roster: then the roster's first is shown.
        if (!SelectTeacherByName(TeacherToShow()))
            RefreshTeacherView();
        break;
    case ViewMode::Room:
        if (m_schoolDataViews)
            m_schoolDataViews->ShowRoom(roomCodes.value(currentRoom, currentRoom), roomCategory);
        break;
    case ViewMode::Subject:
        if (m_schoolDataViews)
            m_schoolDataViews->ShowSubjectAgain();
        break;
    }
    return true;
}
