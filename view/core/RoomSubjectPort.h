#pragma once

#include <QString>

// The room and subject weeks of the view, painted by their own code: the view asks them to
// redraw and to name the subject on show for the title (the room on show is the model's).
class IRoomSubjectWeeks {
public:
    virtual ~IRoomSubjectWeeks() = default;
    virtual void RedrawRoomView() = 0;
    virtual void RedrawSubjectView() = 0;
    virtual QString CurrentSubject() const = 0;
};
