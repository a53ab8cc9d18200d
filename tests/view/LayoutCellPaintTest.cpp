/*
 * Tests for the cell-paint helpers. ClassCellPaint takes a class cell's lesson descriptor, the
 * cell's note, a display option and a markers switch, and returns the painted text, the cell kind,
 * the subject that picks the colour, and whether a small font is needed. TeacherCellText builds a
 * teacher week cell from a short text and the full descriptor. Each test runs a table of cases
 * through the function under test. The cases cover the descriptor forms: "subject_teacher-room", a
 * "^" memo with an optional record closed by ")" followed by a remark, "(校)"-style unified
 * lessons, and "-" for a removed cell.
 */
#include "view/core/layout/CellPaint.h"

#include <gtest/gtest.h>

namespace {

const QString Nl = QStringLiteral("\n");

} // namespace

// Options 0 to 3 show the subject, the teacher, subject and teacher, or all three, each on its own
// line. A missing room drops its line. "*" and "-操场" as teacher both paint "*". A unified lesson,
// or one ending in "(年)", paints whole under every option but takes its colour from the part
// before "(".
TEST(LayoutCellPaint, TextByDisplayOption)
{
    struct Case {
        QString descriptor;
        int option;
        QString text;
        QString colourSubject;
    } cases[] = {
        {QStringLiteral("语文_张三-101"), 0, QStringLiteral("语文"), QStringLiteral("语文")},
        {QStringLiteral("语文_张三-101"), 1, QStringLiteral("张三"), QStringLiteral("语文")},
        {QStringLiteral("语文_张三-101"), 2, QStringLiteral("语文\n张三"), QStringLiteral("语文")},
        {QStringLiteral("语文_张三-101"), 3, QStringLiteral("语文\n张三\n101"), QStringLiteral("语文")},
        {QStringLiteral("语文_张三"), 3, QStringLiteral("语文\n张三"), QStringLiteral("语文")},
        {QStringLiteral("体育_*"), 1, QStringLiteral("*"), QStringLiteral("体育")},
        {QStringLiteral("体育_-操场"), 1, QStringLiteral("*"), QStringLiteral("体育")},
        {QStringLiteral("升旗(校)"), 0, QStringLiteral("升旗(校)"), QStringLiteral("升旗")},
        {QStringLiteral("升旗(校)"), 3, QStringLiteral("升旗(校)"), QStringLiteral("升旗")},
        {QStringLiteral("语文_张三(年)"), 1, QStringLiteral("语文_张三(年)"), QStringLiteral("语文")},
        {QStringLiteral("语文^)"), 0, QStringLiteral("语文"), QStringLiteral("语文")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor.toStdString() + " option " + std::to_string(c.option));
        // There is no note and the markers are on, so "语文^)" paints plain "语文": an empty memo adds
        // no marker.
        const CellPaint p = ClassCellPaint(c.descriptor, QString(), c.option, true);
        EXPECT_EQ(p.kind, CellPaint::Kind::Lesson);
        EXPECT_EQ(p.text, c.text);
        EXPECT_EQ(p.colourSubject, c.colourSubject);
    }
}

TEST(LayoutCellPaint, CompositeLessonsUseTheCompositeText)
{
    // A composite lesson joins several subjects, teachers and rooms with "+". Option 2 shows both
    // teachers but no room, and only option 3 adds the rooms.
    const QString d = QStringLiteral("语文+数学_张三+李四-101+102");
    const CellPaint two = ClassCellPaint(d, QString(), 2, false);
    EXPECT_TRUE(two.text.contains(QStringLiteral("张三")));
    EXPECT_TRUE(two.text.contains(QStringLiteral("李四")));
    EXPECT_FALSE(two.text.contains(QStringLiteral("101")));
    const CellPaint three = ClassCellPaint(d, QString(), 3, false);
    EXPECT_TRUE(three.text.contains(QStringLiteral("102")));
}

