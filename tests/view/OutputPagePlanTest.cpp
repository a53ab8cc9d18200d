#include "platform/core/TextWidth.h"
#include "tests/support/OutputFixture.h"
#include "view/core/output/PageCellText.h"
#include "view/core/output/PagePlan.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QPair>

#include <algorithm>

namespace {

// Every face 40 units high; a double-byte character as wide as the face is high, an ASCII one half that.
struct FixedMetrics : IPageMetrics {
    using IPageMetrics::Extent;
    int Size(PageFont) const override { return 40; }
    QSize Extent(PageFont, int size, const QString& text) const override { return QSize(size / 2 * GbkWidth(text), size); }
};

constexpr int W = 2000, H = 2800;

PageInput Input(const QString& subtitle = {})
{
    PageInput in;
    in.width = W;
    in.height = H;
    in.heading = QStringLiteral("课表管理　( 2018 - 2019 学年度 第 2 学期 )");
    in.subtitle = subtitle;
    in.title = QStringLiteral("初一 年级 3 班 - 周课表");
    in.date = QStringLiteral("2024.05.12");
    return in;
}

// Rows r (0 to P + 1) whose horizontal line is thick.
QList<int> ThickRows(const PagePlan& plan)
{
    QList<int> rows;
    for (const PageLine& l : plan.lines)
        if (l.pen == PagePen::Thick && l.y1 == l.y2)
            rows.append((l.y1 - plan.tableTop) / plan.rowHeight);
    return rows;
}

QStringList TextsIn(const PagePlan& plan, int left, int right)
{
    QStringList out;
    for (const PageText& t : plan.texts)
        if (t.mode == PageText::Mode::CentredLine && t.left == left && t.right == right && t.top > plan.tableTop)
            out.append(t.text);
    return out;
}

const PageText* Find(const PagePlan& plan, const QString& text)
{
    const auto it = std::find_if(plan.texts.begin(), plan.texts.end(), [&](const PageText& t) { return t.text == text; });
    return it == plan.texts.end() ? nullptr : &*it;
}

} // namespace

TEST(PagePlan, ThickLinesSectionsAndPeriodNumbers)
{
    const int L = W / 20;
    const PagePlan full = BuildPagePlan(Input(), FramedSnapshot(4, 3, 2, 0), FixedMetrics());
    EXPECT_EQ(ThickRows(full), (QList<int>{0, 1, 5, 8, 10}));
    EXPECT_EQ(TextsIn(full, L + 80, L + 160),
              (QStringList{"1", "2", "3", "4", "1", "2", "3", "1", "2"}));
    EXPECT_EQ(TextsIn(full, L, L + 80), (QStringList{"上", "下", "晚"}));
    // One weight for every period number, the first of a section as the others.
    for (const PageText& t : full.texts) {
        if (t.left == L + 80 && t.right == L + 160) {
            EXPECT_EQ(t.font, PageFont::BoldHeader) << t.text.toStdString();
        }
    }
    const PageText* evening = Find(full, QStringLiteral("晚"));
    ASSERT_NE(evening, nullptr);
    EXPECT_EQ(evening->top, full.tableTop + 8 * full.rowHeight);
    EXPECT_EQ(evening->bottom, full.tableTop + 10 * full.rowHeight);

    const PagePlan noAfternoon = BuildPagePlan(Input(), FramedSnapshot(4, 0, 2, 0), FixedMetrics());
    EXPECT_EQ(ThickRows(noAfternoon), (QList<int>{0, 1, 5, 7}));
    EXPECT_EQ(Find(noAfternoon, QStringLiteral("下")), nullptr);
    EXPECT_EQ(TextsIn(noAfternoon, L, L + 80), (QStringList{"上", "晚"}));
}

TEST(PagePlan, GeometryTitlesAndDays)
{
    const PagePlan plan = BuildPagePlan(Input(), FramedSnapshot(4, 3, 0, 0), FixedMetrics());
    const int L = W / 20, R = 19 * W / 20, C = (R - L - 160) / 5;
    EXPECT_EQ(Find(plan, QStringLiteral("星期六")), nullptr);
    const PageText* friday = Find(plan, QStringLiteral("星期五"));
    ASSERT_NE(friday, nullptr);
    EXPECT_EQ(friday->left, L + 160 + 4 * C);
    EXPECT_EQ(friday->right, L + 160 + 5 * C);

    // No subtitle: the timetable title lies half a row below the rule under the title line.
    const int top = 7 * H / 100;
    const PageText* heading = Find(plan, Input().heading);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->top, top);
    const PageText* title = Find(plan, Input().title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->top, top + 40 + 25 + plan.rowHeight / 2);
    EXPECT_EQ(Find(plan, Input().date)->left, 4 * W / 5);
    EXPECT_EQ(plan.tableTop, title->top + 40 + 25);

    const PagePlan sub = BuildPagePlan(Input(QStringLiteral("期中")), FramedSnapshot(4, 3, 0, 0), FixedMetrics());
    const PageText* subtitle = Find(sub, QStringLiteral("期中"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->font, PageFont::BoldHeader);
    EXPECT_EQ(subtitle->left + 80, 9 * W / 10);
    EXPECT_EQ(Find(sub, Input().title)->top, top + 40 + 25 + 30 + sub.rowHeight / 2);
}

