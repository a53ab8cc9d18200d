/*
 * Exercises the pure SaveRules helpers first, then the model's save path from start to end. Each
 * save test builds a SaveFixture, picks a scope by a chooser call or by writing the scope level
 * directly, and edits cells through WritableCell. It then marks the week dirty through
 * ModelTestAccess::SetDirty and calls SaveOrDiscardChanges(true). Finally it reads every stored
 * row back to check which day fields and memos changed. The failure cases also check that the
 * dirty state, the grid and the run flag stay as they were before the save.
 */
#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "view/core/SaveRules.h"

#include <gtest/gtest.h>

TEST(SaveRules, ScopeWriteAtGradeScope)
{
    // Each case gives the field now stored, the cell shown in the grade's week and the text the
    // grade-scope save must leave.
    struct Case { QString stored, shown, result; };
    const QList<Case> cases = {
        {"数学_张三-101", "", "数学_张三-101"},
        {"班会_*(年)", "", ""},
        {"升旗_*(校)", "", "升旗_*(校)"},
        {"数学_张三-101", "班会_*(年)", "班会_*(年)"},
        {"", "班会(年)", "班会(年)"},
    };
    for (const Case& c : cases) {
        // "(年)" is the grade scope's marker: a stored lesson without it survives an empty shown
        // cell, one carrying it is removed, and "(校)" belongs to a wider scope and is kept.
        EXPECT_EQ(SaveRules::ScopeWrite(c.stored, c.shown, QStringLiteral("(年)")), c.result) << c.stored.toStdString();
    }
}

// DayWrittenAtScope(day, weekend) shows the sixth day only from weekend mode 1 and the seventh
// only at mode 2. GradeInDepartment needs the department followed by "^" at the start of the key,
// so a longer name ending in it does not match.
TEST(SaveRules, DaysAndDepartments)
{
    EXPECT_TRUE(SaveRules::DayWrittenAtScope(5, 0));
    EXPECT_FALSE(SaveRules::DayWrittenAtScope(6, 0));
    EXPECT_TRUE(SaveRules::DayWrittenAtScope(6, 1));
    EXPECT_FALSE(SaveRules::DayWrittenAtScope(7, 1));
    EXPECT_TRUE(SaveRules::DayWrittenAtScope(7, 2));
    EXPECT_TRUE(SaveRules::GradeInDepartment(QStringLiteral("电子^一"), QStringLiteral("电子")));
    EXPECT_FALSE(SaveRules::GradeInDepartment(QStringLiteral("应用电子^一"), QStringLiteral("电子")));
    EXPECT_FALSE(SaveRules::GradeInDepartment(QStringLiteral("电子一"), QStringLiteral("电子")));
}

