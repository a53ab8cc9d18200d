#include "school/store/RowUpkeep.h"

#include "platform/core/Database.h"
#include "school/formats/CellDescriptor.h"
#include "school/store/Week.h"

#include <QHash>
#include <QMap>

#include <algorithm>

namespace RowUpkeep {

namespace {
QString Spared(const QString& text, ClearContent c, int day, int weekendMode)
{
    switch (c) {
    case ClearContent::Unmarked:
        // A weekend day that the week does not show keeps whatever it holds.
        if ((day == 6 && weekendMode < 1) || (day == 7 && weekendMode < 2))
            return text;
        return text.contains(QLatin1Char('(')) || text.contains(QLatin1Char('^')) ? text : QString();
    case ClearContent::NonUnified:
        return text.contains(QLatin1Char('(')) ? text : QString();
    case ClearContent::All:
        break;
    }
    return QString();
}
} // namespace

QString ClearedField(const QString& text, ClearContent c, int day, int weekendMode, const QString& changeDay)
{
    const QString left = Spared(text, c, day, weekendMode);
    if (changeDay.isEmpty() || left == text)
        return left;
    // During the term a cleared lesson is a change like any other: it stays "-" with the day and
    // the lesson it held, as a drag leaves it; a removed lesson is empty already and keeps its record.
    if (IsRemovedLesson(text))
        return text;
    const QString held = HeldLesson(text);
    return held.isEmpty() ? QString() : DatedChange(text, QString(), changeDay, QString());
}

TimetableRow ClearedRow(const TimetableRow& row, ClearContent c, int weekendMode, const QString& changeDay)
{
    TimetableRow cleared = row;
    for (int d = 1; d <= 7; ++d)
        cleared.day[size_t(d - 1)] = ClearedField(row.day[size_t(d - 1)], c, d, weekendMode, changeDay);
    return cleared;
}

QStringList PlainClassNames(const QStringList& gradeKeys, const QList<int>& classCounts)
{
    QStringList names;
    const int grades = classCounts.value(0);
    for (int g = 0; g < grades && g < gradeKeys.size() && gradeKeys[g] != QLatin1String("-1"); ++g)
        for (int n = 1; n <= classCounts.value(g + 1); ++n)
            names << gradeKeys[g] + QLatin1Char('.') + QString::number(n);
    return names;
}

namespace {
int Lessons(const TimetableRow& row)
{
    int n = 0;
    for (const QString& d : row.day)
        n += d.isEmpty() ? 0 : 1;
    return n;
}

// Where the old classes' rows are: by the old framework (ordinal o from o * a, a rows), or, when
// it does not describe the rows, from each row that names a class in its memo to the next one.
struct OldClass {
    QString name;
    int first = 0;
    int count = 0;
};

QList<OldClass> OldClasses(const QList<TimetableRow>& rows, const QStringList& oldNames, int a, int oldClassCount)
{
    QList<OldClass> classes;
    if (!oldNames.isEmpty()) {
        for (int o = 0; o < oldNames.size(); ++o)
            classes.append({oldNames[o], o * a, a});
        return classes;
    }
    QList<int> starts;
    for (int i = 0; i < rows.size(); ++i)
        if (!rows[i].memo.isEmpty())
            starts << i;
    for (int s = 0; s < starts.size(); ++s) {
        // The last class is as long as the one before it (or the old periods a day).
        const int span = s + 1 < starts.size() ? starts[s + 1] - starts[s]
                                               : (s > 0 ? classes.last().count : a);
        classes.append({rows[starts[s]].memo, starts[s], qBound(0, span, Week::MaxPeriods)});
    }
    // Rows that name nothing at all: the old framework's places, unnamed.
    if (classes.isEmpty())
        for (int o = 0; o < oldClassCount; ++o)
            classes.append({QString(), o * a, a});
    return classes;
}

// The name an old class is looked for under: its grade key may have been renamed.
QString RenamedClass(const QString& name, const QHash<QString, QString>& renamedKeys)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || renamedKeys.isEmpty())
        return name;
    const auto key = renamedKeys.constFind(name.left(dot));
    return key == renamedKeys.constEnd() ? name : *key + name.mid(dot);
}

// The half (0..2) of old period i and its number there; half -1 past the old day.
std::pair<int, int> HalfOf(int i, const DayLayout& day)
{
    int start = 0;
    for (int h = 0; h < 3; ++h) {
        if (i < start + day.halves[size_t(h)])
            return {h, i - start + 1};
        start += day.halves[size_t(h)];
    }
    return {-1, i + 1};
}
} // namespace

