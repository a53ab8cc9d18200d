#include "tests/support/FrameworkFakes.h"

#include "setup/core/framework/FrameworkCommand.h"
#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "view/core/weeks/WeeksTexts.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

struct Pages {
    SubjectGradeModel subjects;
    PeriodValues periods;
    GradeSubjectsModel gradeSubjects;
    explicit Pages(FrameworkSchool& school)
    {
        subjects.Load(school.temp.db, school.host.numbers.schoolType);
        const FrameworkNumbers& n = school.host.numbers;
        periods = {n.morning, n.afternoon, n.evening, n.weekendMode};
        gradeSubjects.Load(school.temp.db, periods.WeeklyCells());
    }
    FrameworkSaveOrder::Outcome Ok(FrameworkSchool& school)
    {
        return FrameworkSaveOrder::Run(subjects, periods, gradeSubjects, school.host, school.temp.db, school.prompts);
    }
};

QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(FrameworkSaveOrder, StepsAndVetoes)
{
    struct Case {
        const char* what;
        bool replaced;
        bool fewerClasses;
        int preTerm;
        bool fewerPeriods;
        QList<bool> answers;
        bool closes;
        int tab;
        QStringList shown;
    };
    const QList<Case> cases = {
        {"grades replaced", true, false, 0, false, {}, false, 2, {FrameworkTexts::GradesReplaced}},
        {"fewer classes, daily, No", false, true, 0, false, {false}, false, -1, {FrameworkTexts::FewerClasses}},
        {"fewer classes, pre-term", false, true, 1, false, {}, true, -1, {WeeksTexts::RowsOrClassesChanged}},
        {"fewer periods, daily, No", false, false, 0, true, {false}, false, -1, {FrameworkTexts::FewerPeriods}},
        {"fewer periods, first run", false, false, 2, true, {}, true, -1, {WeeksTexts::RowsOrClassesChanged}},
        {"nothing changed", false, false, 0, false, {}, true, -1, {}},
    };
    for (const Case& c : cases) {
        FrameworkSchool school;
        school.host.preTerm = c.preTerm;
        const QByteArray before = FileBytes(school.temp.path());
        Pages pages(school);
        if (c.replaced)
            pages.subjects.AcceptCustomGrades({{"初^一", 4}, {"初^二", 4}}, false);
        if (c.fewerClasses) {
            ASSERT_TRUE(pages.subjects.CountDown(0, school.prompts));
        }
        if (c.fewerPeriods)
            pages.periods.afternoon = 2;
        school.prompts.answers = c.answers;
        const FrameworkSaveOrder::Outcome out = pages.Ok(school);
        EXPECT_EQ(out.close, c.closes) << c.what;
        QStringList shown;
        for (const ScriptedPrompts::Shown& s : school.prompts.shown)
            shown << s.text;
        EXPECT_EQ(shown, c.shown) << c.what;
        if (!c.closes) {
            EXPECT_EQ(out.tab, c.tab) << c.what;
            EXPECT_EQ(FileBytes(school.temp.path()), before) << c.what;
            EXPECT_EQ(school.host.applied, 0) << c.what;
            EXPECT_EQ(school.host.numbers.afternoon, 3) << c.what;
        }
    }
}

TEST(FrameworkSaveOrder, ReplacedGradesSaveAtTheSecondOk)
{
    FrameworkSchool school;
    Pages pages(school);
    ASSERT_EQ(pages.subjects.ChooseType(3), SubjectGradeModel::TypeChoice::Filled);
    EXPECT_FALSE(pages.Ok(school).close);
    EXPECT_EQ(pages.subjects.State(), SubjectGradeModel::CountsChanged);
    pages.gradeSubjects.Refresh(pages.subjects, pages.periods.WeeklyCells());
    ASSERT_TRUE(pages.gradeSubjects.Add(QStringLiteral("物理"), school.prompts));

    const FrameworkSaveOrder::Outcome out = pages.Ok(school);
    ASSERT_TRUE(out.close);
    EXPECT_EQ(out.results, (FrameworkResults{true, 0, true, true}));
    const QList<FrameworkGrade> rows = school.Grades();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].name, QStringLiteral("初^一"));
    EXPECT_EQ(rows[0].object, QStringLiteral("语文_5-2.3^s,数学_4-0,物理_4-0"));
    EXPECT_EQ(rows[0].member, QStringLiteral("(0)语文_5=王"));
    EXPECT_EQ(rows[5].name, QStringLiteral("高^三"));
    EXPECT_EQ(rows[5].object, QStringLiteral("-"));
    EXPECT_EQ(school.Subjects().size(), 18);
    EXPECT_EQ(school.Subjects()[0], QStringLiteral("语文"));
    EXPECT_EQ(SettingsStore::ReadFramework(school.temp.db).schoolType, 3);
    EXPECT_EQ(SettingsStore::ReadFramework(school.temp.db).totalClasses, 36);
    EXPECT_EQ(school.host.numbers.schoolType, 3);
    EXPECT_TRUE(school.host.changedInRun);
}