TEST(PagePlan, CellTextsFitTheirBoxes)
{
    FixedMetrics m;
    // Fits in one line: centred in the box.
    QList<PageText> one = FitCellText(QStringLiteral("语文"), 100, 0, 400, 200, true, m);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].left, 100 + (300 - 80) / 2);
    EXPECT_EQ(one[0].top, (200 - 40) / 2);
    // A teacher-view cell of two lines: one step a line, from 30 units below the top.
    QList<PageText> two = FitCellText(QStringLiteral("初一.3\n语文"), 100, 0, 400, 200, false, m);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].text, QStringLiteral("初一.3"));
    EXPECT_EQ(two[0].top, 30);
    EXPECT_EQ(two[1].top, 70);
    EXPECT_EQ(two[1].left, 100 + (300 - 80) / 2);
    EXPECT_EQ(two[1].size, 40);
    // A unified arrangement stays in one line in any view.
    EXPECT_EQ(FitCellText(QStringLiteral("语文(年)"), 100, 0, 400, 200, false, m).size(), 1);
    // Three lines in a low box: centred in it, not pushed below its bottom.
    QList<PageText> low = FitCellText(QStringLiteral("语文\n王丽华\n高^一.1"), 100, 0, 400, 130, true, m);
    ASSERT_EQ(low.size(), 3);
    EXPECT_EQ(low[0].top, 5);
    EXPECT_EQ(low[2].top + 40, 125);
    // Too long for the box at the body size: wrapped and set smaller, every character kept.
    QList<PageText> longText = FitCellText(QString(40, QChar(0x8BED)), 100, 0, 400, 200, true, m);
    QString kept;
    for (const PageText& t : longText) {
        EXPECT_LT(t.size, 40);
        EXPECT_LE(t.left + m.Extent(PageFont::Body, t.size, t.text).width(), 400);
        EXPECT_LE(t.top + t.size, 200);
        kept += t.text;
    }
    EXPECT_EQ(kept, QString(40, QChar(0x8BED)));
}

namespace {

// Faces of the print settings as the layout sees them: the body's height and its line spacing.
struct FaceMetrics : IPageMetrics {
    int body = 50;
    int lineSpacing = 145;   // per cent of the face's height
    using IPageMetrics::Extent;
    int Size(PageFont font) const override { return font == PageFont::Body ? body : PageFontHeight(7); }
    QSize Extent(PageFont, int size, const QString& text) const override
    {
        return QSize(size * GbkWidth(text) / 2, (size * lineSpacing + 99) / 100);
    }
};

} // namespace

