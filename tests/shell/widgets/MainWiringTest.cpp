// Offscreen checks of the main window started on the demonstration school with all its panes.
#include "platform/core/Database.h"
#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "platform/core/TextFile.h"
#include "platform/widgets/MSFlexGrid.h"
#include "shell/core/CourseApp.h"
#include "shell/core/backup/ProfileKeys.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/FrameRules.h"
#include "shell/core/store/Schema.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/MainWiring.h"
#include "shell/widgets/MainWiringTexts.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/PropertyView.h"
#include "shell/widgets/SplashWnd.h"
#include "shell/widgets/StatusPane.h"
#include "view/widgets/CourseView.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

struct DemoFrame {
    QTemporaryDir dir;
    CCourseApp app;
    MemoryProfile profile;
    ScriptedPrompts prompts;
    std::unique_ptr<CMainFrame> frame;

    DemoFrame()
    {
        const QString path = dir.filePath(QStringLiteral("Voveze20.mdb"));
        {
            QString script;
            EXPECT_TRUE(TextFile::Read(QStringLiteral(KB_DEMO_SCRIPT), &script));
            CDatabase db;
            db.Create(path);
            Schema::Create(db);
            db.ExecuteScript(script);
            db.Close();
        }
        app.SetProgramDir(dir.path());
        app.Database().Open(path);
        app.LoadSettingsTexts();
        CSplashWnd::SetEnabled(false);
        frame = std::make_unique<CMainFrame>(app, profile, prompts);
        frame->resize(1150, 700);
        frame->show();
        frame->StartViews();
    }
    CCourseView* view() const { return frame->CourseView(); }
    CCourseModel& model() const { return frame->CourseView()->Model(); }
    QString text(int row, int col) const
    {
        QTableWidgetItem* item = view()->Grid()->item(row, col);
        return item ? item->text() : QString();
    }
    // Lessons of the model's week, and those of them the grid does not show by their subject.
    std::pair<int, int> lessonCounts() const
    {
        const GridGeometry g = view()->Geometry();
        int lessons = 0, notShown = 0;
        for (int p = 1; p <= model().periodsPerDay; ++p)
            for (int d = 1; d <= model().days; ++d) {
                const QString cell = model().Cell(p, d);
                const QString shown = text(g.RowOfPeriod(p), GridGeometry::ColOfDay(d));
                if (cell.isEmpty()) {
                    notShown += shown.trimmed().isEmpty() ? 0 : 1;
                    continue;
                }
                ++lessons;
                notShown += shown.contains(cell.section(QLatin1Char('_'), 0, 0)) ? 0 : 1;
            }
        return {lessons, notShown};
    }
    void command(int id) { emit frame->commandTriggered(id); }
};

} // namespace

TEST(MainWiring, StartFillsEveryPaneAndTheTreeChoosesTheWeek)
{
    DemoFrame f;
    ASSERT_TRUE(f.frame->Wiring() && f.frame->Wiring()->IsStarted());
    EXPECT_TRUE(f.view()->IsStarted());
    EXPECT_EQ(f.app.m_shellView, static_cast<IShellView*>(f.view()));
    EXPECT_TRUE(f.frame->m_viewValues && f.frame->m_saveTreeNames && f.frame->m_showHint && f.frame->m_uiState);

    // Trees, grid, small grids and status panes.
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    ASSERT_EQ(classes->topLevelItemCount(), 1);
    QTreeWidgetItem* firstGrade = classes->topLevelItem(0)->child(0);
    ASSERT_NE(firstGrade, nullptr);
    ASSERT_GE(firstGrade->childCount(), 2);
    EXPECT_GT(f.frame->LeftPane()->Tree(CPppView::TeacherTab)->topLevelItemCount(), 0);
    EXPECT_EQ(f.text(0, 3), QStringLiteral("星期一"));
    EXPECT_NE(f.frame->RightPane()->TeacherGrid(), nullptr);
    EXPECT_NE(f.frame->RightPane()->RoomGrid(), nullptr);
    EXPECT_EQ(f.frame->Pane(CommandId::PaneMouseMode)->text(), FrameRules::MouseModeText(f.model().mouseMode));
    // Daily management forces the mouse mode only when a menu opens.
    EXPECT_EQ(f.model().mouseMode, 1);

    EXPECT_EQ(f.lessonCounts().second, 0);

    // Choosing the second class in the tree shows its week.
    classes->setCurrentItem(firstGrade->child(1));
    EXPECT_EQ(f.model().classChooser.current, 1);
    EXPECT_EQ(f.model().GetShownClassOrdinal(), 2);
    EXPECT_EQ(f.lessonCounts().second, 0);
}

