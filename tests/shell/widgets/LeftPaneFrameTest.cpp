// The left pane in the started main window: its tabs and what choosing them shows.
#include "tests/support/DemoFrame.h"

#include "shell/widgets/PppView.h"

#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTreeWidget>

namespace {

void ClickTab(CPppView* pane, int tab)
{
    QTabBar* bar = pane->tabBar();
    const QPoint at = bar->tabRect(tab).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
}

QString ShownTeacherChooserText(const CCourseView* view)
{
    for (const QComboBox* combo : view->findChildren<QComboBox*>())
        if (combo->isVisible())
            return combo->currentText();
    return QString();
}

// The application font for the life of a test case.
struct AppFont {
    QFont saved = QApplication::font();
    explicit AppFont(int points)
    {
        if (points <= 0)
            return;
        QFont f = saved;
        f.setPointSize(points);
        QApplication::setFont(f);
    }
    ~AppFont() { QApplication::setFont(saved); }
};

} // namespace

TEST(LeftPaneFrame, TheTeacherTabShowsTheChoosersTeacherUntilOneIsChosenInTheTree)
{
    DemoFrame f;
    CCourseModel& m = f.model();
    CPppView* pane = f.frame->LeftPane();
    // No teacher on show yet: the tab comes up on the roster's first.
    const QString first = m.TeacherToShow();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(m.Cell(1, 1).contains(QLatin1Char('>'))) << "a class week is on show at the start";

    ClickTab(pane, CPppView::TeacherTab);
    ASSERT_EQ(pane->currentIndex(), int(CPppView::TeacherTab));
    EXPECT_EQ(m.GetViewMode(), ViewMode::Teacher);
    EXPECT_EQ(m.State().currentTeacher, first);
    EXPECT_EQ(ShownTeacherChooserText(f.view()), first);
    // Her week: each lesson names its class; the plan list holds her week plan's lines.
    EXPECT_EQ(m.State().shownWeek, WeekKind::Teacher);
    EXPECT_TRUE(m.Cell(1, 2).contains(QLatin1Char('>'))) << m.Cell(1, 2).toStdString();
    QListWidget* list = f.view()->PlanList();
    ASSERT_GT(list->count(), 1);
    EXPECT_TRUE(list->item(1)->text().contains(QLatin1Char('>'))) << list->item(1)->text().toStdString();

    // A teacher chosen in the tree is the one the tab shows again later.
    QTreeWidget* tree = pane->Tree(CPppView::TeacherTab);
    QTreeWidgetItem* second = tree->topLevelItem(0)->child(1);
    tree->setCurrentItem(second);
    ASSERT_EQ(m.State().currentTeacher, second->text(0));
    ClickTab(pane, CPppView::ClassTab);
    ASSERT_EQ(m.GetViewMode(), ViewMode::Class);
    ClickTab(pane, CPppView::TeacherTab);
    EXPECT_EQ(m.State().currentTeacher, second->text(0));
    EXPECT_EQ(ShownTeacherChooserText(f.view()), second->text(0));
}

TEST(LeftPaneFrame, EachTabHoldsItsImageAndLabelUnclipped)
{
    for (int points : {0, 14}) { // the system font, and a larger one
        AppFont font(points);
        DemoFrame f;
        QTabBar* bar = f.frame->LeftPane()->tabBar();
        ASSERT_EQ(bar->count(), 4);
        for (int i = 0; i < bar->count(); ++i) {
            QStyleOptionTab opt;
            opt.initFrom(bar);
            opt.rect = bar->tabRect(i);
            opt.text = bar->tabText(i);
            opt.icon = bar->tabIcon(i);
            opt.iconSize = bar->iconSize();
            opt.shape = bar->shape();
            const int label = bar->fontMetrics().horizontalAdvance(opt.text);
            EXPECT_GE(opt.rect.width(), bar->iconSize().width() + label) << points << " " << i;
            // The room the style leaves the label beside the image.
            const QRect text = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
            EXPECT_GE(text.width(), label) << points << " " << i;
        }
    }
}
