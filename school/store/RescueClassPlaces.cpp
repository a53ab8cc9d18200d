#include "school/store/RescueClassPlaces.h"

#include "school/store/Week.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace Rescue {

namespace {

// A first row that names its class: where it stands, the grade key and the class number.
struct NamedRow {
    qsizetype at = 0;
    QString key;
    int number = 0;
};

// A memo that is a plain class name as the program writes it: "key.n", n without a leading zero.
std::optional<NamedRow> namedRow(const TimetableRow& row, qsizetype at, int maxClasses)
{
    const qsizetype dot = row.memo.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return std::nullopt;
    const QString key = row.memo.left(dot);
    const QString digits = row.memo.mid(dot + 1);
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == QLatin1Char('0')
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return std::nullopt;
    const int n = digits.toInt();
    // "-1" ends a list of grade keys and names no grade.
    if (n < 1 || n > maxClasses || key == QLatin1String("-1"))
        return std::nullopt;
    return NamedRow{at, key, n};
}

// A named grade under some periods a day: the place of its first class and its highest class
// number named.
struct Span {
    QString key;
    qsizetype first = 0;
    int classes = 0;
};

// The grades in the order of their places, when every named row stands at its class's place
// under periods a day and no two grades overlap; nothing otherwise.
std::optional<QList<Span>> spansUnder(const QList<NamedRow>& named, int periods)
{
    QList<Span> spans;
    QHash<QString, qsizetype> index;
    for (const NamedRow& r : named) {
        if (r.at % periods != 0)
            return std::nullopt;
        const qsizetype first = r.at / periods - (r.number - 1);
        if (first < 0)
            return std::nullopt;
        const auto found = index.constFind(r.key);
        if (found == index.constEnd()) {
            index.insert(r.key, spans.size());
            spans.append({r.key, first, r.number});
        } else if (spans[*found].first != first) {
            return std::nullopt;
        } else {
            spans[*found].classes = std::max(spans[*found].classes, r.number);
        }
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.first < b.first; });
    for (qsizetype g = 1; g < spans.size(); ++g)
        if (spans[g - 1].first + spans[g - 1].classes > spans[g].first)
            return std::nullopt;
    return spans;
}

bool holdsLesson(const TimetableRow& row)
{
    return std::any_of(row.day.begin(), row.day.end(), [](const QString& d) { return !d.isEmpty(); });
}

// count unnamed classes from place first on: the last classes of the grade before, as far as
// it can hold them, the rest grades of no key.
void addUnnamed(QList<PlacedGrade>& grades, qsizetype first, qsizetype count, int maxClasses)
{
    if (count <= 0)
        return;
    if (!grades.isEmpty() && !grades.last().key.isEmpty()) {
        const int taken = int(std::min<qsizetype>(count, maxClasses - grades.last().classes));
        grades.last().classes += taken;
        grades.last().assumed += taken;
        first += taken;
        count -= taken;
    }
    // Each pass takes at least one class of count, which the row count bounds.
    while (count > 0) {
        if (grades.isEmpty() || !grades.last().key.isEmpty() || grades.last().classes >= maxClasses)
            grades.append({QString(), 0, int(first), 0});
        const int taken = int(std::min<qsizetype>(count, maxClasses - grades.last().classes));
        grades.last().classes += taken;
        grades.last().assumed += taken;
        first += taken;
        count -= taken;
    }
}

} // namespace

PlacedGrades GradesPlacedByRows(const QList<TimetableRow>& rows, int maxClasses, int preferredPeriods)
{
    QList<NamedRow> named;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (const std::optional<NamedRow> r = namedRow(rows[i], i, maxClasses))
            named.append(*r);
    if (named.isEmpty() || maxClasses < 1)
        return {};

    QList<int> fitting;
    std::optional<QList<Span>> chosen;
    int periods = 0;
    for (int p = 1; p <= Week::MaxPeriods; ++p)
        if (spansUnder(named, p))
            fitting << p;
    if (fitting.size() == 1)
        periods = fitting.first();
    else if (fitting.contains(preferredPeriods))
        periods = preferredPeriods;
    if (periods == 0)
        return {};
    const QList<Span> spans = *spansUnder(named, periods);

    PlacedGrades placed;
    placed.periods = periods;
    qsizetype next = 0; // the place of the next class
    for (const Span& s : spans) {
        addUnnamed(placed.grades, next, s.first - next, maxClasses);
        placed.grades.append({s.key, s.classes, int(s.first), 0});
        next = s.first + s.classes;
    }
    // The rows after the last named class, up to the last one that holds a lesson.
    qsizetype lastLesson = -1;
    for (qsizetype i = next * periods; i < rows.size(); ++i)
        if (holdsLesson(rows[i]))
            lastLesson = i;
    if (lastLesson >= 0)
        addUnnamed(placed.grades, next, lastLesson / periods + 1 - next, maxClasses);
    return placed;
}

} // namespace Rescue
