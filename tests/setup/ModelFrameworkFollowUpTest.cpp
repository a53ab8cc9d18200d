#include "tests/support/ModelTestAccess.h"
#include "setup/core/framework/FrameworkCommand.h"
#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/ModelFrameworkHost.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/core/framework/ModelFrameworkFollowUp.h"
#include "tests/support/ModelFixture.h"
#include "view/core/ModelBridge.h"
#include "view/core/SchoolDataPort.h"
#include "view/core/ViewHost.h"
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
                                     [this](bool layout) { calls << (layout ? QStringLiteral("layout") : QStringLiteral("redraw")); }}};
    // The window's trees, read again as the view reads them.
    struct Trees : ISchoolDataViews {
        FollowUpSchool& s;
        explicit Trees(FollowUpSchool& school) : s(school) {}
        bool ReloadTrees() override { s.calls << QStringLiteral("tree"); s.model.RefillChoosers(); return true; }
        void ShowRoom(const QString&, const QString&) override {}
        void ShowSubjectAgain() override {}
    } trees{*this};

    FollowUpSchool()
    {
        model.SetSchoolDataViews(&trees);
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
    // The framework dialog's OK, through the model: a third class in the first grade, one
    // afternoon period less.
    FrameworkSaveOrder::Outcome changeFramework()
    {
        SubjectGradeModel subjects;
        subjects.Load(db(), model.State().schoolType);
        GradeSubjectsModel gradeSubjects;
        gradeSubjects.Load(db(), 35);
        EXPECT_TRUE(subjects.CountUp(0, prompts));
        prompts.answers = {true};   // the lessons of afternoon period 3 go: continue
        ModelFrameworkHost frameworkHost(model, window);
        return FrameworkSaveOrder::Run(subjects, {4, 2, 0, 0}, gradeSubjects, frameworkHost, db(), prompts);
    }
    QStringList mondays()
    {
        QStringList out;
        for (const TimetableRow& r : TimetableRows::ReadAll(db()))
            out << r.day[0];
        return out;
    }
    // The question that names the three lessons of afternoon period 3.
    static QString lossQuestion()
    {
        return FrameworkTexts::LostLessonsHead + QLatin1Char('\n')
            + FrameworkTexts::LostPeriod.arg(FrameworkTexts::Afternoon).arg(3).arg(3) + QLatin1Char('\n')
            + FrameworkTexts::LostLessonsTail.arg(3);
    }
    QStringList shown()
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& p : prompts.shown)
            texts << p.text;
        return texts;
    }
    struct MainWindow : IViewHost {
        explicit MainWindow(int& mode) : preTerm(mode) {}
        bool CheckEditPermission() override { return true; }
        void ShowPromptText(const QString&, int) override {}
        int PreTermMode() const override { return preTerm; }
        int& preTerm;
    } window{preTerm};
};

TEST(ModelFrameworkFollowUp, DailyManagementKeepsEveryClassLessonsUnderTheNewFramework)
{
    FollowUpSchool s;
    ASSERT_TRUE(s.followUp.BeforeFramework());
    FrameworkSaveOrder::Outcome out;
    EXPECT_TRUE(s.followUp.Run([&] {
        out = s.changeFramework();
        if (out.close)
            s.followUp.AfterFramework(out.results, 7, 3);
    }));
    ASSERT_TRUE(out.close);
    EXPECT_EQ(out.results, (FrameworkResults{false, 2, true, true}));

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
    // The model took the new framework once, at the command's end, before the grid was laid out.
    EXPECT_EQ(s.model.State().periodsPerDay, 6);
    EXPECT_EQ(s.model.ClassCountOf(0), 3);
    EXPECT_EQ(s.calls, (QStringList{QStringLiteral("tree"), QStringLiteral("layout")}));
    EXPECT_EQ(s.shown(), QStringList{s.lossQuestion()});
}

