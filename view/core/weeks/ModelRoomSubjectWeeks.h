#pragma once

#include "view/core/weeks/RoomSubjectWeeks.h"

#include <QString>

class CCourseModel;

// The room and subject weeks over the timetable model: built from the stored rows of every
// class and shown in the model's grid; they are never saved.
class ModelRoomSubjectWeeks {
public:
    explicit ModelRoomSubjectWeeks(CCourseModel& model) : m_model(model) {}

    // Shows the week of a room in room mode; "只是重画" keeps the built week and clears the
    // caption, an empty room shows an empty week. category is the room tree's category for the
    // caption. FALSE outside room mode, or when a chosen save failed.
    bool ShowRoomTimetable(const QString& room, const QString& category);
    // range "全校" or a grade key. compute FALSE shows the last statistics again.
    bool ShowSubjectStatistics(const QString& range, const QString& subject, bool compute);

    // The room and the subject on show are the model's: one holder for the title, the caption,
    // the trees and the right pane.
    QString CurrentRoom() const;
    const SubjectStatistics& Statistics() const { return m_stats; }

private:
    CCourseModel& m_model;
    SubjectStatistics m_stats;
};
