/*
 * Builds one teacher's week from the stored rows and turns an edited copy back into day-field
 * writes. Build collects every class lesson whose teacher list includes the teacher, filling
 * cells, notes, colours and per-cell items. PlanSave compares each shown cell with the loaded one.
 * Unchanged cells keep their loaded items, and changed ones are parsed into class and lesson pairs
 * by resolving names. Items that left a cell are pooled, so an addition of the same class and
 * lesson reuses their stored field. The result is removals, then additions, plus failures for
 * unreadable cells and refused items.
 */
#include "view/core/weeks/TeacherWeek.h"

#include "school/formats/CellDescriptor.h"
#include "school/formats/CompositeLesson.h"
#include "school/formats/TextHelpers.h"
#include "view/core/weeks/WeeksTexts.h"

#include <QHash>

namespace TeacherWeeks {

namespace {
// Only trailing whitespace is chopped; leading blanks stay.
QString TrimmedRight(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

// A subject joined with '+' shows only the part of this teacher. Otherwise the cell shows "subject
// room", and the trailing blank is trimmed when the room is empty.
QString ShownLesson(const LessonParts& parts, const QString& teacher)
{
    if (parts.subject.contains(QLatin1Char('+')))
        return TrimmedRight(FindCompositePartOfTeacher(parts.subject, parts.teacher, parts.room, teacher));
    return TrimmedRight(parts.subject + QLatin1Char(' ') + parts.room);
}
} // namespace

TeacherWeek Build(const QList<TimetableRow>& rows, int periods, int days, const QString& teacher,
                  const ClassNames& names, const std::function<int(const QString&)>& subjectIndex)
{
    TeacherWeek week;
    // Every colour starts as NoSubject, so cells without a lesson of the teacher keep it.
    FillWeek(week.colours, TeacherWeek::NoSubject);
    if (teacher.isEmpty() || periods < 1)
        return week;
    const int P = qMin(periods, Week::MaxPeriods);
    const int D = qMin(days, Week::MaxDays);
    for (int n = 1; n <= names.line.size(); ++n) {
        for (int i = 1; i <= P; ++i) {
            // This uses the same row addressing as the room week: unclamped periods, and a stop at
            // the first missing row.
            const int at = (n - 1) * periods + i - 1;
            if (at >= rows.size())
                return week;
            for (int j = 1; j <= D; ++j) {
                const QString& whole = rows[at].day[size_t(j - 1)];
                if (whole.isEmpty())
                    continue;
                const LessonParts parts = SplitCellDescriptor(ExtractDescriptorPart(whole, PartLesson));
                // The teacher matches when it is one of the '+'-joined items of the lesson's
                // teacher list.
                if (!ListsShareItem(teacher, parts.teacher, QLatin1Char('+')))
                    continue;
                const QString lesson = ShownLesson(parts, teacher);
                const QString name = names.line.value(n - 1);
                // Only the first class of a cell sets the text, note and colour. Later classes
                // append the separator and their short name to both. For example, classes 2 and 5
                // give "name2>lesson", the separator, then the short name of class 5.
                if (week.cells[i][j].isEmpty()) {
                    week.cells[i][j] = name + QLatin1Char('>') + lesson;
                    week.notes[i][j] = name + QLatin1Char('>') + whole;
                    if (subjectIndex)
                        week.colours[i][j] = subjectIndex(parts.subject);
                } else {
                    const QString tail = WeeksTexts::ClassSeparator + names.shortName.value(n - 1);
                    week.cells[i][j] += tail;
                    week.notes[i][j] += tail;
                }
                // Items keep every class, the first included, with its whole field, which is what
                // PlanSave diffs and carries along.
                week.items[i][j].append({n, whole, lesson});
            }
        }
    }
    return week;
}

// Only the first blank splits the text, so "A B C" with teacher T gives "A_T-B C". Text without a
// blank just gets "_T" appended.
QString StoredLesson(const QString& shownLesson, const QString& teacher)
{
    const qsizetype blank = shownLesson.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return shownLesson + QLatin1Char('_') + teacher;
    return shownLesson.left(blank) + QLatin1Char('_') + teacher + QLatin1Char('-') + shownLesson.mid(blank + 1);
}

namespace {
struct ShownItem {
    int ordinal = 0;   // 0: the class name names no class
    QString lesson;
};

// Every name a class goes by, with the classes it may mean; a name of two classes means none.
QHash<QString, int> NameIndex(const ClassNames& names)
{
    QHash<QString, int> index;
    auto add = [&](const QString& name, int ordinal) {
        if (name.isEmpty())
            return;
        const auto it = index.find(name);
        if (it == index.end())
            index.insert(name, ordinal);
        else if (*it != ordinal)
            *it = 0;
    };
    for (int k = 0; k < names.line.size(); ++k) {
        add(names.line[k], k + 1);
        add(names.shortName.value(k), k + 1);
    }
    return index;
}

// The class of a name: first among the classes the cell was loaded with, then the whole school.
int Resolve(const QString& name, const QList<TeacherWeekItem>& loaded, const ClassNames& names,
            const QHash<QString, int>& index)
{
    // The cell's own loaded classes are tried first, so a short name that is ambiguous school-wide
    // still resolves when one of this cell's classes bears it. An unknown name gives 0.
    for (const TeacherWeekItem& item : loaded)
        if (names.line.value(item.ordinal - 1) == name || names.shortName.value(item.ordinal - 1) == name)
            return item.ordinal;
    return index.value(name, 0);
}

// The items a shown cell holds: "A>lesson", then "\t  B" for each further class.
QList<ShownItem> ParseCell(const QString& text, const QList<TeacherWeekItem>& loaded, const ClassNames& names,
                           const QHash<QString, int>& index, bool* bad)
{
    // The text is split on tabs. The first piece must hold '>', or the cell is marked bad with no
    // items. Every further non-blank piece names another class sharing the first lesson, so "A>L\t
    // B" gives (A, L) and (B, L).
    QList<ShownItem> items;
    if (text.isEmpty())
        return items;
    const QStringList pieces = text.split(QLatin1Char('\t'));
    const QString& first = pieces.first();
    const qsizetype gt = first.indexOf(QLatin1Char('>'));
    if (gt < 0) {
        *bad = true;
        return items;
    }
    const QString lesson = first.mid(gt + 1);
    items.append({Resolve(first.left(gt), loaded, names, index), lesson});
    for (int k = 1; k < pieces.size(); ++k) {
        const QString name = pieces[k].trimmed();
        if (!name.isEmpty())
            items.append({Resolve(name, loaded, names, index), lesson});
    }
    return items;
}

// Matching uses the class and the shown lesson only, not the stored descriptor.
bool Holds(const QList<ShownItem>& items, const TeacherWeekItem& loaded)
{
    for (const ShownItem& s : items)
        if (s.ordinal == loaded.ordinal && s.lesson == loaded.lesson)
            return true;
    return false;
}
} // namespace

int ClassOrdinalOfName(const ClassNames& names, const QString& name)
{
    // The whole name index is built on each call.
    return NameIndex(names).value(name, 0);
}

SavePlan PlanSave(const TeacherWeek& loaded, const WeekCells& shown, int periods, int days, const QString& teacher,
                  const ClassNames& names)
{
    SavePlan plan;
    const QHash<QString, int> index = NameIndex(names);
    const int P = qMin(periods, Week::MaxPeriods);
    const int D = qMin(days, Week::MaxDays);

    // The shown items of every cell, and the loaded items that are no longer where they were.
    WeekGrid<QList<ShownItem>> now;
    QList<TeacherWeekItem> vanished;
    for (int i = 1; i <= P; ++i)
        for (int j = 1; j <= D; ++j) {
            // An untouched cell reuses its loaded items verbatim, so it yields no writes even if
            // its names have since become ambiguous.
            if (shown[i][j] == loaded.cells[i][j]) {
                now[i][j].clear();
                for (const TeacherWeekItem& item : loaded.items[i][j])
                    now[i][j].append({item.ordinal, item.lesson});
                continue;
            }
            bool bad = false;
            // A bad cell gets no items, so all of its loaded items count as vanished and are later
            // removed, besides the failure recorded here.
            now[i][j] = ParseCell(shown[i][j], loaded.items[i][j], names, index, &bad);
            if (bad)
                plan.failures.append({i, j, false});
            for (const TeacherWeekItem& item : loaded.items[i][j])
                if (!Holds(now[i][j], item))
                    vanished.append(item);
        }

    // This second pass starts only after every vanished item is known, so a lesson moved to an
    // earlier cell still finds the field it came from.
    QList<DayWrite> removals, additions;
    for (int i = 1; i <= P; ++i)
        for (int j = 1; j <= D; ++j) {
            const QList<TeacherWeekItem>& before = loaded.items[i][j];
            QList<int> added;
            for (const ShownItem& s : now[i][j]) {
                bool kept = false;
                for (const TeacherWeekItem& item : before)
                    kept = kept || (item.ordinal == s.ordinal && item.lesson == s.lesson);
                if (kept)
                    continue;
                // An unresolved class, or a second new item for the same class in one cell, cannot
                // be written to that class's single day field and is refused.
                if (s.ordinal < 1 || added.contains(s.ordinal)) {
                    plan.failures.append({i, j, false});
                    continue;
                }
                // A lesson that left another cell of the class brings its stored form along.
                QString text = StoredLesson(s.lesson, teacher);
                for (int v = 0; v < vanished.size(); ++v)
                    if (vanished[v].ordinal == s.ordinal && vanished[v].lesson == s.lesson) {
                        text = vanished.takeAt(v).descriptor;
                        break;
                    }
                additions.append({s.ordinal, i, j, text});
                added.append(s.ordinal);
            }
            // A loaded item that is gone is emptied, unless its class got an addition in this
            // cell, which overwrites the field anyway. So a field is never both removed and added.
            for (const TeacherWeekItem& item : before)
                if (!Holds(now[i][j], item) && !added.contains(item.ordinal))
                    removals.append({item.ordinal, i, j, QString()});
        }
    plan.writes = removals + additions;
    return plan;
}

} // namespace TeacherWeeks
