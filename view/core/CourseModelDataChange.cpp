#include "view/core/CourseModel.h"

#include "platform/core/Database.h"
#include "view/core/SchoolDataPort.h"
#include "view/core/ViewTexts.h"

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

bool CCourseModel::ChangeSchoolData(const std::function<bool()>& write)
{
    return ChangeSchoolData(write, DataChange{});
}

bool CCourseModel::ChangeSchoolData(const std::function<bool()>& write, const DataChange& how)
{
    if (how.askFirst && !AskSaveChanges())
        return false;
    bool changed = false;
    try {
        if (db) {
            DbTransaction tx(*db);
            changed = write();
            tx.commit();
        } else {
            changed = write();
        }
    } catch (const DbError& e) {
        report(ViewTexts::DataChangeFailed + e.message());
        notifyFlags();
        return false;
    }
    notifyFlags();
    if (!changed)
        return false;
    switch (how.rebuild) {
    case Rebuild::All:
        SchoolDataChanged(how.roomCodes ? *how.roomCodes : QHash<QString, QString>());
        break;
    case Rebuild::Week:
        reloadWeekOnShow();
        break;
    case Rebuild::None:
        break;
    }
    return true;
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
