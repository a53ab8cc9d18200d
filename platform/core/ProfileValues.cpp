/*
 * A single table binds each profile value to a section, a key and a ProfileValues member through a
 * pointer to member, with its default and, for numbers, its allowed range. The constructor, Read
 * and WriteSection all walk this same table, so adding a line adds the value to defaults, reading
 * and writing together. Reading filters what the profile holds: numbers out of range give their
 * default or are clamped, and blank text gives the default text.
 */
#include "platform/core/ProfileValues.h"

#include "platform/core/Profile.h"
#include "platform/core/ProfileKeys.h"

#include <algorithm>
#include <limits>
#include <variant>

namespace {

// What an out-of-range number becomes: the entry's default, or the nearest bound.
enum class OutOfRange { Default, Clamp };

struct IntEntry {
    const QString& section;
    const QString& key;
    int ProfileValues::*member;
    int defaultValue;
    int low;
    int high;
    OutOfRange outOfRange = OutOfRange::Default;
};

struct TextEntry {
    const QString& section;
    const QString& key;
    QString ProfileValues::*member;
    // Converted with QString::fromUtf8 on each use.
    const char* defaultValue; // UTF-8
};

using Entry = std::variant<IntEntry, TextEntry>;

// An upper bound that never binds; only the lower bound limits sizes.
constexpr int NoLimit = std::numeric_limits<int>::max();

using ProfileSection::PFont;
using ProfileSection::vdset;

// One line per value, in the order the close writes them.
const Entry Table[] = {
    IntEntry{vdset, ProfileKeys::ClassShow, &ProfileValues::classShow, 0, 0, 3, OutOfRange::Clamp},
    IntEntry{vdset, ProfileKeys::MouseMode, &ProfileValues::mouseMode, 1, 0, 2},
    IntEntry{vdset, ProfileKeys::TColor, &ProfileValues::tColor, 0, 0, 1},
    IntEntry{vdset, ProfileKeys::WhiteBack, &ProfileValues::whiteBack, 0, 0, 3},
    IntEntry{vdset, ProfileKeys::TitleR, &ProfileValues::titleR, 164, 0, 255},
    IntEntry{vdset, ProfileKeys::TitleG, &ProfileValues::titleG, 160, 0, 255},
    IntEntry{vdset, ProfileKeys::TitleB, &ProfileValues::titleB, 160, 0, 255},
    TextEntry{vdset, ProfileKeys::FondName, &ProfileValues::fondName, "幼圆"},
    IntEntry{vdset, ProfileKeys::FondSize, &ProfileValues::fondSize, 12, 1, NoLimit},
    IntEntry{vdset, ProfileKeys::FondBord, &ProfileValues::fondBord, 0, 0, 1},
    IntEntry{vdset, ProfileKeys::MaxAuto, &ProfileValues::maxAuto, ProfileTable::MaxAutoDefault,
             ProfileTable::MaxAutoLow, ProfileTable::MaxAutoHigh},
    IntEntry{PFont, ProfileKeys::TitleSize, &ProfileValues::titleSize, 8, 1, NoLimit},
    TextEntry{PFont, ProfileKeys::TitleFont, &ProfileValues::titleFont, "黑体"},
    IntEntry{PFont, ProfileKeys::GTitleSize, &ProfileValues::gTitleSize, 7, 1, NoLimit},
    TextEntry{PFont, ProfileKeys::GTitleFont, &ProfileValues::gTitleFont, "楷体"},
    IntEntry{PFont, ProfileKeys::FontSize, &ProfileValues::fontSize, 6, 1, NoLimit},
    TextEntry{PFont, ProfileKeys::FontName, &ProfileValues::fontName, "宋体"},
};

// ClassShow 7 clamps to 3, while MouseMode 5 gives its default 1 and FondSize 0 gives 12. A
// missing or non-numeric value already arrives as the default from GetInt.
int ReadInt(const IProfile& p, const IntEntry& e)
{
    const int v = p.GetInt(e.section, e.key, e.defaultValue);
    if (v >= e.low && v <= e.high)
        return v;
    return e.outOfRange == OutOfRange::Clamp ? std::clamp(v, e.low, e.high) : e.defaultValue;
}

QString ReadText(const IProfile& p, const TextEntry& e)
{
    const QString fallback = QString::fromUtf8(e.defaultValue);
    const QString v = p.GetString(e.section, e.key, fallback);
    // A value made of spaces alone gives the default; any other value is kept untrimmed.
    return v.trimmed().isEmpty() ? fallback : v;
}

} // namespace

// Fills every member from the table, so a ProfileValues never holds an unset number.
ProfileValues::ProfileValues()
{
    for (const Entry& entry : Table) {
        if (const auto* i = std::get_if<IntEntry>(&entry))
            this->*(i->member) = i->defaultValue;
        else if (const auto* t = std::get_if<TextEntry>(&entry))
            this->*(t->member) = QString::fromUtf8(t->defaultValue);
    }
}

namespace ProfileTable {

ProfileValues Read(const IProfile& profile)
{
    ProfileValues v;
    for (const Entry& entry : Table) {
        if (const auto* i = std::get_if<IntEntry>(&entry))
            v.*(i->member) = ReadInt(profile, *i);
        else if (const auto* t = std::get_if<TextEntry>(&entry))
            v.*(t->member) = ReadText(profile, *t);
    }
    return v;
}

// Writes only the entries whose section equals section, in table order. Values are written without
// a range check.
void WriteSection(IProfile& profile, const QString& section, const ProfileValues& v)
{
    for (const Entry& entry : Table) {
        if (const auto* i = std::get_if<IntEntry>(&entry); i && i->section == section)
            profile.WriteInt(i->section, i->key, v.*(i->member));
        else if (const auto* t = std::get_if<TextEntry>(&entry); t && t->section == section)
            profile.WriteString(t->section, t->key, v.*(t->member));
    }
}

} // namespace ProfileTable