TEST(MainWiring, DisplayCommandsRepaintAndMarkersSwitchOnlyInClassAndTeacherViews)
{
    DemoFrame f;
    for (int i = 0; i < MainWiringIds::DisplayOptionCount; ++i)
        ASSERT_NE(f.frame->Action(MainWiringIds::DisplayOptionFirst + i), nullptr);

    f.command(MainWiringIds::DisplayOptionFirst + 2);
    EXPECT_EQ(f.model().displayOption, 2);
    EXPECT_TRUE(f.frame->Action(MainWiringIds::DisplayOptionFirst + 2)->isChecked());
    EXPECT_FALSE(f.frame->Action(MainWiringIds::DisplayOptionFirst)->isChecked());
    // The cycle: 2, 3, 0.
    f.command(CommandId::ClassStyle);
    EXPECT_EQ(f.model().displayOption, 3);
    f.command(CommandId::ClassStyle);
    EXPECT_EQ(f.model().displayOption, 0);

    StatusPane* marks = f.frame->Pane(CommandId::PaneMarks);
    ASSERT_EQ(f.model().markersOn, 1);
    f.command(CommandId::PaneMarks);
    EXPECT_EQ(f.model().markersOn, 0);
    EXPECT_EQ(marks->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    f.command(CommandId::PaneMarks);
    EXPECT_EQ(f.model().markersOn, 1);
    EXPECT_EQ(marks->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    f.model().viewMode = 2;
    f.command(CommandId::PaneMarks);
    EXPECT_EQ(f.model().markersOn, 1);
    EXPECT_EQ(f.frame->PromptPane()->text(), MainWiringTexts::MarkersOnlyInClassAndTeacherViews);
    // The class-style cycle belongs to the class view.
    f.command(CommandId::ClassStyle);
    EXPECT_EQ(f.model().displayOption, 0);
}

TEST(MainWiring, AutoSchedulingRunsOnlyInEditModeBeforeTermAndRepaintsTheWeek)
{
    DemoFrame f;
    f.prompts.defaultAnswer = true;
    const auto before = f.model().cellGrid;

    // Daily management, edit mode off: nothing runs.
    EXPECT_FALSE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());
    EXPECT_FALSE(f.frame->Wiring()->RunAutoScheduling());
    EXPECT_EQ(f.model().cellGrid, before);
    EXPECT_TRUE(f.prompts.shown.isEmpty());

    f.frame->SetPreTermMode(1);
    EXPECT_FALSE(f.frame->Wiring()->RunAutoScheduling());   // still not in edit mode
    f.view()->SetEditMode(true);
    f.frame->RefreshCommandStates();
    EXPECT_TRUE(f.frame->Action(CommandId::AutoSchedule)->isEnabled());

    f.command(MainWiringIds::DisplayOptionFirst + 3);
    f.command(CommandId::AutoSchedule);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f.model().checkMode, 0);
    // Rooms on show are switched to subjects and teachers first.
    EXPECT_EQ(f.model().displayOption, 2);
    EXPECT_EQ(f.model().dirtyFlag, 1);
    const auto [lessons, notShown] = f.lessonCounts();
    EXPECT_GT(lessons, 0);
    EXPECT_EQ(notShown, 0);
    // The unsaved run is offered for saving, and tab switching waits for it.
    EXPECT_TRUE(f.frame->Action(CommandId::Save)->isEnabled());
    EXPECT_FALSE(f.frame->LeftPane()->TabSwitchingEnabled());

    // Room and subject views, and a teacher view without its teacher week: nothing runs.
    const auto after = f.model().cellGrid;
    for (int mode : {2, 3, 0}) {
        f.model().viewMode = mode;
        EXPECT_FALSE(f.frame->Wiring()->RunAutoScheduling()) << mode;
        EXPECT_EQ(f.model().cellGrid, after) << mode;
    }
}

TEST(MainWiring, CloseWritesTheViewsValuesAndClosesTheConnection)
{
    DemoFrame f;
    f.command(MainWiringIds::DisplayOptionFirst + 1);
    f.frame->close();
    EXPECT_EQ(f.profile.GetInt(ProfileSection::vdset, ProfileKeys::ClassShow, -1), 1);
    EXPECT_EQ(f.profile.GetString(ProfileSection::vdset, ProfileKeys::FondName, QString()), f.model().fontName);
    EXPECT_FALSE(f.app.Database().IsOpen());
    // Nothing changed in the run: no question was asked.
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

TEST(MainWiring, ClassNameEditingNeedsThePermissionToSwitchOn)
{
    DemoFrame f;
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    bool granted = false;
    int asked = 0;
    f.frame->m_askPassword = [&] { ++asked; return granted; };

    f.command(MainWiringIds::CustomClassNames);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(f.frame->m_classNameEditing);
    EXPECT_EQ(classes->editTriggers(), QAbstractItemView::NoEditTriggers);

    granted = true;
    f.command(MainWiringIds::CustomClassNames);
    EXPECT_TRUE(f.frame->m_classNameEditing);
    EXPECT_TRUE(f.app.m_customClassNames);
    EXPECT_NE(classes->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(f.frame->Action(MainWiringIds::CustomClassNames)->isChecked());

    // Switching off asks nothing.
    f.command(MainWiringIds::CustomClassNames);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(f.frame->m_classNameEditing);
    EXPECT_EQ(classes->editTriggers(), QAbstractItemView::NoEditTriggers);
}
