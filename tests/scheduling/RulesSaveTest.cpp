/*
 * Drives the rules dialog's session and command against a demo school in a database fixture.
 * RulesSession edits the four pages, Save writes them to the tables, and an IRulesHost receives
 * what was saved. The tests check that an unchanged session leaves the file as it was, that a
 * failed write keeps both the file and the edits, and that the command pushes saved rules into the
 * model and profile. One also checks that a teacher's forbidden morning survives a fresh
 * scheduling run.
 */
#include "tests/support/ModelFixture.h"

#include "platform/core/Profile.h"
#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/rules/RulesSession.h"
#include "school/store/SettingsRows.h"
#include "view/core/ModelBridge.h"
#include "view/core/rules/RulesCommand.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Records each ApplySavedRules call, so tests can see whether Save reported and with which flags.
// maxAuto and adjacent answer the host's queries.
struct FakeRulesHost : IRulesHost {
    int MaxAuto() const override { return maxAuto; }
    int AdjacentDaySwitch() const override { return adjacent; }
    void ApplySavedRules(const Saved& s) override { saved.append(s); }
    int maxAuto = 30;
    int adjacent = 0;
    QList<Saved> saved;
};

// Returns the first column of the first matching row, or an invalid QVariant when no row matches.
QVariant Field(CDatabase& db, const char* sql, const QString& key)
{
    const QList<DbRow> rows = db.Query(QString::fromUtf8(sql), {key});
    return rows.isEmpty() ? QVariant() : rows.first().value(0);
}

