/*
 * Tests FrameworkSaveOrder::Run, the OK that saves the subject-grade, period and grade-subject
 * pages together, and FrameworkCommand::Run. Pages builds the three page models from a
 * FrameworkSchool's database and host numbers. Each test changes them, calls Ok and checks the
 * Outcome's close, tab and results, the prompts shown, the rows stored and the host. Whenever a
 * run is refused or fails, the database file must match a byte copy taken before it, and
 * host.applied must stay 0.
 */
#include "tests/support/FrameworkFakes.h"

#include "setup/core/framework/FrameworkCommand.h"
#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkRows.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace {

struct Pages {
    SubjectGradeModel subjects;
    PeriodValues periods;
    GradeSubjectsModel gradeSubjects;
    // The periods are set before gradeSubjects.Load because that load takes periods.WeeklyCells().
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
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The question that names the lessons a change gives up, line by line.
QString LossQuestion(const QStringList& lines, int total)
{
    // Joins the head, the given lines and the tail filled with the total, one per line. Tests
    // compare the whole text of the single question.
    return (QStringList{FrameworkTexts::LostLessonsHead} + lines + QStringList{FrameworkTexts::LostLessonsTail.arg(total)})
        .join(QLatin1Char('\n'));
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
        // Checked only for runs that do not close. It is -1 where the case does not name a tab.
        int tab;
        QStringList shown;
    };
    // 初^一.4 holds 7 lessons; afternoon period 3 holds one lesson in each of the 12 classes.
    const QString lostClass = LossQuestion({FrameworkTexts::LostClasses.arg(QStringLiteral("初^一.4")).arg(7)}, 7);
    // Dropping afternoon period 3 loses one lesson in each of the 12 classes, so 12 in total.
    const QString lostPeriod = LossQuestion({FrameworkTexts::LostPeriod.arg(FrameworkTexts::Afternoon).arg(3).arg(12)}, 12);
    // A replaced grade list stops the run before any loss question, shows GradesReplaced and sends
    // the user to tab 2. A No to a loss question refuses the run whatever the preTerm value. A Yes
    // closes it.
    const QList<Case> cases = {
        {"grades replaced", true, false, 0, false, {}, false, 2, {FrameworkTexts::GradesReplaced}},
        {"fewer classes, daily, No", false, true, 0, false, {false}, false, -1, {lostClass}},
        {"fewer classes, pre-term, No", false, true, 1, false, {false}, false, -1, {lostClass}},
        {"fewer classes, pre-term, Yes", false, true, 1, false, {true}, true, -1, {lostClass}},
        {"fewer periods, daily, No", false, false, 0, true, {false}, false, -1, {lostPeriod}},
        {"fewer periods, first run, Yes", false, false, 2, true, {true}, true, -1, {lostPeriod}},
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
            // Index 0 is 初^一, so its fourth class and that class's 7 lessons are given up.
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
        // A refused run leaves the file byte for byte unchanged, applies nothing to the host and
        // keeps the host's afternoon at 3.
        if (!c.closes) {
            EXPECT_EQ(out.tab, c.tab) << c.what;
            EXPECT_EQ(FileBytes(school.temp.path()), before) << c.what;
            EXPECT_EQ(school.host.applied, 0) << c.what;
            EXPECT_EQ(school.host.numbers.afternoon, 3) << c.what;
        }
    }
}

