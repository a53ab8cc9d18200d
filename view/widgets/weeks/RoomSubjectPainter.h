#pragma once

#include "view/core/RoomSubjectPort.h"
#include "view/core/weeks/ModelRoomSubjectWeeks.h"

class CCourseView;

// Paints the room and subject weeks that ModelRoomSubjectWeeks builds into the view's grid.
class RoomSubjectPainter : public IRoomSubjectWeeks {
public:
    RoomSubjectPainter(CCourseView& view, ModelRoomSubjectWeeks& weeks) : m_view(view), m_weeks(weeks) {}

    // The room tree's choice (room mode is set by the caller); paints at once. False when the
    // week was not shown (another view, or unsaved changes kept).
    bool ShowRoom(const QString& room, const QString& category);
    // The subject tree's choice: range "全校" or a grade key.
    bool ShowSubject(const QString& range, const QString& subject);
    // The subject on show computed again from the stored rows.
    bool ShowSubjectAgain();

    void RedrawRoomView() override;
    void RedrawSubjectView() override;
    QString CurrentRoom() const { return m_weeks.CurrentRoom(); }

private:
    CCourseView& m_view;
    ModelRoomSubjectWeeks& m_weeks;
};
