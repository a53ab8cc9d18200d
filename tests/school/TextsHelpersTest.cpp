/*
 * Checks the shared text helpers: the fixed constants, double-width display widths,
 * reserved-character checks, comma- and plus-joined list lookups, range names cut out between
 * delimiters, composite lesson cells, and the search for the separator that ends a name. Most
 * tests are tables of cases run in a loop that print the input on failure. The name-separator
 * search is also compared, over twenty thousand generated texts, with a slower reference search
 * that looks up each separator on its own. A final test walks an import line name by name.
 */
#include "school/formats/CompositeLesson.h"
#include "school/formats/NameSeparator.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "platform/core/TextWidth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <tuple>

// gtest uses this overload to print QString values in failure messages as quoted text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Tests spell their texts as UTF-8 literals, and this turns them into QString.
QString U(const char* s) { return QString::fromUtf8(s); }

TEST(TextsHelpers, ConstantsAreExact)
{
    EXPECT_EQ(ReservedNameChars, U("- ; ( ) ^ . , _ > = ●◆■▲"));
    EXPECT_EQ(DefaultMainTitle, U("( 2018 - 2019 学年度 第 2 学期 )"));
    // Two period-column headers come first, then indices 2 to 8 hold the seven weekdays.
    ASSERT_EQ(GridHeaderTexts.size(), 9);
    EXPECT_EQ(GridHeaderTexts[0], U("节次"));
    EXPECT_EQ(GridHeaderTexts[1], U("节次"));
    EXPECT_EQ(GridHeaderTexts[2], U("星期一"));
    EXPECT_EQ(GridHeaderTexts[8], U("星期日"));
    // U+FF1A is the full-width colon and U+3000 the full-width blank, spelled as code points.
    EXPECT_EQ(HeadTeacherUnknownText, QStringLiteral("班主任") + QChar(0xFF1A) + QChar(0x3000) + U("未知"));
}

TEST(TextsHelpers, GbkWidthCountsAsciiOneOthersTwo)
{
    EXPECT_EQ(GbkWidth(U("")), 0);
    EXPECT_EQ(GbkWidth(U("ab")), 2);
    // Each Chinese character counts 2 and each ASCII letter 1, so 2+2+1+1 gives 6.
    EXPECT_EQ(GbkWidth(U("语文ab")), 6);
    // A character outside the BMP is two UTF-16 units in a QString, and each unit counts 2, giving
    // 4.
    EXPECT_EQ(GbkWidth(U("𠀀")), 4);
    EXPECT_EQ(CutToWidth(U("初一A班"), 4), U("初一"));
    EXPECT_EQ(CutToWidth(U("初一A班"), 3), U("初"));   // never half a character
    // Here a (width 1) plus the pair (width 4) makes 5, which is more than 4. The pair is not
    // split, so only a is left.
    EXPECT_EQ(CutToWidth(U("a𠀀"), 4), U("a"));
    // The result is the first index whose start is at or past the width. 张三 fills width 4, giving
    // index 2. At width 3 the cut falls inside 三, and the index still moves past it to 2.
    EXPECT_EQ(IndexAtWidth(U("张三ab"), 4), 2);
    EXPECT_EQ(IndexAtWidth(U("张三ab"), 3), 2);
    // A width past the end gives the text's length.
    EXPECT_EQ(IndexAtWidth(U("ab"), 9), 2);
}

TEST(TextsHelpers, HasNoReservedChars)
{
    // Each text is checked once without '+' allowed and once with it, and only A+B tells the two
    // apart. Tab, CR, 0x01 and DEL are rejected, while a plain blank, '*', ']' and '★' pass.
    struct Case { const char* text; bool withoutPlus; bool withPlus; };
    const Case cases[] = {
        {"", true, true},        {"*", true, true},       {"张 三", true, true},
        {"A+B", true, false},    {"物_理", false, false}, {"a;b", false, false},
        {"初^一", false, false}, {"x●", false, false},    {"a.b", false, false},
        {"a]b", true, true},     {"★", true, true},       {"张(三", false, false},
        {"x▲", false, false},    {"x■", false, false},    {"x◆", false, false},
        {"a>b", false, false},   {"a=b", false, false},   {"a-b", false, false},
        {"a,b", false, false},   {"a)b", false, false},
        {"a\tb", false, false},  {"a\rb", false, false},  {"张\x01三", false, false},
        {"a\x7f" "b", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasNoReservedChars(U(c.text), false), c.withoutPlus) << c.text;
        EXPECT_EQ(HasNoReservedChars(U(c.text), true), c.withPlus) << c.text;
    }
}

