/*
 * Tests the shell's pure rules and the first-run flow. The rules cover splitter column widths,
 * where prompts go, the edit-permission callback, window placement and the splash switch.
 * FirstSetup::Run is driven against a temporary database and a fake command sink, which records
 * the mode values in effect at each call. CourseApp's framework save must flag the view as changed
 * only once the database write has succeeded.
 */
#include "tests/support/ShellFixtures.h"

#include "shell/core/CourseApp.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/FrameRules.h"
#include "shell/core/startup/FirstRunCommands.h"
#include "shell/core/startup/FirstSetup.h"
#include "shell/core/startup/StartupRules.h"

#include <gtest/gtest.h>

TEST(FrameRules, SplitterColumnsOnlyAboveTheThresholdOnceTheViewIsShown)
{
    using Cols = std::array<int, 3>;
    EXPECT_FALSE(FrameRules::SplitterColumnsFor(400, true));
    EXPECT_FALSE(FrameRules::SplitterColumnsFor(460, true));
    // The outer columns stay at 200 and 210, and the middle one gets the width minus 410. So 461
    // gives 51 and 1150 gives 740, while 460 or less gives no layout at all.
    EXPECT_EQ(FrameRules::SplitterColumnsFor(461, true), (Cols{200, 51, 210}));
    EXPECT_EQ(FrameRules::SplitterColumnsFor(1150, true), (Cols{200, 740, 210}));
    // Before the view is shown, no column layout is returned, whatever the width.
    EXPECT_FALSE(FrameRules::SplitterColumnsFor(1150, false));
}

TEST(FrameRules, PromptRoutingAndPermission)
{
    struct Case { int mode; bool hint; bool pane; };
    // Mode 1 goes only to the hint window, mode 2 only to the status pane, and mode 3 to both.
    // Modes 0 and 4 reach neither.
    for (const Case& c : {Case{1, true, false}, Case{2, false, true}, Case{3, true, true}, Case{0, false, false}, Case{4, false, false}}) {
        const auto t = FrameRules::PromptTargetsFor(c.mode);
        EXPECT_EQ(t.hintWindow, c.hint) << c.mode;
        EXPECT_EQ(t.statusPane, c.pane) << c.mode;
    }
    int asked = 0;
    auto ask = [&] { ++asked; return true; };
    // When permission is already held, the callback is never called. Otherwise it is asked on
    // every check and its answer is returned.
    EXPECT_TRUE(FrameRules::CheckEditPermission(true, ask));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(FrameRules::CheckEditPermission(false, ask));
    EXPECT_TRUE(FrameRules::CheckEditPermission(false, ask));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(FrameRules::CheckEditPermission(false, [] { return false; }));
    EXPECT_EQ(FrameRules::MouseModeText(2), ShellTexts::MouseModeDrag);
    EXPECT_TRUE(FrameRules::MouseModeText(3).isEmpty());
}

TEST(StartupRules, WindowPlacementAndSplashSwitch)
{
    // Screens 1024 wide or narrower start maximised; wider ones start at 1150 by 700.
    EXPECT_TRUE(StartupRules::PlacementFor(1024).maximised);
    EXPECT_FALSE(StartupRules::PlacementFor(1025).maximised);
    EXPECT_EQ(StartupRules::PlacementFor(1025).size, QSize(1150, 700));
    // The first argument is the program name. A file argument keeps the splash, while
    // "/embedding", "-AUTOMATION" and "--no-splash" each turn it off.
    EXPECT_TRUE(StartupRules::SplashEnabledFor({QStringLiteral("kebiao"), QStringLiteral("x.mdb")}));
    EXPECT_FALSE(StartupRules::SplashEnabledFor({QStringLiteral("kebiao"), QStringLiteral("/embedding")}));
    EXPECT_FALSE(StartupRules::SplashEnabledFor({QStringLiteral("kebiao"), QStringLiteral("-AUTOMATION")}));
    EXPECT_FALSE(StartupRules::SplashEnabledFor({QStringLiteral("kebiao"), QStringLiteral("--no-splash")}));
}

