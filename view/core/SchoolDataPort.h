#pragma once

#include <QString>

// What the model cannot build itself when the school's data changed: the left pane's trees,
// and the room and subject weeks, which are built and painted by their own code.
class ISchoolDataViews {
public:
    virtual ~ISchoolDataViews() = default;
    // The trees and the choosers read again from the stored data; FALSE when reading failed.
    virtual bool ReloadTrees() = 0;
    // The room view's week of room (empty: none) under the tree category it was shown in.
    virtual void ShowRoom(const QString& room, const QString& category) = 0;
    // The subject view's statistics computed again for the range and subject on show.
    virtual void ShowSubjectAgain() = 0;
};
