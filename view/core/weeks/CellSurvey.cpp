/*
 * Collects, orders and lays out the lessons that every class has in one cell of the week, one
 * period on one day. Lines reads each class's lesson, and Form rearranges a line for the chosen
 * sort. Sorted orders the forms by their GB18030 bytes. PrintText and PrintPieces join and split
 * with "=", and Layout places the pieces in two columns under the title rule.
 */
#include "view/core/weeks/CellSurvey.h"

#include "school/formats/CellDescriptor.h"

#include <QStringEncoder>

#include <algorithm>

namespace CellSurvey {

QStringList Lines(const QList<TimetableRow>& rows, int periods, int period, int day, const QStringList& shortNames)
{
    QStringList lines;
    // A period or day out of range gives no lines; day must be 1 to 7.
    if (periods < 1 || period < 1 || period > periods || day < 1 || day > 7)
        return lines;
    for (int n = 1; n <= shortNames.size(); ++n) {
        // Each class holds periods rows in a row; with 8 periods, class 3 at period 2 is row 17.
        const int at = (n - 1) * periods + period - 1;
        // The loop stops at the first class with no rows; the names after it are ignored.
        if (at >= rows.size())
            break;
        const QString lesson = ExtractDescriptorPart(rows[at].day[size_t(day - 1)], PartLesson);
        // Empty lessons and those starting with "-" are left out.
        if (!lesson.isEmpty() && !lesson.startsWith(QLatin1Char('-')))
            lines << shortNames[n - 1] + QStringLiteral(": ") + lesson;
    }
    return lines;
}

QString Form(const QString& line, Sort sort)
{
    if (sort == Sort::Class)
        return line;
    // "7A: Math_Li" becomes "Math : 7A : Li" for the subject sort, or "Li : 7A : Math" for the
    // other one. A lesson without "_" gives an empty subject and rest.
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    const QString cls = colon < 0 ? line : line.left(colon);
    const QString lesson = colon < 0 ? QString() : line.mid(colon + 2);
    const qsizetype bar = lesson.indexOf(QLatin1Char('_'));
    const QString subject = bar < 0 ? QString() : lesson.left(bar);
    const QString rest = bar < 0 ? QString() : lesson.mid(bar + 1);
    const QString sep = QStringLiteral(" : ");
    return sort == Sort::Subject ? subject + sep + cls + sep + rest : rest + sep + cls + sep + subject;
}

QStringList Sorted(const QStringList& collected, Sort sort)
{
    // If the codec is unavailable, the UTF-8 bytes serve as keys instead.
    QStringEncoder gb("GB18030");
    struct Keyed {
        QByteArray key;
        QString text;
    };
    QList<Keyed> keyed;
    for (const QString& line : collected) {
        const QString form = Form(line, sort);
        keyed.append({gb.isValid() ? QByteArray(gb.encode(form)) : form.toUtf8(), form});
    }
    // The sort is stable, so equal keys keep their collected order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QStringList out;
    for (const Keyed& k : keyed)
        out << k.text;
    return out;
}

QString PrintText(const QStringList& shown)
{
    return shown.join(QLatin1Char('='));
}

QStringList PrintPieces(const QString& text)
{
    // An empty text gives no pieces; split would give one empty piece.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('='));
}

PageLayout Layout(const QStringList& pieces, double width, double height, double titleHeight, double charHeight)
{
    PageLayout page;
    page.titleCentre = {width / 2, height / 10};
    page.ruleY = height / 10 + titleHeight + 20;
    // Pieces pair up by row, one row step every 1.25 character heights: k = 0 and 1 share row 1,
    // and k = 2 and 3 share row 2. Even pieces sit at 10% of the width and odd ones at 55%.
    const double step = 5 * charHeight / 4;
    for (int k = 0; k < pieces.size(); ++k) {
        const double y = page.ruleY + step * (k / 2 + 1);
        page.pieces.append({pieces[k], {k % 2 == 0 ? width / 10 : 55 * width / 100, y}});
    }
    return page;
}

} // namespace CellSurvey
