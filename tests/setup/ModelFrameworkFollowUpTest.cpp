#include "setup/core/framework/FrameworkCommand.h"
#include "setup/core/framework/ModelFrameworkFollowUp.h"
#include "tests/support/ModelFixture.h"
#include "view/core/weeks/WeeksTexts.h"

#include <gtest/gtest.h>

namespace {

// Two grades (初^一 two classes, 初^二 one), 4 + 3 periods; Monday of every row names its class
// and period, the first row of a class its class in the memo.
struct FollowUpSchool : ModelFixture {
    QStringList calls;
    int preTerm = 0;
    ModelFrameworkFollowUp followUp{model, prompts, [this] { return preTerm; },
                                    {[this] { calls << QStringLiteral("wizard"); },
                                     [this] { calls << QStringLiteral("tree"); },
                                     [this](bool layout) { calls << (layout ? QStringLiteral("layout") : QStringLiteral("redraw")); }}};

    FollowUpSchool()
    {
        setPeriods(4, 3, 0);
        addGrades({{QStringLiteral("初^一"), 2, QString(), QString()}, {QStringLiteral("初^二"), 1, QString(), QString()}});
        addSubjects({QStringLiteral("语文")});
        const QStringList names{QStringLiteral("初^一.1"), QStringLiteral("初^一.2"), QStringLiteral("初^二.1")};
        DbTransaction tx(db());
        for (const QString& n : names)
            for (int i = 1; i <= 7; ++i)
                db().Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, ?)"),
                             {n + QStringLiteral(":%1").arg(i), i == 1 ? n : QString()});
        db().Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
        tx.commit();
        start();
    }
    // The framework dialog's save: a third class in the first grade, one afternoon period less.
    void changeFramework()
    {
        db().Execute(QStringLiteral("UPDATE GradeSet SET ClassNum=3 WHERE GradeName='初^一'"));
        setPeriods(4, 2, 0);
    }
    QStringList mondays()
    {
        QStringList out;
        for (const TimetableRow& r : TimetableRows::ReadAll(db()))
            out << r.day[0];
        return out;
    }
};

TEST(ModelFrameworkFollowUp, DailyManagementKeepsEveryClassLessonsUnderTheNewFramework)
{
    FollowUpSchool s;
    ASSERT_TRUE(s.followUp.BeforeFramework());
    s.changeFramework();
    s.followUp.AfterFramework({false, 2, true}, 7, 3);

    const QStringList m = s.mondays();
    ASSERT_GE(m.size(), 24);
    EXPECT_EQ(m[0], QStringLiteral("初^一.1:1"));
    EXPECT_EQ(m[5], QStringLiteral("初^一.1:6"));
    EXPECT_EQ(m[6], QStringLiteral("初^一.2:1"));
    EXPECT_EQ(m[12], QString());                      // the new class 初^一.3 is blank
    EXPECT_EQ(s.memo(12), QStringLiteral("初^一.3"));
    EXPECT_EQ(m[18], QStringLiteral("初^二.1:1"));    // found under the old framework, not moved away
    EXPECT_EQ(m[23], QStringLiteral("初^二.1:6"));
    EXPECT_TRUE(s.model.ChangedInRun());
    EXPECT_EQ(s.calls, (QStringList{QStringLiteral("tree"), QStringLiteral("layout")}));
    EXPECT_TRUE(s.prompts.shown.isEmpty());
}

TEST(ModelFrameworkFollowUp, AFailedRelayoutLeavesTheRowsAsTheyWere)
{
    FollowUpSchool s;
    ASSERT_TRUE(s.followUp.BeforeFramework());
    const QStringList before = s.mondays();
    s.changeFramework();
    int writes = 0;
    s.db().setWriteHook([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("UPDATE Wendrix")) && ++writes == 10)
            throw DbError(QStringLiteral("磁盘已满"));
    });
    s.followUp.AfterFramework({false, 2, true}, 7, 3);
    s.db().setWriteHook({});

    EXPECT_EQ(s.mondays(), before);
    EXPECT_FALSE(s.model.ChangedInRun());
    ASSERT_EQ(s.prompts.shown.size(), 1);
    EXPECT_EQ(s.prompts.shown[0].text, WeeksTexts::RowsFailed + QStringLiteral("磁盘已满"));
}

TEST(ModelFrameworkFollowUp, PreTermSchedulingBuildsABlankTableAfterTheTeacherWizard)
{
    FollowUpSchool s;
    s.preTerm = 1;
    ASSERT_TRUE(s.followUp.BeforeFramework());
    s.changeFramework();
    s.followUp.AfterFramework({false, 2, true}, 7, 3);

    const QStringList m = s.mondays();
    EXPECT_EQ(m.size(), 4 * 6 + 1);
    EXPECT_EQ(m.join(QString()), QString());
    EXPECT_EQ(s.memo(18), QStringLiteral("初^二.1"));
    ASSERT_EQ(s.prompts.shown.size(), 2);
    EXPECT_EQ(s.prompts.shown[0].text, WeeksTexts::ClassesOrSubjectsChanged);
    EXPECT_EQ(s.prompts.shown[1].text, WeeksTexts::RowsOrClassesChanged);
    EXPECT_EQ(s.calls.first(), QStringLiteral("wizard"));
    EXPECT_TRUE(s.model.ChangedInRun());
}

TEST(ModelFrameworkFollowUp, AnUnchangedFrameworkOnlyReloads)
{
    FollowUpSchool s;
    const QStringList before = s.mondays();
    ASSERT_TRUE(s.followUp.BeforeFramework());
    s.followUp.AfterFramework({}, 7, 3);
    EXPECT_EQ(s.mondays(), before);
    EXPECT_EQ(s.calls, QStringList{QStringLiteral("tree")});
    EXPECT_FALSE(s.model.ChangedInRun());
}

TEST(ModelFrameworkFollowUp, AnUnsavedWeekWhoseSaveFailsKeepsTheDialogClosed)
{
    FollowUpSchool s;
    s.model.SetDirty(DirtyState::Placed);
    s.prompts.answers = {true};
    s.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("只读")); });
    bool opened = false;
    struct NoHost : IFrameworkHost {
        FrameworkNumbers Framework() const override { return {}; }
        int PreTermMode() const override { return 0; }
        QString DemoMarker() const override { return {}; }
        bool CheckEditPermission() override { return true; }
        void ApplyFramework(const FrameworkNumbers&) override {}
        void SetChangedInRun() override {}
    } host;
    EXPECT_FALSE(FrameworkCommand::Run(host, s.followUp, [&](bool) { opened = true; return std::optional<FrameworkResults>(); }));
    s.db().setWriteHook({});
    EXPECT_FALSE(opened);
    EXPECT_EQ(s.prompts.shown.first().text, ViewTexts::SaveChangesQuestion);
}

} // namespace
