#pragma once

#include "school/store/TimetableRows.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

// The cell survey: what every class has at one period of one day, sortable by class, subject
// or teacher, and its printed page.
namespace CellSurvey {

enum class Sort { Class = 0, Subject = 1, Name = 2 };

// "short class name: lesson" for every class with a lesson there (rows in table order, P rows a
// class; shortNames by ordinal). Lessons that are empty or begin with "-" are left out.
QStringList Lines(const QList<TimetableRow>& rows, int periods, int period, int day, const QStringList& shortNames);
// A collected line in the form of a sort.
QString Form(const QString& line, Sort sort);
// The lines in a sort's form, ordered as the old list box ordered them: by their bytes in the
// Chinese code page, which puts common characters in pinyin order.
QStringList Sorted(const QStringList& collected, Sort sort);
// The printed text of the shown lines, and the lines back from it.
QString PrintText(const QStringList& shown);
QStringList PrintPieces(const QString& text);

// Where the printed page puts its pieces, in the page's units: two to a line, the first at a
// tenth of the width, the second at 55 hundredths; lines 5/4 of a character height apart,
// starting that far below the red line under the title.
struct Placement {
    QString text;
    QPointF at;   // left and top
};
struct PageLayout {
    QPointF titleCentre;   // the title's top centre
    double ruleY = 0;      // the red line from a tenth to nine tenths of the width
    QList<Placement> pieces;
};
PageLayout Layout(const QStringList& pieces, double width, double height, double titleHeight, double charHeight);

} // namespace CellSurvey
