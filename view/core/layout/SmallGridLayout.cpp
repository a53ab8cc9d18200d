/*
 * Computes what the right pane's small week grids need: their frame texts and spans, their cell
 * sizes from the window size, the owner a hovered cell asks for, and that owner's star marks over
 * every class's week. SmallGridRequestOfCell turns a hovered cell into a request,
 * SplitSmallGridOwners merges it into the current teacher and room, and CollectSmallGridStars
 * marks each period and day where those owners appear. Stars are indexed by period and day numbers
 * starting at 1.
 */
#include "view/core/layout/SmallGridLayout.h"

#include "school/formats/CellDescriptor.h"
#include "school/formats/TextHelpers.h"
#include "view/core/layout/LayoutTexts.h"

#include <algorithm>

SmallGridLayout MakeSmallGridLayout(int morning, int afternoon, int evening, int days)
{
    SmallGridLayout l;
    // Negative section counts become 0, and days is kept between 1 and 7.
    const int m = std::max(0, morning), a = std::max(0, afternoon), e = std::max(0, evening);
    const int d = std::clamp(days, 1, 7);
    const int periods = m + a + e;
    // Two rows go to the title and the day headings. For example, morning 4, afternoon 4 and
    // evening 8 give 16 periods, so 12 are shown, cut is true and the grid has 14 rows.
    l.shownPeriods = std::min(periods, SmallGridMaxRows - 2);
    l.cut = l.shownPeriods < periods;
    l.rows = l.shownPeriods + 2;
    l.cols = d + 2;
    l.labels = QStringList(l.rows);
    l.numbers = QStringList(l.rows);
    l.headings = QStringList(l.cols);
    l.headings[0] = LayoutTexts::SmallPeriodHeader;
    l.headings[1] = LayoutTexts::SmallPeriodHeader;
    for (int day = 1; day <= d; ++day)
        l.headings[day + 1] = LayoutTexts::SmallDayNames.at(day - 1);
    // The title spans the whole of row 0, and row 1 joins columns 0 and 1, which both hold the
    // period heading.
    l.spans.append({0, 0, 1, l.cols});
    l.spans.append({1, 0, 1, 2});

    const struct { int count; QString label; } sections[] = {
        {m, LayoutTexts::Morning}, {a, LayoutTexts::Afternoon}, {e, LayoutTexts::Evening}};
    int first = 1;
    for (const auto& s : sections) {
        // first is the section's first period number, and period p sits on row p + 1. Continuing
        // the 4/4/8 example, evening has first = 9 and shows clamp(12 - 8, 0, 8) = 4 of its 8
        // periods.
        const int shown = std::clamp(l.shownPeriods - (first - 1), 0, s.count);
        if (shown > 0) {
            l.labels[first + 1] = s.label;
            // Period numbers restart at 1 in each section.
            for (int k = 1; k <= shown; ++k)
                l.numbers[first + k] = QString::number(k);
            // A section label spans column 0 only when it covers two or more shown rows.
            if (shown >= 2)
                l.spans.append({first + 1, 0, shown, 1});
        }
        first += s.count;
    }
    return l;
}

SmallGridGeometry MakeSmallGridGeometry(int width, int height, int rows, int cols)
{
    SmallGridGeometry g;
    // A rows value of 0 or less is treated as 1, so there is no division by zero.
    g.rowHeight = std::max(0, height / std::max(1, rows));
    // The width minus 6 is split into cols - 1 equal shares, and each label column gets half a
    // share plus 3. For example, width 606 and 7 columns give w = 100, two label columns of 53 and
    // five day columns of 100, which sum to 606.
    const int w = std::max(0, (width - 6) / std::max(1, cols - 1));
    g.labelColWidth = w / 2 + 3;
    g.dayColWidth = w;
    return g;
}

ColorRef SmallDayCellBack(int backgroundScheme)
{
    return (backgroundScheme == 2 || backgroundScheme == 3) ? MakeColorRef(0, 0, 0)
                                                            : MakeColorRef(255, 255, 255);
}