// The lessons placed in the school follow every change of the framework, in both modes: each
// keeps its class, its half of the day and its number there; what has no place any more is
// named in one question first, and a No writes nothing.
TEST(FrameworkSaveOrder, PlacedLessonsFollowTheNewFramework)
{
    using Change = std::function<void(FrameworkSchool&, Pages&)>;
    struct Case {
        const char* what;
        Change change;
        QStringList lost;   // the lines of the question; none: no question
        int lostTotal;
        // Monday of rows by position after the save.
        QList<std::pair<int, QString>> rows;
    };
    const auto saturdays = [](FrameworkSchool& school) {
        // A six-day week whose Saturdays of 初^二.3 are placed.
        school.host.numbers.weekendMode = 1;
        SettingsStore::SaveFrameworkNumbers(school.temp.db, school.host.numbers);
        // With 7 periods a class, 初^二.3 is class 6 (4 classes of 初^一, then 2 of 初^二) and holds
        // rows 42 to 48. Its ids are therefore 43 to 49.
        school.temp.db.Execute(QStringLiteral("UPDATE Wendrix SET Saturday='体育_周' WHERE id BETWEEN 43 AND 49"));
    };
    // The expected rows follow from the periods per class. With morning 5 a class has 8 rows: row
    // 4 is the new empty period, row 8 starts 初^一.2 and row 95 is the last of 12×8. With afternoon
    // 2 there are 6 rows, so 初^三.4 ends at 71. Adding a class to 初^二 puts an empty row at 56 and
    // moves 初^三.1 to 63.
    const QList<Case> cases = {
        {"morning 4 to 5", [](FrameworkSchool&, Pages& p) { p.periods.morning = 5; }, {}, 0,
         {{3, "初^一.1:4"}, {4, ""}, {5, "初^一.1:5"}, {7, "初^一.1:7"}, {8, "初^一.2:1"}, {95, "初^三.4:7"}}},
        {"afternoon one fewer", [](FrameworkSchool&, Pages& p) { p.periods.afternoon = 2; },
         {FrameworkTexts::LostPeriod.arg(FrameworkTexts::Afternoon).arg(3).arg(12)}, 12,
         {{5, "初^一.1:6"}, {6, "初^一.2:1"}, {71, "初^三.4:6"}}},
        {"evening added", [](FrameworkSchool&, Pages& p) { p.periods.evening = 1; }, {}, 0,
         {{6, "初^一.1:7"}, {7, ""}, {8, "初^一.2:1"}}},
        {"six days to five", [&](FrameworkSchool& school, Pages& p) {
             saturdays(school);
             p.periods.weekendMode = 0;
         },
         {FrameworkTexts::LostDay.arg(QStringLiteral("六")).arg(7)}, 7, {{42, "初^二.3:1"}}},
        {"a class added at the end of a grade", [](FrameworkSchool& school, Pages& p) {
             ASSERT_TRUE(p.subjects.CountUp(1, school.prompts));
         },
         {}, 0, {{55, "初^二.4:7"}, {56, ""}, {63, "初^三.1:1"}}},
        {"one class fewer", [](FrameworkSchool& school, Pages& p) { ASSERT_TRUE(p.subjects.CountDown(1, school.prompts)); },
         {FrameworkTexts::LostClasses.arg(QStringLiteral("初^二.4")).arg(7)}, 7, {{48, "初^二.3:7"}, {49, "初^三.1:1"}}},
        {"a grade removed and another added at its place", [](FrameworkSchool& school, Pages& p) {
             p.subjects.AcceptCustomGrades({{"初^一", 4}, {"初^二", 4}, {"初^四", 4}}, false);
             EXPECT_FALSE(p.Ok(school).close);   // to the grade subjects first
             p.gradeSubjects.Refresh(p.subjects, p.periods.WeeklyCells());
         },
         {}, 0, {{56, "初^三.1:1"}, {83, "初^三.4:7"}}},
    };
    for (const int preTerm : {0, 1}) {
        for (const Case& c : cases) {
            for (const bool yes : {false, true}) {
                // Without a loss question there is nothing to answer No to, so only the Yes run is
                // made.
                if (c.lost.isEmpty() && !yes)
                    continue;
                const std::string what = std::string(c.what) + (preTerm ? ", pre-term" : ", daily") + (yes ? ", Yes" : ", No");
                FrameworkSchool school;
                school.host.preTerm = preTerm;
                Pages pages(school);
                c.change(school, pages);
                // Drops prompts raised while making the change, so only the run's own question is
                // compared.
                school.prompts.shown.clear();
                school.prompts.answers = {yes};
                const QByteArray before = FileBytes(school.temp.path());
                const FrameworkSaveOrder::Outcome out = pages.Ok(school);
                QStringList shown;
                for (const ScriptedPrompts::Shown& s : school.prompts.shown)
                    shown << s.text;
                EXPECT_EQ(shown, c.lost.isEmpty() ? QStringList() : QStringList{LossQuestion(c.lost, c.lostTotal)}) << what;
                if (!yes) {
                    EXPECT_FALSE(out.close) << what;
                    EXPECT_EQ(FileBytes(school.temp.path()), before) << what;
                    EXPECT_EQ(school.host.applied, 0) << what;
                    continue;
                }
                ASSERT_TRUE(out.close) << what;
                EXPECT_TRUE(out.results.rowsRebuilt) << what;
                const QList<TimetableRow> rows = TimetableRows::ReadAll(school.temp.db);
                for (const auto& [at, monday] : c.rows)
                    EXPECT_EQ(rows.value(at).day[0], monday) << what << " row " << at;
                // Every class is named at its first row, and no lesson was kept twice or moved
                // into another class.
                const QStringList names = FrameworkRows::StoredClassNames(school.temp.db);
                // Periods per class. Row i belongs to stored class i / periods.
                const int periods = SettingsStore::ReadFramework(school.temp.db).morning
                    + SettingsStore::ReadFramework(school.temp.db).afternoon + SettingsStore::ReadFramework(school.temp.db).evening;
                EXPECT_EQ(TimetableRows::FirstMisfitClass(rows, periods, names), 0) << what;
                int lessons = 0;
                for (int i = 0; i < rows.size(); ++i) {
                    for (const QString& d : rows[i].day)
                        lessons += d.isEmpty() ? 0 : 1;
                    const QString monday = rows[i].day[0];
                    // The Monday text before ':' must name the class that owns the row. 初^三 and
                    // 初^四 are treated alike because 初^四 took over 初^三's rows.
                    if (!monday.isEmpty() && i / periods < names.size()) {
                        const QString cls = names[i / periods];
                        // 初^四 holds the weeks of 初^三.
                        EXPECT_EQ(QString(monday).replace(QStringLiteral("初^三"), QStringLiteral("初^四")).section(QLatin1Char(':'), 0, 0),
                                  QString(cls).replace(QStringLiteral("初^三"), QStringLiteral("初^四")))
                            << what << " row " << i;
                    }
                }
                // The school holds 84 placed lessons, and the Saturdays add 7. For example, "one
                // class fewer" expects 84 - 7 = 77, and "six days to five" expects 84 + 7 - 7 =
                // 84.
                EXPECT_EQ(lessons, 84 + (std::string(c.what) == "six days to five" ? 7 : 0) - c.lostTotal) << what;
            }
        }
    }
}

