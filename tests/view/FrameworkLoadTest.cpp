/*
 * Tests the rules that turn the four period counts into a day layout, then loading the framework
 * from the settings, grade and course tables into the model's state. fillSchool builds one school
 * with deliberate gaps: unusable grade rows, a blank course row and more subjects than the palette
 * has colours. The load tests run it against valid, damaged and short layouts. The last tests
 * check palette lookups, which choosers each view mode and scope shows, and the values a new model
 * starts with.
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "view/core/FrameworkRules.h"
#include "view/core/Palette.h"

#include <gtest/gtest.h>

TEST(FrameworkRules, DerivedNumbers)
{
    // Going by the table: w of 0, 1 and 2 gives 5, 6 and 7 days, and periods is m+a+e. For
    // {4,3,2,0}, noon sits after four morning periods in row 5, the evening row is 9 after three
    // afternoon periods, and there are 9 periods. A noon or evening row of 0 means that row is
    // absent.
    struct Case { int m, a, e, w, days, noon, evening, periods; };
    const Case cases[] = {
        {4, 3, 0, 0, 5, 5, 0, 7}, {4, 3, 2, 0, 5, 5, 9, 9}, {0, 3, 2, 1, 6, 0, 4, 5},
        {4, 0, 2, 2, 7, 5, 0, 6}, {4, 0, 0, 0, 5, 0, 0, 4}, {0, 0, 2, 0, 5, 0, 0, 2},
        {8, 6, 0, 0, 5, 9, 0, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << "," << c.a << "," << c.e << "," << c.w);
        ASSERT_TRUE(FrameworkRules::IsValid(c.m, c.a, c.e, c.w));
        const auto d = FrameworkRules::Derive(c.m, c.a, c.e, c.w);
        EXPECT_EQ(d.days, c.days);
        EXPECT_EQ(d.noonRow(), c.noon);
        EXPECT_EQ(d.eveningRow(), c.evening);
        EXPECT_EQ(d.periods(), c.periods);
    }
}

// The largest layout accepted above is 8+6+0 = 14 periods, so 15 and 19 are refused. So are a
// morning count of 9, a w of 3 and a negative count.
TEST(FrameworkRules, RefusesLayoutsTheArraysCannotHold)
{
    EXPECT_FALSE(FrameworkRules::IsValid(0, 0, 0, 0));   // no periods: the ordinal would divide by 0
    EXPECT_FALSE(FrameworkRules::IsValid(8, 6, 5, 0));   // 19 periods
    EXPECT_FALSE(FrameworkRules::IsValid(8, 6, 1, 0));   // 15 periods
    EXPECT_FALSE(FrameworkRules::IsValid(9, 0, 0, 0));
    EXPECT_FALSE(FrameworkRules::IsValid(4, 3, 0, 3));
    EXPECT_FALSE(FrameworkRules::IsValid(-1, 3, 0, 0));
}

namespace {
// Seeds one school that the load tests read back.
void fillSchool(ModelFixture& f)
{
    // 4+3 periods with w 1 gives the 6 days, 7 periods and noon row 5 that the load test expects.
    f.setPeriods(4, 3, 0, 1);
    // schoolType 3 comes from this row's Num.
    f.db().Execute(QStringLiteral("UPDATE GridState SET Num=3, Col2='1' WHERE id=5"));
    // Only the Col2 text of this row becomes demoMarker; the test checks that the 99 is ignored.
    f.db().Execute(QStringLiteral("UPDATE GridState SET Num=99, Col2='demo' WHERE id=6"));
    f.db().Execute(QStringLiteral("UPDATE GridState SET Num=1 WHERE id=7"));
    // This Col2 becomes passwordText.
    f.db().Execute(QStringLiteral("UPDATE GridState SET Col2='hash' WHERE id=1"));
    // The rows with an empty name, 0 classes and -2 classes are expected to be skipped. That
    // leaves 初^一 with 6 classes and 高^一 with 4, so 10 classes in all.
    f.addGrades({{QStringLiteral("初^一"), 6, QStringLiteral("(0)(1)语文_5=张三"), QStringLiteral("-")},
                 {QString(), 3, QString(), QString()},
                 {QStringLiteral("初^二"), 0, QString(), QString()},
                 {QStringLiteral("坏^一"), -2, QString(), QString()},
                 {QStringLiteral("高^一"), 4, QStringLiteral("-"), QStringLiteral("语文_5-0")}});
    QStringList subjects;
    for (int i = 1; i <= 21; ++i)
        subjects << QStringLiteral("科%1").arg(i);
    // 22 names, with ^教研组 at index 3.
    subjects.insert(3, QStringLiteral("^教研组"));
    f.addSubjects(subjects);
    // With this blank row the table holds 23 course rows, and the load expects 23 subject entries
    // ending in "-1" but only 22 colours.
    f.db().Execute(QStringLiteral("INSERT INTO CourseSet (CourseName) VALUES ('')"));
    // Row id 2 is read back at index 1 of forbiddenCells and simultaneousLimits.
    f.db().Execute(QStringLiteral("UPDATE CourseSet SET NoSetPosition='全校=1_1,]', ObjectHeight=2 WHERE id=2"));
}
} // namespace

TEST(LoadFramework, FillsNumbersAndListsFromTheTables)
{
    ModelFixture f;
    fillSchool(f);
    // 10 classes of 7 periods need 70 rows, so no prompt is expected.
    f.addBlankRows(70);
    ASSERT_TRUE(f.model.LoadFramework());
    CCourseModel& m = f.model;
    EXPECT_EQ(m.State().morningPeriods, 4);
    EXPECT_EQ(m.State().afternoonPeriods, 3);
    EXPECT_EQ(m.State().weekendMode, 1);
    EXPECT_EQ(m.State().days, 6);
    EXPECT_EQ(m.State().periodsPerDay, 7);
    EXPECT_EQ(m.State().noonRow, 5);
    EXPECT_EQ(m.State().schoolType, 3);
    EXPECT_EQ(m.State().adjacentDaySwitch, 1);
    EXPECT_EQ(m.State().totalClassCount, 10);   // the stored 99 of row 6 is not used
    EXPECT_EQ(m.State().passwordText, QStringLiteral("hash"));
    EXPECT_EQ(m.State().demoMarker, QStringLiteral("demo"));

    EXPECT_EQ(m.State().gradeKeys, (QStringList{QStringLiteral("初^一"), QStringLiteral("高^一"), QStringLiteral("-1")}));
    // The leading 2 is the number of usable grades, followed by each grade's class count.
    EXPECT_EQ(m.State().classCounts, (QList<int>{2, 6, 4}));
    // 初^一's rule "-" is read as empty.
    EXPECT_EQ(m.State().gradeRules, (QStringList{QString(), QStringLiteral("语文_5-0")}));
    EXPECT_EQ(m.State().gradeMembers, (QStringList{QStringLiteral("(0)(1)语文_5=张三"), QStringLiteral("-")}));

    ASSERT_EQ(m.State().subjects.size(), 23);
    EXPECT_EQ(m.State().subjects[3], QStringLiteral("^教研组"));
    EXPECT_EQ(m.State().subjects.last(), QStringLiteral("-1"));
    EXPECT_EQ(m.State().forbiddenCells[0], QString());
    EXPECT_EQ(m.State().forbiddenCells[1], QStringLiteral("全校=1_1,]"));
    EXPECT_EQ(m.State().simultaneousLimits[1], 2);
    EXPECT_EQ(m.State().memberLists[0], QStringLiteral("-"));   // only the two rule texts read "-" as empty

    ASSERT_EQ(m.State().subjectColours.size(), 22);
    const auto first = m.State().subjectColours;
    // Only 20 palette colours exist, so entries 20 and 21 get random ones, each channel at most
    // 200.
    for (int i = 20; i < 22; ++i) {
        EXPECT_LE(RedOf(first[i]), 200);
        EXPECT_LE(GreenOf(first[i]), 200);
        EXPECT_LE(BlueOf(first[i]), 200);
    }
    ASSERT_TRUE(m.LoadFramework());
    EXPECT_EQ(m.State().subjectColours, first);   // a reload keeps the random colours
    // A valid layout with enough rows raises no prompt.
    EXPECT_TRUE(f.prompts.shown.isEmpty());
}

// Two draws from a fresh generator seeded 7 give, in order, the colours the load gave entries 20
// and 21.
TEST(LoadFramework, SeededGeneratorGivesTheRandomColours)
{
    ModelFixture f;
    fillSchool(f);
    f.addBlankRows(70);
    ASSERT_TRUE(f.model.LoadFramework());
    CRandom expect(7);
    const ColorRef c20 = Palette::RandomSubjectColour(expect);
    const ColorRef c21 = Palette::RandomSubjectColour(expect);
    EXPECT_EQ(f.model.State().subjectColours[20], c20);
    EXPECT_EQ(f.model.State().subjectColours[21], c21);
}

// Each layout is refused before any list is filled: periodsPerDay stays 0, gradeKeys holds only
// the "-1" end entry, and exactly one prompt names the damage.
TEST(LoadFramework, DamagedPeriodLayoutIsReportedAndLoadsNothing)
{
    for (auto layout : {std::array<int, 4>{0, 0, 0, 0}, std::array<int, 4>{8, 6, 5, 0}, std::array<int, 4>{4, 3, 0, 5}}) {
        ModelFixture f;
        fillSchool(f);
        f.setPeriods(layout[0], layout[1], layout[2], layout[3]);
        EXPECT_FALSE(f.model.LoadFramework());
        EXPECT_EQ(f.model.State().periodsPerDay, 0);
        EXPECT_EQ(f.model.State().gradeKeys, QStringList{QStringLiteral("-1")});
        ASSERT_EQ(f.prompts.shown.size(), 1);
        EXPECT_EQ(f.prompts.shown[0].text, ViewTexts::FrameworkDamaged);
    }
}

// A short row count is reported, but the load still succeeds.
TEST(LoadFramework, TooFewTimetableRowsAreReported)
{
    ModelFixture f;
    fillSchool(f);
    f.addBlankRows(69);   // 10 classes of 7 periods need 70
    EXPECT_TRUE(f.model.LoadFramework());
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].text, ViewTexts::RowsMissing);
}

// The only grade has no classes, so the grade count is 0 and the load fails.
TEST(LoadFramework, NoUsableGradeGivesFalse)
{
    ModelFixture f;
    f.setPeriods(4, 3, 0);
    f.addGrades({{QStringLiteral("初^一"), 0, QString(), QString()}});
    EXPECT_FALSE(f.model.LoadFramework());
    EXPECT_EQ(f.model.State().classCounts, QList<int>{0});
    EXPECT_EQ(f.model.State().totalClassCount, 0);
}

// The class on show is found again by its name when the grades change under it; a class that
// is gone gives way to the first one.
TEST(LoadFramework, TheClassOnShowIsFoundAgainByItsName)
{
    ModelFixture f;
    fillSchool(f);
    f.addBlankRows(70);
    ASSERT_TRUE(f.model.LoadFramework());
    // 初^一's six classes come first, so offset 49 is the 8th class.
    Writable(f.model).recordOffset = 7 * 7;   // 高^一.2, the 8th class
    ASSERT_EQ(f.model.GetClassPlainName(f.model.GetShownClassOrdinal()), QStringLiteral("高^一.2"));
    // With 初^一 cut to 2 classes, 高^一.2 becomes class 2+2 = 4 in grade index 1.
    f.db().Execute(QStringLiteral("UPDATE GradeSet SET ClassNum=2 WHERE GradeName='初^一'"));
    ASSERT_TRUE(f.model.LoadFramework());
    EXPECT_EQ(f.model.GetShownClassOrdinal(), 4);
    EXPECT_EQ(f.model.GradeIndex(), 1);
    // 高^一.2 no longer exists, so the shown class falls back to ordinal 1.
    f.db().Execute(QStringLiteral("UPDATE GradeSet SET ClassNum=1 WHERE GradeName='高^一'"));
    ASSERT_TRUE(f.model.LoadFramework());
    EXPECT_EQ(f.model.GetShownClassOrdinal(), 1);
}

TEST(ModelColours, SubjectLookupsAndPalettes)
{
    CCourseModel m;
    // "-1" at index 2 ends the list, so 英语 after it is not found and gives 0.
    Writable(m).subjects = {QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("-1"), QStringLiteral("英语")};
    EXPECT_EQ(m.FindSubjectIndex(QStringLiteral("数学")), 1);
    EXPECT_EQ(m.FindSubjectIndex(QStringLiteral("英语")), 0);   // beyond the end entry
    Writable(m).settings.tColor = 1;
    // With tColor set, the same subject maps to 19 instead of 1.
    EXPECT_EQ(m.FindSubjectIndex(QStringLiteral("数学")), 19);
    EXPECT_EQ(m.FindSubjectColour(MakeColorRef(128, 0, 0)), 1);
    EXPECT_EQ(m.FindSubjectColour(MakeColorRef(3, 3, 3)), -1);

    // Index 20 lies past the 20 palette entries, and the resets below must leave it alone.
    Writable(m).subjectColours.append(MakeColorRef(7, 8, 9));
    EXPECT_EQ(m.State().subjectColours[0], MakeColorRef(1, 1, 1));
    EXPECT_EQ(m.State().hintColours[12], MakeColorRef(255, 128, 128));
    // whiteBack 1 and 3 load the same palette; 2 loads another.
    for (int scheme : {1, 3}) {
        Writable(m).settings.whiteBack = scheme;
        m.SetDefaultPalette();
        EXPECT_EQ(m.State().subjectColours[0], MakeColorRef(255, 255, 255));
        EXPECT_EQ(m.State().subjectColours[19], MakeColorRef(192, 192, 192));
        EXPECT_EQ(m.State().hintColours[0], MakeColorRef(1, 1, 1));
        EXPECT_EQ(m.State().hintColours[12], MakeColorRef(192, 64, 64));
        EXPECT_EQ(m.State().subjectColours[20], MakeColorRef(7, 8, 9));
    }
    Writable(m).settings.whiteBack = 2;
    m.SetDefaultPalette();
    EXPECT_EQ(m.State().subjectColours[19], MakeColorRef(64, 64, 64));
    EXPECT_EQ(m.State().hintColours[0], MakeColorRef(255, 255, 255));
}

// Within each set no colour may repeat, so FindSubjectColour maps a colour to at most one index.
TEST(ModelColours, NoDuplicatesWithinASet)
{
    for (int scheme : {0, 1}) {
        const auto& s = Palette::SubjectColours(scheme);
        const auto& h = Palette::HintColours(scheme);
        for (size_t i = 0; i < s.size(); ++i)
            for (size_t j = i + 1; j < s.size(); ++j) {
                EXPECT_NE(s[i], s[j]) << scheme << " subject " << i << " " << j;
            }
        for (size_t i = 0; i < h.size(); ++i)
            for (size_t j = i + 1; j < h.size(); ++j) {
                EXPECT_NE(h[i], h[j]) << scheme << " hint " << i << " " << j;
            }
    }
}

TEST(ModelViewMode, VisibleControlsByModeAndScope)
{
    // Going by the table: mode 1 adds choosers as scope rises, mode 0 shows only the teacher
    // chooser, and modes 2 and 3 show only a disabled head-teacher button.
    struct Case { int mode, scope; bool dept, grade, cls, teacher, button, enabled; };
    const Case cases[] = {
        {1, 3, true, true, true, false, true, true},
        {1, 2, true, true, false, false, false, true},
        {1, 1, true, false, false, false, false, true},
        {1, 0, true, false, false, false, false, true},
        {0, 3, false, false, false, true, false, true},
        {2, 3, false, false, false, false, true, false},
        {3, 2, false, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.scope);
        CCourseModel m;
        Writable(m).scopeLevel = ScopeLevel(c.scope);
        ModelTestAccess::SetViewMode(m, ViewMode(c.mode));
        EXPECT_EQ(m.State().departmentChooser.visible, c.dept);
        EXPECT_EQ(m.State().gradeChooser.visible, c.grade);
        EXPECT_EQ(m.State().classChooser.visible, c.cls);
        EXPECT_EQ(m.State().teacherChooser.visible, c.teacher);
        EXPECT_EQ(m.State().headTeacherVisible, c.button);
        // Enabled state is checked only where the button is shown.
        if (c.button) {
            EXPECT_EQ(m.State().headTeacherEnabled, c.enabled);
        }
    }
    CCourseModel m;
    Writable(m).departmentChooser.entries = {QStringLiteral("初"), QStringLiteral("高"), QStringLiteral("全校班级")};
    Writable(m).departmentChooser.current = 0;
    Writable(m).departmentCount = 2;
    Writable(m).scopeLevel = ScopeLevel::School;
    ModelTestAccess::SetViewMode(m, ViewMode::Class);
    // At school scope the text is the entry at departmentCount, not at current, which is 0.
    EXPECT_EQ(m.State().departmentChooser.text(), QStringLiteral("全校班级"));
}

TEST(ModelInitialState, FlagsAsAtStart)
{
    CCourseModel m;
    EXPECT_EQ(m.GetViewMode(), ViewMode::Class);
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::Class);
    EXPECT_EQ(m.State().settings.mouseMode, 1);
    EXPECT_EQ(m.State().markersOn, 1);
    EXPECT_EQ(m.State().settings.maxAuto, 30);
    EXPECT_EQ(m.State().sourceCell.row, -1);
    EXPECT_EQ(m.State().sameDayTeachers, QStringLiteral("+"));
    EXPECT_EQ(m.State().headTeacherText, QStringLiteral("班主任　未知"));
    // The constructor sizes these lists to 30 and 10 entries.
    EXPECT_EQ(m.State().morningLimits.size(), 30);
    EXPECT_EQ(m.State().adjacentDaySubjects.size(), 10);
}
