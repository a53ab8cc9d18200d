/*
 * Drives the left pane's four tab trees against a recording view and a temporary database, and
 * checks what tab switches, tree choices, renames, reloads and the close pass to the view or write
 * to the database. FakeView stands in for the view: it logs each call it receives as a short text
 * line in calls, keeps the tips it is shown, and counts committed database writes made inside
 * ChangeSchoolData. Pane puts a small school into the database, fills the four trees from it
 * through load, and attaches the view last. take returns the log and clears it, so each check sees
 * only the calls made since the previous take.
 */
#include "shell/widgets/PppView.h"
#include "shell/widgets/TreeViewActions.h"

#include "platform/core/Prompts.h"
#include "platform/core/TextFile.h"
#include "tests/support/TempDatabase.h"
#include "view/core/trees/RoomTree.h"
#include "view/core/trees/SubjectTree.h"
#include "view/core/trees/TreeSources.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// Each call is logged as a fixed text, for example "class 初^三 1" for a grade key and a position,
// so a test can compare the whole sequence with one list. SetViewMode also stores the new mode, so
// later tree choices see the mode the pane asked for.
class FakeView : public ITreeViewActions {
public:
    ViewMode GetViewMode() const override { return mode; }
    OnShowInTrees ShownInTrees() const override { return shown; }
    void SetViewMode(ViewMode m) override { calls << QStringLiteral("mode %1").arg(int(m)); mode = m; }
    void SelectClassFromTree(const QString& g, int p) override { calls << QStringLiteral("class %1 %2").arg(g).arg(p); }
    void SelectTeacherByName(const QString& t) override { calls << QStringLiteral("teacher %1").arg(t); }
    QString ChooserTeacher() const override { return chooserTeacher; }
    void ShowRoomTimetable(const QString& r, const QString& c) override { calls << QStringLiteral("room [%1] %2").arg(r, c); }
    void ShowSubjectStatistics(const QString& g, const QString& s, int f) override
    {
        calls << QStringLiteral("subject %1 [%2] %3").arg(g, s).arg(f);
    }
    void FillRoomList(const QString& c) override { calls << QStringLiteral("rooms %1").arg(c); }
    void ShowInfoTip(const QString& t, int p) override { tips << t; Q_UNUSED(p); }
    void ClassRenamed(const QString& g, int p, const QString& n) override
    {
        calls << QStringLiteral("renamed %1 %2 %3").arg(g).arg(p).arg(n);
    }
    void GradeRenamed(int g, const QString& o, const QString& n) override
    {
        calls << QStringLiteral("grade %1 %2 %3").arg(g).arg(o, n);
    }
    // As the model counts it: by what the database committed.
    bool ChangeSchoolData(const std::function<void()>& write) override
    {
        // With no database attached, before is 0 and changed is false, so nothing is counted.
        // Otherwise only a write that really commits moves the counter; a write that changes no
        // rows adds nothing.
        const quint64 before = db ? db->CommittedWrites() : 0;
        write();
        const bool changed = db && db->CommittedWrites() != before;
        changedInRun += changed ? 1 : 0;
        return changed;
    }
    CDatabase* Database() override { return db; }

    // Class is the starting mode, and chooserTeacher is the teacher the pane falls back on when it
    // switches to the teacher tab with no teacher chosen.
    ViewMode mode = ViewMode::Class;
    OnShowInTrees shown;
    QString chooserTeacher = QStringLiteral("李四");
    QStringList calls, tips;
    int changedInRun = 0;
    CDatabase* db = nullptr;
};

// A small school: 初^一 (3 classes), 初^二 (no classes), 初^三 (2), 高^一 (1).
struct Pane {
    // keys holds only the grades that have classes, and "-1" ends the list; 初^二 has 0 classes and
    // is left out. The class counts {3, 2, 1} passed in load line up with these keys.
    TempDatabase t;
    FakeView view;
    CPppView pane;
    QStringList keys{"初^一", "初^三", "高^一", "-1"};