// Every line of every cell lies inside its cell and every character is printed, on pages whose
// table reaches down to the page's foot; the text keeps the body size wherever the page holds it.
TEST(PagePlan, EveryCellLineLiesInsideItsCellOnAFullPage)
{
    const struct { int morning, afternoon, evening; } days[] = {{3, 2, 0}, {4, 2, 2}, {6, 4, 4}};
    const struct { int width, height; } pages[] = {{2029, 2899}, {2899, 2029}};   // A4 portrait, landscape
    const struct { int body, lineSpacing; } faces[] = {{50, 145}, {50, 100}, {83, 130}, {100, 145}};
    const QString texts[] = {QStringLiteral("语文\n王丽华\n高^一.1"), QStringLiteral("●数学\n孙伟\n初^三.12"),
                             QStringLiteral("物理+化学\n欧阳修远+司马光\n1011+实验楼302")};
    for (const auto& d : days)
        for (const int weekendMode : {0, 2})
            for (const auto& page : pages)
                for (const auto& face : faces) {
                    FaceMetrics m;
                    m.body = face.body;
                    m.lineSpacing = face.lineSpacing;
                    TimetableSnapshot s = FramedSnapshot(d.morning, d.afternoon, d.evening, weekendMode);
                    s.viewMode = ViewMode::Room;
                    const int P = d.morning + d.afternoon + d.evening, D = s.Days();
                    for (int period = 1; period <= P; ++period)
                        for (int day = 1; day <= D; ++day)
                            PutCell(s, period, day, texts[(period + day) % 3]);
                    PageInput in = Input(QStringLiteral("期中"));
                    in.width = page.width;
                    in.height = page.height;
                    const PagePlan plan = BuildPagePlan(in, s, m);
                    const QString where = QStringLiteral("%1 periods, %2 days, %3x%4, face %5/%6")
                                              .arg(P).arg(D).arg(page.width).arg(page.height)
                                              .arg(face.body).arg(face.lineSpacing);
                    SCOPED_TRACE(where.toStdString());

                    const int K = plan.rowHeight, T = plan.tableTop;
                    const int L = page.width / 20, C = (19 * page.width / 20 - L - 160) / D;
                    EXPECT_EQ(plan.tableBottom, T + (P + 1) * K);
                    const int legendBottom = plan.tableBottom + 25 + m.Extent(PageFont::Header, QStringLiteral("鱼")).height();
                    EXPECT_LE(legendBottom, plan.usableBottom);
                    EXPECT_GE(legendBottom + P + 3, plan.usableBottom);
                    EXPECT_GE(plan.usableBottom, page.height * 97 / 100);

                    QMap<QPair<int, int>, QString> printed;
                    bool shrunk = false;
                    for (const PageText& t : plan.texts) {
                        if (t.font != PageFont::Body)
                            continue;
                        const int period = (t.top - T) / K, day = (t.left - L - 160) / C + 1;
                        ASSERT_TRUE(period >= 1 && period <= P && day >= 1 && day <= D) << t.text.toStdString();
                        const QSize ext = m.Extent(PageFont::Body, t.size, t.text);
                        EXPECT_GE(t.left, L + 160 + (day - 1) * C);
                        EXPECT_LE(t.left + ext.width(), L + 160 + day * C) << t.text.toStdString();
                        EXPECT_GE(t.top, T + period * K);
                        EXPECT_LE(t.top + ext.height(), T + (period + 1) * K) << t.text.toStdString();
                        printed[{period, day}] += t.text;
                        if (s.CellText(period, day) != texts[2])
                            shrunk = shrunk || t.size < face.body;
                    }
                    for (int period = 1; period <= P; ++period)
                        for (int day = 1; day <= D; ++day)
                            EXPECT_EQ(printed.value({period, day}), QString(s.CellText(period, day)).remove(QLatin1Char('\n')));
                    // An upright page of up to eight periods holds a room's three lines at the default size.
                    if (P <= 8 && face.body == 50 && page.height > page.width) {
                        EXPECT_FALSE(shrunk);
                    }
                }
}

TEST(PagePlan, MarkersAreStrippedAndMakeTheLegendDue)
{
    TimetableSnapshot s = FramedSnapshot(2, 0, 0, 0);
    s.SetColour(1, 3, MakeColorRef(0, 0, 255));
    PutCell(s, 1, 1, QStringLiteral("▲语文"));
    const PagePlan plain = BuildPagePlan(Input(), s, FixedMetrics());
    ASSERT_NE(Find(plain, QStringLiteral("语文")), nullptr);
    EXPECT_EQ(Find(plain, QStringLiteral("语文"))->colour, MakeColorRef(0, 0, 255));
    EXPECT_FALSE(std::any_of(plain.texts.begin(), plain.texts.end(),
                             [](const PageText& t) { return t.text.contains(QStringLiteral("合班课")); }));

    PutCell(s, 2, 2, QStringLiteral("●数学"));
    s.monochrome = true;
    const PagePlan marked = BuildPagePlan(Input(), s, FixedMetrics());
    EXPECT_EQ(Find(marked, QStringLiteral("语文"))->colour, MakeColorRef(0, 0, 0));
    const PageText* legend = Find(marked, QStringLiteral("● 合班课          ■ 单双周轮上课"));
    ASSERT_NE(legend, nullptr);
    EXPECT_EQ(legend->top, marked.tableBottom + 25);
    EXPECT_EQ(legend->colour, MakeColorRef(128, 128, 128));
}

TEST(PagePlan, FontHeightsDoNotDependOnThePrinter)
{
    EXPECT_EQ(PageFontHeight(8), 66);
    EXPECT_EQ(PageFontHeight(6), 50);
}

namespace {

// A full week of three-line cells, fourteen periods over seven days: the most a page must hold.
TimetableSnapshot FullWeek()
{
    TimetableSnapshot s = FramedSnapshot(5, 5, 4, 2);
    for (int period = 1; period <= 14; ++period)
        for (int day = 1; day <= s.Days(); ++day)
            PutCell(s, period, day, QStringLiteral("语文\n王丽华\n高^一.1"));
    return s;
}

} // namespace