TEST(SaveRules, UnifiedCellText)
{
    // The scope is the integer cast to ScopeLevel; the markers the cases expect put "(校)" at 0,
    // "(系)" at 1 and "(年)" at 2.
    struct Case { int scope; QString current, text, result; };
    const QList<Case> cases = {
        {0, "", "升旗", "升旗(校)"},
        {1, "升旗(校)", "班会", "升旗(校)"},       // a wider scope's cell is kept
        {2, "大扫除(系)", "班会", "大扫除(系)"},
        {2, "", "班会", "班会(年)"},
        {2, "班会(年)", "班会", ""},               // the same arrangement twice empties the cell
        {2, "升旗(校)", "", ""},                   // an empty text empties whatever is there
        {1, "班会(系)", "-", ""},                  // the "-" line clears the cell, no "-(系)"
        {0, "", "-", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveRules::UnifiedCellText(c.current, c.text, ScopeLevel(c.scope)), c.result)
            << c.scope << " " << c.current.toStdString() << " " << c.text.toStdString();
}

namespace {
// Grades 电子^一 (2 classes), 应用电子^一 (1), 电子^二 (1); two periods a day.
struct SaveFixture : ModelFixture {
    // The weekend mode goes to setPeriods, whose first two numbers give one morning and one
    // afternoon period. With 2 + 2 + 1 + 1 classes the rows are: 电子^一.1 rows 0–1, 电子^一.2 rows 2–3,
    // 应用电子^一.1 rows 4–5, 电子^二.1 rows 6–7.
    explicit SaveFixture(int weekend = 0)
    {
        setPeriods(1, 1, 0, weekend);
        addGrades({{QStringLiteral("电子^一"), 2, QStringLiteral("(0)(1)语文_2=张三(2)数学_2=李四"), QString()},
                   {QStringLiteral("应用电子^一"), 1, QString(), QString()},
                   {QStringLiteral("电子^二"), 1, QString(), QString()}});
        addSubjects({QStringLiteral("语文"), QStringLiteral("班会")});
        addBlankRows(8);
        // Every Monday holds a class's own lesson, so the scope saves below can be checked for
        // keeping it; setDay counts days from 1, so day 1 is day[0].
        for (int r = 0; r < 8; ++r)
            setDay(r, 1, QStringLiteral("自习_*"));
        // Row 0 also gets a grade-wide cell on Tuesday and a school-wide cell on Wednesday, the
        // two wider arrangements the grade test must empty or keep.
        setDay(0, 2, QStringLiteral("班会(年)"));
        setDay(0, 3, QStringLiteral("升旗(校)"));
        EXPECT_TRUE(start());
        Writable(model).editMode = 1;
    }
    // Reads the stored rows afresh on each call, so a test sees what the save committed and not
    // the model's copy.
    QList<TimetableRow> rows() { return TimetableRows::ReadAll(db()); }
};
} // namespace

TEST(Saving, ClassScopeRewritesAllSevenFieldsAndTheMemo)
{
    SaveFixture f;
    CCourseModel& m = f.model;
    // Choosing the second class of 电子^一 loads its rows from offset 2, i.e. rows 2 and 3.
    m.OnSelChangeClassCombo(1);
    ASSERT_EQ(m.State().recordOffset, 2);
    // Row 3 is period 2 of this class. With weekend mode 0 its Saturday is not on show, yet the
    // class-scope save still empties it.
    f.setDay(3, 6, QStringLiteral("stale"));   // Saturday of a five-day week
    WritableCell(m, 1, 1) = QStringLiteral("语文_张三-101");
    WritableCell(m, 2, 1).clear();
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    ASSERT_TRUE(m.SaveOrDiscardChanges(true));
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_TRUE(m.ChangedInRun());
    const auto rows = f.rows();
    EXPECT_EQ(rows[2].day[0], QStringLiteral("语文_张三-101"));
    // The memo names the grade key and the class number and sits on the class's first row only;
    // the second row's memo is written empty.
    EXPECT_EQ(rows[2].memo, QStringLiteral("电子^一.2"));
    EXPECT_EQ(rows[3].day[0], QString());
    EXPECT_EQ(rows[3].day[5], QString());
    EXPECT_EQ(rows[3].memo, QString());
    EXPECT_EQ(rows[0].day[0], QStringLiteral("自习_*"));   // other classes untouched
}

TEST(Saving, GradeScopeWritesEveryClassWithTheMarker)
{
    SaveFixture f;
    CCourseModel& m = f.model;
    m.EnterGradeScope();
    ASSERT_EQ(m.GetScopeLevel(), ScopeLevel::Grade);
    // The grade's week shows only cells carrying the grade marker: Tuesday's "班会(年)" appears,
    // Monday's class lesson does not.
    EXPECT_EQ(m.Cell(1, 2), QStringLiteral("班会(年)"));
    EXPECT_EQ(m.Cell(1, 1), QString());
    // Period 2 Thursday becomes "班会(年)" in every class of the grade, which is checked on rows 1
    // and 3.
    m.MarkUnifiedCells(2, 4, QStringLiteral("班会"));
    m.MarkUnifiedCells(1, 2, QStringLiteral("班会"));   // again: empties the arrangement
    m.MarkUnifiedCells(1, 3, QStringLiteral("班会"));   // the school's cell stays
    m.MarkUnifiedCells(2, 1, QStringLiteral("-"));      // the "-" line is no lesson
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    ASSERT_TRUE(m.SaveOrDiscardChanges(true));
    const auto rows = f.rows();
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        // Rows c*2+1 are period 2 of each class of 电子^一.
        EXPECT_EQ(rows[c * 2 + 1].day[3], QStringLiteral("班会(年)"));
        EXPECT_EQ(rows[c * 2].day[0], QStringLiteral("自习_*"));      // the class's own lesson stays
        EXPECT_EQ(rows[c * 2 + 1].day[0], QStringLiteral("自习_*"));  // no "-(年)" written
        EXPECT_EQ(rows[c * 2].memo, QStringLiteral("电子^一.%1").arg(c + 1));
    }
    // Only class 1 had the Tuesday arrangement, and marking it again emptied it in the stored row
    // too.
    EXPECT_EQ(rows[0].day[1], QString());                  // the grade's earlier arrangement removed
    EXPECT_EQ(rows[0].day[2], QStringLiteral("升旗(校)"));
    EXPECT_EQ(rows[5].day[3], QString());                  // the next grade untouched
}

