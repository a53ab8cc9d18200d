#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "scheduling/core/ComplianceReport.h"
#include "scheduling/core/SchedulingTexts.h"
#include "view/core/ModelBridge.h"

#include <gtest/gtest.h>

// Runs that do not succeed on the demonstration school: the stored rows stay as they were, and
// what the run left is on show, unsaved.
namespace {

struct DemoSchool : ModelFixture {
    DemoSchool()
    {
        EXPECT_TRUE(LoadDemoSchool(db()));
        EXPECT_TRUE(start());
        // Edit mode: the plan list holds what is left to place.
        Writable(model).editMode = 1;
    }
    QList<TimetableRow> rowsOfClass(int ordinal)
    {
        return TimetableRows::ReadAll(db()).mid((ordinal - 1) * 7, 7);
    }
    // Empties every stored cell of the class that holds text.
    void emptyCells(int ordinal, const QString& text)
    {
        for (int row = (ordinal - 1) * 7; row < ordinal * 7; ++row)
            for (int d = 1; d <= 5; ++d)
                if (day(row, d) == text)
                    setDay(row, d, QString());
    }
    void replaceInGrade(const QString& from, const QString& to)
    {
        db().Execute(QStringLiteral("UPDATE GradeSet SET GradeMember=replace(GradeMember, ?, ?) WHERE GradeName='初^一'"),
                     {from, to});
    }
    // The shown week equals the rows.
    bool showsRows(const QList<TimetableRow>& rows)
    {
        for (int p = 1; p <= 7; ++p)
            for (int d = 1; d <= 7; ++d)
                if (model.Cell(p, d) != rows[p - 1].day[size_t(d - 1)])
                    return false;
        return true;
    }
    int shownLessons()
    {
        int n = 0;
        for (int p = 1; p <= 7; ++p)
            for (int d = 1; d <= 5; ++d)
                n += model.Cell(p, d).isEmpty() ? 0 : 1;
        return n;
    }
    bool shown(const QString& text)
    {
        for (const ScriptedPrompts::Shown& s : prompts.shown)
            if (s.text == text)
                return true;
        return false;
    }
};

// Every cell of the teacher forbidden, in the rule list's form.
QString ForbiddenEverywhere(const QString& teacher)
{
    QString list = QLatin1Char('(') + teacher + QLatin1Char(',');
    for (int p = 1; p <= 7; ++p)
        for (int d = 1; d <= 5; ++d)
            list += QStringLiteral("%1%2,").arg(p).arg(d);
    return list;
}

bool Equal(const QList<TimetableRow>& a, const QList<TimetableRow>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].day != b[i].day || a[i].memo != b[i].memo)
            return false;
    return true;
}

} // namespace