struct DemoRules : ModelFixture {
    DemoRules()
    {
        EXPECT_TRUE(LoadDemoSchool(db()));
        EXPECT_TRUE(start());
        // The host copies the model's adjacent-day value, so tests can flip it and check the
        // stored result.
        host.adjacent = model.State().adjacentDaySwitch;
    }
    QByteArray bytes()
    {
        // Raw bytes of the file at temp.path(), or empty if it cannot be opened. Tests compare the
        // whole file before and after.
        QFile f(temp.path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int teacherIndex(RulesSession& s, const QString& name)
    {
        const QStringList items = s.Teachers().Items();
        for (int i = 0; i < items.size(); ++i)
            if (items[i] == name || items[i] == name + QStringLiteral("__y"))
                return i;
        return -1;
    }
    FakeRulesHost host;
};

TEST(RulesSave, NoChangeWritesNothing)
{
    DemoRules f;
    const QByteArray before = f.bytes();
    RulesSession s(f.db(), f.host);
    // With nothing edited, Save returns false and the file is unchanged. The host is still told
    // once, with both change flags false.
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(f.bytes(), before);
    ASSERT_EQ(f.host.saved.size(), 1);
    EXPECT_FALSE(f.host.saved[0].maxAutoChanged);
    EXPECT_FALSE(f.host.saved[0].teacherListsChanged);
}

TEST(RulesSave, EveryPageIsWrittenByName)
{
    DemoRules f;
    RulesSession s(f.db(), f.host);
    // Page 12: the first subject's limit one higher; trials 0 become 1.
    const QString first = s.Limits().Lines().value(0).section(QLatin1Char(' '), 0, 0);
    const int height = Field(f.db(), "SELECT ObjectHeight FROM CourseSet WHERE CourseName=?", first).toInt();
    s.Limits().Select(0);
    s.Limits().Increase();
    s.Limits().SetMaxAuto(0);
    // Page 22: period 1 Monday of the school for the first name.
    const QString name = s.Forbidden().CurrentName();
    s.Forbidden().SelectRange(0);
    // The click toggles the cell, so after the save it must hold the opposite of this state.
    const bool wasMarked = s.Forbidden().Marks().At(1, 1);
    s.Forbidden().Click(1, 3);
    // Page 62: the first subject of the first grade gets a double period where it can.
    s.Grades().SelectRow(0);
    s.Grades().GroupsDown();
    s.Grades().GroupsUp();
    s.Grades().SetAdjacentDaySwitch(f.host.adjacent == 0);
    // Page 42: 陈建国's Monday morning, and his wish.
    const int chen = f.teacherIndex(s, U("陈建国"));
    ASSERT_GE(chen, 0);
    s.Teachers().Select(chen);
    for (int p = 1; p <= 4; ++p)
        s.Teachers().Click(p, 3);
    s.Teachers().ToggleWish(chen);

    EXPECT_TRUE(s.Save());
    EXPECT_EQ(Field(f.db(), "SELECT ObjectHeight FROM CourseSet WHERE CourseName=?", first).toInt(), height + 1);
    const QString text = Field(f.db(), "SELECT NoSetPosition FROM CourseSet WHERE CourseName=?", name).toString();
    EXPECT_EQ(IsRangeCellForbidden(text, SchoolRange, 1, 1), !wasMarked);
    EXPECT_EQ(Field(f.db(), "SELECT DisablePos FROM TeacherPlan WHERE TeacherName=?", U("陈建国")).toString(), U("11,21,31,41"));
    EXPECT_EQ(Field(f.db(), "SELECT WantTogether FROM TeacherPlan WHERE TeacherName=?", U("陈建国")).toInt(), 1);
    EXPECT_EQ(SettingsStore::ReadFramework(f.db()).adjacentDays, f.host.adjacent == 0 ? 1 : 0);
    ASSERT_EQ(f.host.saved.size(), 1);
    const IRulesHost::Saved& saved = f.host.saved[0];
    EXPECT_TRUE(saved.maxAutoChanged);
    EXPECT_EQ(saved.maxAuto, 1);
    EXPECT_TRUE(IsSameDayTeacher(saved.sameDayList, U("陈建国")));
    EXPECT_TRUE(IsTeacherCellForbidden(saved.teacherForbiddenList, U("陈建国"), 3, 1));
    // The saved list also carries the stored cells of teachers not edited here.
    EXPECT_TRUE(IsTeacherCellForbidden(saved.teacherForbiddenList, U("王丽华"), 7, 1));
}

TEST(RulesSave, AFailedSaveWritesNothingAndKeepsTheEdits)
{
    DemoRules f;
    const QByteArray before = f.bytes();
    RulesSession s(f.db(), f.host);
    s.Limits().Increase();
    const int chen = f.teacherIndex(s, U("陈建国"));
    s.Teachers().Select(chen);
    s.Teachers().Click(1, 3);
    int writes = 0;
    // The hook throws on the second write, so the first write has already run when Save fails.
    f.db().setWriteHook([&](const QString&) {
        if (++writes == 2)
            throw DbError(QStringLiteral("磁盘已满"));
    });
    EXPECT_THROW(s.Save(), DbError);
    // The host hears nothing, and both the teacher row and the file match their state before the
    // save.
    EXPECT_TRUE(f.host.saved.isEmpty());
    f.db().setWriteHook({});
    EXPECT_EQ(Field(f.db(), "SELECT DisablePos FROM TeacherPlan WHERE TeacherName=?", U("陈建国")).toString(), QString());
    EXPECT_EQ(f.bytes(), before);
    // The session keeps its edits after the exception, so this Save writes cell 11, period 1
    // Monday.
    EXPECT_TRUE(s.Save());                     // the edits are still there
    EXPECT_EQ(Field(f.db(), "SELECT DisablePos FROM TeacherPlan WHERE TeacherName=?", U("陈建国")).toString(), U("11"));
}

TEST(RulesSave, OnlyTheAdjacentSwitchIsNoRuleChange)
{
    DemoRules f;
    RulesSession s(f.db(), f.host);
    s.Grades().SetAdjacentDaySwitch(f.host.adjacent == 0);
    // Flipping only the adjacent-day switch counts as no rule change, so Save returns false, but
    // the framework setting is still written.
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(SettingsStore::ReadFramework(f.db()).adjacentDays, f.host.adjacent == 0 ? 1 : 0);
}

// The command over the model: after OK the model's lists and trials match the tables, the
// profile has the trials, and a change offers the school check.
TEST(RulesCommand, TheModelTakesTheSavedRulesAtOnce)
{
    DemoRules f;
    MemoryProfile profile;
    ModelRulesHost host(f.model, &profile);
    // The one scripted answer declines the school check, so writeReport must not run.
    f.prompts.answers = {false};
    bool reported = false;
    RulesCommand::Steps steps;
    steps.checkEditPermission = [] { return true; };
    steps.runDialog = [&](bool editable, bool* changed) {
        EXPECT_TRUE(editable);
        RulesSession s(f.db(), host);
        s.Limits().SetMaxAuto(77);
        s.Teachers().Select(f.teacherIndex(s, U("陈建国")));
        s.Teachers().Click(0, 3);              // every period of Monday
        s.Forbidden().SelectRange(0);
        s.Forbidden().Click(2, 4);
        s.Grades().SetAdjacentDaySwitch(!s.Grades().AdjacentDaySwitch());
        *changed = s.Save();
        return true;
    };
    steps.writeReport = [&] { reported = true; };
    const int adjacentBefore = f.model.State().adjacentDaySwitch;
    ASSERT_TRUE(RulesCommand::Run(f.model, steps));
    EXPECT_EQ(f.model.State().settings.maxAuto, 77);
    EXPECT_EQ(profile.GetInt(ProfileSection::vdset, QStringLiteral("MaxAuto"), 0), 77);
    EXPECT_TRUE(IsTeacherCellForbidden(f.model.State().teacherForbiddenCells, U("陈建国"), 1, 1));
    EXPECT_EQ(f.model.State().adjacentDaySwitch, adjacentBefore == 0 ? 1 : 0);
    const QString name = f.model.State().subjects.value(0);
    EXPECT_EQ(f.model.State().forbiddenCells.value(0),
              Field(f.db(), "SELECT NoSetPosition FROM CourseSet WHERE CourseName=?", name).toString().replace(QStringLiteral("-"), QString()));
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_EQ(f.prompts.shown.last().caption, U("提示："));
    EXPECT_FALSE(reported);
    EXPECT_TRUE(f.model.ChangedInRun());
}

TEST(RulesCommand, NoClassesWarnsAndCancelChangesNothing)
{
    ModelFixture empty;
    RulesCommand::Steps steps;
    bool ran = false;
    steps.runDialog = [&](bool, bool*) { return ran = true; };
    // An empty fixture has no classes, so Run warns and returns false without opening the dialog.
    EXPECT_FALSE(RulesCommand::Run(empty.model, steps));
    EXPECT_FALSE(ran);
    ASSERT_EQ(empty.prompts.shown.size(), 1);
    EXPECT_EQ(empty.prompts.shown[0].text, U("您还未设置学校的基本班级，请核实！"));

    DemoRules f;
    // A dialog returning false counts as cancel: Run returns false and the model records no
    // change.
    steps.runDialog = [](bool, bool*) { return false; };
    EXPECT_FALSE(RulesCommand::Run(f.model, steps));
    EXPECT_FALSE(f.model.ChangedInRun());
}

// End to end: a teacher's Monday morning forbidden on the teachers page keeps every lesson of
// the teacher off it in a fresh run of the whole school, which passes the compliance check.
TEST(RulesEndToEnd, AForbiddenMondayMorningHoldsInTheNextRun)
{
    DemoRules f;
    ModelRulesHost host(f.model, nullptr);
    {
        RulesSession s(f.db(), host);
        s.Teachers().Select(f.teacherIndex(s, U("陈建国")));
        for (int p = 1; p <= f.model.State().morningPeriods; ++p)
            s.Teachers().Click(p, 3);
        ASSERT_TRUE(s.Save());
    }
    // Empties every stored day of the timetable, so the run starts from no placements.
    f.db().Execute(QStringLiteral("UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', Thursday='', Friday='', "
                                  "Saturday='', Sunday=''"));
    f.prompts.defaultAnswer = true;
    f.model.SetEditMode(true);
    f.model.EnterSchoolScope();
    bool ok = false;
    // Success depends on the seed, so up to ten seeds are tried until one run succeeds.
    for (uint32_t seed = 1; seed <= 10 && !ok; ++seed) {
        CRandom rng(seed);
        ok = sched::RunAutoScheduling(f.model, rng);
    }
    ASSERT_TRUE(ok);
    const sched::SchoolData school = sched::SchoolFromModel(f.model);
    const StoredTimetable stored = StoredTimetable::Load(f.db(), f.model.State().totalClassCount, f.model.State().periodsPerDay);
    // Every class must pass the findings check with no 陈建国 lesson in any morning period of day 1.
    for (int ordinal : sched::ReportOrdinals(school, 0, 0, 0)) {
        EXPECT_EQ(sched::BuildClassFindings(school, stored, ordinal), QString()) << ordinal;
        for (int p = 1; p <= f.model.State().morningPeriods; ++p)
            EXPECT_FALSE(stored.cell(ordinal, p, 1).text.contains(U("陈建国"))) << ordinal << " " << p;
    }
}

} // namespace

// Changed rules and 是 to the school check, over an unsaved week whose save fails: the question
// comes once, the week stays in its view, and no report is written for a scope that did not come.
TEST(RulesCommand, AFailedSaveBeforeTheSchoolCheckWritesNoReport)
{
    for (const ViewMode mode : {ViewMode::Class, ViewMode::Teacher}) {
        SCOPED_TRACE(int(mode));
        DemoRules f;
        ASSERT_TRUE(f.model.SwitchToView(mode));
        // The model holds unsaved placements before the command starts.
        ModelTestAccess::SetDirty(f.model, DirtyState::Placed);
        bool reported = false;
        RulesCommand::Steps steps;
        steps.checkEditPermission = [] { return true; };
        steps.runDialog = [&](bool, bool* changed) {
            // The dialog's OK stores a rule; then the file refuses every write.
            *changed = true;
            // Writing Col2 back unchanged still performs a write, standing for the stored rule.
            // After it, the hook makes every further write throw.
            f.db().Execute(QStringLiteral("UPDATE GridState SET Col2 = Col2 || '' WHERE id = 9"));
            f.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("locked")); });
            return true;
        };
        steps.writeReport = [&] { reported = true; };
        f.prompts.defaultAnswer = true;
        // Run's result is not checked. Only the prompts, the report flag and the model state
        // afterwards are checked.
        RulesCommand::Run(f.model, steps);
        f.db().setWriteHook({});
        int questions = 0;
        for (const ScriptedPrompts::Shown& s : f.prompts.shown)
            questions += s.text == ViewTexts::SaveChangesQuestion ? 1 : 0;
        EXPECT_EQ(questions, 1);
        EXPECT_FALSE(reported);
        EXPECT_EQ(f.model.GetViewMode(), mode);
        EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
    }
}
