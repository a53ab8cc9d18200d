// Offscreen: the main window's commands, triggered by id on the demonstration school, and the
// dialog, question or effect each brings.
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PropertyView.h"
#include "tests/support/DemoFrame.h"

#include "setup/widgets/rooms/ClassRoomPage.h"
#include "view/widgets/CourseView.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

TEST(MainCommands, SetupCommandsOpenTheirDialogs)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    const struct {
        int id;
        const char* dialog;
    } cases[] = {
        {CommandId::EditFramework, "FrameworkDlg"},
        {CommandId::AssignTeachers, "CTeacherWizardDlg"},
        {CommandId::SchedulingRules, "CSheetOrderDlg"},
        {CommandId::RoomDialog, "CClassRoomPage"},
    };
    for (const auto& c : cases) {
        ModalCloser closer;
        f.command(c.id);
        EXPECT_TRUE(closer.seen.contains(QString::fromLatin1(c.dialog))) << c.id << closer.seen.join(' ').toStdString();
    }
    // Cancel changes nothing of the run.
    EXPECT_FALSE(f.model().ChangedInRun());
}

// A room added and confirmed marks the run as changed; the head-teacher button opens the
// teachers' contact data.
TEST(MainCommands, TheRoomListAndTheContactData)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [] {
        if (auto* rooms = qobject_cast<CClassRoomPage*>(QApplication::activeModalWidget())) {
            rooms->CodeEdit()->setText(QStringLiteral("Z9-09-01"));
            rooms->AddRoom();
            rooms->accept();
        }
    });
    timer.start();
    f.command(CommandId::RoomDialog);
    EXPECT_TRUE(f.model().ChangedInRun());
    EXPECT_EQ(f.app.Database().Query(QStringLiteral("SELECT id FROM ClassRoom WHERE ClassRoomNo='Z90901'")).size(), 1);
    timer.stop();

    ModalCloser closer;
    f.frame->CourseView()->HeadTeacherButton()->click();
    EXPECT_TRUE(closer.seen.contains(QStringLiteral("CTeacherExSetDlg"))) << closer.seen.join(' ').toStdString();
}

TEST(MainCommands, PanePopupsAndSynchronisation)
{
    DemoFrame f;
    const bool before = f.frame->RightPane()->Synchronising();
    f.command(CommandId::SmallGridSync);
    EXPECT_NE(f.frame->RightPane()->Synchronising(), before);
    f.command(CommandId::SmallGridSync);
    EXPECT_EQ(f.frame->RightPane()->Synchronising(), before);

    f.command(CommandId::PaneMouseMode);
    QMenu* popup = nullptr;
    for (QMenu* menu : f.frame->findChildren<QMenu*>())
        if (menu->isVisible())
            popup = menu;
    ASSERT_NE(popup, nullptr);
    QStringList items;
    for (QAction* a : popup->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"教室一起拖拽", "鼠标双击后拖拽", "鼠标双击排课", "鼠标单击排课"}));
    popup->close();
}

TEST(MainCommands, ExitRunsTheCloseSequence)
{
    DemoFrame f;
    f.prompts.defaultAnswer = true;
    f.command(CommandId::Exit);
    EXPECT_FALSE(f.frame->isVisible());
}