// A grade deleted and added again under another key at the same place keeps its classes' weeks,
// its assignment, rule and class-name texts, and the texts elsewhere that name it.
TEST(FrameworkSaveOrder, ARenamedGradeKeepsEverythingItHad)
{
    FrameworkSchool school;
    school.host.preTerm = 0;
    // The teacher's plan and managed class name 初^三 classes, so they must follow the rename to
    // 初^四.
    school.temp.db.Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan, Manager) VALUES ('赵', ?, ?)"),
                           {QStringLiteral("(1) 初^三.1>英语  (2) 初^三.2>英语"), QStringLiteral("初^三.2")});
    school.temp.db.Execute(QStringLiteral("UPDATE CourseSet SET NoSetPosition=? WHERE CourseName='英语'"),
                           {QStringLiteral("初^三.1=1_1,]初^一=2_2,]")});
    Pages pages(school);
    // 初^三 is replaced by 初^四 with 3 of its 4 classes. The first OK stops at the grade subjects,
    // and the page is refreshed from the new list.
    pages.subjects.AcceptCustomGrades({{"初^一", 4}, {"初^二", 4}, {"初^四", 3}}, false);
    ASSERT_FALSE(pages.Ok(school).close);
    pages.gradeSubjects.Refresh(pages.subjects, pages.periods.WeeklyCells());
    ASSERT_EQ(pages.gradeSubjects.GradeKeys().value(2), QStringLiteral("初^四"));
    pages.gradeSubjects.ShowGrade(2);
    ASSERT_EQ(pages.gradeSubjects.Items().size(), 1);   // the page shows the grade's subjects
    // The grade's one subject gains a lesson, so the saved assignment holds both the carried texts
    // and this edit.
    ASSERT_TRUE(pages.gradeSubjects.LessonsUp(0, school.prompts));
    school.prompts.shown.clear();
    school.prompts.answers = {true};

    const FrameworkSaveOrder::Outcome out = pages.Ok(school);
    ASSERT_TRUE(out.close);
    // The fourth class is gone, and only it is asked about.
    ASSERT_EQ(school.prompts.shown.size(), 1);
    EXPECT_EQ(school.prompts.shown[0].text, LossQuestion({FrameworkTexts::LostClasses.arg(QStringLiteral("初^三.4")).arg(7)}, 7));
    const QList<FrameworkGrade> grades = school.Grades();
    EXPECT_EQ(grades[2].name, QStringLiteral("初^四"));
    EXPECT_EQ(grades[2].classes, 3);
    EXPECT_EQ(grades[2].member, QStringLiteral("(0)英语_3=赵"));
    EXPECT_EQ(grades[2].object, QStringLiteral("英语_4-1.s^s"));
    EXPECT_EQ(grades[2].ex1, QStringLiteral("A,B,"));
    const QList<TimetableRow> rows = TimetableRows::ReadAll(school.temp.db);
    // 初^四 starts at row 56 as 初^三 did. Three classes of 7 rows end at row 76, which is class 3
    // period 7, so row 77 is empty.
    EXPECT_EQ(rows[56].memo, QStringLiteral("初^四.1"));
    EXPECT_EQ(rows[56].day[0], QStringLiteral("初^三.1:1"));
    EXPECT_EQ(rows[76].day[0], QStringLiteral("初^三.3:7"));
    EXPECT_EQ(rows.value(77).day[0], QString());
    const DbRow teacher = school.temp.db.Query(QStringLiteral("SELECT WeekPlan, Manager FROM TeacherPlan")).value(0);
    EXPECT_EQ(teacher.value(0).toString(), QStringLiteral("(1) 初^四.1>英语  (2) 初^四.2>英语"));
    EXPECT_EQ(teacher.value(1).toString(), QStringLiteral("初^四.2"));
    EXPECT_EQ(school.temp.db.Query(QStringLiteral("SELECT NoSetPosition FROM CourseSet WHERE CourseName='英语'")).value(0).value(0).toString(),
              QStringLiteral("初^四.1=1_1,]初^一=2_2,]"));

    // A school type that replaces the grades renames nothing: a grade of another key is new.
    FrameworkSchool other;
    Pages typed(other);
    // A list filled by ChooseType is not a rename, so no key is carried over.
    ASSERT_EQ(typed.subjects.ChooseType(2), SubjectGradeModel::TypeChoice::Filled);
    EXPECT_TRUE(typed.subjects.RenamedKeys().isEmpty());
}

