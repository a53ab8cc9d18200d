/*
 * Exercises a hint strip widget in three ways: a free one-line fit test, a strip whose shown
 * height and mask follow the measured width of its text, and a strip that can be dragged inside
 * its parent view and is hidden by a double-click until the next ShowText.
 */
#include "platform/widgets/TiShiWnd.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

TEST(TiShiWnd, OneLineTestCountsDoubleByteWidth)
{
    struct Case { int width, charWidth, client; bool oneLine; };
    // The expected results match width * charWidth / 2 + charWidth / 2 < client. For 80 and 14
    // that is 560 + 7 = 567 < 600, for 90 it is 637, and width 0 leaves 7 < 8.
    const Case cases[] = {
        {40, 14, 288, true},    // 280 + 7 = 287 < 288
        {40, 14, 287, false},   // equal is not less
        {80, 14, 600, true},
        {90, 14, 600, false},
        {0, 14, 8, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HintFitsOneLine(c.width, c.charWidth, c.client), c.oneLine) << c.width << " " << c.client;
    }
}

struct HintFixture : ::testing::Test {
    QWidget view;
    CTiShiWnd* hint = nullptr;
    void SetUp() override
    {
        // The hint covers the top 60 pixels of an 800 by 500 view, and the drag test below uses
        // that 500 height as the bottom bound.
        view.resize(800, 500);
        hint = new CTiShiWnd(&view);
        hint->setGeometry(0, 0, 800, 60);
        view.show();
    }
};

TEST_F(HintFixture, StripHeightFollowsTheText)
{
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->objectName(), QStringLiteral("vdsoftmsg"));
    hint->ShowText(QString(40, QLatin1Char('a')));
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->StripHeight(), CTiShiWnd::OneLineHeight);
    EXPECT_EQ(hint->mask().boundingRect(), QRect(0, 0, 800, 25));

    // Eighty CJK characters count twice as wide as forty ASCII letters, so the same 800-pixel
    // strip wraps and its mask grows from 25 to 40.
    const QString longChinese = QString(80, QChar(0x8BFE));   // 课 × 80
    hint->ShowText(longChinese);
    EXPECT_EQ(hint->StripHeight(), CTiShiWnd::WrappedHeight);
    EXPECT_EQ(hint->mask().boundingRect(), QRect(0, 0, 800, 40));
    EXPECT_EQ(hint->Text(), longChinese);

    // A narrower view re-measures the same text.
    hint->ShowText(QString(40, QLatin1Char('a')));
    hint->resize(120, 60);
    EXPECT_EQ(hint->StripHeight(), CTiShiWnd::WrappedHeight);
}

TEST_F(HintFixture, DragStaysInTheViewAndDoubleClickHides)
{
    hint->ShowText(QStringLiteral("请选择班级"));
    const auto send = [&](QEvent::Type type, QPoint local, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(local), QPointF(hint->mapToGlobal(local)), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(hint, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(100, 10), Qt::LeftButton);
    // Moving 200 pixels down with the button held moves the strip by the same amount; x stays 0
    // because the pointer did not move sideways.
    send(QEvent::MouseMove, QPoint(100, 210), Qt::LeftButton);
    EXPECT_EQ(hint->pos(), QPoint(0, 200));
    // A move far below the view stops the strip with its one-line height flush against the bottom
    // of the view.
    send(QEvent::MouseMove, QPoint(100, 2000), Qt::LeftButton);
    EXPECT_EQ(hint->pos().y(), 500 - CTiShiWnd::OneLineHeight);
    send(QEvent::MouseButtonRelease, QPoint(100, 10), Qt::NoButton);
    send(QEvent::MouseMove, QPoint(100, 300), Qt::NoButton);
    EXPECT_EQ(hint->pos().y(), 500 - CTiShiWnd::OneLineHeight);   // no drag without the button

    send(QEvent::MouseButtonDblClick, QPoint(50, 10), Qt::LeftButton);
    EXPECT_FALSE(hint->isVisible());
    hint->ShowText(QStringLiteral("再次显示"));
    EXPECT_TRUE(hint->isVisible());
}