    Pane()
    {
        t.db.ExecuteScript(QStringLiteral(
            "INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, Ex1) VALUES"
            " (3, '初^一', '(0)语文_5=张三+李四(1)', ''), (0, '初^二', '-', ''), (2, '初^三', '(0)数学_4=王五(1)', ''),"
            " (1, '高^一', '-', '');"
            "INSERT INTO TeacherPlan (TeacherName, WeekPlan) VALUES ('张三', '(1) 初^一.1>语文_5'), ('李四', ''), ('王五', '');"
            "INSERT INTO CourseSet (CourseName, ObjectMember) VALUES ('语文', '张三,李四');"
            "INSERT INTO ClassRoom (ClassRoomNo, RoomMaster) VALUES ('101', ''), ('理化室', '高');"));
        view.db = &t.db;
        pane.SetFolder(t.dir.path());
        load();
        pane.SetView(&view);
    }
    // An optional file list gives extra class names to BuildClassTree;
    // ClosingSavesClassNamesAsAChangeOfTheRun passes {"甲,"}, which names the first class of 初^一.
    // Calling load again refills all four trees.
    void load(const std::optional<QStringList>& file = std::nullopt)
    {
        pane.SetTeacherTree(BuildTeacherTree(TreeSources::ReadTeacherRows(t.db), keys,
                                             {"(0)语文_5=张三+李四(1)", "(0)数学_4=王五(1)", "-"},
                                             TreeSources::ReadGroupRows(t.db)));
        pane.SetClassTree(BuildClassTree(keys, {3, 2, 1}, TreeSources::ReadGradeRows(t.db), file));
        pane.SetSubjectTree(BuildSubjectTree({"语文", "数学", "-1"}, keys, {"语文_5-0", "数学_4-0", ""}));
        pane.SetRoomTree(BuildRoomTree({"初", "高"}, TreeSources::ReadRoomRows(t.db)));
    }
    // Tabs 0 to 3 hold the class, teacher, room and subject trees, in the order TabsAndTreeRoots
    // checks.
    QTreeWidget* tree(int tab) { return pane.Tree(tab); }
    // g indexes the grades under the single root, so 0 is 初^一, 1 is 初^三 and 2 is 高^一; a negative c
    // returns the grade itself.
    QTreeWidgetItem* classItem(int g, int c = -1)
    {
        QTreeWidgetItem* grade = tree(0)->topLevelItem(0)->child(g);
        return c < 0 ? grade : grade->child(c);
    }
    QStringList take() { QStringList c = view.calls; view.calls.clear(); return c; }
};

TEST(PppView, TabsAndTreeRoots)
{
    Pane p;
    ASSERT_EQ(p.pane.count(), 4);
    EXPECT_EQ(p.pane.tabText(0), QStringLiteral("班"));
    EXPECT_EQ(p.pane.tabText(1), QStringLiteral("师"));
    EXPECT_EQ(p.pane.tabText(2), QStringLiteral("室"));
    EXPECT_EQ(p.pane.tabText(3), QStringLiteral("科"));
    QTreeWidgetItem* root = p.tree(0)->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("全校班级"));
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_FALSE(root->flags() & Qt::ItemIsEditable);
    // Class names are shown padded with one blank on each side, so the second class of 初^一 reads "
    // 2 ".
    EXPECT_EQ(p.classItem(0, 1)->text(0), QStringLiteral(" 2 "));
    EXPECT_EQ(p.tree(1)->topLevelItem(1)->text(0), QStringLiteral("年级名册"));
    EXPECT_TRUE(p.tree(2)->topLevelItem(0)->font(0).bold());
    // The room tree's fourth root is the category 高, which holds 理化室 because that room's
    // RoomMaster is 高.
    EXPECT_EQ(p.tree(2)->topLevelItem(3)->child(0)->text(0), QStringLiteral("理化室"));
}