TEST(FrameworkSaveOrder, ReplacedGradesSaveAtTheSecondOk)
{
    FrameworkSchool school;
    Pages pages(school);
    // Type 3 fills a new grade list, so the first OK stops. The second OK runs after the grade
    // subjects page is refreshed and a subject added.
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
    // The stored type is 3, there are 36 classes in total, and the host's numbers are updated too.
    EXPECT_EQ(school.Subjects().size(), 18);
    EXPECT_EQ(school.Subjects()[0], QStringLiteral("语文"));
    EXPECT_EQ(SettingsStore::ReadFramework(school.temp.db).schoolType, 3);
    EXPECT_EQ(SettingsStore::ReadFramework(school.temp.db).totalClasses, 36);
    EXPECT_EQ(school.host.numbers.schoolType, 3);
    EXPECT_TRUE(school.ChangedInRun());
}

TEST(FrameworkSaveOrder, ANewPeriodLayoutReachesTheStoreAndTheView)
{
    FrameworkSchool school;
    Pages pages(school);
    // In the order of the Pages initializer these are morning, afternoon, evening and weekendMode.
    pages.periods = {4, 4, 1, 1};
    const FrameworkSaveOrder::Outcome out = pages.Ok(school);
    ASSERT_TRUE(out.close);
    EXPECT_EQ(out.results, (FrameworkResults{false, 2, false, true}));
    const FrameworkNumbers stored = SettingsStore::ReadFramework(school.temp.db);
    EXPECT_EQ(stored.afternoon, 4);
    EXPECT_EQ(stored.evening, 1);
    EXPECT_EQ(stored.weekendMode, 1);
    EXPECT_EQ(school.host.numbers.afternoon, 4);
    EXPECT_TRUE(school.ChangedInRun());
}