TEST(Saving, DepartmentMatchesItsOwnGradesOnly)
{
    SaveFixture f;
    CCourseModel& m = f.model;
    // Writing the scope level directly leaves the choosers as start() set them, naming department
    // 电子.
    Writable(m).scopeLevel = ScopeLevel::Department;
    ASSERT_EQ(m.State().departmentChooser.text(), QStringLiteral("电子"));
    WritableCell(m, 1, 5) = QStringLiteral("实训(系)");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    ASSERT_TRUE(m.SaveOrDiscardChanges(true));
    const auto rows = f.rows();
    // Friday period 1 reaches the first row of each class of 电子^一 and 电子^二, and the save writes
    // the memo of 电子^二.1 as well.
    EXPECT_EQ(rows[0].day[4], QStringLiteral("实训(系)"));
    EXPECT_EQ(rows[2].day[4], QStringLiteral("实训(系)"));
    EXPECT_EQ(rows[4].day[4], QString());          // 应用电子^一 is another department
    EXPECT_EQ(rows[6].day[4], QStringLiteral("实训(系)"));
    EXPECT_EQ(rows[6].memo, QStringLiteral("电子^二.1"));
}

TEST(Saving, SchoolScopeWritesTheWeekendByWeekendMode)
{
    // Mode 0 shows a five-day week and mode 2 a seven-day one, so the same weekend edits are
    // stored only in the second run.
    for (int weekend : {0, 2}) {
        SaveFixture f(weekend);
        CCourseModel& m = f.model;
        m.EnterSchoolScope();
        ASSERT_EQ(m.GetScopeLevel(), ScopeLevel::School);
        WritableCell(m, 1, 7) = QStringLiteral("值日(校)");
        WritableCell(m, 1, 6) = QStringLiteral("值日(校)");
        ModelTestAccess::SetDirty(m, DirtyState::Placed);
        ASSERT_TRUE(m.SaveOrDiscardChanges(true));
        const auto rows = f.rows();
        // Rows 0, 2, 4 and 6 are period 1 of the four classes.
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(rows[k * 2].day[6], weekend == 2 ? QStringLiteral("值日(校)") : QString()) << weekend;
            EXPECT_EQ(rows[k * 2].day[5], weekend == 2 ? QStringLiteral("值日(校)") : QString()) << weekend;
        }
    }
}

TEST(Saving, FailureInTheMiddleLeavesTheRowsAndTheUnsavedWeek)
{
    SaveFixture f;
    CCourseModel& m = f.model;
    m.EnterSchoolScope();
    WritableCell(m, 2, 2) = QStringLiteral("升旗(校)");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    const auto before = f.rows();
    int writes = 0;
    // The hook throws on the fifth UPDATE, so earlier UPDATEs of the same save run first; equal
    // rows afterwards show they were undone together with the failing one.
    f.db().setWriteHook([&](const QString& sql) {
        if (sql.startsWith(QLatin1String("UPDATE")) && ++writes == 5)
            throw DbError(QStringLiteral("disk full"));
    });
    // A failed save returns false and leaves the week unsaved; the prompt text is SaveFailed
    // followed by the error's message.
    EXPECT_FALSE(m.SaveOrDiscardChanges(true));
    f.db().setWriteHook({});
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Placed);
    EXPECT_FALSE(m.ChangedInRun());
    EXPECT_EQ(m.Cell(2, 2), QStringLiteral("升旗(校)"));
    const auto after = f.rows();
    for (int r = 0; r < before.size(); ++r) {
        EXPECT_EQ(after[r].day, before[r].day) << r;
        EXPECT_EQ(after[r].memo, before[r].memo) << r;
    }
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    EXPECT_TRUE(f.prompts.shown.last().text.startsWith(ViewTexts::SaveFailed));
    EXPECT_TRUE(f.prompts.shown.last().text.contains(QStringLiteral("disk full")));

    // A failed save behind the question keeps the shown week: the switch does not happen.
    f.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("locked")); });
    f.prompts.answers = {true};
    m.OnSelChangeGradeCombo(0);
    f.db().setWriteHook({});
    // Since that save failed the switch is dropped: the school scope, its cell and the dirty state
    // all stay.
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::School);
    EXPECT_EQ(m.Cell(2, 2), QStringLiteral("升旗(校)"));
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Placed);
}

