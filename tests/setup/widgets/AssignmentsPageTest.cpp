/*
 * Drives the class assignment page with real mouse events over the shipped demo school, loaded
 * into a temporary database and opened through an editable CTeacherWizard. DemoAssignments builds
 * the page on the wizard's assignment model and shows it at a fixed size, so that list rows have
 * screen rectangles to click. Its helpers pick a class, an item or a chooser entry, double-click a
 * candidate, and read the current item's text. The tests then compare the item text and the
 * candidate list after each double-click.
 */
#include "setup/widgets/teachers/AssignmentsPage.h"

#include "setup/core/teachers/TeacherWizard.h"
#include "tests/support/ListLines.h"
#include "tests/support/TeacherWizardFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The class assignment page of the shipped school, shown as the wizard shows it.
struct DemoAssignments {
    // The declaration order matters: temp is built first because the wizard is made from temp.db,
    // and page is created only after Open has loaded the model.
    TempDatabase temp;
    ScriptedPrompts prompts;
    FakeWizardHost host;
    CTeacherWizard wizard{temp.db, host, prompts};
    std::unique_ptr<CAssignmentsPage> page;

    DemoAssignments()
    {
        EXPECT_TRUE(LoadDemoSchool(temp.db));
        EXPECT_TRUE(wizard.Open({true, 1, false}));
        page = std::make_unique<CAssignmentsPage>(wizard.assignments, prompts);
        page->resize(900, 500);
        // The page must be shown and sized for visualItemRect to return a real rectangle.
        page->show();
    }
    void click(QListWidget* list, int row) const
    {
        // The click goes to the viewport, which takes the list's mouse input, at the centre of the
        // row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void selectClass(int cls) const { click(page->classList(), cls); }
    void selectItemOf(const QString& subject) const
    {
        // Picks the first item whose text begins with the subject and '_', as in 语文_6=王丽华 for 语文.
        // The test fails if there is none.
        const QStringList items = ListLines(page->itemList());
        for (int i = 0; i < items.size(); ++i)
            if (items[i].startsWith(subject + QLatin1Char('_')))
                return click(page->itemList(), i);
        ADD_FAILURE() << "no item " << subject.toStdString();
    }
    void choose(int chooser) const
    {
        page->candidateChooser()->setCurrentIndex(chooser);
        // setCurrentIndex does not emit activated, so the signal is emitted here as a user's pick
        // would.
        emit page->candidateChooser()->activated(chooser);
    }
    void doubleClickCandidate(const QString& name) const
    {
        QListWidget* list = page->candidateList();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        // The events in the order the platform gives them.
        const QPoint at = list->visualItemRect(found.first()).center();
        const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
        const QEvent::Type order[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                      QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease};
        for (const QEvent::Type type : order) {
            // The left button is held during press and double-click and released on release.
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent e(type, QPointF(at), global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(list->viewport(), &e);
        }
    }
    std::string shownItem() const
    {
        // Gives an empty string when no item is current, so the comparison fails instead of
        // crashing.
        return page->itemList()->currentItem() ? page->itemList()->currentItem()->text().toStdString() : std::string();
    }
};

} // namespace

// After each double-click the candidate list offers every teacher once: the one chosen leaves it,
// the one replaced comes back, whether or not the chooser's list already held him.
TEST(AssignmentsPage, CandidatesFollowTheItemAfterEachDoubleClick)
{
    struct Case { int chooser; const char* chosen; };
    // Chooser entries 0, 1 and 2, each with a teacher it offers. Each case starts from a new
    // DemoAssignments.
    const Case cases[] = {{0, "陈建国"}, {1, "李秀英"}, {2, "李秀英"}};
    for (const Case& c : cases) {
        DemoAssignments d;
        d.selectClass(1);
        d.selectItemOf(QStringLiteral("语文"));
        ASSERT_EQ(d.shownItem(), QStringLiteral("语文_6=王丽华").toStdString());
        d.choose(c.chooser);
        const QString chosen = QString::fromUtf8(c.chosen);
        d.doubleClickCandidate(chosen);
        EXPECT_EQ(d.shownItem(), (QStringLiteral("语文_6=") + chosen).toStdString()) << c.chooser;
        QStringList candidates = ListLines(d.page->candidateList());
        EXPECT_EQ(candidates.count(QStringLiteral("王丽华")), 1) << c.chooser << candidates.join(',').toStdString();
        EXPECT_FALSE(candidates.contains(chosen)) << c.chooser;
        // removeDuplicates returning 0 proves that no teacher is listed twice.
        EXPECT_EQ(candidates.removeDuplicates(), 0) << c.chooser;

        // And back: the list is as it was, in whatever order.
        d.doubleClickCandidate(QStringLiteral("王丽华"));
        EXPECT_EQ(d.shownItem(), QStringLiteral("语文_6=王丽华").toStdString());
        candidates = ListLines(d.page->candidateList());
        EXPECT_EQ(candidates.count(chosen), 1) << c.chooser;
        EXPECT_FALSE(candidates.contains(QStringLiteral("王丽华"))) << c.chooser;
        EXPECT_EQ(candidates.removeDuplicates(), 0) << c.chooser;
    }
}

// The whole grade adds teachers: one already named is not named twice, and the empty line
// returns every teacher once, also to a list that holds them.
TEST(AssignmentsPage, WholeGradeNamesEachTeacherOnce)
{
    DemoAssignments d;
    d.selectItemOf(QStringLiteral("语文"));
    // With no class picked, the item covers the whole grade and joins its teachers with '+'.
    ASSERT_EQ(d.shownItem(), QStringLiteral("语文_6=王丽华+陈建国").toStdString());
    d.choose(2);
    d.doubleClickCandidate(QStringLiteral("王丽华"));
    // Double-clicking a teacher already named changes nothing. A new teacher is appended after a
    // '+', and the empty line clears the item.
    EXPECT_EQ(d.shownItem(), QStringLiteral("语文_6=王丽华+陈建国").toStdString());
    d.doubleClickCandidate(QStringLiteral("李秀英"));
    EXPECT_EQ(d.shownItem(), QStringLiteral("语文_6=王丽华+陈建国+李秀英").toStdString());
    d.doubleClickCandidate(QString());
    EXPECT_EQ(d.shownItem(), QStringLiteral("语文_6=").toStdString());
    QStringList candidates = ListLines(d.page->candidateList());
    for (const QString& name : {QStringLiteral("王丽华"), QStringLiteral("陈建国"), QStringLiteral("李秀英")})
        EXPECT_EQ(candidates.count(name), 1) << name.toStdString();
    EXPECT_EQ(candidates.removeDuplicates(), 0);
}
