// Offscreen, on the demonstration school, while another program holds the school's file for
// writing: every write the window makes from the handler of a dialog or a widget is refused in
// words where it was made, the program goes on, and the same act with the file free stores it.
#include "platform/core/DbErrorText.h"
#include "scheduling/widgets/MyPropertyPage12.h"
#include "scheduling/widgets/SheetOrderDlg.h"
#include "school/store/SettingsRows.h"
#include "school/store/TimetableRows.h"
#include "setup/widgets/contacts/TeacherExSetDlg.h"
#include "setup/widgets/lists/ComboListCtrl.h"
#include "setup/widgets/rooms/ClassRoomPage.h"
#include "setup/widgets/teachers/RosterPage.h"
#include "setup/widgets/teachers/TeacherWizardDlg.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/password/PasswordStore.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"
#include "view/core/ViewTexts.h"
#include "view/core/editing/CellCommands.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/ViewEditing.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Another program's write transaction on the school's file; the program's own connection
// waits for no lock, so that each refusal comes at once.
struct HeldFile {
    CDatabase other;
    explicit HeldFile(DemoFrame& f, const QString& begin = QStringLiteral("BEGIN IMMEDIATE"))
    {
        f.app.Database().Query(QStringLiteral("PRAGMA busy_timeout = 0"));
        other.Open(f.app.Database().path());
        other.Execute(begin);
    }
    void release() { other.Execute(QStringLiteral("ROLLBACK")); }
};

QString LastMessage(const DemoFrame& f)
{
    for (auto it = f.prompts.shown.crbegin(); it != f.prompts.shown.crend(); ++it)
        if (it->kind == QLatin1String("message"))
            return it->text;
    return QString();
}

QString StoredPassword(DemoFrame& f)
{
    return SettingsStore::Read(f.app.Database()).col2[0];
}

// How many stored day fields hold text.
int StoredFieldsWith(DemoFrame& f, const QString& text)
{
    int n = 0;
    for (const TimetableRow& row : TimetableRows::ReadAll(f.app.Database()))
        for (const QString& field : row.day)
            n += field.contains(text) ? 1 : 0;
    return n;
}

QString Field(DemoFrame& f, const QString& sql, const QVariantList& params = {})
{
    const QList<DbRow> rows = f.app.Database().Query(sql, params);
    return rows.isEmpty() ? QString() : rows.first().value(0).toString();
}

// The teacher view of the first teacher of the school's roster, as the teacher tree shows it.
void ShowFirstTeacher(DemoFrame& f)
{
    f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::TeacherTab);
    QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::TeacherTab);
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
}

// The first cell of the week on show that holds a lesson; false when none does.
bool FirstLesson(DemoFrame& f, int* period, int* day)
{
    for (int p = 1; p <= f.model().State().periodsPerDay; ++p)
        for (int d = 1; d <= f.model().State().days; ++d)
            if (!f.model().Cell(p, d).isEmpty()) {
                *period = p;
                *day = d;
                return true;
            }
    return false;
}

} // namespace

// 修改密码 in the dialog of 进入/退出课表编辑: the dialog says why the password was not changed,
// the old one stays in the file and in the program, the dialog goes on, and a second try with
// the file free stores the new one; its OK then opens edit mode.
TEST(HeldFileWindow, ANewPasswordTheFileRefusesKeepsTheOldOneUntilALaterTry)
{
    PasswordFrame f;
    const QString before = StoredPassword(f);
    HeldFile held(f);
    bool came = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPassWordDlg*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        came = true;
        const auto change = [dialog](const QString& current) {
            for (const QString& text : {current, QStringLiteral("1357"), QStringLiteral("1357")}) {
                dialog->Edit()->setText(text);
                dialog->ChangeButton()->click();
            }
        };
        change(DemoPassword);
        EXPECT_EQ(LastMessage(f), ShellTexts::PasswordNotStored.arg(DbErrorText::FileBusy));
        EXPECT_EQ(StoredPassword(f), before);
        EXPECT_EQ(f.app.EditPassword(), before);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->ChangeButton()->text(), ShellTexts::PasswordChange);

        held.release();
        change(QString());
        EXPECT_EQ(LastMessage(f), ShellTexts::PasswordChanged);
        dialog->OkButton()->click();
    });
    f.command(CommandId::EditMode);
    EXPECT_TRUE(came);
    EXPECT_TRUE(f.view()->EditMode());
    EXPECT_TRUE(PasswordStore::Verify(StoredPassword(f), QStringLiteral("1357")));
    EXPECT_TRUE(PasswordStore::Verify(f.app.EditPassword(), QStringLiteral("1357")));
}