TEST(Saving, ClassWithoutItsRowsIsRefusedWithoutWriting)
{
    SaveFixture f;
    // Deleting the rows with id above 6 takes rows from 电子^二, the last class.
    f.db().Execute(QStringLiteral("DELETE FROM Wendrix WHERE id > 6"));
    CCourseModel& m = f.model;
    Writable(m).scopeLevel = ScopeLevel::School;
    WritableCell(m, 1, 1) = QStringLiteral("升旗(校)");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    // The school save is refused before any write: row 0 of a class that still has its rows keeps
    // its Monday lesson.
    EXPECT_FALSE(m.SaveOrDiscardChanges(true));
    EXPECT_EQ(f.rows()[0].day[0], QStringLiteral("自习_*"));
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Placed);
}

// A week whose class the choosers do not name is written nowhere: not into the rows it came
// from, not into the rows of the class named. The same holds for a grade's week.
TEST(Saving, AWeekUnderAnotherClassesNameIsNotWritten)
{
    struct Case {
        const char* name;
        ScopeLevel scope;
        int classChosen;   // class chooser entry that differs from the class on show
        int gradeChosen;   // grade chooser entry
    };
    // Each case leaves the loaded week (class 1 of 电子^一) and makes the choosers name something
    // else. Two grade entries are put in place so that index 1 names a grade other than the one
    // loaded.
    const Case cases[] = {
        {"another class of the grade", ScopeLevel::Class, 1, 0},
        {"another grade", ScopeLevel::Class, 0, 1},
        {"a grade's week under another grade", ScopeLevel::Grade, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFixture f;
        CCourseModel& m = f.model;
        Writable(m).scopeLevel = c.scope;
        ASSERT_TRUE(m.LoadClassTimetable(0));
        Writable(m).gradeChooser.entries = {QStringLiteral("一"), QStringLiteral("二")};
        Writable(m).gradeChooser.current = c.gradeChosen;
        Writable(m).classChooser.current = c.classChosen;
        // Flattens every day field and memo of every row, so the comparison catches a write to any
        // row.
        const auto texts = [&f] {
            QStringList all;
            for (const TimetableRow& r : f.rows())
                all << QStringList(r.day.begin(), r.day.end()) << r.memo;
            return all;
        };
        const QStringList before = texts();
        WritableCell(m, 1, 1) = QStringLiteral("语文_张三(年)");
        ModelTestAccess::SetDirty(m, DirtyState::Placed);
        f.prompts.shown.clear();
        // The refusal is the only prompt shown, and the week stays dirty so the edit is not lost.
        EXPECT_FALSE(m.SaveOrDiscardChanges(true));
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(m.GetDirtyState(), DirtyState::Placed);
        ASSERT_EQ(f.prompts.shown.size(), 1);
        EXPECT_TRUE(f.prompts.shown[0].text.contains(QStringLiteral("不一致，未写入任何课表"))) << f.prompts.shown[0].text.toStdString();
    }
}

// A school without classes (its grades lost) has no rows to save into, and says so plainly.
TEST(Saving, WithoutClassesASaveSaysThatThereIsNoClass)
{
    ModelFixture f;
    // No grades are added and LoadFramework is used instead of start(), which leaves zero classes.
    f.setPeriods(4, 3, 0);
    f.addBlankRows(7);
    f.model.LoadFramework();
    ASSERT_EQ(f.model.State().totalClassCount, 0);
    // Both class and grade scope refuse with exactly the text SaveFailed + NoClassToSave.
    for (const ScopeLevel scope : {ScopeLevel::Class, ScopeLevel::Grade}) {
        Writable(f.model).scopeLevel = scope;
        WritableCell(f.model, 1, 1) = QStringLiteral("语文_张三");
        ModelTestAccess::SetDirty(f.model, DirtyState::CellEdited);
        f.prompts.shown.clear();
        EXPECT_FALSE(f.model.SaveOrDiscardChanges(true));
        ASSERT_EQ(f.prompts.shown.size(), 1);
        EXPECT_EQ(f.prompts.shown[0].text, ViewTexts::SaveFailed + ViewTexts::NoClassToSave);
    }
}

TEST(Saving, TheSaveQuestionSavesOrDiscards)
{
    SaveFixture f;
    CCourseModel& m = f.model;
    ASSERT_TRUE(m.LoadClassTimetable(-1));
    // With nothing unsaved PrepareToClose agrees to the close without asking.
    EXPECT_TRUE(m.PrepareToClose());
    EXPECT_TRUE(f.prompts.shown.isEmpty());   // nothing unsaved, nothing asked

    WritableCell(m, 1, 1) = QStringLiteral("语文_张三");
    ModelTestAccess::SetDirty(m, DirtyState::CellEdited);
    // Answering no still lets the close go on, but the grid is read again from the rows, so the
    // edit is gone both on show and in storage.
    f.prompts.answers = {false};
    EXPECT_TRUE(m.PrepareToClose());
    ASSERT_EQ(f.prompts.shown.size(), 1);
    EXPECT_EQ(f.prompts.shown[0].kind, QStringLiteral("yesno"));
    EXPECT_EQ(f.prompts.shown[0].text, QStringLiteral("当前表格已作了更改，是否保存 ?"));
    EXPECT_EQ(f.prompts.shown[0].caption, QStringLiteral("提示！"));
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_EQ(m.Cell(1, 1), QStringLiteral("自习_*"));   // discarding restores the stored week
    EXPECT_EQ(f.rows()[0].day[0], QStringLiteral("自习_*"));

    WritableCell(m, 1, 1) = QStringLiteral("语文_张三");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    // Answering yes writes the edit into row 0 and leaves the model clean.
    f.prompts.answers = {true};
    EXPECT_TRUE(m.PrepareToClose());
    EXPECT_EQ(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_EQ(f.rows()[0].day[0], QStringLiteral("语文_张三"));
}

TEST(Saving, TeacherWeekIsNeverWrittenAsClassRows)
{
    SaveFixture f;
    CCourseModel& m = f.model;
    ASSERT_TRUE(m.LoadClassTimetable(-1));
    int teacherSaves = 0;
    ScriptedTeacherWeek week;
    week.save = [&] { ++teacherSaves; return true; };
    m.SetTeacherWeek(&week);
    // The teacher view shows its week, then a room command switches the view mode first.
    Writable(m).viewMode = ViewMode::Teacher;
    Writable(m).shownWeek = WeekKind::Teacher;
    WritableCell(m, 1, 1) = QStringLiteral("电子^一.1>语文 101");
    ModelTestAccess::SetDirty(m, DirtyState::Placed);
    Writable(m).viewMode = ViewMode::Room;
    f.prompts.answers = {true};
    EXPECT_TRUE(m.PrepareToClose());
    EXPECT_EQ(teacherSaves, 1);
    EXPECT_EQ(f.rows()[0].day[0], QStringLiteral("自习_*"));
}

TEST(Saving, WriteDayField)
{
    SaveFixture f;
    CCourseModel& m = f.model;
    // Row indexes 0 to 7 are valid for the 8 rows; 8 and -1 are refused, each with its own prompt,
    // which makes two in all.
    EXPECT_TRUE(m.WriteDayField(7, 3, QStringLiteral("语文_张三")));
    EXPECT_EQ(f.day(7, 3), QStringLiteral("语文_张三"));
    EXPECT_FALSE(m.WriteDayField(8, 3, QStringLiteral("x")));
    EXPECT_FALSE(m.WriteDayField(-1, 3, QStringLiteral("x")));
    EXPECT_EQ(f.prompts.shown.size(), 2);
}
