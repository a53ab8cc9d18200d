/*
 * Builds the view's words: the weekday-and-period position of a cell and the timetable title, both
 * from LayoutTexts. It also maps a hint colour back to its hint code.
 */
#include "view/core/layout/GridTexts.h"

#include "view/core/layout/LayoutTexts.h"

QString FormatPeriodDayPosition(const GridGeometry& geometry, int period, int day)
{
    if (day < 1 || day > LayoutTexts::PositionDayNames.size())
        return {};
    QString text = LayoutTexts::PositionDayNames.at(day - 1);
    const int m = geometry.Morning(), a = geometry.Afternoon();
    // With 4 morning and 3 afternoon periods, period 6 takes the afternoon format with 2. A period
    // of 0 or less falls into the morning branch unchanged.
    if (period <= m)
        text += LayoutTexts::MorningPeriodFormat.arg(period);
    else if (period - m <= a)
        text += LayoutTexts::AfternoonPeriodFormat.arg(period - m);
    else
        text += LayoutTexts::EveningPeriodFormat.arg(period - m - a);
    return text;
}

QString TimetableTitle(const TitleSource& s)
{
    // The teacher, room and subject views are titled by their name alone. The class view falls
    // through to a title by scope level.
    switch (s.viewMode) {
    case ViewMode::Teacher:
        return s.teacher + LayoutTexts::TeacherTitleSuffix;
    case ViewMode::Room:
        return LayoutTexts::RoomTitlePrefix + s.room + LayoutTexts::RoomTitleSuffix;
    case ViewMode::Subject:
        return LayoutTexts::SubjectTitlePrefix + s.subject + LayoutTexts::SubjectTitleSuffix;
    case ViewMode::Class:
        break;
    }
    switch (s.scopeLevel) {
    case ScopeLevel::School: return LayoutTexts::SchoolScopeTitle;
    case ScopeLevel::Department: return s.department + LayoutTexts::DepartmentScopeSuffix;
    case ScopeLevel::Grade: return s.department + s.grade + LayoutTexts::GradeScopeSuffix;
    case ScopeLevel::Class: break;
    }
    return s.department + s.grade + LayoutTexts::ClassTitleGrade + s.className + LayoutTexts::ClassTitleSuffix;
}

int HintCodeFromColour(const std::array<ColorRef, Palette::HintColourCount>& hintColours, ColorRef colour)
{
    // The first matching colour wins, so a duplicate colour always reports the lower code. A
    // result of 0 can mean either code 0 or no match.
    for (int code = 0; code < Palette::HintColourCount; ++code)
        if (hintColours[code] == colour)
            return code;
    return 0;
}