TEST(FrameworkSaveOrder, ANewPeriodLayoutReachesTheStoreAndTheView)
{
    FrameworkSchool school;
    Pages pages(school);
    pages.periods = {4, 4, 1, 1};
    const FrameworkSaveOrder::Outcome out = pages.Ok(school);
    ASSERT_TRUE(out.close);
    EXPECT_EQ(out.results, (FrameworkResults{false, 2, false, true}));
    const FrameworkNumbers stored = SettingsStore::ReadFramework(school.temp.db);
    EXPECT_EQ(stored.afternoon, 4);
    EXPECT_EQ(stored.evening, 1);
    EXPECT_EQ(stored.weekendMode, 1);
    EXPECT_EQ(school.host.numbers.afternoon, 4);
    EXPECT_TRUE(school.host.changedInRun);
}

TEST(FrameworkSaveOrder, ASchoolTypeChangeAloneIsStored)
{
    FrameworkSchool school;
    Pages pages(school);
    ASSERT_EQ(pages.subjects.ChooseType(4), SubjectGradeModel::TypeChoice::CustomPage);
    pages.subjects.AcceptCustomGrades(pages.subjects.Grades(), true);
    pages.subjects.SetState(SubjectGradeModel::CountsChanged);
    ASSERT_TRUE(pages.Ok(school).close);
    EXPECT_EQ(SettingsStore::ReadFramework(school.temp.db).schoolType, 4);
}

TEST(FrameworkSaveOrder, AFailureWhileSavingLeavesTablesAndViewAsTheyWere)
{
    FrameworkSchool school;
    Pages pages(school);
    ASSERT_TRUE(pages.subjects.AddName(QStringLiteral("物理"), false, school.prompts) == SubjectGradeModel::AddResult::Added);
    ASSERT_TRUE(pages.subjects.CountUp(0, school.prompts));
    ASSERT_TRUE(pages.gradeSubjects.Add(QStringLiteral("音乐"), school.prompts));
    pages.periods.evening = 2;
    const QByteArray before = FileBytes(school.temp.path());
    // The first grade row's count is the first GradeSet write; the grade texts come later.
    int gradeWrites = 0;
    school.temp.db.setWriteHook([&](const QString& sql) {
        if (sql.contains(QStringLiteral("GradeSet")) && ++gradeWrites == 2)
            throw DbError(QStringLiteral("磁盘已满"));
    });
    school.prompts.shown.clear();
    const FrameworkSaveOrder::Outcome out = pages.Ok(school);
    school.temp.db.setWriteHook({});
    EXPECT_FALSE(out.close);
    // Before the term the new rows were announced before the save.
    ASSERT_EQ(school.prompts.shown.size(), 2);
    EXPECT_EQ(school.prompts.shown[0].text, WeeksTexts::RowsOrClassesChanged);
    EXPECT_EQ(school.prompts.shown[1].text, FrameworkTexts::SaveFailed + QStringLiteral("磁盘已满"));
    EXPECT_EQ(FileBytes(school.temp.path()), before);
    EXPECT_EQ(school.host.applied, 0);
    EXPECT_EQ(school.host.numbers.evening, 0);
    EXPECT_FALSE(school.host.changedInRun);
}

TEST(FrameworkCommand, TheFollowUpGetsTheResultsAndTheOldNumbers)
{
    FakeFrameworkHost host;
    FakeFollowUp followUp;
    host.permission = false;
    bool editableSeen = true;
    EXPECT_FALSE(FrameworkCommand::Run(host, followUp, [&](bool editable) {
        editableSeen = editable;
        return std::optional<FrameworkResults>();
    }));
    EXPECT_FALSE(editableSeen);
    EXPECT_TRUE(followUp.calls.isEmpty());

    host.permission = true;
    EXPECT_TRUE(FrameworkCommand::Run(host, followUp, [&](bool) {
        host.numbers.morning = 5;
        host.numbers.totalClasses = 30;
        return std::optional<FrameworkResults>(FrameworkResults{true, 2, false});
    }));
    ASSERT_EQ(followUp.calls.size(), 1);
    EXPECT_EQ(followUp.calls[0].results, (FrameworkResults{true, 2, false}));
    EXPECT_EQ(followUp.calls[0].oldPeriods, 7);
    EXPECT_EQ(followUp.calls[0].oldClasses, 12);
}

} // namespace