TEST(PppView, TabChoiceAsksTheView)
{
    struct Case { int tab; int modeBefore; QStringList calls; };
    // The cases show which mode goes with each tab: tab 0 sets mode 1, tab 1 mode 0, tab 2 mode 2
    // and tab 3 mode 3. A tab whose mode is already set skips the SetViewMode call but still
    // refreshes the room or teacher.
    const QList<Case> cases = {
        {1, 1, {"mode 0", "teacher 李四"}},   // no teacher chosen yet: the chooser's
        {1, 0, {}},
        {2, 1, {"mode 2", "rooms 全部教室", "room [] 全部教室"}},
        {2, 2, {"room [] 全部教室"}},
        {3, 1, {"mode 3", "subject  [] 1"}},
        {0, 3, {"mode 1"}},   // nothing chosen in the class tree yet
    };
    for (const Case& c : cases) {
        Pane p;
        // The pane opens on tab 0, so it first moves to tab 1; otherwise choosing tab 0 would be
        // no change and would send no call.
        if (c.tab == 0)
            p.pane.setCurrentIndex(1);
        p.view.mode = ViewMode(c.modeBefore);
        // Clears whatever the construction and the first switch logged, so only the switch under
        // test is compared.
        p.take();
        p.pane.setCurrentIndex(c.tab);
        EXPECT_EQ(p.take(), c.calls) << c.tab << " " << c.modeBefore;
    }
    Pane p;
    // ShowTab changes the tab without asking the view for anything, unlike setCurrentIndex.
    p.pane.ShowTab(2);
    EXPECT_EQ(p.pane.currentIndex(), 2);
    EXPECT_TRUE(p.take().isEmpty());
}