// 初^一.1 is complete; 是 to clearing it, and the new week cannot get its double periods: once
// because the 语文 teacher may teach nowhere, once because the class lost 数学 while the grade
// still wants a 数学 double period. The stored week stays; the cleared week is on show, unsaved,
// and 放弃保存 brings the stored week back.
TEST(FailedRun, AClearedClassWhoseRunFailsKeepsItsStoredWeek)
{
    struct Case {
        const char* name;
        std::function<void(DemoSchool&)> setUp;
    };
    const QList<Case> cases = {
        {"teacher forbidden everywhere",
         [](DemoSchool& f) { f.model.SetTeacherRuleLists(QString(), ForbiddenEverywhere(QStringLiteral("王丽华"))); }},
        {"subject deleted from the class",
         [](DemoSchool& f) {
             f.replaceInGrade(QStringLiteral("(1)语文_6=王丽华,数学_5=孙伟,"), QStringLiteral("(1)语文_6=王丽华,"));
             f.emptyCells(1, QStringLiteral("数学_孙伟"));
             ASSERT_TRUE(f.start());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoSchool f;
        c.setUp(f);
        f.model.SelectClassFromTree(QStringLiteral("初^一"), 0);
        ASSERT_EQ(f.model.GetShownClassOrdinal(), 1);
        ASSERT_EQ(f.model.State().planList.count(), 2);
        const QList<TimetableRow> before = f.rowsOfClass(1);
        f.model.ForgetChangesOfRun();
        f.prompts.defaultAnswer = true;
        CRandom rng(11);
        EXPECT_FALSE(sched::RunAutoScheduling(f.model, rng));
        ASSERT_FALSE(f.prompts.shown.isEmpty());
        EXPECT_EQ(f.prompts.shown.first().text, SchedulingTexts::ClassCompleteQuestion);
        EXPECT_TRUE(f.shown(SchedulingTexts::DoublePeriodFailed));

        EXPECT_TRUE(Equal(f.rowsOfClass(1), before));
        EXPECT_FALSE(f.model.ChangedInRun());
        EXPECT_EQ(f.shownLessons(), 0);
        EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
        EXPECT_GT(f.model.State().planList.count(), 2);

        ASSERT_TRUE(f.model.SaveOrDiscardChanges(false));
        EXPECT_TRUE(f.showsRows(before));
        EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Clean);
        EXPECT_EQ(f.model.State().planList.count(), 2);
    }
}

// A grade run: 初^一.1 lacks its 音乐 lesson and is completed; 初^一.2's 英语 teacher may teach
// nowhere, so the run stops there. 初^一.1 is saved; 初^一.2 and the classes after it keep their
// stored weeks, and 初^一.2 is on show as the run left it.
TEST(FailedRun, AGradeRunKeepsTheStoredWeekOfTheClassThatFails)
{
    DemoSchool f;
    f.emptyCells(1, QStringLiteral("音乐_白雪梅"));
    f.emptyCells(2, QStringLiteral("英语_何静"));
    ASSERT_TRUE(f.start());
    f.model.SetTeacherRuleLists(QString(), ForbiddenEverywhere(QStringLiteral("何静")));
    const QList<TimetableRow> before = TimetableRows::ReadAll(f.db());
    f.model.SelectClassFromTree(QStringLiteral("初^一"), -1);
    ASSERT_EQ(f.model.GetScopeLevel(), ScopeLevel::Grade);
    f.prompts.defaultAnswer = true;
    CRandom rng(5);
    EXPECT_FALSE(sched::RunAutoScheduling(f.model, rng));

    const QList<TimetableRow> after = TimetableRows::ReadAll(f.db());
    EXPECT_TRUE(Equal(after.mid(7), before.mid(7)));
    EXPECT_FALSE(Equal(after.mid(0, 7), before.mid(0, 7)));
    EXPECT_EQ(f.storedLessons(0, 7), 31);

    ASSERT_EQ(f.model.GetShownClassOrdinal(), 2);
    EXPECT_EQ(f.model.GetDirtyState(), DirtyState::Placed);
    ASSERT_TRUE(f.model.SaveOrDiscardChanges(false));
    EXPECT_TRUE(f.showsRows(before.mid(7, 7)));
}

// 初^一.4's 英语 teacher replaced: the new one is free only where other lessons stand (and at one
// afternoon cell), so every 英语 lesson displaces another. The grade wants a 语文 and a 数学
// double period, which the week already holds: the run keeps them, completes the week and says
// it succeeded; the saved week breaks no rule.
TEST(FailedRun, ARunThatCompletesTheWeekAroundItsDoublePeriodsSucceeds)
{
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        DemoSchool f;
        f.replaceInGrade(QStringLiteral("(4)语文_6=陈建国,数学_5=周敏,英语_5=许晓燕"),
                         QStringLiteral("(4)语文_6=陈建国,数学_5=周敏,英语_5=新老师"));
        QString forbidden = QStringLiteral("(新老师,");
        for (int p = 1; p <= 7; ++p)
            for (int d = 1; d <= 5; ++d)
                if (f.day(21 + p - 1, d) == QStringLiteral("英语_许晓燕") || f.day(21 + p - 1, d).isEmpty()
                    || (p >= 5 && !(p == 5 && d == 1)))
                    forbidden += QStringLiteral("%1%2,").arg(p).arg(d);
        f.emptyCells(4, QStringLiteral("英语_许晓燕"));
        ASSERT_TRUE(f.start());
        f.model.SetTeacherRuleLists(QString(), forbidden);
        f.model.SelectClassFromTree(QStringLiteral("初^一"), 3);
        ASSERT_EQ(f.model.GetShownClassOrdinal(), 4);
        CRandom rng(seed);
        EXPECT_TRUE(sched::RunAutoScheduling(f.model, rng));
        EXPECT_FALSE(f.shown(SchedulingTexts::ClassFailedWarning));
        EXPECT_EQ(f.shownLessons(), 31);
        EXPECT_EQ(f.model.State().planList.count(), 2);

        ASSERT_TRUE(f.model.SaveOrDiscardChanges(true));
        const sched::SchoolData school = sched::SchoolFromModel(f.model);
        const StoredTimetable stored = StoredTimetable::Load(f.db(), school.classCount(), 7);
        EXPECT_EQ(sched::BuildClassFindings(school, stored, 4), QString());
        for (const char* head : {"语文_", "数学_"}) {
            const QString subject = QString::fromUtf8(head);
            int pairs = 0;
            for (int d = 1; d <= 5; ++d)
                for (int p = 2; p <= 7; ++p)
                    pairs += stored.cell(4, p - 1, d).text.startsWith(subject) && stored.cell(4, p, d).text.startsWith(subject);
            EXPECT_GE(pairs, 1) << head;
        }
    }
}

// A grade run whose classes all complete, but whose save fails: nothing is written, and the class
// on show holds its own week, never the week of another class the run worked on.
TEST(FailedRun, AGradeRunWhoseSaveFailsShowsNoClassUnderAnotherName)
{
    DemoSchool f;
    f.emptyCells(1, QStringLiteral("音乐_白雪梅"));
    ASSERT_TRUE(f.start());
    const QList<TimetableRow> before = TimetableRows::ReadAll(f.db());
    f.model.SelectClassFromTree(QStringLiteral("初^一"), -1);
    ASSERT_EQ(f.model.GetScopeLevel(), ScopeLevel::Grade);
    f.prompts.defaultAnswer = true;
    f.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
    CRandom rng(5);
    EXPECT_FALSE(sched::RunAutoScheduling(f.model, rng));
    f.db().setWriteHook({});
    EXPECT_TRUE(Equal(TimetableRows::ReadAll(f.db()), before));

    const int shown = f.model.GetShownClassOrdinal();
    ASSERT_GT(shown, 0);
    // Each lesson on show is one that class's assignment has: the stored week, or its run week.
    const QList<TimetableRow> own = before.mid((shown - 1) * 7, 7);
    if (f.model.GetDirtyState() == DirtyState::Clean) {
        EXPECT_TRUE(f.showsRows(own));
    } else {
        int differing = 0;
        for (int p = 1; p <= 7; ++p)
            for (int d = 1; d <= 5; ++d)
                differing += f.model.Cell(p, d) != own[p - 1].day[size_t(d - 1)] ? 1 : 0;
        EXPECT_LE(differing, 1) << "class " << shown << " holds another class's week";
    }
}