TEST(TextsHelpers, CountPlusSignsAndChars)
{
    EXPECT_EQ(CountPlusSigns(U("")), 0);
    EXPECT_EQ(CountPlusSigns(U("A+B+")), 2);
    EXPECT_EQ(CountChars(U("")), 0);
    // CountChars counts code points rather than UTF-16 units, so the surrogate pair in 𠀀a counts
    // once and the total is 2.
    EXPECT_EQ(CountChars(U("两个ab")), 4);
    EXPECT_EQ(CountChars(U("𠀀a")), 2);
}

// A minimal target that records added items and answers the case-insensitive contains check from
// them.
class ListTarget : public IUniqueItemTarget {
public:
    QStringList items;
    bool ContainsNoCase(const QString& t) const override { return items.contains(t, Qt::CaseInsensitive); }
    void Add(const QString& t) override { items << t; }
};

TEST(TextsHelpers, AddUniqueItems)
{
    QStringList list;
    // Duplicates are dropped and the first copy kept. An empty item between two separators is
    // kept, as is one before a leading separator, but a trailing separator adds no empty last
    // item.
    AddUniqueItems(nullptr, &list, U("a,b,a"), QLatin1Char(','));
    EXPECT_EQ(list, QStringList({U("a"), U("b")}));

    list.clear();
    AddUniqueItems(nullptr, &list, U("a,,b"), QLatin1Char(','));
    EXPECT_EQ(list, QStringList({U("a"), U(""), U("b")}));

    list.clear();
    AddUniqueItems(nullptr, &list, U("a,b,"), QLatin1Char(','));
    EXPECT_EQ(list, QStringList({U("a"), U("b")}));

    list.clear();
    AddUniqueItems(nullptr, &list, U(",语文,数学"), QLatin1Char(','));
    EXPECT_EQ(list, QStringList({U(""), U("语文"), U("数学")}));

    ListTarget combo;
    combo.items << U("A");
    list = QStringList{U("A")};
    // The target's case-insensitive check keeps "a" out because "A" is already there. The list
    // compares case-sensitively, so it still gains "a".
    AddUniqueItems(&combo, &list, U("a"), QLatin1Char(','));
    EXPECT_EQ(combo.items, QStringList({U("A")}));
    EXPECT_EQ(list, QStringList({U("A"), U("a")}));

    AddUniqueItems(nullptr, nullptr, U("x"), QLatin1Char(','));   // both absent: nothing to do
}

TEST(TextsHelpers, FindListItemByKey)
{
    // The result is the character index where the key's item starts. The key must equal a whole
    // item name before its '_', and only ',' splits items, so '=' does not. An empty key gives 0
    // on non-empty text, and empty text gives -1.
    EXPECT_EQ(FindListItemByKey(U("语文_5,数学_4"), U("语文")), 0);
    EXPECT_EQ(FindListItemByKey(U("语文_5,数学_4"), U("数学")), 5);   // 7 in bytes of the old code page
    EXPECT_EQ(FindListItemByKey(U("语文_5=数学"), U("数学")), -1);
    EXPECT_EQ(FindListItemByKey(U("语文_5,数学_4"), U("数")), -1);
    EXPECT_EQ(FindListItemByKey(U("abc"), U("")), 0);
    EXPECT_EQ(FindListItemByKey(U(""), U("语文")), -1);
}