TEST(PppView, BlockedTabsRefuseTheMouse)
{
    Pane p;
    p.pane.resize(300, 400);
    p.pane.show();
    QTabBar* bar = p.pane.tabBar();
    const QPoint at = bar->tabRect(2).center();
    p.pane.EnableTabSwitching(false);
    // The press goes straight to the tab bar at the centre of tab 2, as a click there would.
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(p.pane.currentIndex(), 0);
    EXPECT_EQ(bar->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_TRUE(p.take().isEmpty());

    p.pane.EnableTabSwitching(true);
    QMouseEvent again(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &again);
    EXPECT_EQ(p.pane.currentIndex(), 2);
    EXPECT_NE(bar->cursor().shape(), Qt::ForbiddenCursor);
}

TEST(PppView, TreeChoicesGoToTheView)
{
    Pane p;
    p.view.mode = ViewMode::Teacher;
    // The first class-tree choice switches the view from the teacher mode to mode 1 once. Each
    // choice then reports its grade key and position; the root reports 全校班级 and a grade alone
    // reports -1.
    p.tree(0)->setCurrentItem(p.tree(0)->topLevelItem(0));
    p.tree(0)->setCurrentItem(p.classItem(1));
    p.tree(0)->setCurrentItem(p.classItem(1, 1));
    EXPECT_EQ(p.take(), (QStringList{"mode 1", "class 全校班级 -1", "class 初^三 -1", "class 初^三 1"}));
    EXPECT_EQ(p.pane.SelectedClassPosition(), 1);

    // In the class view a teacher choice does nothing; in the teacher view it shows him.
    QTreeWidgetItem* zhang = p.tree(1)->topLevelItem(0)->child(0);
    // The class-tree choices above left the fake in the class mode, so this teacher choice sends
    // nothing.
    p.tree(1)->setCurrentItem(zhang);
    EXPECT_TRUE(p.take().isEmpty());
    p.view.mode = ViewMode::Teacher;
    p.tree(1)->setCurrentItem(p.tree(1)->topLevelItem(0)->child(1));
    EXPECT_EQ(p.take(), (QStringList{"teacher 李四"}));
    p.tree(1)->setCurrentItem(p.tree(1)->topLevelItem(1));
    EXPECT_EQ(p.pane.GetCurrentGroupText(ViewMode::Teacher), QStringLiteral("年级名册"));
    // A roster root lists the teachers below it, not its grade keys.
    EXPECT_EQ(p.pane.ListTeacherTreeChildren(), (QStringList{"张三", "李四", "王五"}));

    p.view.mode = ViewMode::Room;
    p.tree(2)->setCurrentItem(p.tree(2)->topLevelItem(1));
    // 101 has an empty RoomMaster, so it falls under 公共教室, the second root; choosing a category
    // reports an empty room.
    EXPECT_EQ(p.take(), (QStringList{"room [] 公共教室"}));
    EXPECT_EQ(p.pane.ListRoomTreeChildren(), (QStringList{"101"}));
    p.tree(2)->setCurrentItem(p.tree(2)->topLevelItem(3)->child(0));
    QString category;
    EXPECT_EQ(p.pane.GetCurrentRoom(&category), QStringLiteral("理化室"));
    EXPECT_EQ(category, QStringLiteral("高"));
    // A single room has no children to list.
    EXPECT_TRUE(p.pane.ListRoomTreeChildren().isEmpty());

    p.view.mode = ViewMode::Subject;
    p.tree(3)->setCurrentItem(p.tree(3)->topLevelItem(1)->child(0));
    EXPECT_EQ(p.take().last(), QStringLiteral("subject 初^一 [语文] 1"));
    EXPECT_EQ(p.pane.GetCurrentSubject(), QStringLiteral("语文"));
}

TEST(PppView, ReloadLeavesNoStaleChoice)
{
    Pane p;
    p.view.mode = ViewMode::Subject;
    p.tree(3)->setCurrentItem(p.tree(3)->topLevelItem(0));
    EXPECT_EQ(p.pane.ListSubjectTreeChildren(), (QStringList{"语文", "数学"}));
    p.take();
    // The selection is dropped while the trees are refilled, so the subject group chosen before is
    // gone.
    p.load();   // clears the trees: handlers see "no item" and no group is left chosen
    EXPECT_TRUE(p.take().isEmpty());
    EXPECT_TRUE(p.pane.ListSubjectTreeChildren().isEmpty());
    EXPECT_TRUE(p.pane.GetCurrentGroupText(ViewMode::Subject).isEmpty());
    // The model names what is on show again: the reloaded tree's node of it.
    p.view.shown.subjectRange = QStringLiteral("全校");
    p.pane.ShowInTrees(p.view.shown);
    EXPECT_EQ(p.pane.GetCurrentGroupText(ViewMode::Subject), QStringLiteral("全校"));
    EXPECT_EQ(p.pane.ListSubjectTreeChildren(), (QStringList{"语文", "数学"}));
    EXPECT_TRUE(p.take().isEmpty());
    // With the class tree emptied, the selection and tab change must still go through. The name
    // lookup still answers "1" for position 1, so it does not read the cleared tree items.
    p.tree(0)->clear();
    p.pane.SelectClassItem("初^一", 0);
    p.pane.setCurrentIndex(0);
    EXPECT_EQ(p.pane.GetClassNameAt("初^一", 1), QStringLiteral("1"));
}

TEST(PppView, ClassSelectionFollowsTheChooser)
{
    Pane p;
    p.view.mode = ViewMode::Class;
    // A class is found by its position under the grade, whatever its name.
    p.pane.SelectClassItem("初^一", 1);
    EXPECT_EQ(p.tree(0)->currentItem(), p.classItem(0, 1));
    // Passing -1 selects the grade node itself.
    p.pane.SelectClassItem("初^三", -1);
    p.pane.SelectClassItem("高^一", 0);
    // Only the two grades chosen last stay open.
    EXPECT_FALSE(p.classItem(0)->isExpanded());
    EXPECT_TRUE(p.classItem(1)->isExpanded());
    EXPECT_TRUE(p.classItem(2)->isExpanded());
    p.pane.SelectClassItem("初^三", 1);
    EXPECT_TRUE(p.classItem(1)->isExpanded());
    EXPECT_TRUE(p.classItem(2)->isExpanded());
    EXPECT_EQ(p.tree(0)->currentItem(), p.classItem(1, 1));
    // A class missing from the grade selects nothing in another grade.
    p.pane.SelectClassItem("高^一", 2);
    EXPECT_EQ(p.tree(0)->currentItem(), p.classItem(1, 1));
    p.pane.SelectClassItem("", -1);
    EXPECT_EQ(p.tree(0)->currentItem(), p.tree(0)->topLevelItem(0));

    // Blanks around the class name are ignored, and positions here count from 1, so class " 2 "
    // gives 2. A bare grade, an unknown grade or an unknown class each give 1.
    EXPECT_EQ(p.pane.GetClassIndex("初^三. 2"), 2);
    EXPECT_EQ(p.pane.GetClassIndex("初^三.2 "), 2);
    EXPECT_EQ(p.pane.GetClassIndex("初^三"), 1);
    EXPECT_EQ(p.pane.GetClassIndex("初^九.2"), 1);
    EXPECT_EQ(p.pane.GetClassIndex("初^三.9"), 1);
    EXPECT_EQ(p.pane.ClassNamesOfGrade("初^一"), (QStringList{"1", "2", "3"}));
    // 初^一 has only three classes, so position 4 and an unknown grade both give an empty name.
    EXPECT_TRUE(p.pane.GetClassNameAt("初^一", 4).isEmpty());
    EXPECT_TRUE(p.pane.GetClassNameAt("初^九", 1).isEmpty());
}

// What the model has on show becomes each tree's current item, in every view mode, and the trees
// ask the view for nothing: their own item is what is on show.
TEST(PppView, TreesShowWhatIsOnShowWithoutAsking)
{
    for (const ViewMode mode : {ViewMode::Teacher, ViewMode::Class, ViewMode::Room, ViewMode::Subject}) {
        Pane p;
        p.view.mode = mode;
        OnShowInTrees& s = p.view.shown;
        s.hasClass = true;
        s.gradeKey = QStringLiteral("初^三");
        s.classPosition = 1;
        s.currentTeacher = QStringLiteral("王五");
        s.currentRoom = QStringLiteral("101");
        // 101 is looked for under 全校教室, the first root, and found there as its first child. With
        // the category 高 and no room, the category node is chosen instead.
        s.roomCategory = QStringLiteral("全校教室");
        s.currentSubject = QStringLiteral("数学");
        s.subjectRange = QStringLiteral("初^三");
        p.pane.ShowInTrees(s);
        EXPECT_EQ(p.tree(0)->currentItem(), p.classItem(1, 1));
        // The teacher is found in the grade roster, the second root: grade 初^三 is its second
        // child, and 王五 the first teacher below it.
        EXPECT_EQ(p.tree(1)->currentItem(), p.tree(1)->topLevelItem(1)->child(1)->child(0));
        EXPECT_EQ(p.tree(2)->currentItem(), p.tree(2)->topLevelItem(0)->child(0)) << "under the category on show";
        // Root 0 of the subject tree is the whole school and each later root is one grade, so 初^三
        // is root 2 and 数学 its first subject.
        EXPECT_EQ(p.tree(3)->currentItem(), p.tree(3)->topLevelItem(2)->child(0));
        // A grade, a category and a range on show are their own nodes.
        s.classPosition = -1;
        s.currentRoom.clear();
        s.roomCategory = QStringLiteral("高");
        s.currentSubject.clear();
        p.pane.ShowInTrees(s);
        EXPECT_EQ(p.tree(0)->currentItem(), p.classItem(1));
        EXPECT_EQ(p.tree(2)->currentItem(), p.tree(2)->topLevelItem(3));
        EXPECT_EQ(p.tree(3)->currentItem(), p.tree(3)->topLevelItem(2));
        EXPECT_TRUE(p.take().isEmpty()) << int(mode);
    }
}

TEST(PppView, TeacherSelectionPrefersTheGradeRoster)
{
    Pane p;
    // The name is trimmed before the search, and the roster of the first grade that holds the
    // teacher is opened.
    p.pane.SelectTeacherItem(" 王五 ");
    QTreeWidgetItem* grade3 = p.tree(1)->topLevelItem(1)->child(1);
    EXPECT_EQ(p.tree(1)->currentItem(), grade3->child(0));
    EXPECT_TRUE(grade3->isExpanded());
    // 张三 is found under 初^一's roster, and the roster of 初^三 chosen before is closed again.
    p.pane.SelectTeacherItem("张三");
    EXPECT_EQ(p.tree(1)->currentItem(), p.tree(1)->topLevelItem(1)->child(0)->child(0));
    EXPECT_FALSE(grade3->isExpanded());
    // An unknown teacher leaves the choice where it was.
    p.pane.SelectTeacherItem("无名");
    EXPECT_EQ(p.tree(1)->currentItem()->text(0), QStringLiteral("张三"));

    p.pane.SelectRoomItem(" 101");
    EXPECT_EQ(p.tree(2)->currentItem(), p.tree(2)->topLevelItem(1)->child(0));
    // An empty category lists the rooms that have no RoomMaster.
    EXPECT_EQ(p.pane.RoomsOfCategory(""), (QStringList{"101"}));
    EXPECT_EQ(p.pane.GetCurrentGroupText(ViewMode::Room), QStringLiteral("公共教室"));
}

TEST(PppView, EnterOnARefusedNameShowsWhyAndRenamesNothing)
{
    Pane p;
    p.pane.resize(300, 400);
    p.pane.show();
    p.pane.EnableClassTreeLabelEdit(true);
    QTreeWidgetItem* item = p.classItem(0, 2);
    p.tree(0)->setCurrentItem(item);
    p.tree(0)->editItem(item);
    QLineEdit* editor = p.tree(0)->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Five Latin letters are more than the four the tip allows, so Enter is refused and the tip is
    // shown.
    editor->setText(QStringLiteral("abcde"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    EXPECT_EQ(p.view.tips, QStringList{"班名长度不应超出4个英文数字或2个汉字"});
    // The refused edit leaves the padded text as it was and marks no class name as changed.
    EXPECT_EQ(item->text(0), QStringLiteral(" 3 "));
    EXPECT_FALSE(p.pane.ClassNamesChanged());

    // The root keeps its name.
    p.tree(0)->editItem(p.tree(0)->topLevelItem(0));
    EXPECT_EQ(p.tree(0)->findChild<QLineEdit*>(), nullptr);
}

TEST(PppView, ClassRename)
{
    Pane p;
    QTreeWidgetItem* item = p.classItem(1, 0);
    // Once the blanks are removed, "A一班" holds one Latin letter and two Chinese characters, which
    // is more than the limit the tip states.
    p.pane.RenameItem(item, QStringLiteral("A 一 班 "));   // blanks go, then refused as too wide
    EXPECT_FALSE(p.pane.ClassNamesChanged());
    p.pane.RenameItem(item, QStringLiteral("1"));          // " 1 " is already shown as 1
    EXPECT_FALSE(p.pane.ClassNamesChanged());
    // The blanks are removed and the accepted name is shown without padding, unlike the names that
    // were not renamed.
    p.pane.RenameItem(item, QStringLiteral(" 东 班"));
    EXPECT_EQ(item->text(0), QStringLiteral("东班"));
    EXPECT_TRUE(p.pane.ClassNamesChanged());
    EXPECT_EQ(p.take(), (QStringList{"renamed 初^三 0 东班"}));
    EXPECT_EQ(p.pane.GetClassIndex("初^三.东班"), 1);
    // The class rename is reported to the view but goes through no ChangeSchoolData, so no commit
    // is counted.
    EXPECT_EQ(p.view.changedInRun, 0);   // nothing stored until the close
}

TEST(PppView, GradeRenameIsStoredAtOnceAndRefusesDuplicates)
{
    Pane p;
    QTreeWidgetItem* grade = p.classItem(0);
    // A grade rename is written straight through ChangeSchoolData, so the run's count is 1. The
    // GradeSet row, the 初^一 reference in the teacher's WeekPlan, the grade roster node and the
    // subject root all take the new key.
    p.pane.RenameItem(grade, QStringLiteral("初^七"));
    EXPECT_EQ(grade->text(0), QStringLiteral("初^七"));
    EXPECT_TRUE(p.pane.GradeNamesChanged());
    EXPECT_EQ(p.view.changedInRun, 1);
    EXPECT_EQ(p.take(), (QStringList{"grade 0 初^一 初^七"}));
    auto names = p.t.db.Query("SELECT GradeName FROM GradeSet ORDER BY id");
    EXPECT_EQ(names[0][0].toString(), QStringLiteral("初^七"));
    EXPECT_EQ(p.t.db.Query("SELECT WeekPlan FROM TeacherPlan ORDER BY id")[0][0].toString(),
              QStringLiteral("(1) 初^七.1>语文_5"));
    EXPECT_EQ(p.tree(1)->topLevelItem(1)->child(0)->text(0), QStringLiteral("初^七"));
    EXPECT_EQ(p.tree(3)->topLevelItem(1)->text(0), QStringLiteral("初^七"));
    EXPECT_EQ(p.pane.GetClassNameAt("初^七", 1), QStringLiteral("1"));

    // The same name again, or the key of another grade (also one without classes), changes nothing.
    p.pane.RenameItem(grade, QStringLiteral("七"));
    p.pane.RenameItem(grade, QStringLiteral("二"));
    EXPECT_EQ(p.view.tips, QStringList{"已有同名的年级，请换一个年级名"});
    EXPECT_EQ(grade->text(0), QStringLiteral("初^七"));
    EXPECT_EQ(p.view.changedInRun, 1);
    EXPECT_TRUE(p.take().isEmpty());
}

TEST(PppView, ClosingSavesClassNamesAsAChangeOfTheRun)
{
    Pane p;
    const QString file = p.t.file(QStringLiteral("ExClass.txt"));
    // The file holds the name 甲 for the first class of 初^一, and load is given the same list, so
    // the tree shows it too.
    ASSERT_TRUE(TextFile::Write(file, QStringLiteral("甲,\n")));
    p.load(QStringList{"甲,"});
    p.pane.RenameItem(p.classItem(1, 1), QStringLiteral("西"));

    ScriptedPrompts no;
    no.answers = {false};
    // The answer No stores nothing. RunChangesKept then keeps the file, because no names were
    // moved into the database, and id 3 (初^三) keeps an empty Ex1.
    p.pane.SaveTreeNames(no);
    ASSERT_EQ(no.shown.size(), 1);
    EXPECT_EQ(no.shown[0].text, QStringLiteral("是否确认保存本次运行中更改的扩展班名？"));
    EXPECT_EQ(no.shown[0].caption, QStringLiteral("提示！"));
    p.pane.RunChangesKept();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(p.view.changedInRun, 0);
    EXPECT_EQ(p.t.db.Query("SELECT Ex1 FROM GradeSet WHERE id = 3")[0][0].toString(), QString());

    ScriptedPrompts yes;
    yes.answers = {true};
    // The answer Yes writes Ex1 for every grade row in one counted change. Each class name is
    // followed by a comma; names that were never renamed keep their padding, and 初^二 with no
    // classes gets an empty string.
    p.pane.SaveTreeNames(yes);
    EXPECT_EQ(p.view.changedInRun, 1);
    QStringList ex1;
    for (const DbRow& r : p.t.db.Query("SELECT Ex1 FROM GradeSet ORDER BY id"))
        ex1 << r[0].toString();
    EXPECT_EQ(ex1, (QStringList{"甲, 2 , 3 ,", "", " 1 ,西,", " 1 ,"}));
    // The file goes only when the run's changes are kept (a "No" at the close restores the
    // database, and the file still holds the names from before the run).
    EXPECT_TRUE(QFile::exists(file));
    p.pane.RunChangesKept();
    EXPECT_FALSE(QFile::exists(file));
}

TEST(PppView, DemonstrationSchoolTrees)
{
    TempDatabase t;
    ASSERT_TRUE(LoadDemoSchool(t.db));
    QStringList keys;
    QList<int> counts;
    QStringList members, rules;
    // Only grades with a name and at least one class are used, in id order. A GradeObject of "-"
    // becomes an empty rule, as the subject tree expects.
    for (const DbRow& r : t.db.Query("SELECT GradeName, ClassNum, GradeMember, GradeObject FROM GradeSet"
                                     " WHERE GradeName <> '' AND ClassNum <> 0 ORDER BY id")) {
        keys << r[0].toString();
        counts << r[1].toInt();
        members << r[2].toString();
        rules << (r[3].toString() == "-" ? QString() : r[3].toString());
    }
    if (keys.isEmpty())
        GTEST_SKIP() << "the demonstration script holds no grades yet";
    // "-1" ends both the grade key list and the subject list, as in Pane.
    keys << "-1";
    QStringList subjects;
    for (const DbRow& r : t.db.Query("SELECT CourseName FROM CourseSet WHERE CourseName <> '' ORDER BY id"))
        subjects << r[0].toString();
    subjects << "-1";

    CPppView pane;
    pane.SetTeacherTree(BuildTeacherTree(TreeSources::ReadTeacherRows(t.db), keys, members, TreeSources::ReadGroupRows(t.db)));
    pane.SetClassTree(BuildClassTree(keys, counts, TreeSources::ReadGradeRows(t.db), std::nullopt));
    pane.SetSubjectTree(BuildSubjectTree(subjects, keys, rules));
    pane.SetRoomTree(BuildRoomTree({}, TreeSources::ReadRoomRows(t.db)));

    QTreeWidget* classes = pane.Tree(0);
    ASSERT_EQ(classes->topLevelItemCount(), 1);
    ASSERT_EQ(classes->topLevelItem(0)->childCount(), counts.size());
    for (int g = 0; g < counts.size(); ++g) {
        EXPECT_EQ(classes->topLevelItem(0)->child(g)->text(0), keys[g]);
        EXPECT_EQ(classes->topLevelItem(0)->child(g)->childCount(), counts[g]);
    }
    QTreeWidget* teachers = pane.Tree(1);
    // The teacher tree has three roots, and the second root has one child for each grade with
    // classes.
    ASSERT_EQ(teachers->topLevelItemCount(), 3);
    EXPECT_TRUE(teachers->topLevelItem(0)->font(0).bold());
    EXPECT_GT(teachers->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(teachers->topLevelItem(1)->childCount(), counts.size());
    // The subject tree has a whole-school root plus one root per grade, and its first root lists
    // every subject except the "-1" marker.
    EXPECT_EQ(pane.Tree(3)->topLevelItemCount(), counts.size() + 1);
    EXPECT_EQ(pane.Tree(3)->topLevelItem(0)->childCount(), subjects.size() - 1);
    EXPECT_EQ(pane.Tree(2)->topLevelItem(0)->text(0), QStringLiteral("全校教室"));
}

} // namespace
