// The left pane wired to a real timetable model through the binding.
#include "shell/widgets/PppView.h"
#include "tests/support/ModelTestAccess.h"
#include "shell/widgets/TreeViewBinding.h"

#include "tests/support/TempDatabase.h"
#include "view/core/CourseModel.h"
#include "view/core/trees/TreeLoading.h"

#include <gtest/gtest.h>

#include <QTreeWidget>

namespace {

// Members are built in declaration order, so the model exists before the binding is built from it,
// and the database exists before the model is pointed at it.
struct Wired {
    TempDatabase t;
    CCourseModel model;
    CTreeViewBinding binding{model};
    CPppView pane;

    Wired()
    {
        // Adds three grades and gives the second one 0 classes; the test below expects it to be
        // left out of the grade keys. The teacher's WeekPlan names 初^一 class 1.
        t.db.ExecuteScript(QStringLiteral(
            "UPDATE GridState SET Num = 2 WHERE id = 1; UPDATE GridState SET Num = 1 WHERE id = 2;"
            "INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject) VALUES"
            " (3, '初^一', '-', '-'), (0, '初^二', '-', '-'), (2, '初^三', '-', '-');"
            "INSERT INTO TeacherPlan (TeacherName, WeekPlan) VALUES ('张三', '(1) 初^一.1>语文_5');"));
        for (int i = 0; i < 5 * 3; ++i)
            t.db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
        // The database and the pane have to be set on the model before LoadFramework, which reads
        // through them.
        Writable(model).db = &t.db;
        Writable(model).leftPane = &pane;
        model.LoadFramework();
        pane.SetFolder(t.dir.path());
        // Once the class tree is loaded, the callback refills the model's choosers so they match
        // the tree's classes.
        LoadClassTree(model, t.dir.path(), pane, [this] {
            model.RefillChoosers();
        });
        pane.SetView(&binding);
    }
    QTreeWidgetItem* classItem(int g, int c = -1)
    {
        QTreeWidgetItem* grade = pane.Tree(0)->topLevelItem(0)->child(g);
        return c < 0 ? grade : grade->child(c);
    }
};

TEST(PppViewWithModel, ClassTreeAndChoosersFollowEachOther)
{
    Wired w;
    // 初^二 has no classes and is missing, and "-1" ends the key list.
    ASSERT_EQ(w.model.State().gradeKeys, (QStringList{"初^一", "初^三", "-1"}));
    EXPECT_EQ(w.model.State().classChooser.entries, (QStringList{"1", "2", "3"}));

    // The tree follows the class chooser's pick.
    w.model.OnSelChangeClassCombo(1);
    EXPECT_EQ(w.pane.Tree(0)->currentItem(), w.classItem(0, 1));

    // A choice made in the tree reaches the model through the binding: the second class of 初^三
    // makes the chooser's current index 1.
    w.pane.Tree(0)->setCurrentItem(w.classItem(1, 1));
    EXPECT_EQ(w.model.CurrentGradeKey(), QStringLiteral("初^三"));
    EXPECT_EQ(w.model.State().classChooser.current, 1);
}

TEST(PppViewWithModel, RenamesReachTheModel)
{
    Wired w;
    // Renaming the grade node to "七" keeps its 初^ prefix, so the stored key becomes 初^七 while the
    // chooser shows only the part after the caret.
    w.pane.RenameItem(w.classItem(0), QStringLiteral("七"));
    EXPECT_EQ(w.model.State().gradeKeys[0], QStringLiteral("初^七"));
    EXPECT_EQ(w.model.State().gradeChooser.entries, (QStringList{"七", "三"}));
    EXPECT_EQ(w.model.CurrentGradeKey(), QStringLiteral("初^七"));
    EXPECT_TRUE(w.model.ChangedInRun());
    EXPECT_EQ(w.model.FindGradeIndex(QStringLiteral("初^七")), 0);

    // Renaming the third class changes only the chooser's entry, not the class on show.
    w.pane.RenameItem(w.classItem(0, 2), QStringLiteral("丙"));
    EXPECT_EQ(w.model.State().classChooser.entries, (QStringList{"1", "2", "丙"}));
    EXPECT_EQ(w.model.State().classChooser.current, 0);   // still the class on show

    // After a framework reload the stored key is the new one.
    w.model.LoadFramework();
    EXPECT_EQ(w.model.State().gradeKeys[0], QStringLiteral("初^七"));
}

} // namespace
