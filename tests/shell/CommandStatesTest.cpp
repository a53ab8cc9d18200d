/*
 * Checks that ComputeCommandStates turns a UiState into an enabled flag and a checked flag for
 * each command id, plus the tabSwitchingAllowed and forcedMouseMode fields. Each test sets a few
 * UiState fields, computes the states once and reads single commands through the two helpers
 * below.
 */
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/CommandStates.h"

#include <gtest/gtest.h>

namespace {
// Reads one command's flag by id from the computed table. The helper below does the same for its
// check mark.
bool on(const CommandStates& s, int id) { return s.commands.value(id).enabled; }
bool mark(const CommandStates& s, int id) { return s.commands.value(id).checked; }
} // namespace

TEST(CommandStates, EnabledStatesFollowTheModes)
{
    // Each row gives the inputs (edit mode, dirty state, pre-term mode, view mode) and the
    // expected enabled flags. Save and Discard share the one save column. For example, the second
    // row is edit mode with dirty state 1 in view mode 1, and it expects AutoSchedule, Save,
    // Discard and ClassStyle all enabled.
    struct Case { bool edit; int dirty; int preTerm; int viewMode; bool schedule; bool save; bool style; };
    const Case cases[] = {
        {true, 0, 1, 0, true, false, false},
        {true, 1, 1, 1, true, true, true},
        {true, 1, 2, 2, false, true, false},
        {false, 1, 1, 1, false, false, true},
        {false, 2, 1, 1, false, true, true},
        {true, 1, 0, 1, false, true, true},
        {false, 0, 0, 3, false, false, false},
    };
    for (const Case& c : cases) {
        UiState s;
        s.editMode = c.edit;
        s.dirtyFlag = DirtyState(c.dirty);
        s.preTermMode = c.preTerm;
        s.viewMode = ViewMode(c.viewMode);
        const CommandStates st = ComputeCommandStates(s);
        EXPECT_EQ(on(st, CommandId::AutoSchedule), c.schedule) << c.edit << c.dirty << c.preTerm << c.viewMode;
        EXPECT_EQ(on(st, CommandId::Save), c.save);
        EXPECT_EQ(on(st, CommandId::Discard), c.save);
        EXPECT_EQ(on(st, CommandId::ClassStyle), c.style);
        // Tab switching is expected exactly when the dirty state is 0, whatever the other three
        // inputs are.
        EXPECT_EQ(st.tabSwitchingAllowed, c.dirty == 0);
        EXPECT_FALSE(on(st, CommandId::SingleMail));
        EXPECT_TRUE(on(st, CommandId::EditMode));
        EXPECT_EQ(mark(st, CommandId::EditMode), c.edit);
    }
}

TEST(CommandStates, DailyManagementForcesDragModeAndGreysTheMouseModes)
{
    UiState s;
    // Pre-term mode 0 is expected to force mouse mode 2 and grey all three mouse-mode ids. The
    // third of them stays checked, matching the forced mode.
    s.preTermMode = 0;
    s.mouseMode = 1;
    CommandStates st = ComputeCommandStates(s);
    EXPECT_EQ(st.forcedMouseMode, 2);
    for (int id : {10001, 10002, 10003}) {
        EXPECT_FALSE(on(st, id));
    }
    EXPECT_TRUE(mark(st, 10003));
    EXPECT_TRUE(on(st, 33045));
    EXPECT_TRUE(mark(st, 33032));

    s.preTermMode = 1;
    s.mouseMode = 2;
    st = ComputeCommandStates(s);
    // -1 means no mouse mode is forced, so the three ids are enabled again.
    EXPECT_EQ(st.forcedMouseMode, -1);
    for (int id : {10001, 10002, 10003}) {
        EXPECT_TRUE(on(st, id));
    }
    EXPECT_TRUE(mark(st, 10003));
    EXPECT_TRUE(mark(st, 33031));
    s.mouseMode = 0;
    // With mouseMode 0, the command 33045 is expected to turn off.
    EXPECT_FALSE(on(ComputeCommandStates(s), 33045));
}

TEST(CommandStates, CheckMarksOfTheSwitches)
{
    UiState s;
    s.preTermMode = 1;
    s.displayOption = 2;
    s.autoBackup = true;
    s.classNameEditing = true;
    s.customNamesShown = true;
    s.smallGridSync = true;
    const CommandStates st = ComputeCommandStates(s);
    // The four ids from 32872 act as one group of choices. With displayOption 2, only 32872 + 2
    // carries the check mark.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mark(st, 32872 + i), i == 2);
    }
    EXPECT_TRUE(mark(st, CommandId::AutoBackup));
    EXPECT_TRUE(mark(st, 33051));
    EXPECT_TRUE(on(st, 33057));
    EXPECT_TRUE(mark(st, 32978));
    s.customNamesShown = false;
    EXPECT_FALSE(on(ComputeCommandStates(s), 33057));
}
