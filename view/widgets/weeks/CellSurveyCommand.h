#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CCourseView;
class QPainter;
class QRectF;
class QFont;

namespace CellSurveyCommand {

// "此单元格的全校安排": the lessons of every class at the period and day of the grid's current
// cell, in the survey dialog; "打印" stores the shown lines as the survey page and calls print,
// which prints at once. FALSE when the current cell is no lesson cell.
bool Run(CCourseView& view, const std::function<void()>& print);

// Draws the survey page of the model (lines and title) on a page of the painter's units.
void PaintPage(QPainter& painter, const QRectF& page, const QStringList& lines, const QString& title, const QFont& body);

} // namespace CellSurveyCommand