SmallGridOwners SplitSmallGridOwners(const QString& text, int kind, const SmallGridOwners& before)
{
    // The request starts from before, so a Teacher request keeps the old room and a Room request
    // keeps the old teacher.
    SmallGridOwners w = before;
    // A None kind or empty text clears both owners.
    if (kind == SmallGridOwner::None || text.isEmpty())
        return {};
    if (kind == SmallGridOwner::Teacher) {
        w.teacher = text;
    } else if (kind == SmallGridOwner::Room) {
        w.room = text;
    } else if (kind == SmallGridOwner::TeacherAndRoom) {
        // The text is split at the first dash, so "A-B-C" gives teacher "A" and room "B-C". Text
        // without a dash is the teacher alone, with an empty room.
        const int dash = text.indexOf(QLatin1Char('-'));
        w.teacher = dash < 0 ? text : text.left(dash);
        w.room = dash < 0 ? QString() : text.mid(dash + 1);
    }
    return w;
}

SmallGridRequest SmallGridRequestOfCell(ViewMode mode, const QString& descriptor)
{
    switch (mode) {
    case ViewMode::Class: {
        // Only the part before the first '^' is read, and it must contain an '_'. Everything after
        // the first '_' becomes the request.
        const QString lesson = descriptor.section(QLatin1Char('^'), 0, 0);
        const int underscore = int(lesson.indexOf(QLatin1Char('_')));
        if (underscore < 0)
            return {};
        return {lesson.mid(underscore + 1), SmallGridOwner::TeacherAndRoom};
    }
    case ViewMode::Teacher: {
        // The other classes of a combined lesson follow the first line's tab, each after blanks of
        // its own: only the first line holds the lesson and its room.
        const QString first = descriptor.section(QLatin1Char('\t'), 0, 0);
        const int gt = int(first.indexOf(QLatin1Char('>')));
        // The room is whatever follows the first blank after the '>', trimmed.
        const int blank = gt < 0 ? -1 : int(first.indexOf(QLatin1Char(' '), gt));
        const QString room = blank < 0 ? QString() : first.mid(blank + 1).trimmed();
        return room.isEmpty() ? SmallGridRequest{} : SmallGridRequest{room, SmallGridOwner::Room};
    }
    case ViewMode::Room: {
        // The teacher is the second line of the descriptor, trimmed.
        const QString teacher = descriptor.section(QLatin1Char('\n'), 1, 1).trimmed();
        return teacher.isEmpty() ? SmallGridRequest{} : SmallGridRequest{teacher, SmallGridOwner::Teacher};
    }
    case ViewMode::Subject:
        break;
    }
    return {};
}

SmallGridStars CollectSmallGridStars(const QList<QStringList>& timetableRows, int periods, int days,
                                     const SmallGridOwners& wanted, int kind)
{
    SmallGridStars stars;
    // When there is no kind, no periods or no owner, the result has every flag 0 and every mark
    // false.
    if (kind == SmallGridOwner::None || periods <= 0 || (wanted.teacher.isEmpty() && wanted.room.isEmpty()))
        return stars;
    const bool teacherWanted = (kind == SmallGridOwner::TeacherAndRoom || kind == SmallGridOwner::Teacher)
                               && !wanted.teacher.isEmpty();
    const bool roomWanted = (kind == SmallGridOwner::TeacherAndRoom || kind == SmallGridOwner::Room)
                            && !wanted.room.isEmpty();
    const int d = std::clamp(days, 1, 7);
    for (int i = 0; i < timetableRows.size(); ++i) {
        // Rows come class by class, periods rows each, so i % periods gives the period. For
        // example, with 8 periods, row 10 is period 3 of the second class.
        const int period = i % periods + 1;
        // The star arrays only hold periods 1 to 14.
        if (period > 14)
            continue;
        const QStringList& fields = timetableRows.at(i);
        for (int day = 1; day <= d && day <= fields.size(); ++day) {
            const LessonParts lesson = SplitCellDescriptor(fields.at(day - 1));
            int& flag = stars.teacher[period][day];
            // A teacher flag is written only while it is still 0, so the first nonzero result over
            // all classes stands.
            if (teacherWanted && flag == 0)
                flag = ListsShareItem(wanted.teacher, lesson.teacher, QLatin1Char('+'));
            // A room mark set by any class stays set.
            if (roomWanted && ListsShareItem(wanted.room, lesson.room, QLatin1Char('+')) != 0)
                stars.room[period][day] = true;
        }
    }
    return stars;
}

ColorRef SmallStarColour(int red, int green, int blue, ColorRef paletteColour1)
{
    // Only exact white falls back to the palette colour; every other value is clamped to 0..255.
    if (red == 255 && green == 255 && blue == 255)
        return paletteColour1;
    return MakeColorRef(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}
