/*
 * Exercises TimetableClearing on a small school of four classes with two periods each, which gives
 * eight rows. Each row holds a plain Monday lesson, a grade arrangement on Tuesday and a Wednesday
 * lesson carrying a "^...)" mark; every even row also has a Memo. The tests cover each range
 * (class, grade, department, school) and content kind, the change records written during the term,
 * and the refusal of a class range outside the class view. They also check that a failing write
 * leaves the table untouched, and that demonstration data are blanked together with the marker or
 * not at all.
 */
#include "tests/support/ModelFixture.h"
#include "view/core/weeks/TimetableClearing.h"
#include "view/core/weeks/WeeksTexts.h"
#include "view/core/output/BatchOutput.h"

#include "school/formats/CellDescriptor.h"

#include "school/store/SettingsRows.h"

#include <gtest/gtest.h>

namespace {

// Two departments: 初^一 (2 classes), 初^二 (1), 高^一 (1); two periods a day. Every Monday
// holds a plain lesson, Tuesday a grade arrangement, Wednesday a lesson with a memo.
struct ClearSchool : ModelFixture {
    ClearSchool()
    {
        setPeriods(1, 1, 0);
        addGrades({{QStringLiteral("初^一"), 2, QString(), QString()},
                   {QStringLiteral("初^二"), 1, QString(), QString()},
                   {QStringLiteral("高^一"), 1, QString(), QString()}});
        addSubjects({QStringLiteral("语文")});
        DbTransaction tx(db());
        // Eight rows are four classes times two periods. Rows 0, 2, 4 and 6 get the memos m0, m2,
        // m4 and m6, and the odd rows get none.
        for (int i = 0; i < 8; ++i)
            db().Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Tuesday, Wednesday, Memo) VALUES (?, ?, ?, ?)"),
                         {QStringLiteral("语文_王"), QStringLiteral("(年)班会_"), QStringLiteral("数学_李^20190301)"),
                          i % 2 == 0 ? QStringLiteral("m%1").arg(i) : QString()});
        tx.commit();
        start();
    }
    // Which rows still hold their Monday lesson, as a string of 0 and 1.
    QString kept(int day = 1)
    {
        QString out;
        for (const TimetableRow& r : TimetableRows::ReadAll(db()))
            out += r.day[size_t(day - 1)].isEmpty() ? QLatin1Char('0') : QLatin1Char('1');
        return out;
    }
};

TEST(TimetableClearing, EachRangeClearsTheRowsItNames)
{
    {
        ClearSchool s;
        // Choosing the second class of 初^一 limits the class range to its two rows, positions 2 and
        // 3.
        s.model.OnSelChangeClassCombo(1);   // 初^一.2
        ASSERT_TRUE(TimetableClearing::Clear(s.model, s.prompts, ClearRange::Class, ClearContent::All));
        EXPECT_EQ(s.kept(), QStringLiteral("11001111"));
        EXPECT_TRUE(s.model.ChangedInRun());
    }
    {
        ClearSchool s;
        // Nothing is chosen, so the grade range is 初^一 and covers rows 0 to 3. NonUnified leaves
        // the Tuesday grade arrangement in place.
        ASSERT_TRUE(TimetableClearing::Clear(s.model, s.prompts, ClearRange::Grade, ClearContent::NonUnified));
        EXPECT_EQ(s.kept(), QStringLiteral("00001111"));
        EXPECT_EQ(s.kept(2), QStringLiteral("11111111"));   // the grade arrangement stays
    }
    {
        // The department 初 spans 初^一 and 初^二, which are six rows, so only the two rows of 高^一 keep
        // Monday. Unmarked spares the marked Wednesday lessons.
        ClearSchool s;   // the department 初: its two grades, not 高^一
        ASSERT_EQ(s.model.State().departmentChooser.text(), QStringLiteral("初"));
        ASSERT_TRUE(TimetableClearing::Clear(s.model, s.prompts, ClearRange::Department, ClearContent::Unmarked));
        EXPECT_EQ(s.kept(), QStringLiteral("00000011"));
        EXPECT_EQ(s.kept(3), QStringLiteral("11111111"));   // lessons with a memo stay
    }
    {
        ClearSchool s;
        // Clearing the school of All empties all 24 day fields and the row memos as well.
        ASSERT_TRUE(TimetableClearing::Clear(s.model, s.prompts, ClearRange::School, ClearContent::All));
        EXPECT_EQ(s.kept() + s.kept(2) + s.kept(3), QString(24, QLatin1Char('0')));
        EXPECT_EQ(s.memo(0), QString());
    }
    {
        // With NonUnified the row memos survive, as row 2's m2 shows.
        ClearSchool s;   // a wider content keeps the memos of the rows
        ASSERT_TRUE(TimetableClearing::Clear(s.model, s.prompts, ClearRange::School, ClearContent::NonUnified));
        EXPECT_EQ(s.memo(2), QStringLiteral("m2"));
    }
}