// Each dialog that writes the school's data: the change confirmed while the file is held is
// refused with the reason, the dialog stays open holding it, and the same confirm with the
// file free writes it.
TEST(HeldFileWindow, EveryDialogKeepsARefusedChangeAndWritesItOnceTheFileIsFree)
{
    QString subject, teacher;
    int height = 0;
    const struct {
        const char* name;
        std::function<void(DemoFrame&)> open;
        std::function<void(DemoFrame&, QDialog*)> change;
        std::function<void(QDialog*)> confirm;
        std::function<bool(DemoFrame&)> stored;
    } cases[] = {
        {"教室 编号", [](DemoFrame& f) { f.command(CommandId::RoomDialog); },
         [](DemoFrame&, QDialog* d) {
             auto* rooms = qobject_cast<CClassRoomPage*>(d);
             rooms->CodeEdit()->setText(QStringLiteral("Z9-09-01"));
             rooms->AddRoom();
         },
         [](QDialog* d) { d->accept(); },
         [](DemoFrame& f) {
             return !Field(f, QStringLiteral("SELECT id FROM ClassRoom WHERE ClassRoomNo='Z90901'")).isEmpty();
         }},
        {"教师扩展数据", [](DemoFrame& f) { f.view()->HeadTeacherButton()->click(); },
         [&](DemoFrame&, QDialog* d) {
             CComboListCtrl* list = qobject_cast<CTeacherExSetDlg*>(d)->List();
             teacher = list->CellText(0, 1);
             const QPoint at = list->visualRect(list->model()->index(0, 3)).center();
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
             auto* edit = qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(0, 3)));
             ASSERT_NE(edit, nullptr);
             edit->setText(QStringLiteral("held@school.cn"));
             QTest::keyClick(edit, Qt::Key_Return);
         },
         [](QDialog* d) { d->reject(); },   // 关闭 writes the page it leaves
         [&](DemoFrame& f) {
             return Field(f, QStringLiteral("SELECT Email FROM TeacherPlan WHERE TeacherName=?"), {teacher})
                 == QStringLiteral("held@school.cn");
         }},
        {"教师 分配", [](DemoFrame& f) { f.command(CommandId::AssignTeachers); },
         [](DemoFrame&, QDialog* d) {
             auto* wizard = qobject_cast<CTeacherWizardDlg*>(d);
             wizard->autoSaveBox()->setChecked(true);
             wizard->rosterPage()->addBox()->setChecked(true);
             wizard->rosterPage()->edit()->setText(QStringLiteral("测试甲"));
             wizard->rosterPage()->confirmButton()->click();
         },
         [](QDialog* d) { qobject_cast<CTeacherWizardDlg*>(d)->nextButton()->click(); },
         [](DemoFrame& f) {
             return !Field(f, QStringLiteral("SELECT id FROM TeacherPlan WHERE TeacherName='测试甲'")).isEmpty();
         }},
        {"排课 规则", [](DemoFrame& f) { f.command(CommandId::SchedulingRules); },
         [&](DemoFrame& f, QDialog* d) {
             CMyPropertyPage12* page = qobject_cast<CSheetOrderDlg*>(d)->Page12();
             page->List()->setCurrentRow(0);
             subject = page->List()->item(0)->text().section(QLatin1Char(' '), 0, 0);
             height =
                 Field(f, QStringLiteral("SELECT ObjectHeight FROM CourseSet WHERE CourseName=?"), {subject}).toInt();
             page->IncreaseButton()->click();
         },
         [](QDialog* d) { qobject_cast<CSheetOrderDlg*>(d)->OkButton()->click(); },
         [&](DemoFrame& f) {
             return Field(f, QStringLiteral("SELECT ObjectHeight FROM CourseSet WHERE CourseName=?"), {subject}).toInt()
                 == height + 1;
         }},
        {"单元格 (教师课表)",
         [](DemoFrame& f) {
             CEditGridCellDlg::DeferredStepMs = 0;
             f.prompts.defaultAnswer = true;   // 是否确认对当前单元格课表的修改？
             ShowFirstTeacher(f);
             int p = 0, d = 0;
             ASSERT_TRUE(FirstLesson(f, &p, &d));
             GridMouse{*f.view()}.move(p, d);
             f.view()->Editing()->EditCell();
         },
         [](DemoFrame&, QDialog* d) {
             qobject_cast<CEditGridCellDlg*>(d)->RemarkField()->setText(QStringLiteral("带书"));
         },
         [](QDialog* d) { qobject_cast<CEditGridCellDlg*>(d)->OkButton()->click(); },
         [](DemoFrame& f) { return StoredFieldsWith(f, QStringLiteral(")带书")) > 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemoFrame f;
        f.frame->m_askPassword = [] { return true; };
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        HeldFile held(f);
        bool came = false, keptOpen = false, storedWhileHeld = true;
        QString told;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || came)
                return;
            came = true;
            c.change(f, dialog);
            f.prompts.shown.clear();
            c.confirm(dialog);
            told = LastMessage(f);
            keptOpen = dialog->isVisible();
            storedWhileHeld = c.stored(f);
            held.release();
            c.confirm(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        timer.start();
        c.open(f);
        timer.stop();
        EXPECT_TRUE(came);
        EXPECT_TRUE(told.contains(DbErrorText::FileBusy)) << told.toStdString();
        EXPECT_TRUE(keptOpen);
        EXPECT_FALSE(storedWhileHeld);
        EXPECT_TRUE(c.stored(f));
        EXPECT_EQ(f.app.Database().transactionDepth(), 0);
    }
}

