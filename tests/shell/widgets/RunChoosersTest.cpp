// The view on one class at class scope, at start and after a grade or school run: its choosers
// stand side by side in the view's top bar, each showing its entry, nothing hidden half beneath
// another.
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

void ExpectClassChoosersSideBySide(DemoFrame& f)
{
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    QList<QComboBox*> shown;
    for (QComboBox* combo : f.view()->findChildren<QComboBox*>())
        if (combo->isVisible())
            shown << combo;
    ASSERT_EQ(shown.size(), 3);   // department, grade, class
    QComboBox* classChooser = nullptr;
    for (QComboBox* combo : shown) {
        EXPECT_FALSE(combo->currentText().isEmpty());
        for (QComboBox* other : shown)
            EXPECT_TRUE(combo == other || !combo->geometry().intersects(other->geometry()))
                << combo->currentText().toStdString() << " over " << other->currentText().toStdString();
        // The tree follows the class on show, and names it as the class chooser does.
        if (classes->currentItem() && combo->currentText() == classes->currentItem()->text(0).trimmed())
            classChooser = combo;
    }
    ASSERT_NE(classChooser, nullptr) << (classes->currentItem() ? classes->currentItem()->text(0).toStdString() : "none");
    // What stands just right of the class chooser is no chooser.
    const QRect g = classChooser->geometry();
    for (const QWidget* w = f.view()->childAt(g.right() + 3, g.center().y()); w && w != f.view(); w = w->parentWidget())
        EXPECT_EQ(qobject_cast<const QComboBox*>(w), nullptr) << qobject_cast<const QComboBox*>(w)->currentText().toStdString();
}

} // namespace

TEST(RunChoosers, AfterAGradeOrSchoolRunTheChoosersStandSideBySide)
{
    struct Case {
        const char* name;
        bool wholeSchool;
    };
    for (const Case& c : {Case{"grade", false}, Case{"school", true}}) {
        SCOPED_TRACE(c.name);
        DemoFrame f;
        f.prompts.defaultAnswer = true;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        f.frame->RefreshCommandStates();
        f.app.Database().Execute(QStringLiteral("UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', "
                                                "Thursday='', Friday='', Saturday='', Sunday=''"));
        QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
        QTreeWidgetItem* school = classes->topLevelItem(0);
        ASSERT_NE(school, nullptr);
        classes->setCurrentItem(c.wholeSchool ? school : school->child(1));
        f.command(CommandId::AutoSchedule);
        ASSERT_EQ(f.model().GetScopeLevel(), ScopeLevel::Class);

        ExpectClassChoosersSideBySide(f);
    }
}

TEST(RunChoosers, AtStartTheFirstClassIsShownWithItsChoosers)
{
    DemoFrame f;
    ASSERT_EQ(f.model().GetScopeLevel(), ScopeLevel::Class);
    ExpectClassChoosersSideBySide(f);
}
