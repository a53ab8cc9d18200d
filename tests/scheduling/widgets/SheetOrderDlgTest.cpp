/*
 * Tests a four-page rules dialog over a demo school database. The browse form (last constructor
 * argument false) must write nothing; OK must carry each page's edits into the database, the
 * profile and the model's state; Cancel must leave the file byte-equal; a failed save must keep
 * the dialog open and show the error. DemoDialog loads the demo school and starts the model before
 * each dialog is built. bytes() snapshots the whole database file for before-and-after
 * comparisons, and field() reads one stored value back.
 */
#include "tests/support/ModelFixture.h"

#include "platform/core/Profile.h"
#include "scheduling/core/rules/ForbiddenPageModel.h"
#include "scheduling/widgets/MyPropertyPage12.h"
#include "scheduling/widgets/MyPropertyPage22.h"
#include "scheduling/widgets/MyPropertyPage42.h"
#include "scheduling/widgets/MyPropertyPage62.h"
#include "scheduling/widgets/RuleWeekGrid.h"
#include "scheduling/widgets/SheetOrderDlg.h"
#include "view/core/rules/RulesCommand.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Fixture joining the model fixture with an in-memory profile and a rules host bound to that
// model. The constructor's EXPECTs mark a failed load or start without stopping the test.
struct DemoDialog : ModelFixture {
    MemoryProfile profile;
    ModelRulesHost rulesHost{model, &profile};
    DemoDialog()
    {
        EXPECT_TRUE(LoadDemoSchool(db()));
        EXPECT_TRUE(start());
    }
    QByteArray bytes()
    {
        QFile f(temp.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns the first column of the first row for a one-key query. When no row matches it
    // returns an empty QString, which toInt() turns into 0.
    QString field(const char* sql, const QString& key)
    {
        const QList<DbRow> rows = db().Query(QString::fromUtf8(sql), {key});
        return rows.isEmpty() ? QString() : rows.first().value(0).toString();
    }
};

// A cell with no item reads as empty text, the same as an item whose text is empty.
QString GridText(QTableWidget* grid, int row, int col)
{
    QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

TEST(SheetOrderDlg, BrowseFormShowsItsCaptionAndWritesNothing)
{
    DemoDialog f;
    const QByteArray before = f.bytes();
    // With false the dialog opens in browse form. Clicking a page button and calling accept()
    // directly must still leave RulesChanged false and every byte of the file unchanged.
    CSheetOrderDlg dlg(f.db(), f.rulesHost, f.prompts, false);
    EXPECT_EQ(dlg.windowTitle(), U("排课规则 浏览"));
    EXPECT_FALSE(dlg.OkButton()->isEnabled());
    ASSERT_EQ(dlg.Tabs()->count(), 4);
    EXPECT_EQ(dlg.Tabs()->tabText(0), U(" 学 科 同 时 上 限 "));
    EXPECT_EQ(dlg.Tabs()->tabText(1), U(" 学科｜教师小组 禁排 "));
    EXPECT_EQ(dlg.Tabs()->tabText(2), U(" 班 级 学 科 限 制 "));
    EXPECT_EQ(dlg.Tabs()->tabText(3), U(" 教 师 限 排 要 求 "));
    dlg.Page12()->IncreaseButton()->click();
    dlg.accept();
    EXPECT_FALSE(dlg.RulesChanged());
    EXPECT_EQ(f.bytes(), before);
}

TEST(SheetOrderDlg, OkWritesEveryPageAndTheViewFollows)
{
    DemoDialog f;
    CSheetOrderDlg dlg(f.db(), f.rulesHost, f.prompts, true);
    EXPECT_EQ(dlg.windowTitle(), U("排课规则 设置"));
    EXPECT_TRUE(dlg.OkButton()->isEnabled());

    CMyPropertyPage12* p12 = dlg.Page12();
    // The subject is the text before the first space of the first list entry. Its stored height is
    // read before the click so that the check after accept can expect height + 1.
    const QString subject = p12->List()->item(0)->text().section(QLatin1Char(' '), 0, 0);
    const int height = f.field("SELECT ObjectHeight FROM CourseSet WHERE CourseName=?", subject).toInt();
    p12->IncreaseButton()->click();
    p12->Trials()->setValue(0);               // the spin box keeps at least 1

    CMyPropertyPage22* p22 = dlg.Page22();
    const QString name = p22->Names()->item(0)->text();
    const QString before = GridText(p22->Grid(), 1, 3);
    // Both (1,3) and (2,4) must take the same new mark, which shows that the corner changes more
    // than one cell.
    p22->ClickCell(0, 0);                      // the corner: the whole week
    const QString mark = GridText(p22->Grid(), 1, 3);
    EXPECT_NE(mark, before);
    EXPECT_EQ(GridText(p22->Grid(), 2, 4), mark);

    CMyPropertyPage62* p62 = dlg.Page62();
    p62->AdjacentDays()->click();
    p62->ButtonAt(CMyPropertyPage62::GroupsUp)->click();
    EXPECT_EQ(p62->Table()->item(0, 1)->text(), U("2"));
    const int adjacent = f.model.State().adjacentDaySwitch;

    CMyPropertyPage42* p42 = dlg.Page42();
    const QList<QListWidgetItem*> chen = p42->Teachers()->findItems(U("陈建国"), Qt::MatchExactly);
    ASSERT_EQ(chen.size(), 1);
    p42->Teachers()->setCurrentItem(chen[0]);
    p42->ClickCell(1, 3);
    EXPECT_EQ(GridText(p42->Grid(), 1, 3), U("X"));
    // The wish toggle appends "__y" to the list entry. After accept, the teacher must also be
    // listed as a same-day teacher.
    p42->ToggleWish(p42->Teachers()->row(chen[0]));
    EXPECT_EQ(chen[0]->text(), U("陈建国__y"));

    dlg.accept();
    EXPECT_TRUE(dlg.RulesChanged());
    EXPECT_EQ(f.field("SELECT ObjectHeight FROM CourseSet WHERE CourseName=?", subject).toInt(), height + 1);
    EXPECT_EQ(f.field("SELECT DisablePos FROM TeacherPlan WHERE TeacherName=?", U("陈建国")), U("11"));
    // A stored "-" must match an empty entry in the model's forbidden cells; any other stored text
    // must match the model's entry exactly.
    const QString forbidden = f.field("SELECT NoSetPosition FROM CourseSet WHERE CourseName=?", name);
    EXPECT_EQ(f.model.State().forbiddenCells.value(f.model.FindSubjectIndex(name)),
              forbidden == QLatin1String("-") ? QString() : forbidden);
    EXPECT_TRUE(IsTeacherCellForbidden(f.model.State().teacherForbiddenCells, U("陈建国"), 1, 1));
    EXPECT_TRUE(IsSameDayTeacher(f.model.State().sameDayTeachers, U("陈建国")));
    // The spin box was set to 0 but clamps to 1, so both the model and the profile's MaxAuto must
    // read 1.
    EXPECT_EQ(f.model.State().settings.maxAuto, 1);
    EXPECT_EQ(f.profile.GetInt(ProfileSection::vdset, QStringLiteral("MaxAuto"), 0), 1);
    EXPECT_EQ(f.model.State().simultaneousLimits.value(f.model.FindSubjectIndex(subject)), height + 1);
    const QString grade = f.field("SELECT GradeObject FROM GradeSet WHERE GradeName=?", U("初^一"));
    EXPECT_TRUE(grade.startsWith(U("语文_6-2.4^s,数学_5-1.4^s,"))) << grade.toStdString();
    EXPECT_EQ(f.model.State().gradeRules.value(f.model.FindGradeIndex(U("初^一"))), grade);
    EXPECT_EQ(f.model.State().adjacentDaySwitch, adjacent == 0 ? 1 : 0);
}

TEST(SheetOrderDlg, CancelLeavesTheDatabaseByteEqual)
{
    DemoDialog f;
    const QByteArray before = f.bytes();
    {
        // The dialog lives in its own block so that it is destroyed before the bytes are compared.
        // This shows that neither Cancel nor destruction writes anything.
        CSheetOrderDlg dlg(f.db(), f.rulesHost, f.prompts, true);
        dlg.Page12()->IncreaseButton()->click();
        dlg.Page22()->ClickCell(0, 0);
        dlg.Page42()->ClickCell(0, 0);
        dlg.Page62()->ButtonAt(CMyPropertyPage62::GroupsUp)->click();
        dlg.CancelButton()->click();
        EXPECT_EQ(dlg.result(), int(QDialog::Rejected));
    }
    EXPECT_EQ(f.bytes(), before);
}

TEST(SheetOrderDlg, AFailedSaveKeepsTheDialogOpenAndSaysSo)
{
    DemoDialog f;
    CSheetOrderDlg dlg(f.db(), f.rulesHost, f.prompts, true);
    dlg.Page42()->ClickCell(0, 0);
    // Every write now throws. accept() must catch the error, show a prompt carrying its message
    // and leave the result not Accepted. Once the hook is cleared, a second accept() on the same
    // dialog must succeed.
    f.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
    dlg.accept();
    f.db().setWriteHook({});
    EXPECT_NE(dlg.result(), int(QDialog::Accepted));
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_TRUE(f.prompts.shown.last().text.contains(U("磁盘已满")));
    dlg.accept();
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
}

} // namespace