// During the term the clear changes every cell it empties as a drag would: "-" with the day and
// the lesson it held, so the change list of the day names the classes it cleared.
TEST(TimetableClearing, DuringTheTermEveryEmptiedCellRecordsItsLesson)
{
    const struct {
        ClearRange range;
        QStringList changed;
    } cases[] = {
        {ClearRange::Class, {QStringLiteral("初^一.2")}},
        {ClearRange::School, {QStringLiteral("初^一.1"), QStringLiteral("初^一.2"), QStringLiteral("初^二.1"), QStringLiteral("高^一.1")}},
    };
    for (const auto& c : cases) {
        ClearSchool s;
        // A preTerm of 0 makes the clear run as during the term, so emptied cells get removal
        // records instead of blanks.
        s.host.preTerm = 0;
        s.model.OnSelChangeClassCombo(1);   // 初^一.2: rows 2 and 3
        // Offset 2 is the first row of 初^一.2. Its Thursday already holds a removal record, which
        // the clear must keep unchanged.
        s.db().Execute(QStringLiteral("UPDATE Wendrix SET Thursday='-^240910生物_丁娜)' WHERE id=(SELECT id FROM Wendrix ORDER BY id LIMIT 1 OFFSET 2)"));
        ASSERT_TRUE(TimetableClearing::Clear(s.model, s.prompts, c.range, ClearContent::All));
        const QString day = ChangeDay(false, QDate::currentDate());
        const QList<TimetableRow> rows = TimetableRows::ReadAll(s.db());
        // Each emptied field becomes "-^", then today's change day, then the old lesson, then ")".
        // An empty field such as Friday stays empty and gets no record.
        EXPECT_EQ(rows[2].day[0], QStringLiteral("-^") + day + QStringLiteral("语文_王)"));
        EXPECT_EQ(rows[2].day[1], QStringLiteral("-^") + day + QStringLiteral("(年)班会_)"));
        EXPECT_EQ(rows[2].day[2], QStringLiteral("-^") + day + QStringLiteral("数学_李)"));
        EXPECT_EQ(rows[2].day[3], QStringLiteral("-^240910生物_丁娜)"));   // removed before: its record stays
        EXPECT_EQ(rows[2].day[4], QString());
        EXPECT_EQ(s.memo(2), QStringLiteral("m2"));
        // 初^一.2 is still the class on show, so its first row now reads the Monday removal record.
        EXPECT_EQ(s.model.Cell(1, 1), rows[2].day[0]);   // the week on show is the cleared one
        if (c.range == ClearRange::Class) {
            EXPECT_EQ(rows[0].day[0], QStringLiteral("语文_王"));
        }
        const QDate today = QDate::currentDate();
        // The day's change query lists exactly the classes that were cleared: one for the class
        // range and all four for the school.
        EXPECT_EQ(FindChangedMembers(rows, ChangedMemberQueryOf(s.model, today, today)), c.changed);
    }
}

