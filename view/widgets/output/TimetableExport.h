#pragma once

#include <QDate>
#include <QString>

class CCourseView;
struct TimetableSnapshot;

// The single outputs of the shown timetable, read from what the view's grid shows.

// The painted grid's texts and colours with the model's numbers; the grid's current cell stays.
TimetableSnapshot SnapshotOfView(CCourseView& view);
// The text file and the web page of the shown timetable at path; false when the file could not
// be written: the file is as it was and *error says what failed.
bool WriteTxtTimetable(CCourseView& view, const QString& path, const QString& caption, QString* error = nullptr);
bool WriteHtmlTimetable(CCourseView& view, const QString& path, const QString& caption,
                        const QDate& date = QDate::currentDate(), QString* error = nullptr);