// When markers are on, the order is: "●" for a note (a combined class), then "▲" before the
// subject for a change record. After the subject come "■" for a ";" in the memo and "▲" for a
// remark. A ")" that closes a unified lesson on record does not start a remark. "^1)" paints only
// the trailing "▲", unlike the record "^190301)".
TEST(LayoutCellPaint, MarkersInTheirOrder)
{
    const QString note = QStringLiteral("  【初^一.2 班 语文_张三】");
    struct Case {
        QString descriptor;
        QString note;
        bool markers;
        QString text;
    } cases[] = {
        // every marker: combined, change record, odd/even week, remark
        {QStringLiteral("语文_张三^190301数学_李四)换课;"), note, true, QStringLiteral("●▲语文■▲")},
        {QStringLiteral("语文_张三^190301数学_李四)换课;"), note, false, QStringLiteral("语文")},
        {QStringLiteral("语文_张三^);"), QString(), true, QStringLiteral("语文■")},
        {QStringLiteral("语文_张三^)补课"), QString(), true, QStringLiteral("语文▲")},
        {QStringLiteral("语文_张三^190301)"), QString(), true, QStringLiteral("▲语文")},
        // The memo as the descriptor's reader takes it: the ")" of a unified lesson on record
        // starts no remark, and a memo without a record is all remark.
        {QStringLiteral("数学_孙伟^250301英语_何静(校))"), QString(), true, QStringLiteral("▲数学")},
        {QStringLiteral("数学_孙伟^250301升旗(校))"), QString(), true, QStringLiteral("▲数学")},
        {QStringLiteral("数学_孙伟^250301升旗(校))补课"), QString(), true, QStringLiteral("▲数学▲")},
        {QStringLiteral("语文_张三-101^补课"), QString(), true, QStringLiteral("语文▲")},
        {QStringLiteral("语文_张三^补课;"), QString(), true, QStringLiteral("语文■▲")},
        {QStringLiteral("语文_张三^1)"), QString(), true, QStringLiteral("语文▲")},
        {QStringLiteral("语文_张三"), note, true, QStringLiteral("●语文")},
        // a unified cell is never marked as a combined class
        {QStringLiteral("升旗(校)"), note, true, QStringLiteral("升旗(校)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor.toStdString());
        // When markers are off, every marker is dropped, the note's "●" included.
        EXPECT_EQ(ClassCellPaint(c.descriptor, c.note, 0, c.markers).text, c.text);
    }
}

// A "-" descriptor is Kind::Removed and takes the same record and remark markers around the "-".
// The note "x" adds no "●" to these cells. An empty descriptor is Kind::Empty with no text, even
// with a note and markers on.
TEST(LayoutCellPaint, RemovedAndEmptyCells)
{
    struct Case {
        QString descriptor;
        bool markers;
        QString text;
    } cases[] = {
        {QStringLiteral("-"), true, QStringLiteral("-")},
        {QStringLiteral("-^)补课"), true, QStringLiteral("-▲")},
        {QStringLiteral("-^190301语文_张三)"), true, QStringLiteral("▲-")},
        {QStringLiteral("-^190301语文_张三)补课"), true, QStringLiteral("▲-▲")},
        {QStringLiteral("-^190301语文_张三)补课"), false, QStringLiteral("-")},
        {QStringLiteral("-^250301升旗(校))"), true, QStringLiteral("▲-")},
        {QStringLiteral("-^补课"), true, QStringLiteral("-▲")},
    };
    for (const Case& c : cases) {
        const CellPaint p = ClassCellPaint(c.descriptor, QStringLiteral("x"), 3, c.markers);
        EXPECT_EQ(p.kind, CellPaint::Kind::Removed) << c.descriptor.toStdString();
        EXPECT_EQ(p.text, c.text) << c.descriptor.toStdString();
    }
    const CellPaint empty = ClassCellPaint(QString(), QStringLiteral("x"), 0, true);
    EXPECT_EQ(empty.kind, CellPaint::Kind::Empty);
    EXPECT_TRUE(empty.text.isEmpty());
}

TEST(LayoutCellPaint, SmallFontAboveThirtyWidthUnits)
{
    // The painted text is measured in width units. Each of these characters counts 2, so fifteen
    // of them give 30 and sixteen give 32. A Latin letter counts 1.
    const QString fifteen = QString(15, QChar(0x8BED)); // 15 CJK characters: width 30
    EXPECT_FALSE(ClassCellPaint(fifteen + QStringLiteral("_张"), QString(), 0, false).smallFont);
    EXPECT_TRUE(ClassCellPaint(fifteen + QStringLiteral("语_张"), QString(), 0, false).smallFont);
    // The switch is strictly above 30: 30 letters keep the normal font and 31 shrink it.
    EXPECT_FALSE(ClassCellPaint(QString(30, QLatin1Char('a')) + QStringLiteral("_b"), QString(), 0, false).smallFont);
    EXPECT_TRUE(ClassCellPaint(QString(31, QLatin1Char('a')) + QStringLiteral("_b"), QString(), 0, false).smallFont);
    // the markers count too
    EXPECT_TRUE(ClassCellPaint(fifteen + QStringLiteral("_张^);"), QString(), 0, true).smallFont);
}

// shortName keeps the text after the first "^". The result puts the text after ">" on the first
// line and the shortened class on the second. Any tab-separated class part stays after that. The
// record marker leads the text, and the "■" and remark markers go at the very end. In the one case
// with a tab-separated class and markers on, a leading "●" is also painted. Empty input gives
// empty output.
TEST(LayoutCellPaint, TeacherWeekCells)
{
    const auto shortName = [](const QString& name) { return name.mid(name.indexOf('^') + 1); };
    EXPECT_EQ(TeacherCellText(QStringLiteral("初^一.2>语文 101"), QStringLiteral("初^一.2>语文_张三-101"),
                              true, shortName),
              QStringLiteral("语文 101\n一.2"));
    EXPECT_EQ(TeacherCellText(QStringLiteral("初^一.2>语文\t  一.3"),
                              QStringLiteral("初^一.2>语文_张三^190301数学_李四)换课;\t  一.3"), true,
                              shortName),
              QStringLiteral("●▲语文\n一.2\t  一.3■▲"));
    EXPECT_EQ(TeacherCellText(QStringLiteral("初^一.2>语文\t  一.3"),
                              QStringLiteral("初^一.2>语文_张三^);"), false, shortName),
              QStringLiteral("语文\n一.2\t  一.3"));
    EXPECT_EQ(TeacherCellText(QStringLiteral("初^一.2>数学"), QStringLiteral("初^一.2>数学_孙伟^250301升旗(校))"),
                              true, shortName),
              QStringLiteral("▲数学\n一.2"));
    EXPECT_EQ(TeacherCellText(QStringLiteral("初^一.2>数学"), QStringLiteral("初^一.2>数学_孙伟^补课"), true, shortName),
              QStringLiteral("数学\n一.2▲"));
    EXPECT_EQ(TeacherCellText(QString(), QString(), true, shortName), QString());
}
