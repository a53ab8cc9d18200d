#include "tests/support/DemoFrame.h"

#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/FrameRules.h"

#include "shell/widgets/StatusPane.h"

#include <QAction>

TEST(EditCommands, EditModeIsOnOnlyAfterThePasswordDialogEndsWithOk)
{
    PasswordFrame f;
    bool editWhileAsking = true;
    QTimer::singleShot(0, [&] {
        editWhileAsking = f.view()->EditMode();
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    f.command(CommandId::EditMode);
    EXPECT_FALSE(editWhileAsking);
    EXPECT_FALSE(f.view()->EditMode());
    EXPECT_FALSE(f.frame->Action(CommandId::EditMode)->isChecked());
}

TEST(EditCommands, MouseModesAndRoomsFollowingTheDrag)
{
    PasswordFrame f;
    PasswordTyper typer;
    typer.next(DemoPassword);
    f.command(CommandId::PreTerm);
    for (int mode : {0, 2, 1}) {
        f.command(CommandId::MouseModeFirst + mode);
        EXPECT_EQ(f.view()->MouseMode(), mode);
        EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->text(), FrameRules::MouseModeText(mode));
        EXPECT_TRUE(f.frame->Action(CommandId::MouseModeFirst + mode)->isChecked());
    }
    const bool follow = f.model().State().roomsFollowDrag != 0;
    f.command(CommandId::RoomsFollowDrag);
    EXPECT_NE(f.model().State().roomsFollowDrag != 0, follow);
}