TEST(TimetableClearing, TheChosenClassOutsideTheClassViewClearsNothing)
{
    ClearSchool s;
    s.model.SwitchToView(ViewMode::Teacher);
    // In the teacher view no class counts as chosen, so the class range is refused with a prompt
    // and no change is flagged.
    EXPECT_FALSE(TimetableClearing::Clear(s.model, s.prompts, ClearRange::Class, ClearContent::All));
    EXPECT_EQ(s.kept(), QStringLiteral("11111111"));
    ASSERT_EQ(s.prompts.shown.size(), 1);
    EXPECT_EQ(s.prompts.shown[0].text, WeeksTexts::NoClassChosen);
    EXPECT_FALSE(s.model.ChangedInRun());
}

TEST(TimetableClearing, AFailureHalfWayClearsNothing)
{
    ClearSchool s;
    int writes = 0;
    // The second write throws, so the department clear fails after its first write has already
    // run.
    s.db().setWriteHook([&](const QString&) {
        if (++writes == 2)
            throw DbError(QStringLiteral("只读"));
    });
    EXPECT_FALSE(TimetableClearing::Clear(s.model, s.prompts, ClearRange::Department, ClearContent::All));
    s.db().setWriteHook({});
    // Every Monday lesson is still there, so the first write did not stay. The prompt appends the
    // database message to ClearFailed.
    EXPECT_EQ(s.kept(), QStringLiteral("11111111"));
    EXPECT_EQ(s.prompts.shown.value(0).text, WeeksTexts::ClearFailed + QStringLiteral("只读"));
}

TEST(TimetableClearing, DemonstrationDataAreBlankedWithTheMarkerInOneStep)
{
    ClearSchool s;
    s.addTeacher(QStringLiteral("王"), QStringLiteral("语文_2"));
    s.db().Execute(QStringLiteral("INSERT INTO ClassRoom (ClassRoomNo, RoomMaster) VALUES ('101', '王')"));
    // The marker is written in the same step that blanks the day fields, teacher plans, rooms and
    // subjects.
    ASSERT_TRUE(TimetableClearing::ClearDemonstrationData(s.db(), s.prompts, QStringLiteral("120190301")));
    EXPECT_EQ(s.kept(), QString(8, QLatin1Char('0')));
    EXPECT_EQ(s.db().Query(QStringLiteral("SELECT TeacherName || WeekPlan FROM TeacherPlan")).value(0).value(0).toString(), QString());
    EXPECT_EQ(s.db().Query(QStringLiteral("SELECT ClassRoomNo FROM ClassRoom")).value(0).value(0).toString(), QString());
    EXPECT_EQ(s.db().Query(QStringLiteral("SELECT CourseName FROM CourseSet")).value(0).value(0).toString(), QString());
    const auto grades = s.db().Query(QStringLiteral("SELECT GradeName, ClassNum FROM GradeSet ORDER BY id"));
    EXPECT_EQ(grades.value(0).value(0).toString(), QStringLiteral("初^一"));   // the grades stay
    // The grades remain, and the marker lands in the sixth field of the settings' second column.
    EXPECT_EQ(SettingsStore::Read(s.db()).col2[5], QStringLiteral("120190301"));

    // A refusing database leaves everything, the marker included.
    ClearSchool t;
    // The write to TeacherPlan throws, so the whole clear fails: the lessons stay and the marker
    // field remains empty.
    t.db().setWriteHook([](const QString& sql) {
        if (sql.contains(QLatin1String("TeacherPlan")))
            throw DbError(QStringLiteral("只读"));
    });
    EXPECT_FALSE(TimetableClearing::ClearDemonstrationData(t.db(), t.prompts, QStringLiteral("1")));
    t.db().setWriteHook({});
    EXPECT_EQ(t.kept(), QStringLiteral("11111111"));
    EXPECT_EQ(SettingsStore::Read(t.db()).col2[5], QString());
}

} // namespace