// A write made by the main window (the cell menu, a command, the save question of a pick in the
// class or the teacher tree): refused in words while the file is held, made by the same act once it is free.
TEST(HeldFileWindow, AWriteOfTheMainWindowIsRefusedInWordsAndMadeOnceTheFileIsFree)
{
    int lessons = 0;
    const struct {
        const char* name;
        std::function<void(DemoFrame&)> prepare;
        std::function<void(DemoFrame&)> act;
        std::function<bool(DemoFrame&)> stored;
    } cases[] = {
        {"备注 (教师课表)",
         [](DemoFrame& f) {
             f.view()->Editing()->askText = [](const QString&, const QString&, int, bool) {
                 return std::optional<QString>(QStringLiteral("带书"));
             };
             ShowFirstTeacher(f);
         },
         [](DemoFrame& f) {
             int p = 0, d = 0;
             ASSERT_TRUE(FirstLesson(f, &p, &d));
             GridMouse{*f.view()}.move(p, d);
             f.view()->Editing()->RunCellCommand(CellCommandId::EditRemark);
         },
         [](DemoFrame& f) { return StoredFieldsWith(f, QStringLiteral(")带书")) > 0; }},
        {"设为班主任", [](DemoFrame&) {},
         [](DemoFrame& f) {
             GridMouse{*f.view()}.move(1, 1);
             f.view()->Editing()->RunCellCommand(CellCommandId::HeadTeacher);
         },
         [](DemoFrame& f) {
             return Field(f, QStringLiteral("SELECT TeacherName FROM TeacherPlan WHERE Manager=?"),
                          {f.model().GetClassPlainName(f.model().GetShownClassOrdinal())})
                 == ClassCellTeacher(f.model().Cell(1, 1));
         }},
        {"另一个班级 (保存)",
         [](DemoFrame& f) {
             f.model().SetCellByHand(1, 1, QString());
             f.prompts.defaultAnswer = true;
         },
         [](DemoFrame& f) {
             QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::ClassTab);
             tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(1));
         },
         [](DemoFrame& f) { return TimetableRows::ReadAll(f.app.Database()).value(0).day[0].isEmpty(); }},
        {"恢复原始班级名",
         [](DemoFrame& f) {
             f.app.Database().Execute(
                 QStringLiteral("UPDATE GradeSet SET Ex1='甲,乙,' WHERE id=(SELECT min(id) FROM GradeSet)"));
             f.prompts.defaultAnswer = true;
         },
         [](DemoFrame& f) { f.command(CommandId::RestoreDefaultClassNames); },
         [](DemoFrame& f) { return Field(f, QStringLiteral("SELECT group_concat(Ex1, '') FROM GradeSet")).isEmpty(); }},
        {"另一位教师 (保存)",
         [&](DemoFrame& f) {
             ShowFirstTeacher(f);
             int p = 0, d = 0;
             ASSERT_TRUE(FirstLesson(f, &p, &d));
             f.model().SetCellByHand(p, d, QString());
             f.prompts.defaultAnswer = true;
             lessons = StoredFieldsWith(f, QStringLiteral("_"));
         },
         [](DemoFrame& f) {
             QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::TeacherTab);
             tree->setCurrentItem(tree->topLevelItem(0)->child(1));
         },
         [&](DemoFrame& f) { return StoredFieldsWith(f, QStringLiteral("_")) < lessons; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DemoFrame f;
        f.frame->m_askPassword = [] { return true; };
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        c.prepare(f);
        HeldFile held(f);
        f.prompts.shown.clear();
        c.act(f);
        const QString told = LastMessage(f);
        EXPECT_TRUE(told.contains(DbErrorText::FileBusy)) << told.toStdString();
        EXPECT_FALSE(c.stored(f));
        held.release();
        c.act(f);
        EXPECT_TRUE(c.stored(f));
        EXPECT_EQ(f.app.Database().transactionDepth(), 0);
    }
}