int RelaidPeriod(int i, const DayLayout& from, const DayLayout& to)
{
    const auto [half, number] = HalfOf(i, from);
    if (half < 0 || number > to.halves[size_t(half)])
        return -1;
    int start = 0;
    for (int h = 0; h < half; ++h)
        start += to.halves[size_t(h)];
    return start + number - 1;
}

int RelayoutLoss::Total() const
{
    int total = 0;
    for (const Class& c : classes)
        total += c.lessons;
    for (const Period& p : periods)
        total += p.lessons;
    for (const Day& d : days)
        total += d.lessons;
    total += unowned;
    return total;
}

RelayoutPlan PlanRelayout(const QList<TimetableRow>& oldRows, const QStringList& oldNames, const DayLayout& oldDay,
                          int oldClassCount, const QStringList& newNames, const DayLayout& newDay,
                          const QHash<QString, QString>& renamedKeys)
{
    RelayoutPlan plan;
    const int P = qMax(0, newDay.Periods());
    const int a = qMax(0, oldDay.Periods());
    const int needed = P * int(newNames.size());
    plan.rows.resize(oldRows.size() < needed ? needed + 1 : oldRows.size());

    const QList<OldClass> old = OldClasses(oldRows, oldNames, a, oldClassCount);
    QHash<QString, int> oldOrdinal;
    for (int o = 0; o < old.size(); ++o) {
        const QString name = RenamedClass(old[o].name, renamedKeys);
        if (!name.isEmpty() && !oldOrdinal.contains(name))
            oldOrdinal.insert(name, o);
    }

    // Lessons that lose their period, by old period; lessons that lose their day, by day.
    QMap<int, int> lostPeriods;
    QMap<int, int> lostDays;
    QList<bool> taken(old.size(), false);
    for (int f = 0; f < newNames.size(); ++f) {
        const int base = f * P;
        const auto found = oldOrdinal.constFind(newNames[f]);
        if (found != oldOrdinal.constEnd()) {
            const OldClass& from = old[*found];
            taken[*found] = true;
            // Rows found by their memos at another spacing than the old day's keep their order.
            const bool halves = from.count == a;
            for (int i = 0; i < from.count && from.first + i < oldRows.size(); ++i) {
                const TimetableRow& row = oldRows[from.first + i];
                const int to = halves ? RelaidPeriod(i, oldDay, newDay) : (i < P ? i : -1);
                if (to < 0) {
                    if (const int n = Lessons(row))
                        lostPeriods[i] += n;
                    continue;
                }
                TimetableRow& target = plan.rows[base + to];
                target.day = row.day;
                // Days the week no longer has are given up; those it did not show stay as they were.
                for (int d = newDay.days; d < oldDay.days && d < 7; ++d) {
                    if (target.day[size_t(d)].isEmpty())
                        continue;
                    ++lostDays[d + 1];
                    target.day[size_t(d)].clear();
                }
            }
        }
        if (P > 0)
            plan.rows[base].memo = newNames[f];
    }
    // Rows that no old class covers (before the first named row, between classes, after the
    // last) go with the re-layout too: their lessons are counted like any other.
    QList<bool> covered(oldRows.size(), false);
    for (const OldClass& c : old)
        for (int i = qMax(0, c.first); i < c.first + c.count && i < oldRows.size(); ++i)
            covered[i] = true;
    for (int i = 0; i < oldRows.size(); ++i)
        if (!covered[i])
            plan.lost.unowned += Lessons(oldRows[i]);
    for (int o = 0; o < old.size(); ++o) {
        if (taken[o])
            continue;
        int n = 0;
        for (int i = old[o].first; i < old[o].first + old[o].count && i < oldRows.size(); ++i)
            n += Lessons(oldRows[i]);
        if (n > 0)
            plan.lost.classes.append({old[o].name.isEmpty() ? QString::number(o + 1) : old[o].name, n});
    }
    for (auto it = lostPeriods.cbegin(); it != lostPeriods.cend(); ++it) {
        const auto [half, number] = HalfOf(it.key(), oldDay);
        plan.lost.periods.append({half, number, it.value()});
    }
    for (auto it = lostDays.cbegin(); it != lostDays.cend(); ++it)
        plan.lost.days.append({it.key(), it.value()});
    return plan;
}

namespace {
// Whether every memo that names a class stands at that class's first row under periods a day;
// later counts the classes after the first that are so named.
bool MemosAgree(const QList<TimetableRow>& rows, const QHash<QString, int>& ordinals, int periods, int* later)
{
    *later = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const auto found = ordinals.constFind(rows[i].memo);
        if (found == ordinals.constEnd())
            continue;
        if (i != *found * periods)
            return false;
        if (*found > 0)
            ++*later;
    }
    return true;
}
} // namespace

