#pragma once

#include <QDate>
#include <QString>

struct TimetableSnapshot;

// The web page of a shown timetable: one table of the painted grid. Lines end in "\n" here; the
// writer turns them into CR LF.

// & < > " as entities, so that a name or a remark never becomes markup.
QString HtmlEscaped(const QString& text);
// A cell of several lines as paragraphs: up to three, the third holding whatever follows.
QString FormatHtmlCellText(const QString& text);
// The whole page for snapshot under caption, dated date.
QString HtmlTimetable(const TimetableSnapshot& snapshot, const QString& caption, const QDate& date);
