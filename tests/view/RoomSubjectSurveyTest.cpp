/*
 * Tests the per-room week grid, per-grade and whole-school subject statistics, and the survey of
 * every class at one period, including its sort forms, print round trip and page layout. Rows lays
 * out three classes of two periods each, with a class's row at (ordinal − 1) × 2 + period − 1, so
 * every function under test reads the same rows. kNames pairs each class's full name with its
 * short form, in ordinal order.
 */
#include "view/core/weeks/CellSurvey.h"
#include "view/core/weeks/RoomSubjectWeeks.h"

#include <gtest/gtest.h>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Three classes of two periods.
QList<TimetableRow> Rows(std::initializer_list<std::tuple<int, int, int, const char*>> cells, int classes = 3)
{
    // Cells not given in the list stay empty.
    QList<TimetableRow> rows(classes * 2);
    for (const auto& [ordinal, period, day, text] : cells)
        rows[(ordinal - 1) * 2 + period - 1].day[size_t(day - 1)] = U(text);
    return rows;
}

const ClassNames kNames{{U("初^一.1"), U("初^一.2"), U("初^二.1")}, {U("一.1"), U("一.2"), U("二.1")}};

TEST(RoomWeek, ShowsTheLessonsHeldInTheRoom)
{
    const auto rows = Rows({{1, 1, 1, "语文_王-101"},
                            {2, 1, 1, "语文_王-101"},                      // combined in the same room
                            {3, 1, 2, "数学_李-1011"},                     // another room whose name holds 101
                            {3, 2, 3, "语文+英语_王+钱-102+101"},          // the second part is here
                            {1, 2, 4, "物理_罗-101^190301)化学_宋)带实验"}}); // change record and remark
    const RoomWeek w = RoomSubjectWeeks::BuildRoomWeek(rows, 2, 5, U("101"), kNames, true);
    // Two classes in room 101 at the same slot give a leading "●", a count of 2, and a note
    // listing both, with the second in brackets after a tab.
    EXPECT_EQ(w.cells[1][1], U("●语文\n王\n一.1"));
    EXPECT_EQ(w.counts[1][1], 2);
    EXPECT_EQ(w.notes[1][1], U("初^一.1>语文_王-101\t  【初^一.2>语文_王-101】"));
    // "1011" contains "101", yet the slot stays empty because only whole room names match.
    EXPECT_EQ(w.cells[1][2], QString());
    EXPECT_EQ(w.cells[2][3], U("英语\n钱\n二.1"));
    // The change record puts "▲" before the subject and the remark puts "▲" after the class name.
    EXPECT_EQ(w.cells[2][4], U("▲物理\n罗\n一.1▲"));
    // RoomCellSubject drops the leading marker and returns the first line.
    EXPECT_EQ(RoomSubjectWeeks::RoomCellSubject(w.cells[1][1]), U("语文"));
    EXPECT_EQ(RoomSubjectWeeks::RoomCellSubject(w.cells[2][4]), U("物理"));

    // Two departments keep the department in the class name; an odd/even lesson ends in "■".
    const RoomWeek two = RoomSubjectWeeks::BuildRoomWeek(Rows({{1, 1, 1, "体育_彭-操场^)单周;"}}), 2, 5, U("操场"), kNames, false);
    // The false flag keeps the full class name with its department; the odd/even memo appends "■"
    // before "▲".
    EXPECT_EQ(two.cells[1][1], U("体育\n彭\n初^一.1■▲"));
    // The memo as the descriptor's reader takes it: a unified lesson on record starts no remark.
    const RoomWeek unified = RoomSubjectWeeks::BuildRoomWeek(
        Rows({{1, 1, 1, "数学_孙-101^250301升旗(校))"}, {2, 2, 2, "语文_王-101^补课"}}), 2, 5, U("101"), kNames, true);
    EXPECT_EQ(unified.cells[1][1], U("▲数学\n孙\n一.1"));
    EXPECT_EQ(unified.cells[2][2], U("语文\n王\n一.2▲"));
    // An empty room name matches no lesson.
    EXPECT_EQ(RoomSubjectWeeks::BuildRoomWeek(rows, 2, 5, QString(), kNames, true).cells[1][1], QString());
}

