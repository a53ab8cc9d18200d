/*
 * Tests CMemberListsModel, which edits the member lists of subject entries. Load reads the entries
 * from the database, and RefillCandidates or the Show calls list teachers that can be moved in.
 * Moves change only the selected entry's member list; that list becomes its text when another
 * entry is selected or StoreMemberList is called, and only then do the unassigned candidates
 * change. Copy mode and the editable flag change what a move does.
 */
#include "tests/support/TeacherWizardFixture.h"

#include "setup/core/teachers/MemberListsModel.h"

#include <gtest/gtest.h>

namespace {
struct Members : ::testing::Test, TeacherWizardFixture {
    CMemberListsModel members;
    // 张 begins 张三, to check that names are matched whole.
    const QStringList roster{"张三", "张", "李四", "王五"};
    void SetUp() override
    {
        // The stored texts end in a comma, are "-", or hold a plain name.
        addSubject("语文", "张三,");
        addSubject("数学", "-");
        addSubject("^组", "李四");
        members.Load(db());
        members.RefillCandidates(roster);
    }
};
} // namespace

TEST_F(Members, LoadShowsTheFirstEntryAndUnassignedCandidates)
{
    EXPECT_EQ(members.Entries(), (QStringList{"语文", "数学", "^组"}));
    // A stored "-" loads as an empty text.
    EXPECT_EQ(members.Texts(), (QStringList{"张三,", "", "李四"}));
    EXPECT_EQ(members.Members(), QStringList{"张三"});
    // 张 is no member: a name that begins another's is told apart.
    EXPECT_EQ(members.Candidates(), (QStringList{"张", "王五"}));
    EXPECT_FALSE(members.WideEntries());
}

TEST_F(Members, MovesCopyModeAndStore)
{
    members.MoveCandidateIn(0);
    EXPECT_EQ(members.Members(), (QStringList{"张三", "张"}));
    EXPECT_TRUE(members.changed);
    // Not stored yet: the unassigned candidates still list him.
    members.ShowUnassignedTeachers(roster);
    // The move is not stored yet, so the unassigned candidates still list 张.
    EXPECT_EQ(members.Candidates(), (QStringList{"张", "王五"}));
    // Already a member: nothing changes.
    members.MoveCandidateIn(0);
    EXPECT_EQ(members.Members(), (QStringList{"张三", "张"}));
    EXPECT_EQ(members.Candidates(), (QStringList{"张", "王五"}));

    members.SelectEntry(1);
    // Selecting another entry stores the list as "张三,张"; the trailing comma of the loaded text is
    // gone.
    EXPECT_EQ(members.Texts()[0], QStringLiteral("张三,张"));
    members.changed = false;
    members.ShowAllTeachers(roster);
    // Index 2 of the whole roster moves 李四 into 数学.
    members.MoveCandidateIn(2);
    members.SetCopyMode(true);
    const int before = int(members.Candidates().size());
    members.changed = false;
    members.MoveMemberOut(0);
    members.MoveMemberOut(0);
    // In copy mode a member moved out is copied: he stays a member, two copies join the candidates
    // and changed stays false.
    EXPECT_EQ(members.Candidates().size(), before + 2);
    EXPECT_EQ(members.Candidates().count(QStringLiteral("李四")), 2);
    EXPECT_EQ(members.Members(), QStringList{"李四"});
    EXPECT_FALSE(members.changed);
}

TEST_F(Members, AllInAndAllOut)
{
    members.SelectEntry(1);
    members.ShowAllTeachers(roster);
    members.MoveAllIn();
    EXPECT_EQ(members.Members(), roster);
    EXPECT_TRUE(members.Candidates().isEmpty());
    members.MoveAllOut();
    EXPECT_TRUE(members.Members().isEmpty());
    EXPECT_EQ(members.Candidates(), roster);
    members.StoreMemberList();
    // An emptied list is stored as an empty text.
    EXPECT_EQ(members.Texts()[1], QString());
}

// An empty piece left by an older deletion shows no line and is not stored again.
TEST_F(Members, EmptyPieceShowsNoLineAndIsDropped)
{
    // Empty pieces around the one name.
    db().Execute(QStringLiteral("UPDATE CourseSet SET ObjectMember=',李四,,' WHERE CourseName='数学'"));
    members.Load(db());
    members.SelectEntry(1);
    EXPECT_EQ(members.Members(), (QStringList{"李四"}));
    // Setting changed makes selecting another entry store this list, now without the empty pieces.
    members.changed = true;
    members.SelectEntry(0);
    EXPECT_EQ(members.Texts()[1], QStringLiteral("李四"));
}

TEST_F(Members, BrowseFormMovesNothing)
{
    // With editing off, every move is ignored and changed stays false.
    members.editable = false;
    members.MoveCandidateIn(0);
    members.MoveMemberOut(0);
    members.MoveAllIn();
    EXPECT_EQ(members.Members(), QStringList{"张三"});
    EXPECT_FALSE(members.changed);
}