// Margins that meet or cross (148 mm on each side of an A4 sheet either way round), or a page
// smaller than the titles: the plan says so and draws nothing. Any page the plan does draw keeps
// every cell's lines inside the cell, down to rows a few units tall.
TEST(PagePlan, APageWithoutRoomForTheTableDrawsNothingAndSaysSo)
{
    const TimetableSnapshot s = FullWeek();
    const GridGeometry g = s.Geometry();
    const struct { int width, height; bool room; } pages[] = {
        {10, -860, false},     // A4 landscape, 148 mm margins: 1 mm wide, less than nothing high
        {-860, 10, false},     // A4 portrait, the same margins
        {0, 0, false}, {-1, -1, false}, {2000, 0, false},
        {2000, 300, false},    // the titles alone fill the page
        {200, 2800, false},    // day columns narrower than a cell's ruled lines
        {2000, 2800, true}, {2899, 2029, true},
    };
    for (const auto& page : pages) {
        PageInput in = Input(QStringLiteral("期中"));
        in.width = page.width;
        in.height = page.height;
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(page.width).arg(page.height).toStdString());
        EXPECT_EQ(PageHasRoomForTable(in, g, FixedMetrics()), page.room);
        const PagePlan plan = BuildPagePlan(in, s, FixedMetrics());
        EXPECT_EQ(plan.noRoom, !page.room);
        if (!page.room) {
            EXPECT_TRUE(plan.lines.isEmpty());
            EXPECT_TRUE(plan.texts.isEmpty());
        }
    }

    // Heights from none to a page: the room check and the plan agree, and what is drawn fits.
    const int L = 2000 / 20, C = (19 * 2000 / 20 - L - 160) / s.Days();
    bool sawTinyRows = false, sawNoRoom = false;
    for (int height = -100; height <= 3000; height += 7) {
        PageInput in = Input();
        in.height = height;
        const PagePlan plan = BuildPagePlan(in, s, FixedMetrics());
        ASSERT_EQ(plan.noRoom, !PageHasRoomForTable(in, g, FixedMetrics())) << height;
        sawNoRoom = sawNoRoom || plan.noRoom;
        if (plan.noRoom)
            continue;
        const int K = plan.rowHeight, T = plan.tableTop;
        ASSERT_GT(K, 0) << height;
        sawTinyRows = sawTinyRows || K < 20;
        for (const PageText& t : plan.texts) {
            if (t.font != PageFont::Body)
                continue;
            const int period = (t.top - T) / K, day = (t.left - L - 160) / C + 1;
            ASSERT_TRUE(period >= 1 && period <= 14 && day >= 1 && day <= s.Days()) << height << " " << t.text.toStdString();
            const QSize ext = FixedMetrics().Extent(PageFont::Body, t.size, t.text);
            EXPECT_GE(t.top, T + period * K) << height;
            EXPECT_LE(t.top + ext.height(), T + (period + 1) * K) << height;
            EXPECT_LE(t.left + ext.width(), L + 160 + day * C) << height;
        }
    }
    EXPECT_TRUE(sawNoRoom);
    EXPECT_TRUE(sawTinyRows);
}

// Boxes of no size or inside out, as a page without room would give them: no line, no crash.
TEST(PagePlan, ACellBoxWithoutRoomHoldsNoLine)
{
    FixedMetrics m;
    const struct { int left, top, right, bottom; } boxes[] = {
        {100, 0, 100, 200}, {100, 0, 400, 0}, {400, 0, 100, 200}, {100, 200, 400, 197}, {100, 3, 97, 0},
    };
    for (const auto& b : boxes)
        for (const bool singleLine : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1,%2 %3,%4").arg(b.left).arg(b.top).arg(b.right).arg(b.bottom).toStdString());
            EXPECT_TRUE(FitCellText(QStringLiteral("语文\n王丽华"), b.left, b.top, b.right, b.bottom, singleLine, m).isEmpty());
            EXPECT_TRUE(FitCellText(QStringLiteral("语文"), b.left, b.top, b.right, b.bottom, singleLine, m).isEmpty());
        }
    // A box one unit high keeps what fits there and nothing below it.
    for (const PageText& t : FitCellText(QStringLiteral("语文\n王丽华\n高^一.1"), 100, 0, 400, 1, false, m))
        EXPECT_LE(t.top + m.Extent(PageFont::Body, t.size, t.text).height(), 1) << t.text.toStdString();
}