int PeriodsShownByRows(const QList<TimetableRow>& rows, const QStringList& classNames)
{
    QHash<QString, int> ordinals;
    for (int f = 0; f < classNames.size(); ++f)
        ordinals.insert(classNames[f], f);
    int later = 0;
    for (int p = 1; p <= Week::MaxPeriods; ++p)
        if (MemosAgree(rows, ordinals, p, &later) && later > 0)
            return p;
    const qsizetype classes = classNames.size();
    if (classes == 0)
        return 0;
    // A rebuilt table holds one spare row after the classes' rows.
    for (const qsizetype count : {rows.size(), rows.size() - 1}) {
        const qsizetype p = count / classes;
        if (count > 0 && count % classes == 0 && p >= 1 && p <= Week::MaxPeriods && MemosAgree(rows, ordinals, int(p), &later))
            return int(p);
    }
    return 0;
}

QList<NamedGrade> GradesNamedByRows(const QList<TimetableRow>& rows, int maxClasses)
{
    QList<NamedGrade> grades;
    QHash<QString, qsizetype> index;
    for (const TimetableRow& row : rows) {
        const qsizetype dot = row.memo.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0)
            continue;
        const QString key = row.memo.left(dot);
        const QString digits = row.memo.mid(dot + 1);
        // The ordinal as PlainClassNames writes it: digits without a leading zero.
        const bool plain = !digits.isEmpty() && digits.size() <= 9 && digits.front() != QLatin1Char('0')
            && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        const int n = plain ? digits.toInt() : 0;
        // "-1" ends a list of grade keys and names no grade.
        if (n < 1 || n > maxClasses || key == QLatin1String("-1"))
            continue;
        const auto found = index.constFind(key);
        if (found == index.constEnd()) {
            index.insert(key, grades.size());
            grades.append({key, n});
        } else {
            grades[*found].classes = qMax(grades[*found].classes, n);
        }
    }
    return grades;
}

} // namespace RowUpkeep

namespace TimetableRows {

void ClearRows(CDatabase& db, int firstPosition, int count, ClearContent c, int weekendMode, const QString& changeDay)
{
    const QList<TimetableRow> rows = ReadAll(db);
    const QList<qint64> ids = Ids(db);
    DbTransaction tx(db);
    for (int i = qMax(0, firstPosition); i < firstPosition + count && i < rows.size(); ++i) {
        const TimetableRow cleared = RowUpkeep::ClearedRow(rows[i], c, weekendMode, changeDay);
        if (cleared.day != rows[i].day)
            WriteRow(db, ids[i], cleared);
    }
    tx.commit();
}

void BlankAll(CDatabase& db)
{
    db.Execute(QStringLiteral("UPDATE Wendrix SET Monday='',Tuesday='',Wednesday='',Thursday='',Friday='',"
                              "Saturday='',Sunday='',Memo=''"));
}

namespace {
void AppendRows(CDatabase& db, int count)
{
    for (int i = 0; i < count; ++i)
        db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
}
} // namespace

void Resize(CDatabase& db, int periods, const QStringList& classNames)
{
    const int n = qMax(0, periods) * int(classNames.size());
    DbTransaction tx(db);
    BlankAll(db);
    const QList<qint64> ids = Ids(db);
    if (ids.size() > n)
        db.Execute(QStringLiteral("DELETE FROM Wendrix WHERE id >= ?"), {ids[n]});
    else
        AppendRows(db, n - int(ids.size()) + 1);
    const QList<qint64> now = Ids(db);
    for (int f = 0; f < classNames.size() && periods > 0; ++f)
        db.Execute(QStringLiteral("UPDATE Wendrix SET Memo=? WHERE id=?"), {classNames[f], now[f * periods]});
    tx.commit();
}

void ReplaceAll(CDatabase& db, const QList<TimetableRow>& rows)
{
    DbTransaction tx(db);
    db.Execute(QStringLiteral("DROP TABLE IF EXISTS CourseTemp"));
    const int have = Count(db);
    if (have < rows.size())
        AppendRows(db, int(rows.size()) - have);
    const QList<qint64> ids = Ids(db);
    for (int i = 0; i < ids.size(); ++i)
        WriteRow(db, ids[i], i < rows.size() ? rows[i] : TimetableRow{});
    tx.commit();
}

} // namespace TimetableRows
