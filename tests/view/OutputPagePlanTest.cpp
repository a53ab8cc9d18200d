#include "platform/core/TextWidth.h"
#include "tests/support/OutputFixture.h"
#include "view/core/output/PagePlan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Every character 40 units high; a double-byte character 40 wide, an ASCII one 20.
struct FixedMetrics : IPageMetrics {
    QSize Extent(PageFont, const QString& text) const override { return QSize(20 * GbkWidth(text), 40); }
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
    EXPECT_EQ(plan.rowHeight, (7 * H / 10) / 8);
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
    // Fits in one line: centred on the text's width.
    PageText one = FitCellText(QStringLiteral("语文"), 100, 0, 400, 200, true, m);
    EXPECT_EQ(one.mode, PageText::Mode::At);
    EXPECT_EQ(one.left, 100 + (300 - 80) / 2);
    EXPECT_EQ(one.top, (200 - 40) / 2);
    // A teacher-view cell of two lines wraps from 30 units below the top.
    PageText two = FitCellText(QStringLiteral("初一.3\n语文"), 100, 0, 400, 200, false, m);
    EXPECT_EQ(two.mode, PageText::Mode::WrappedCentred);
    EXPECT_EQ(two.font, PageFont::Body);
    EXPECT_EQ(two.top, 30);
    // A unified arrangement stays in one line in any view.
    EXPECT_EQ(FitCellText(QStringLiteral("语文(年)"), 100, 0, 400, 200, false, m).mode, PageText::Mode::At);
    // Too long for the box: the small font.
    PageText longText = FitCellText(QString(40, QChar(0x8BED)), 100, 0, 400, 200, true, m);
    EXPECT_EQ(longText.font, PageFont::SmallBody);
    EXPECT_EQ(longText.mode, PageText::Mode::WrappedCentred);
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
    EXPECT_EQ(legend->top, marked.tableBottom + marked.rowHeight / 2);
    EXPECT_EQ(legend->colour, MakeColorRef(128, 128, 128));
}

TEST(PagePlan, FontHeightsDoNotDependOnThePrinter)
{
    EXPECT_EQ(PageFontHeight(8), 66);
    EXPECT_EQ(PageFontHeight(6), 50);
}
