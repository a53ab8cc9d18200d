#pragma once

#include <QIcon>

// The small pictures of the left pane's tabs and tree nodes, drawn in code: each tree has its
// own list, and a node shows one image normally and another while selected.
namespace TreeIcons {
enum Kind { Class, Teacher, Room, Subject };
QIcon Icon(Kind kind, int image, int selectedImage);
QIcon TabIcon(int tab);
} // namespace TreeIcons