namespace {
// Each override records the current preTerm and view.edit values. The test can therefore see which
// modes FirstSetup had set at the moment each step ran.
struct FakeCommands : IFirstRunCommands {
    FakeView* view = nullptr;
    int* preTerm = nullptr;
    QStringList calls;
    void EditFramework() override { calls << QStringLiteral("framework %1 %2").arg(*preTerm).arg(view->edit); }
    void AssignTeachers() override { calls << QStringLiteral("teachers %1 %2").arg(*preTerm).arg(view->edit); }
};
} // namespace

TEST(FirstSetup, RunsOnlyForMarkerOneAndRestoresTheModes)
{
    for (const QString& marker : {QString(), QStringLiteral("100000000"), QStringLiteral("200000000"), QStringLiteral("x")}) {
        QTemporaryDir dir;
        MakeTaggedDatabase(dir.filePath(QStringLiteral("db")), QStringLiteral("T"));
        CDatabase db;
        db.Open(dir.filePath(QStringLiteral("db")));
        // Settings row 6 is the one read back as col2[5], which is the first-run marker.
        SettingsStore::WriteText(db, 6, marker);
        const SettingsRows before = SettingsStore::Read(db);
        FakeView view;
        int preTerm = 0;
        FakeCommands commands;
        commands.view = &view;
        commands.preTerm = &preTerm;
        QString appMarker = marker;
        FirstSetup::Run(db, appMarker, preTerm, view, commands, QDate(2026, 12, 15));
        const SettingsRows after = SettingsStore::Read(db);
        // Only a marker starting with '1' runs setup: the framework step comes first, then the
        // teacher step, both with preTerm 2 and editing on. The marker then becomes '2' followed
        // by the yyyyMMdd digits of the given date, and that value is copied into appMarker.
        if (marker.startsWith(QLatin1Char('1'))) {
            EXPECT_EQ(commands.calls, (QStringList{QStringLiteral("framework 2 1"), QStringLiteral("teachers 2 1")}));
            EXPECT_EQ(after.col2[5], QStringLiteral("220261215"));
            EXPECT_EQ(appMarker, after.col2[5]);
        } else {
            EXPECT_TRUE(commands.calls.isEmpty());
            EXPECT_EQ(after.col2[5], marker);
        }
        // No other settings value changes, and afterwards preTerm and the edit mode are back to
        // their values from before the run.
        for (int row = 0; row < 9; ++row) {
            EXPECT_EQ(after.num[row], before.num[row]);
            if (row != 5) {
                EXPECT_EQ(after.col2[row], before.col2[row]);
            }
        }
        EXPECT_EQ(preTerm, 0);
        EXPECT_FALSE(view.edit);
    }
}

TEST(CourseApp, SaveFrameworkNumbersMarksTheRunOnlyAfterTheSave)
{
    QTemporaryDir dir;
    MakeTaggedDatabase(dir.filePath(QStringLiteral("db")), QStringLiteral("T"));
    CCourseApp app;
    FakeView view;
    app.m_shellView = &view;
    app.Database().Open(dir.filePath(QStringLiteral("db")));
    view.db = &app.Database();
    FrameworkNumbers n;
    n.morning = 4;
    n.afternoon = 3;
    app.SaveFrameworkNumbers(n);
    EXPECT_TRUE(view.changed);
    EXPECT_EQ(SettingsStore::ReadFramework(app.Database()).morning, 4);

    view.changed = false;
    // Removing the last GridState row makes the save throw DbError. view.changed then stays false,
    // which shows the flag is set only after a successful write.
    app.Database().Execute(QStringLiteral("DELETE FROM GridState WHERE id = (SELECT MAX(id) FROM GridState)"));
    EXPECT_THROW(app.SaveFrameworkNumbers(n), DbError);
    EXPECT_FALSE(view.changed);
}