// The numbers, the grades and the rows are one change of the store: a failure in the rows
// leaves the numbers and the grades as they were too.
TEST(ModelFrameworkFollowUp, AFailedRelayoutLeavesTheFrameworkAndTheRowsAsTheyWere)
{
    FollowUpSchool s;
    ASSERT_TRUE(s.followUp.BeforeFramework());
    const QStringList before = s.mondays();
    int writes = 0;
    s.db().setWriteHook([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("UPDATE Wendrix")) && ++writes == 10)
            throw DbError(QStringLiteral("磁盘已满"));
    });
    const FrameworkSaveOrder::Outcome out = s.changeFramework();
    s.db().setWriteHook({});

    EXPECT_FALSE(out.close);
    EXPECT_EQ(s.mondays(), before);
    EXPECT_EQ(SettingsStore::ReadFramework(s.db()).afternoon, 3);
    EXPECT_EQ(s.db().Query(QStringLiteral("SELECT ClassNum FROM GradeSet ORDER BY id")).value(0).value(0).toInt(), 2);
    EXPECT_EQ(s.model.State().periodsPerDay, 7);
    EXPECT_FALSE(s.model.ChangedInRun());
    EXPECT_EQ(s.shown().last(), FrameworkTexts::SaveFailed + QStringLiteral("磁盘已满"));
}

// Before the term the classes keep their weeks as well, and the question comes before the save.
TEST(ModelFrameworkFollowUp, PreTermSchedulingKeepsTheWeeksUnderTheNewFramework)
{
    FollowUpSchool s;
    s.preTerm = 1;
    ASSERT_TRUE(s.followUp.BeforeFramework());
    QStringList shownBeforeTheWizard;
    s.followUp.Run([&] {
        const FrameworkSaveOrder::Outcome out = s.changeFramework();
        ASSERT_TRUE(out.close);
        shownBeforeTheWizard = s.shown();
        const QStringList m = s.mondays();
        EXPECT_EQ(m.size(), 4 * 6 + 1);
        EXPECT_EQ(m[0], QStringLiteral("初^一.1:1"));
        EXPECT_EQ(m[12], QString());
        EXPECT_EQ(s.memo(18), QStringLiteral("初^二.1"));
        EXPECT_EQ(m[23], QStringLiteral("初^二.1:6"));
        s.followUp.AfterFramework(out.results, 7, 3);
    });
    EXPECT_EQ(shownBeforeTheWizard, QStringList{s.lossQuestion()});
    EXPECT_TRUE(s.model.ChangedInRun());
    EXPECT_EQ(s.shown(), (QStringList{s.lossQuestion(), WeeksTexts::ClassesOrSubjectsChanged}));
    // The wizard first; the model and the trees follow both once, then the grid.
    EXPECT_EQ(s.calls, (QStringList{QStringLiteral("wizard"), QStringLiteral("tree"), QStringLiteral("layout")}));
}

// Nothing committed: nothing is read again or drawn.
TEST(ModelFrameworkFollowUp, AnUnchangedFrameworkRebuildsNothing)
{
    FollowUpSchool s;
    const QStringList before = s.mondays();
    ASSERT_TRUE(s.followUp.BeforeFramework());
    EXPECT_FALSE(s.followUp.Run([&] { s.followUp.AfterFramework({}, 7, 3); }));
    EXPECT_EQ(s.mondays(), before);
    EXPECT_EQ(s.calls, QStringList{});
    EXPECT_FALSE(s.model.ChangedInRun());
}

TEST(ModelFrameworkFollowUp, AnUnsavedWeekWhoseSaveFailsKeepsTheDialogClosed)
{
    FollowUpSchool s;
    ModelTestAccess::SetDirty(s.model, DirtyState::Placed);
    s.prompts.answers = {true};
    s.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("只读")); });
    bool opened = false;
    struct NoHost : IFrameworkHost {
        FrameworkNumbers Framework() const override { return {}; }
        int PreTermMode() const override { return 0; }
        QString DemoMarker() const override { return {}; }
        bool CheckEditPermission() override { return true; }
        void ApplyFramework(const FrameworkNumbers&) override {}
    } host;
    EXPECT_FALSE(s.model.ChangeSchoolData([&] {
        return FrameworkCommand::Run(host, s.followUp, [&](bool) { opened = true; return std::optional<FrameworkResults>(); });
    }));
    s.db().setWriteHook({});
    EXPECT_FALSE(opened);
    EXPECT_EQ(s.prompts.shown.first().text, ViewTexts::SaveChangesQuestion);
}

} // namespace

// The teacher wizard that follows a change of the grade subjects rewrites the assignments: the
// plan list and the next run take them at once, and the lessons over the new count are named.
