/*
 * Sorts the ClassRoom rows into the room tree's roots and reads one category back. Root 0 gets
 * every numbered room and root 1 the rooms without an owner. Each department root gets the rooms
 * it owns. CategoryRooms later finds a root by its text, so the texts and order set here are what
 * it searches.
 */
#include "view/core/trees/RoomTree.h"

#include "view/core/trees/TreeTexts.h"

namespace {
// The old program compared byte-wise ignoring ASCII case only; Chinese text compares exactly.
bool EqualAsciiNoCase(const QString& a, const QString& b)
{
    // Strings of different lengths never match; only A to Z are folded, so every other character
    // must match exactly.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x = x - u'A' + u'a';
        if (y >= u'A' && y <= u'Z')
            y = y - u'A' + u'a';
        if (x != y)
            return false;
    }
    return true;
}
} // namespace

TreeRoots BuildRoomTree(const QStringList& departments, const QList<RoomRow>& rooms)
{
    TreeRoots roots;
    roots.append(TreeNode{TreeTexts::AllRooms, 0, 0, true, false, {}});
    roots.append(TreeNode{TreeTexts::PublicRooms, 0, 0, false, false, {}});
    for (const QString& d : departments)
        roots.append(TreeNode{d, 0, 0, false, false, {}});
    for (const RoomRow& r : rooms) {
        // A room without a number goes into no root, not even the whole-school one.
        if (r.roomNo.isEmpty())
            continue;
        roots[0].add(r.roomNo, 1, 2);
        if (r.roomMaster.isEmpty()) {
            roots[1].add(r.roomNo, 1, 2);
            continue;
        }
        // An owner that matches no department leaves the room only under root 0. When two
        // departments have the same text, the break gives the room to the first.
        for (int i = 2; i < roots.size(); ++i)
            if (EqualAsciiNoCase(roots.at(i).text, r.roomMaster)) {
                roots[i].add(r.roomNo, 1, 2);
                break;
            }
    }
    return roots;
}

QStringList CategoryRooms(const TreeRoots& roots, const QString& category, bool* found)
{
    // Unlike building, this lookup compares texts exactly, case included.
    const QString wanted = category.isEmpty() ? TreeTexts::PublicRooms : category;
    for (const TreeNode& r : roots)
        if (r.text == wanted) {
            if (found)
                *found = true;
            return r.childTexts();
        }
    if (found)
        *found = false;
    return {};
}
