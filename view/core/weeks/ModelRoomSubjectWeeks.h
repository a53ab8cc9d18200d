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
    // caption. FALSE outside room mode, while the trees synchronise, or when a chosen save failed.
    bool ShowRoomTimetable(const QString& room, const QString& category);
    // range "全校" or a grade key. compute FALSE shows the last statistics again.
    bool ShowSubjectStatistics(const QString& range, const QString& subject, bool compute);

    // The room on show is the model's: one holder for the title, the caption and the right pane.
    QString CurrentRoom() const;
    QString CurrentSubject() const { return m_subject; }
    QString CurrentRange() const { return m_range; }
    // The statistics of one grade for a subject show class numbers, all others counts.
    bool GradeWithSubject() const;
    const SubjectStatistics& Statistics() const { return m_stats; }

private:
    CCourseModel& m_model;
    QString m_range;
    QString m_subject;
    SubjectStatistics m_stats;
};