// "其它" with the grades as they were puts 高等数学 and 英语 in place of the subjects the grades
// still teach: the OK says which and writes nothing; with them added again the type is stored,
// and the names no grade uses go.
TEST(FrameworkSaveOrder, ASchoolTypeChangeAloneIsStored)
{
    FrameworkSchool school;
    Pages pages(school);
    ASSERT_EQ(pages.subjects.ChooseType(4), SubjectGradeModel::TypeChoice::CustomPage);
    pages.subjects.AcceptCustomGrades(pages.subjects.Grades(), true);
    // Marks the counts as changed so that the OK treats the type change as a grade change.
    pages.subjects.SetState(SubjectGradeModel::CountsChanged);
    const QByteArray before = FileBytes(school.temp.path());
    school.prompts.shown.clear();
    const FrameworkSaveOrder::Outcome refused = pages.Ok(school);
    EXPECT_FALSE(refused.close);
    EXPECT_EQ(refused.tab, FrameworkSaveOrder::SubjectsTab);
    ASSERT_EQ(school.prompts.shown.size(), 1);
    // One message lists each subject the new type removes that a grade still uses, with the grades
    // that use it. Nothing is written.
    EXPECT_EQ(school.prompts.shown[0].text,
              FrameworkTexts::GoneInUseHead + FrameworkTexts::GoneInUseName.arg("语文")
                  + FrameworkTexts::SubjectInGrades.arg("初^一") + FrameworkTexts::GoneInUseName.arg("数学")
                  + FrameworkTexts::SubjectInGrades.arg("初^一、初^二") + FrameworkTexts::GoneInUseTail);
    EXPECT_EQ(FileBytes(school.temp.path()), before);
    EXPECT_FALSE(school.ChangedInRun());
    EXPECT_EQ(school.host.applied, 0);

    for (const char* name : {"语文", "数学"})
        ASSERT_EQ(pages.subjects.AddName(QString::fromUtf8(name), false, school.prompts), SubjectGradeModel::AddResult::Added);
    ASSERT_TRUE(pages.Ok(school).close);
    EXPECT_EQ(SettingsStore::ReadFramework(school.temp.db).schoolType, 4);
    QStringList stored;
    for (const DbRow& r : school.temp.db.Query(QStringLiteral("SELECT CourseName FROM CourseSet ORDER BY id")))
        stored << r.value(0).toString();
    EXPECT_EQ(stored, (QStringList{"语文", "数学", "英语", "高等数学"}));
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
    // Throws on the second write that mentions GradeSet, in the middle of the save, after the
    // first grade count was written.
    school.temp.db.setWriteHook([&](const QString& sql) {
        if (sql.contains(QStringLiteral("GradeSet")) && ++gradeWrites == 2)
            throw DbError(QStringLiteral("磁盘已满"));
    });
    school.prompts.shown.clear();
    const FrameworkSaveOrder::Outcome out = pages.Ok(school);
    // The hook is removed right after the run so that later queries are not intercepted.
    school.temp.db.setWriteHook({});
    EXPECT_FALSE(out.close);
    // A class and a period added lose no lesson: nothing is asked before the save.
    ASSERT_EQ(school.prompts.shown.size(), 1);
    EXPECT_EQ(school.prompts.shown[0].text, FrameworkTexts::SaveFailed + QStringLiteral("磁盘已满"));
    EXPECT_EQ(FileBytes(school.temp.path()), before);
    EXPECT_EQ(school.host.applied, 0);
    // The host keeps its old evening count of 0, though the page asked for 2.
    EXPECT_EQ(school.host.numbers.evening, 0);
    EXPECT_FALSE(school.ChangedInRun());
}

TEST(FrameworkCommand, TheFollowUpGetsTheResultsAndTheOldNumbers)
{
    FakeFrameworkHost host;
    FakeFollowUp followUp;
    host.permission = false;
    bool editableSeen = true;
    // Without permission the page is opened read-only. An empty result returns false and calls no
    // follow-up.
    EXPECT_FALSE(FrameworkCommand::Run(host, followUp, [&](bool editable) {
        editableSeen = editable;
        return std::optional<FrameworkResults>();
    }));
    EXPECT_FALSE(editableSeen);
    EXPECT_TRUE(followUp.calls.isEmpty());

    host.permission = true;
    // The numbers are changed inside the callback, yet the follow-up gets the values from before
    // it: 7 periods (4 + 3) and 12 classes, not the 5 and 30 set here.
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