TEST(SubjectStatistics, GradeListsClassNumbersAndSchoolCounts)
{
    const auto rows = Rows({{1, 1, 1, "语文_王"}, {2, 1, 1, "语文_李-101"}, {3, 1, 1, "语文_赵"}, {2, 2, 5, "数学_孙"}});
    // Classes 1 and 2 make up the grade here, and both have 语文 at period 1 day 1, giving "1,2" and
    // a count of 2; class 3 is outside the grade.
    const SubjectStatistics grade = RoomSubjectWeeks::GradeStatistics(rows, 2, 5, U("语文"), 1, 2);
    EXPECT_EQ(RoomSubjectWeeks::StatisticsText(grade, 1, 1, true), U("1,2"));
    EXPECT_EQ(grade.counts[1][1], 2);
    const SubjectStatistics second = RoomSubjectWeeks::GradeStatistics(rows, 2, 5, U("语文"), 3, 1);
    EXPECT_EQ(RoomSubjectWeeks::StatisticsText(second, 1, 1, true), U("1"));

    QList<TimetableRow> withSpare = rows;
    TimetableRow stale;   // a row past the classes' rows is no lesson
    stale.day[0] = U("语文_旧");
    withSpare << stale;
    // With three classes only the first six rows count, so the stale seventh row adds nothing and
    // the slot shows "3 节". An empty slot gives an empty text, and an empty subject counts 0.
    const SubjectStatistics school = RoomSubjectWeeks::SchoolStatistics(withSpare, 2, 5, U("语文"), 3);
    EXPECT_EQ(RoomSubjectWeeks::StatisticsText(school, 1, 1, false), U("3 节"));
    EXPECT_EQ(RoomSubjectWeeks::StatisticsText(school, 2, 5, false), QString());
    EXPECT_EQ(RoomSubjectWeeks::SchoolStatistics(rows, 2, 5, QString(), 3).counts[1][1], 0);
}

TEST(CellSurvey, ListsEveryClassAtThePeriodAndSortsItsForms)
{
    const auto rows = Rows({{1, 2, 2, "数学_李-101^190301)"}, {2, 2, 2, "语文_王"}, {3, 2, 2, "-"}, {3, 1, 2, "英语_赵"}});
    // Class 3's "-" at this slot is skipped and its 英语 at period 1 is not listed; the change
    // record is stripped from class 1's line.
    const QStringList lines = CellSurvey::Lines(rows, 2, 2, 2, kNames.shortName);
    EXPECT_EQ(lines, (QStringList{U("一.1: 数学_李-101"), U("一.2: 语文_王")}));
    EXPECT_EQ(CellSurvey::Form(lines[0], CellSurvey::Sort::Subject), U("数学 : 一.1 : 李-101"));
    EXPECT_EQ(CellSurvey::Form(lines[0], CellSurvey::Sort::Name), U("李-101 : 一.1 : 数学"));
    // A line without "_" leaves both the subject and the teacher side empty.
    EXPECT_EQ(CellSurvey::Form(U("一.1: 班会"), CellSurvey::Sort::Subject), U(" : 一.1 : "));
    // By the code page's bytes 数 (shu) comes before 语 (yu), and 李 (li) before 王 (wang).
    EXPECT_EQ(CellSurvey::Sorted(lines, CellSurvey::Sort::Subject).first(), U("数学 : 一.1 : 李-101"));
    EXPECT_EQ(CellSurvey::Sorted(lines, CellSurvey::Sort::Name).first(), U("李-101 : 一.1 : 数学"));
    // Class sort orders the lines by class, so 一.1 comes before 一.2.
    EXPECT_EQ(CellSurvey::Sorted({U("一.2: 语文_王"), U("一.1: 数学_李")}, CellSurvey::Sort::Class).first(), U("一.1: 数学_李"));

    // PrintText and PrintPieces round-trip the lines; an empty text gives no pieces.
    EXPECT_EQ(CellSurvey::PrintPieces(CellSurvey::PrintText(lines)), lines);
    EXPECT_TRUE(CellSurvey::PrintPieces(QString()).isEmpty());
}

TEST(CellSurvey, PagePutsTwoPiecesToALine)
{
    const CellSurvey::PageLayout page = CellSurvey::Layout({U("a"), U("b"), U("c")}, 2000, 2800, 60, 40);
    // The title is centred at half the width, 1000, and a tenth of the height, 280; the rule lies
    // at 360.
    EXPECT_DOUBLE_EQ(page.titleCentre.x(), 1000);
    EXPECT_DOUBLE_EQ(page.titleCentre.y(), 280);
    EXPECT_DOUBLE_EQ(page.ruleY, 360);
    ASSERT_EQ(page.pieces.size(), 3);
    EXPECT_EQ(page.pieces[0].at, QPointF(200, 410));
    EXPECT_EQ(page.pieces[1].at, QPointF(1100, 410));
    // Two pieces share a line, at x 200 and 1100, so the third piece wraps to x 200 on the next
    // line, 50 units lower.
    EXPECT_EQ(page.pieces[2].at, QPointF(200, 460));
}

} // namespace
