#pragma once

#include "view/core/trees/TreeNode.h"

#include <QList>
#include <QStringList>

// One ClassRoom row as the room tree needs it.
struct RoomRow {
    QString roomNo;
    QString roomMaster;   // the department that owns the room; empty for a public room
};

// "全校教室" with every room, "公共教室" with the rooms without an owner, then one category per
// department chooser entry with the rooms it owns (compared without regard to ASCII case).
// Every department gets its category, however many there are.
TreeRoots BuildRoomTree(const QStringList& departments, const QList<RoomRow>& rooms);

// The rooms of a category of the tree: an empty category means "公共教室"; the first root with
// that text counts. Nothing when there is none.
QStringList CategoryRooms(const TreeRoots& roots, const QString& category, bool* found = nullptr);