TEST(TextsHelpers, ListsShareItem)
{
    // The result is not a plain count: against the same list, A+B gives 2 but B+A gives 1. Items
    // match only whole (王 does not match 王五), '*' never matches, and an empty side gives 0.
    struct Case { const char* first; const char* second; char sep; int result; };
    const Case cases[] = {
        {"A+B", "C+A+B+D", '+', 2}, {"B+A", "C+A+B+D", '+', 1}, {"A+E", "C+A", '+', 1},
        {"A", "A", '+', 1},         {"*", "A+*", '+', 0},       {"", "A", '+', 0},
        {"A", "", '+', 0},          {"王", "王五,赵六", ',', 0}, {"王五", "王五,赵六", ',', 1},
        {"+*+B", "B", '+', 1},      {"张三+李四", "李四", '+', 1}, {"张", "张三", '+', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListsShareItem(U(c.first), U(c.second), QLatin1Char(c.sep)), c.result)
            << c.first << " / " << c.second;
}

TEST(TextsHelpers, CollectEnclosedParts)
{
    // Each name between an opening delimiter and the next '=' is collected and followed by two
    // blanks. Text before the first ']' is not taken, and a ']' with no '=' after it adds nothing.
    EXPECT_EQ(CollectEnclosedParts(U("]全校=1_1,]初^一.2=3_4,]"), QLatin1Char(']'), QLatin1Char('=')),
              U("全校  初^一.2  "));
    EXPECT_EQ(CollectEnclosedParts(U("全校=8_5]初^一.2=1_1]"), QLatin1Char(']'), QLatin1Char('=')),
              U("初^一.2  "));
    EXPECT_EQ(CollectEnclosedParts(U(""), QLatin1Char(']'), QLatin1Char('=')), U(""));
    EXPECT_EQ(CollectEnclosedParts(U("]abc"), QLatin1Char(']'), QLatin1Char('=')), U(""));
    // Equal delimiters used to loop for ever; they give nothing.
    EXPECT_EQ(CollectEnclosedParts(U("|a|b|"), QLatin1Char('|'), QLatin1Char('|')), U(""));
}

TEST(TextsHelpers, FormatTodayAndBlanks)
{
    // The compact form has no separators and the other is dotted. Called without a date, the
    // result still has eight characters.
    EXPECT_EQ(FormatToday(true, QDate(2019, 3, 1)), U("20190301"));
    EXPECT_EQ(FormatToday(false, QDate(2019, 3, 1)), U("2019.03.01"));
    EXPECT_EQ(FormatToday(true).size(), 8);
    QString t = U(" 张 三　\t李四 ");
    // Both ASCII and full-width blanks are removed anywhere in the text, but tabs stay.
    RemoveBlanks(t);
    EXPECT_EQ(t, U("张三\t李四"));
    EXPECT_EQ(WithoutBlanks(U("a b")), U("ab"));
}

TEST(TextsHelpers, FormatCompositeCellText)
{
    // Each part is the subject, '_', the teacher, then a blank and the room only when the flag is
    // set. Parts joined with '+' pair up by position, one line per part.
    EXPECT_EQ(FormatCompositeCellText(U("语文"), U("张三"), U("101"), true), U("语文_张三 101"));
    EXPECT_EQ(FormatCompositeCellText(U("语文"), U("张三"), U("101"), false), U("语文_张三"));
    EXPECT_EQ(FormatCompositeCellText(U("语文+数学"), U("张三+李四"), U("101+102"), true),
              U("语文_张三 101\n数学_李四 102"));
    EXPECT_EQ(FormatCompositeCellText(U("语文+数学"), U("张三+李四"), U("101+102"), false),
              U("语文_张三\n数学_李四"));
    // Fewer teachers than subjects: the missing ones are empty, never the first repeated.
    EXPECT_EQ(FormatCompositeCellText(U("A+B+C+D"), U("x+y"), U("r1+r2+r3+r4"), true),
              U("A_x r1\nB_y r2\nC_ r3\nD_ r4"));
    // A multi-teacher lesson of one subject keeps all its teachers.
    EXPECT_EQ(FormatCompositeCellText(U("语文"), U("张三+李四"), U(""), false), U("语文_张三+李四"));
}

TEST(TextsHelpers, SelectCompositePartsByRoom)
{
    // The result holds the subjects and teachers whose room equals the given one, as two
    // '+'-joined lines separated by a newline. With no match it is just the newline, and rooms
    // beyond the last subject are ignored.
    EXPECT_EQ(SelectCompositePartsByRoom(U("语文+数学"), U("张三+李四"), U("101+102"), U("102")),
              U("数学\n李四"));
    EXPECT_EQ(SelectCompositePartsByRoom(U("语文+数学"), U("张三+李四"), U("101+102"), U("103")), U("\n"));
    EXPECT_EQ(SelectCompositePartsByRoom(U("语文+数学"), U("张三+李四"), U("101+101"), U("101")),
              U("语文+数学\n张三+李四"));
    EXPECT_EQ(SelectCompositePartsByRoom(U("语文"), U(""), U("101+102"), U("102")), U("\n"));
}

TEST(TextsHelpers, FindCompositePartOfTeacher)
{
    // The result is the subject and room of the teacher's part. An unknown teacher gets the last
    // part. With one teacher for two subjects and no rooms, even 张三 gives the last subject with an
    // empty room.
    EXPECT_EQ(FindCompositePartOfTeacher(U("语文+数学"), U("张三+李四"), U("101+102"), U("张三")), U("语文 101"));
    EXPECT_EQ(FindCompositePartOfTeacher(U("语文+数学"), U("张三+李四"), U("101+102"), U("李四")), U("数学 102"));
    EXPECT_EQ(FindCompositePartOfTeacher(U("语文+数学"), U("张三+李四"), U("101+102"), U("王五")), U("数学 102"));
    EXPECT_EQ(FindCompositePartOfTeacher(U("语文+数学"), U("张三"), U(""), U("张三")), U("数学 "));
}

TEST(TextsHelpers, FindNameSeparator)
{
    // nameEnd and restStart are QChar indices, wide marks a full-width separator, and in name mode
    // a blank near the start can count as padding inside the name.
    struct Case { const char* text; bool nameMode; bool found; int nameEnd; bool wide; };
    const Case cases[] = {
        {"张三,李四", false, true, 2, false},     // 4 in bytes
        {"张三，李四", false, true, 2, true},     // -4 in bytes
        {"张　三　数学", true, true, 3, true},    // -6 in bytes: the first blank pads the name
        {"张　三　数学", false, true, 1, true},
        {"张三李四", false, false, 4, false},     // -99
        {"，数学", false, true, 0, true},          // a full-width separator at the start
        {"王五　赵六", true, false, 5, false},    // the blank at width 4 pads: one name
        {"张 三   数学", true, false, 8, false},  // the double blank at width 5 is still padding
        {"张 三丰  数学", true, true, 4, false},  // a double blank at width 7 ends the name
        {"语文\t数学", false, true, 2, false},
        {"语文\n", false, true, 2, false},
        {"", false, false, 0, false},
    };
    for (const Case& c : cases) {
        const NameSeparator r = FindNameSeparator(U(c.text), c.nameMode);
        EXPECT_EQ(r.found, c.found) << c.text;
        EXPECT_EQ(r.nameEnd, c.nameEnd) << c.text;
        EXPECT_EQ(r.wide, c.wide) << c.text;
        if (r.found) {
            EXPECT_EQ(r.restStart, c.nameEnd + 1) << c.text;
        }
    }
    EXPECT_EQ(FindNameSeparator(U("张　三　数学"), true).nameWidth, 6);
}

// The search as first written: each separator looked up over the whole text, then the nearest.
NameSeparator PlainNameSeparator(const QString& text, bool nameMode)
{
    // Counts the display width of the text before index i.
    auto widthBefore = [&](qsizetype i) { return GbkWidth(QStringView(text).left(i)); };
    struct Hit { qsizetype at; bool wide; };
    QList<Hit> hits;
    auto add = [&](qsizetype at, bool wide) { if (at >= 0) hits.append({at, wide}); };
    add(text.indexOf(QLatin1Char(',')), false);
    add(text.indexOf(QChar(0xFF0C)), true);
    add(text.indexOf(QLatin1Char('\t')), false);
    add(text.indexOf(QLatin1Char('\n')), false);
    qsizetype blank = text.indexOf(QLatin1Char(' '));
    // In name mode, a blank that starts before width 5 is padding. Only a double blank found from
    // two width units further on, starting at width 6 or more, ends the name. Worked example: in 张
    // 三丰  数学 the blank is at width 2, the search starts at index 3, and the double blank at width
    // 7 ends the name at index 4.
    if (nameMode && blank >= 0 && widthBefore(blank) < 5) {
        blank = text.indexOf(QStringLiteral("  "), IndexAtWidth(text, widthBefore(blank) + 2));
        if (blank >= 0 && widthBefore(blank) < 6)
            blank = -1;
    }
    add(blank, false);
    qsizetype fullBlank = text.indexOf(QChar(0x3000));
    // A full-width blank before width 5 is padding in the same way. The next full-width blank ends
    // the name only if it starts at width 6 or more.
    if (nameMode && fullBlank >= 0 && widthBefore(fullBlank) < 5) {
        fullBlank = text.indexOf(QChar(0x3000), fullBlank + 1);
        if (fullBlank >= 0 && widthBefore(fullBlank) < 6)
            fullBlank = -1;
    }
    add(fullBlank, true);
    NameSeparator r;
    // With no separator, the whole text is the name and found stays false.
    if (hits.isEmpty()) {
        r.nameEnd = r.restStart = int(text.size());
        r.nameWidth = GbkWidth(text);
        return r;
    }
    // The earliest position wins. Each hit is a different character, so no two hits share a
    // position.
    const Hit first = *std::min_element(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
    // restStart is one past the separator, so after a double blank the rest begins with its second
    // blank.
    r = {true, int(first.at), int(first.at + 1), first.wide, widthBefore(first.at)};
    return r;
}

// The one-pass search finds what the plain search finds, and its width bound only cuts short
// a name that is too wide anyway.
TEST(TextsHelpers, NameSeparatorReadsOnceAndAgreesWithThePlainSearch)
{
    // Only separators, two ASCII letters and two wide characters, so nearly every text holds
    // several separators.
    static const QString alphabet = U("ab 　，,\t\n张三");
    unsigned seed = 11;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        for (int i = 0; i < round % 17; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += alphabet[int((seed >> 16) % unsigned(alphabet.size()))];
        }
        const bool nameMode = round % 2 == 0;
        const NameSeparator plain = PlainNameSeparator(text, nameMode);
        const NameSeparator once = FindNameSeparator(text, nameMode);
        // std::tie compares all five fields at once. ASSERT stops at the first disagreement, so
        // only one failing text is reported.
        ASSERT_EQ(std::tie(once.found, once.nameEnd, once.restStart, once.wide, once.nameWidth),
                  std::tie(plain.found, plain.nameEnd, plain.restStart, plain.wide, plain.nameWidth))
            << text.toStdString() << " nameMode " << nameMode;
        for (int maxWidth : {0, 3, 6, 10}) {
            const NameSeparator bounded = FindNameSeparator(text, nameMode, maxWidth);
            // If the name fits within the bound, the bound changes nothing but restStart. Past the
            // bound, the search may stop early but must still report a width over the bound.
            if (plain.nameWidth <= maxWidth) {
                ASSERT_EQ(std::tie(bounded.found, bounded.nameEnd, bounded.wide, bounded.nameWidth),
                          std::tie(plain.found, plain.nameEnd, plain.wide, plain.nameWidth))
                    << text.toStdString() << " maxWidth " << maxWidth;
            } else {
                ASSERT_GT(bounded.nameWidth, maxWidth) << text.toStdString() << " maxWidth " << maxWidth;
            }
        }
    }
}

// An import of 语文，　数学 (full-width comma, then full-width blank) takes both names whole.
TEST(TextsHelpers, NameSeparatorWalkYieldsNoGarbledName)
{
    // The full-width comma ends 语文. The full-width blank after it then gives an empty name, which
    // is skipped. The last name has no separator, so restStart equals the length and the loop
    // ends.
    QString rest = U("语文，　数学");
    QStringList names;
    while (!rest.isEmpty()) {
        const NameSeparator s = FindNameSeparator(rest, false);
        const QString name = rest.left(s.nameEnd);
        if (!name.isEmpty())
            names << name;
        rest = rest.mid(s.restStart);
    }
    EXPECT_EQ(names, QStringList({U("语文"), U("数学")}));
}

} // namespace
