// Offscreen: the main window's commands, triggered by id on the demonstration school, and the
// dialog, question or effect each brings.
#include "school/store/SettingsRows.h"
#include "school/store/TimetableRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PropertyView.h"
#include "tests/support/DemoFrame.h"

#include "setup/widgets/rooms/ClassRoomPage.h"
#include "view/widgets/CourseView.h"

#include <QLineEdit>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>

TEST(MainCommands, SetupCommandsOpenTheirDialogs)
{
    DemoFrame f;
    // Replaces the password question with one that always grants permission, so each setup command
    // reaches its dialog instead of stopping at the password step.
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
    // A fresh closer per case keeps a dialog recorded for an earlier command from satisfying a
    // later case; on failure the message prints the command id and every recorded name.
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
    // The room dialog is modal and command() blocks inside it, so a timer firing every 10 ms is
    // what finds the page, types the code, adds the room and accepts.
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
    // The code is typed with dashes but looked up without them, so the test also requires the page
    // to store the code with its dashes removed.
    EXPECT_EQ(f.app.Database().Query(QStringLiteral("SELECT id FROM ClassRoom WHERE ClassRoomNo='Z90901'")).size(), 1);
    // Stopped before the contact-data click so the room callback no longer runs while the next
    // modal dialog is open.
    timer.stop();

    ModalCloser closer;
    f.frame->CourseView()->HeadTeacherButton()->click();
    EXPECT_TRUE(closer.seen.contains(QStringLiteral("CTeacherExSetDlg"))) << closer.seen.join(' ').toStdString();
}

TEST(MainCommands, PanePopupsAndSynchronisation)
{
    DemoFrame f;
    // Compared with the starting value rather than a fixed one, so the check holds whichever way
    // the pane starts; two toggles must bring it back to that value.
    const bool before = f.frame->RightPane()->Synchronising();
    f.command(CommandId::SmallGridSync);
    EXPECT_NE(f.frame->RightPane()->Synchronising(), before);
    f.command(CommandId::SmallGridSync);
    EXPECT_EQ(f.frame->RightPane()->Synchronising(), before);

    f.command(CommandId::PaneMouseMode);
    // The popup is found by visibility among the frame's child menus; if several were visible, the
    // last one found would be checked.
    QMenu* popup = nullptr;
    for (QMenu* menu : f.frame->findChildren<QMenu*>())
        if (menu->isVisible())
            popup = menu;
    ASSERT_NE(popup, nullptr);
    QStringList items;
    for (QAction* a : popup->actions())
        items << a->text();
    EXPECT_EQ(items, (QStringList{"教室一起拖拽", "鼠标双击后拖拽", "鼠标双击排课", "鼠标单击排课"}));
    // Closed so the popup does not stay open when the frame is destroyed.
    popup->close();
}

TEST(MainCommands, ExitRunsTheCloseSequence)
{
    DemoFrame f;
    // Every question the close sequence asks is answered Yes, so the sequence runs to its end and
    // hides the window.
    f.prompts.defaultAnswer = true;
    f.command(CommandId::Exit);
    EXPECT_FALSE(f.frame->isVisible());
}

// A backup only reads the school (its check builds a model database of its own): the close after
// it asks nothing about changes of the run.
TEST(MainCommands, ABackupLeavesTheRunUnchanged)
{
    DemoFrame f;
    f.frame->m_askPassword = [] { return true; };
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("backup.mdb"));
    // The queued file name answers the save dialog that the backup opens, so the backup is written
    // into the temporary folder.
    f.prompts.files << target;
    f.command(CommandId::Backup);
    ASSERT_TRUE(QFile::exists(target));
    // Prompts shown during the backup are dropped, so only the questions asked by the exit are
    // searched for the keep-changes text.
    f.prompts.shown.clear();
    f.prompts.defaultAnswer = true;
    f.command(CommandId::Exit);
    EXPECT_FALSE(f.frame->isVisible());
    const bool askedToKeep = std::any_of(f.prompts.shown.begin(), f.prompts.shown.end(),
                                         [](const auto& s) { return s.text == ShellTexts::KeepRunChanges; });
    EXPECT_FALSE(askedToKeep);
}

TEST(MainCommands, ClearingTheDemonstrationDataNeedsYesAndThePermission)
{
    // Four runs cover every pairing of answer and permission; each run builds its own frame
    // because a clear ends with the window closed.
    for (const bool yes : {false, true}) {
        for (const bool permitted : {false, true}) {
            DemoFrame f;
            ASSERT_TRUE(f.app.DemoMarker().isEmpty());
            f.frame->m_askPassword = [permitted] { return permitted; };
            // A single queued answer, consumed by the clear confirmation.
            f.prompts.answers = {yes};
            f.command(CommandId::PaneDemoData);
            // Lets work queued by the command run before the window's visibility is checked.
            QCoreApplication::processEvents();
            const bool cleared = yes && permitted;
            EXPECT_EQ(f.frame->isVisible(), !cleared) << yes << permitted;
            // value(0) gives an empty entry when nothing was shown, so a run that asked nothing
            // fails here as well.
            EXPECT_EQ(f.prompts.shown.value(0).text, QStringLiteral("是否确认清空所有的模拟演示数据？　选【否】则以后再说..."));
            // The close that follows asks nothing about the run: "No" must not bring the data back.
            for (const auto& shown : f.prompts.shown)
                EXPECT_NE(shown.text, ShellTexts::KeepRunChanges);
            // Only runs that cleared go on to inspect the files on disk.
            if (!cleared)
                continue;
            CDatabase db;
            db.Open(f.dir.filePath(QStringLiteral("Voveze20.mdb")));
            for (const TimetableRow& row : TimetableRows::ReadAll(db))
                for (const QString& day : row.day)
                    ASSERT_TRUE(day.isEmpty());
            // DemoMarkerRow counts from 1, hence the -1 when indexing col2; after a clear the
            // marker text must begin with '1'.
            EXPECT_TRUE(SettingsStore::Read(db).col2[SettingsStore::DemoMarkerRow - 1].startsWith(QLatin1Char('1')));
            db.Close();
            // The start snapshot is the cleared school.
            CDatabase snapshot;
            // The snapshot file in the school folder is read the same way as the school file, so
            // both must carry the cleared marker.
            snapshot.Open(f.dir.filePath(QStringLiteral("bgbak")));
            EXPECT_TRUE(SettingsStore::Read(snapshot).col2[SettingsStore::DemoMarkerRow - 1].startsWith(QLatin1Char('1')));
        }
    }
}
