#pragma once

#include <QString>

// The room and subject weeks of the view, painted by their own code: the view asks them to
// redraw (the room and the subject on show are the model's).
class IRoomSubjectWeeks {
public:
    virtual ~IRoomSubjectWeeks() = default;
    virtual void RedrawRoomView() = 0;
    virtual void RedrawSubjectView() = 0;
};
