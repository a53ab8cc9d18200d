#pragma once

#include <QString>

class IProfile;

// The display, print and scheduling values that the program keeps in the profile. A value
// default-constructed here holds the defaults of ProfileTable.
struct ProfileValues {
    ProfileValues();

    int classShow;      // display option 0..3
    int mouseMode;      // 0 click, 1 double-click, 2 double-click then drag
    int tColor;         // monochrome flag
    int whiteBack;      // background scheme 0..3
    int titleR, titleG, titleB;
    QString fondName;   // cell font
    int fondSize;
    int fondBord;
    int maxAuto;        // scheduling trials
    int titleSize;      // print fonts (section PFont)
    QString titleFont;
    int gTitleSize;
    QString gTitleFont;
    int fontSize;
    QString fontName;
};

namespace ProfileTable {

// MaxAuto as the scheduler accepts it.
constexpr int MaxAutoDefault = 30;
constexpr int MaxAutoLow = 1;
constexpr int MaxAutoHigh = 1000;

// Every value with its default; a value that is missing, not a number, blank or out of its
// range reads as its default (ClassShow above 3 reads as 3).
ProfileValues Read(const IProfile& profile);
// The values of one section (vdset or PFont) in the order the close writes them.
void WriteSection(IProfile& profile, const QString& section, const ProfileValues& values);

} // namespace ProfileTable
