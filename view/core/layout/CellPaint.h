#pragma once

#include <QString>
#include <functional>

// What a timetable cell shows, decided from the model's texts; the view applies it to the grid.
struct CellPaint {
    enum class Kind {
        Empty,   // a free cell: empty text, nothing else
        Removed, // a lesson removed in daily management: only the text is set
        Lesson,  // text, subject colour and font
    };
    Kind kind = Kind::Empty;
    QString text;
    // The subject whose palette colour the text takes (looked up by the model).
    QString colourSubject;
    // The text is too wide for the cell font and is drawn at the grid's default size.
    bool smallFont = false;
};

// Display option values (profile ClassShow).
namespace DisplayOption {
inline constexpr int Subject = 0;
inline constexpr int Teacher = 1;
inline constexpr int SubjectTeacher = 2;
inline constexpr int SubjectTeacherRoom = 3;
} // namespace DisplayOption

// Widest text drawn at the cell font size, in width-helper units.
inline constexpr int CellTextMaxWidth = 30;

// A class-view cell from its descriptor and its note-grid entry (other classes sharing the lesson).
CellPaint ClassCellPaint(const QString& descriptor, const QString& note, int displayOption,
                         bool markersOn);

// A teacher-week cell: cellText holds class lines ("class>lesson", further classes after a tab),
// loadedText the same cell as loaded with the first class's whole descriptor. shortName turns a
// class name into the short form shown under the lesson.
QString TeacherCellText(const QString& cellText, const QString& loadedText, bool markersOn,
                        const std::function<QString(const QString&)>& shortName);
// Whether a shown text is drawn at the default size (the teacher week tests the cell-grid text).
bool NeedsSmallFont(const QString& text);
