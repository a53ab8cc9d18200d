// Offscreen, on the demonstration school: a change of the school's data that the file refuses,
// made where the user makes it, leaves the window as the file holds it and the program running.
#include "platform/core/DbErrorText.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

// A grade renamed in the class tree's editor while another program holds the file: the rename is
// refused with the reason in words, the tree (built again from the file) and the model keep the
// stored name, and the next rename, with the file free, goes through.
TEST(RefusedChangeWindow, AGradeRenameTheFileRefusesLeavesTheStoredName)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    f.command(CommandId::CustomClassNames);
    ASSERT_TRUE(f.frame->m_classNameEditing);
    QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    const QString key = f.model().State().gradeKeys.value(0);
    const auto rename = [&](const QString& typed) {
        QTreeWidgetItem* grade = tree->topLevelItem(0)->child(0);
        tree->setCurrentItem(grade);
        tree->editItem(grade);
        // The editor of this edit: one of an earlier edit may wait for its deletion.
        QLineEdit* editor = nullptr;
        for (QLineEdit* line : tree->findChildren<QLineEdit*>())
            if (line->isVisible())
                editor = line;
        ASSERT_NE(editor, nullptr);
        editor->setText(typed);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QApplication::processEvents();
    };

    f.app.Database().Query(QStringLiteral("PRAGMA busy_timeout = 0"));
    CDatabase other;
    other.Open(f.app.Database().path());
    other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    rename(QStringLiteral("七"));
    other.Execute(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(f.model().State().gradeKeys.value(0), key);
    EXPECT_EQ(f.app.Database().Query(QStringLiteral("SELECT GradeName FROM GradeSet ORDER BY id")).value(0).value(0).toString(), key);
    ASSERT_NE(tree->topLevelItem(0)->child(0), nullptr);
    EXPECT_FALSE(tree->topLevelItem(0)->child(0)->text(0).contains(QStringLiteral("七")));
    EXPECT_FALSE(f.view()->ChangedInRun());

    rename(QStringLiteral("七"));
    EXPECT_TRUE(f.model().State().gradeKeys.value(0).endsWith(QStringLiteral("七")));
    EXPECT_TRUE(f.view()->ChangedInRun());
}

// While a setup dialog waits for the user, the program holds no lock on the file: another
// program's write goes through at once, in every dialog that changes the school's data.
TEST(RefusedChangeWindow, AnOpenDialogLeavesTheFileToOtherPrograms)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    f.frame->SetPreTermMode(1);
    f.view()->SetEditMode(true);
    CDatabase other;
    other.Open(f.app.Database().path());
    other.Query(QStringLiteral("PRAGMA busy_timeout = 0"));
    const struct {
        const char* name;
        std::function<void()> open;
    } dialogs[] = {
        {"课表 框架", [&] { f.command(CommandId::EditFramework); }},
        {"教师 分配", [&] { f.command(CommandId::AssignTeachers); }},
        {"教室 编号", [&] { f.command(CommandId::RoomDialog); }},
        {"排课 规则", [&] { f.command(CommandId::SchedulingRules); }},
        {"教师扩展数据", [&] { f.view()->HeadTeacherButton()->click(); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        QString refused;
        bool came = false;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!came) {
                came = true;
                try {
                    other.Execute(QStringLiteral("UPDATE GridState SET Col2 = Col2 || '' WHERE id = 9"));
                } catch (const DbError& e) {
                    refused = e.message();
                }
            }
            dialog->reject();
        });
        timer.start();
        d.open();
        timer.stop();
        EXPECT_TRUE(came);
        EXPECT_EQ(refused, QString());
        EXPECT_EQ(f.app.Database().transactionDepth(), 0);
    }
}