// A click of hand placement whose reading of the stored rows the file refuses (another program
// is writing it out): said in words, the cell stays as it was, and the program goes on; the same
// click with the file free places the lesson.
TEST(HeldFileWindow, AClickWhoseReadTheFileRefusesIsSaidAndTheProgramGoesOn)
{
    DemoFrame f;
    f.frame->SetPreTermMode(1);
    f.view()->SetEditMode(true);
    f.model().SetMouseMode(0);
    QListWidget* list = f.view()->PlanList();
    int line = -1;
    for (int i = 2; i < list->count() && line < 0; ++i)
        if (list->item(i)->text().contains(QLatin1Char('_')) && list->item(i)->text().contains(QLatin1Char('=')))
            line = i;
    ASSERT_GE(line, 2);
    const QString head = list->item(line)->text().section(QLatin1Char('_'), 0, 0);
    list->setCurrentRow(line);
    const QString before = f.model().Cell(3, 5);
    GridMouse mouse{*f.view()};

    HeldFile held(f, QStringLiteral("BEGIN EXCLUSIVE"));
    f.prompts.shown.clear();
    mouse.click(3, 5);
    EXPECT_EQ(LastMessage(f), ViewTexts::ActionFailed.arg(DbErrorText::FileBusy));
    EXPECT_EQ(f.model().Cell(3, 5), before);

    held.release();
    mouse.click(3, 5);
    EXPECT_TRUE(f.model().Cell(3, 5).startsWith(head + QLatin1Char('_'))) << f.model().Cell(3, 5).toStdString();
}
