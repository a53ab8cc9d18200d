/*
 * Tests the text form of a timetable cell. A lesson part reads "subject_teacher-room", with "+"
 * joining several names and an optional unified marker. It may be followed by "^" and a memo: a
 * change record (six date digits, then the previous lesson, closed by ")"), a remark, and a final
 * ";" as the odd/even week mark. Part extraction by code, splitting, room matching, assignment
 * conversion, marker stripping, memo read/write round trips, dated changes and per-day row access
 * are each checked against tables of worked cases.
 */
#include "school/store/RecordSets.h"
#include "school/formats/TextHelpers.h"
#include "tests/support/TempDatabase.h"
#include "school/formats/CellDescriptor.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print QString values as quoted text in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

TEST(CellDescriptor, PartCodes)
{
    // Each code lines up with a column of parts. Codes 1 to 5 give the whole lesson, subject,
    // teacher, room, and the lesson without its room. Codes -1 to -5 give the whole memo, change
    // date, previous lesson, remark and week mark.
    const int codes[] = {1, 2, 3, 4, 5, -1, -2, -3, -4, -5};
    struct Case { const char* descriptor; const char* parts[10]; };
    // Worked example: "语文_张三-101^250301数学_李四)换课;" splits into lesson "语文_张三-101" and memo
    // "250301数学_李四)换课;". The memo then splits into date "250301", previous lesson "数学_李四", remark
    // "换课" and mark ";". In "a^250301升旗(校)" the only ")" closes the marker, so no record is found
    // and the whole memo is remark.
    const Case cases[] = {
        {"", {"", "", "", "", "", "", "", "", "", ""}},
        {"-", {"-", "", "", "", "-", "", "", "", "", ""}},
        {"升旗(校)", {"升旗(校)", "升旗", "", "", "升旗(校)", "", "", "", "", ""}},
        {"语文_张三-101", {"语文_张三-101", "语文", "张三", "101", "语文_张三", "", "", "", "", ""}},
        {"体育_*-操场", {"体育_*-操场", "体育", "*", "操场", "体育_*", "", "", "", "", ""}},
        {"班会_*(年)", {"班会_*(年)", "班会", "*(年)", "", "班会_*(年)", "", "", "", "", ""}},
        {"语文+英语_张三+李四-101+102^);",
         {"语文+英语_张三+李四-101+102", "语文+英语", "张三+李四", "101+102", "语文+英语_张三+李四", ");", "", "", "", ";"}},
        {"-^)补课", {"-", "", "", "", "-", ")补课", "", "", "补课", ""}},
        {"-^250301语文_张三)", {"-", "", "", "", "-", "250301语文_张三)", "250301", "语文_张三", "", ""}},
        {"数学_李四^250301)", {"数学_李四", "数学", "李四", "", "数学_李四", "250301)", "250301", "", "", ""}},
        {"语文_张三-101^250301数学_李四)换课;",
         {"语文_张三-101", "语文", "张三", "101", "语文_张三", "250301数学_李四)换课;", "250301", "数学_李四", "换课", ";"}},
        // The ")" of a unified previous lesson is not the memo's separator.
        {"语文_张三^250301升旗(校))换课",
         {"语文_张三", "语文", "张三", "", "语文_张三", "250301升旗(校))换课", "250301", "升旗(校)", "换课", ""}},
        {"沖_奮-鋆^250301班会_*(年))", {"沖_奮-鋆", "沖", "奮", "鋆", "沖_奮", "250301班会_*(年))", "250301", "班会_*(年)", "", ""}},
        // A memo that cannot be taken apart (written by hand or by another tool) is all remark.
        {"^", {"", "", "", "", "", "", "", "", "", ""}},
        {"^^", {"", "", "", "", "", "^", "", "", "^", ""}},
        {"a^(", {"a", "", "", "", "a", "(", "", "", "(", ""}},
        {"a^1)", {"a", "", "", "", "a", "1)", "", "", "1)", ""}},
        {"语文_张三-101^补课", {"语文_张三-101", "语文", "张三", "101", "语文_张三", "补课", "", "", "补课", ""}},
        {"语文_张三^补课;", {"语文_张三", "语文", "张三", "", "语文_张三", "补课;", "", "", "补课", ";"}},
        {"a^250301升旗(校)", {"a", "", "", "", "a", "250301升旗(校)", "", "", "250301升旗(校)", ""}},
        // A change record begins with six date digits: before a ")" anything else is no record.
        {"a^25030)x", {"a", "", "", "", "a", "25030)x", "", "", "25030)x", ""}},
        {"a^25030);", {"a", "", "", "", "a", "25030);", "", "", "25030)", ";"}},
        {"a^补课补课补课)x", {"a", "", "", "", "a", "补课补课补课)x", "", "", "补课补课补课)x", ""}},
        {"a^250301)x", {"a", "", "", "", "a", "250301)x", "250301", "", "x", ""}},
        // The remark is all that follows the record's ")", but for the week mark at the very end.
        {"a^);x", {"a", "", "", "", "a", ");x", "", "", ";x", ""}},
        {"a^)x)y", {"a", "", "", "", "a", ")x)y", "", "", "x)y", ""}},
        {"_-", {"_-", "", "", "", "_", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const QString d = U(c.descriptor);
        // Code 0 always returns the descriptor unchanged. Codes 6 and -6, just outside the table,
        // must give empty text for every case.
        EXPECT_EQ(ExtractDescriptorPart(d, 0), d);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(ExtractDescriptorPart(d, codes[i]), U(c.parts[i])) << c.descriptor << " code " << codes[i];
        }
        EXPECT_EQ(ExtractDescriptorPart(d, 6), U("")) << c.descriptor;
        EXPECT_EQ(ExtractDescriptorPart(d, -6), U("")) << c.descriptor;
    }
}

TEST(CellDescriptor, SplitCellDescriptor)
{
    // A LessonParts holds subject, teacher and room. It stays empty for "", "-" and a lesson
    // without "_", even though part code 2 still yields "升旗" from "升旗(校)". A marker after the
    // teacher stays in the teacher name, and any memo is ignored.
    struct Case { const char* lesson; LessonParts parts; };
    const Case cases[] = {
        {"", {}},
        {"-", {}},
        {"升旗(校)", {}},
        {"语文_张三", {U("语文"), U("张三"), U("")}},
        {"语文_*-101", {U("语文"), U("*"), U("101")}},
        {"语文_张三(校)", {U("语文"), U("张三(校)"), U("")}},
        {"A+B_X+Y-1+2", {U("A+B"), U("X+Y"), U("1+2")}},
        {"沖_奮-鋆", {U("沖"), U("奮"), U("鋆")}},
        {"数学_李四^250301语文_张三-101)", {U("数学"), U("李四"), U("")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitCellDescriptor(U(c.lesson)), c.parts) << c.lesson;
    }
}

TEST(CellDescriptor, LessonUsesRoomByWholeNames)
{
    // Rooms are matched as whole "+"-separated names: "10" does not match "101", and "2" matches
    // "1+2" but not "12+3". A trailing unified marker does not stop "操场" from matching. An empty
    // room or a lesson with no room never matches.
    struct Case { const char* lesson; const char* room; bool uses; };
    const Case cases[] = {
        {"语文_张三-101", "101", true},
        {"语文_张三-101", "10", false},
        {"语文_张三-10", "101", false},
        {"A+B_X+Y-1+2", "2", true},
        {"A+B_X+Y-12+3", "2", false},
        {"升旗_张三-操场(校)", "操场", true},
        {"语文_张三", "101", false},
        {"语文_张三-101", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LessonUsesRoom(U(c.lesson), U(c.room)), c.uses) << c.lesson << " " << c.room;
}

TEST(CellDescriptor, AssignmentItemToDescriptor)
{
    // "subject_count=teachers" becomes "subject_teachers", and empty names beside a "+" are
    // dropped. An item with "_" but no "=" comes back whole, while "", "-" and a bare subject give
    // empty text.
    struct Case { const char* item; const char* lesson; };
    const Case cases[] = {
        {"", ""}, {"-", ""}, {"数学", ""},
        {"数学_5=张三", "数学_张三"},
        {"体育_2=王五+赵六", "体育_王五+赵六"},
        {"数学_5=", "数学_"},
        {"数学_5", "数学_5"},
        {"体育_2=+王五", "体育_王五"},
        {"体育_2=赵六+", "体育_赵六"},
        {"奮_3=沖", "奮_沖"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssignmentItemToDescriptor(U(c.item)), U(c.lesson)) << c.item;
    }
}

TEST(CellDescriptor, StripCellMarkers)
{
    // Every "▲" is removed; "●" and "■" stay in the text. The result adds 2 for "●" and 1 for "■",
    // so a cell with both returns 3.
    struct Case { const char* shown; const char* stripped; int flags; };
    const Case cases[] = {
        {"", "", 0},
        {"●▲语文_张三■▲", "●语文_张三■", 3},
        {"▲-▲", "-", 0},
        {"语文■", "语文■", 1},
        {"●▲-", "●-", 2},
        {"▲语文■▲", "语文■", 1},
        {"▲", "", 0},
        {"●", "●", 2},
        {"▲-", "-", 0},
    };
    for (const Case& c : cases) {
        QString text = U(c.shown);
        EXPECT_EQ(StripCellMarkers(text), c.flags) << c.shown;
        EXPECT_EQ(text, U(c.stripped)) << c.shown;
    }
}

TEST(CellDescriptor, MemoRoundTrip)
{
    const char* lessons[] = {"", "-", "语文_张三-101", "升旗(校)", "语文+数学_沖+奮-101+102", "班会_*(年)"};
    const char* previous[] = {"", "-", "数学_李四", "升旗(校)", "体育_*-操场", "班会_*(系)", "A+B_X+Y-1+2"};
    const char* remarks[] = {"", "换课", "补课沖奮"};
    const QString date = ChangeDay(false, QDate(2025, 3, 1));
    EXPECT_EQ(date, U("250301"));
    // A true first argument gives no date, so a memo built from it carries no change record.
    EXPECT_EQ(ChangeDay(true, QDate(2025, 3, 1)), QString());
    for (const char* lesson : lessons) {
        for (const char* prev : previous) {
            for (const char* remark : remarks) {
                for (bool oddEven : {false, true}) {
                    for (bool daily : {false, true}) {
                        // Every combination of lesson, previous lesson, remark, week mark and
                        // dated or undated memo is written and then read back. The lesson part
                        // must survive, the memo must read back equal, and HasMemo must be true
                        // exactly when the memo is not empty.
                        if (!daily && *prev)
                            continue;   // pre-term memos have no change record
                        const CellMemo memo{daily ? date : QString(), U(prev), U(remark), oddEven};
                        const QString d = WriteCellDescriptor(U(lesson), memo);
                        EXPECT_EQ(ExtractDescriptorPart(d, PartLesson), U(lesson)) << d.toStdString();
                        EXPECT_EQ(ReadCellMemo(d), memo) << d.toStdString();
                        EXPECT_EQ(HasMemo(d), !(memo == CellMemo{})) << d.toStdString();
                    }
                }
            }
        }
    }
    EXPECT_EQ(WriteCellDescriptor(U("语文_张三"), {}), U("语文_张三"));
    // An empty memo writes the lesson alone. A memo with only a remark and the week mark writes
    // "^)", then the remark, then ";".
    EXPECT_EQ(WriteCellDescriptor(U("语文_张三"), {U(""), U(""), U("换课"), true}), U("语文_张三^)换课;"));

    // Read and written again: a well-formed cell comes back byte for byte, a memo that cannot be
    // taken apart comes back whole as the remark, and a memo that held nothing stays only when
    // asked to.
    const struct {
        const char* descriptor;
        EmptyMemo empty;
        const char* rewritten;
    } cells[] = {
        {"语文_张三^250301升旗(校))换课;", EmptyMemo::Drop, "语文_张三^250301升旗(校))换课;"},
        {"-^250301班会_*(年))", EmptyMemo::Drop, "-^250301班会_*(年))"},
        {"a^250301)x", EmptyMemo::Drop, "a^250301)x"},
        {"a^25030)x", EmptyMemo::Drop, "a^)25030)x"},
        {"a^1)", EmptyMemo::Drop, "a^)1)"},
        {"语文_张三-101^补课", EmptyMemo::Drop, "语文_张三-101^)补课"},
        {"语文_张三^补课;", EmptyMemo::Drop, "语文_张三^)补课;"},
        {"a^补课补课补课)x;", EmptyMemo::Drop, "a^)补课补课补课)x;"},
        {"a^);x", EmptyMemo::Drop, "a^);x"},
        {"a^;", EmptyMemo::Drop, "a^);"},
        {"-^)", EmptyMemo::Keep, "-^)"},
        {"-^)", EmptyMemo::Drop, "-"},
        {"语文_张三", EmptyMemo::Keep, "语文_张三^)"},
    };
    for (const auto& c : cells) {
        const QString d = U(c.descriptor);
        const QString rewritten = WriteCellDescriptor(ExtractDescriptorPart(d, PartLesson), ReadCellMemo(d), c.empty);
        EXPECT_EQ(rewritten, U(c.rewritten)) << c.descriptor;
        // Reading the rewritten cell must give the same memo as the original, so a second rewrite
        // changes nothing.
        EXPECT_EQ(ReadCellMemo(rewritten), ReadCellMemo(d)) << c.descriptor;
    }

    // The writer mirrors the reader: a lesson goes on record only behind a whole date, else a
    // lesson of six or more characters would be read back as one.
    const struct {
        CellMemo memo;
        const char* cell;
    } records[] = {
        {{U("25030"), U(""), U("x"), false}, "a^)x"},
        {{U("2503x1"), U("语文_张三"), U("x"), false}, "a^)x"},
        {{U(""), U("语文_张三-101"), U("x"), false}, "a^)x"},
        {{U("2503011"), U("语文_张三"), U(""), true}, "a^);"},
    };
    for (const auto& c : records) {
        const QString d = WriteCellDescriptor(U("a"), c.memo);
        EXPECT_EQ(d, U(c.cell)) << c.cell;
        EXPECT_EQ(ReadCellMemo(d), (CellMemo{U(""), U(""), c.memo.remark, c.memo.oddEven})) << c.cell;
    }
}

// One builder for every dated change: what the cell held is recorded as the readers take it back,
// a unified marker included, and a removed lesson hands on the lesson its record names.
TEST(CellDescriptor, DatedChangeRecordsTheLessonHeld)
{
    // The lesson part of the old cell, including any unified marker, becomes the previous lesson.
    // If the old cell is a removed lesson, the lesson its record names is passed on instead. An
    // empty or "-" cell records no previous lesson. The old remark is not kept, an empty new
    // lesson is written as "-", and a remark of ";" lands where the week mark is read.
    const struct {
        const char* before;
        const char* lesson;
        const char* remark;
        const char* cell;
        const char* held;   // as the memo reads it back
    } cases[] = {
        {"语文_张三-101^)补课", "数学_李四", "换课", "数学_李四^250301语文_张三-101)换课", "语文_张三-101"},
        {"升旗(校)", "", "", "-^250301升旗(校))", "升旗(校)"},
        {"语文_张三(年)^)x", "数学_李四", ";", "数学_李四^250301语文_张三(年));", "语文_张三(年)"},
        {"-^240910生物_丁娜)", "语文_张三", "", "语文_张三^250301生物_丁娜)", "生物_丁娜"},
        {"-", "语文_张三", "", "语文_张三^250301)", ""},
        {"", "语文_张三", "", "语文_张三^250301)", ""},
    };
    for (const auto& c : cases) {
        const QString cell = DatedChange(U(c.before), U(c.lesson), U("250301"), U(c.remark));
        EXPECT_EQ(cell, U(c.cell)) << c.before;
        EXPECT_EQ(ExtractDescriptorPart(cell, PartPreviousLesson), U(c.held)) << c.before;
        EXPECT_EQ(ExtractDescriptorPart(cell, PartChangeDate), U("250301")) << c.before;
    }
    // Only a "-" lesson that carries a change record counts as removed. A bare "-" does not, and
    // neither does a real lesson with a record.
    EXPECT_TRUE(IsRemovedLesson(U("-^240910生物_丁娜)")));
    EXPECT_FALSE(IsRemovedLesson(U("-")));
    EXPECT_FALSE(IsRemovedLesson(U("语文_张三^240910生物_丁娜)")));
}

TEST(CellDescriptor, UnifiedLessons)
{
    EXPECT_TRUE(IsUnifiedLesson(U("升旗(校)")));
    EXPECT_TRUE(IsUnifiedLesson(U("班会_*(年)")));
    EXPECT_FALSE(IsUnifiedLesson(U("语文_张三")));
    EXPECT_EQ(SchoolMarker, U("(校)"));
    EXPECT_EQ(DepartmentMarker, U("(系)"));
    EXPECT_EQ(GradeMarker, U("(年)"));
}

TEST(CellDescriptor, RowCellPartByDay)
{
    // Day 1 reads m_Monday and day 7 reads m_Sunday. Days 0 and 8 fall outside the week and give
    // empty text.
    TempDatabase temp;
    CCourseSet row(&temp.db);
    row.m_Monday = U("语文_张三-101^250301数学_李四)换课");
    row.m_Sunday = U("体育_*-操场");
    EXPECT_EQ(GetRowCellPart(row, 1, PartTeacher), U("张三"));
    EXPECT_EQ(GetRowCellPart(row, 1, PartRemark), U("换课"));
    EXPECT_EQ(GetRowCellPart(row, 7, PartRoom), U("操场"));
    EXPECT_EQ(GetRowCellPart(row, 0, PartWhole), U(""));
    EXPECT_EQ(GetRowCellPart(row, 8, PartLesson), U(""));
}

} // namespace
