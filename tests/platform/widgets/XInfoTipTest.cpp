/*
 * Checks a balloon tip in several ways. A pure geometry function sizes the body and places the
 * window so the tail's point lands on a given screen point, and the background colour is picked by
 * index. A show delay is restarted by each new request. The balloon hides when the pointer enters
 * it or, under periodic checks, when the pointer leaves the point.
 */
#include "platform/widgets/XInfoTip.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs a local event loop for the given time so the tip's timers can fire inside a test.
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(XInfoTip, GeometryPutsTheTailTipOnThePoint)
{
    struct Case { QSize text, icon; int width, height; };
    const Case cases[] = {
        {{100, 16}, {}, 124, 36},
        {{100, 16}, {32, 32}, 161, 36},
        {{100, 16}, {48, 48}, 177, 48},
        {{10, 8}, {}, 34, 28},
    };
    const QPoint tip(500, 400);
    for (const Case& c : cases) {
        const BalloonGeometry g = ComputeBalloonGeometry(c.text, c.icon, tip);
        EXPECT_EQ(g.body, QSize(c.width, c.height));
        EXPECT_EQ(g.window.size(), QSize(c.width, c.height + 25));
        EXPECT_EQ(g.window.topLeft() + g.tail[1], tip);
        EXPECT_EQ(g.tail[0], QPoint(c.width / 2 - 12, c.height - 10));
        EXPECT_EQ(g.tail[2], QPoint(c.width / 2 + 12, c.height - 10));
    }
    // For a 124 by 36 body the window is 124 by 61, and 438 + 62 and 349 + 51 give back the point
    // (500, 400): the tail's point sits half a width across and ten pixels above the bottom of the
    // window.
    const BalloonGeometry g = ComputeBalloonGeometry({100, 16}, {}, tip);
    EXPECT_EQ(g.window, QRect(438, 349, 124, 61));
}

TEST(XInfoTip, ColourByIndexOtherIndexKeepsThePrevious)
{
    CXInfoTip tip;
    tip.Create(nullptr);
    EXPECT_EQ(tip.BackColour(), QColor(192, 192, 192));
    const QColor expected[] = {{255, 255, 192}, {255, 255, 255}, {192, 255, 255}, {255, 192, 255}};
    for (int i = 0; i < 4; ++i) {
        tip.Show(QStringLiteral("x"), i, QPoint(10, 10));
        EXPECT_EQ(tip.BackColour(), expected[i]) << i;
    }
    // Indexes outside 0 to 3, above or below, leave the last chosen colour in place.
    tip.Show(QStringLiteral("x"), 7, QPoint(10, 10));
    EXPECT_EQ(tip.BackColour(), expected[3]);
    tip.Show(QStringLiteral("x"), -1, QPoint(10, 10));
    EXPECT_EQ(tip.BackColour(), expected[3]);
    tip.Hide();
}

TEST(XInfoTip, ShownAfterTheDelayARepeatedRequestRestartsIt)
{
    QWidget owner;
    CXInfoTip tip;
    tip.Create(&owner);
    tip.Show(QStringLiteral("第一条"), 0, QPoint(300, 300));
    Wait(450);
    EXPECT_FALSE(tip.isVisible());
    Wait(100);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_FALSE(tip.IsWaiting());

    tip.Hide();
    tip.Show(QStringLiteral("第一条"), 0, QPoint(300, 300));
    Wait(300);
    // Asked again 300 ms into the delay, the tip is still hidden 600 ms after the first request.
    // It shows only about 550 ms after the second request, with the second text and point.
    tip.Show(QStringLiteral("第二条\n两行"), 2, QPoint(200, 250));
    Wait(300);
    EXPECT_FALSE(tip.isVisible());
    Wait(250);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.Text(), QStringLiteral("第二条\n两行"));
    EXPECT_EQ(tip.geometry().topLeft() + QPoint(tip.width() / 2, tip.height() - 10), QPoint(200, 250));
    EXPECT_FALSE(tip.mask().isEmpty());

    // The pointer coming over the tip hides it.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(tip.mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(&tip, &enter);
    EXPECT_FALSE(tip.isVisible());
}

TEST(XInfoTip, CheckHidesUnlessThePointerRestsOnThePoint)
{
    CXInfoTip tip;
    tip.Create(nullptr);
    tip.SetCheckInterval(100);
    const QPoint elsewhere = QCursor::pos() + QPoint(300, 300);   // the balloon clear of the pointer
    tip.Show(QStringLiteral("单元格提示"), 1, elsewhere);
    Wait(550);
    ASSERT_TRUE(tip.isVisible());
    Wait(150);
    EXPECT_FALSE(tip.isVisible());

    tip.Show(QStringLiteral("鼠标处"), 3);   // at the pointer
    Wait(550);
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.TipPoint(), QCursor::pos());
    Wait(250);
    EXPECT_TRUE(tip.isVisible());
    tip.Hide();
}
