/*
 * Tests the teacher contact page and the ChoicePool that fills its head-teacher combos. Each test
 * fills a ModelFixture database, builds a CTeacherContacts on it and calls Load before reading
 * pages. Edited rows go back through LeavePage, which writes only when saveOnLeave is set. The
 * last test ties the class names from TeacherContactsOf to the model, so that a head teacher
 * stored here is the one the class's week shows.
 */
#include "tests/support/ModelFixture.h"

#include "setup/core/contacts/ContactTexts.h"
#include "setup/core/contacts/TeacherContacts.h"
#include "setup/core/lists/ChoicePool.h"

#include <gtest/gtest.h>

namespace {
// count named teachers "T0", "T1", …, with an unnamed row after every tenth.
void AddTeachers(ModelFixture& f, int count)
{
    // For 25 the rows run T0…T9, blank, T10…T19, blank, T20…T24. The page cases expect
    // TeacherCount to equal count, so the blank rows are not counted.
    for (int i = 0; i < count; ++i) {
        f.addTeacher(QStringLiteral("T%1").arg(i), QStringLiteral("plan%1").arg(i));
        if (i % 10 == 9)
            f.addTeacher(QString(), QStringLiteral("-"));
    }
}

// Collects the names of a page in shown order, so a page can be checked with one comparison.
QStringList Names(const QList<ContactRow>& rows)
{
    QStringList names;
    for (const ContactRow& r : rows)
        names << r.name;
    return names;
}
} // namespace

TEST(ChoicePool, OnlyCommittedValuesAreTakenAndReplacedOnesComeBack)
{
    // The empty first entry stands for "no class". With the flag true, a committed value leaves
    // Entries; the plain pool below is built with false and keeps its values.
    ChoicePool pool({QString(), "一.1", "一.2", "一.3"}, true);
    pool.Take(QStringLiteral("一.2"));
    EXPECT_EQ(pool.Entries(), (QStringList{"", "一.1", "一.3"}));
    // The row that holds a value is offered it again, in its place; a foreign value at the end.
    EXPECT_EQ(pool.OfferFor(QStringLiteral("一.2")), (QStringList{"", "一.1", "一.2", "一.3"}));
    // OfferFor puts a value the pool never held after every listed entry, so the row still shows
    // its current value.
    EXPECT_EQ(pool.OfferFor(QStringLiteral("旧班")), (QStringList{"", "一.1", "一.3", "旧班"}));

    // Commit puts the old value back in its list position and takes the new one: {"",一.1,一.3}
    // becomes {"",一.1,一.2}.
    pool.Commit(QStringLiteral("一.2"), QStringLiteral("一.3"));   // a teacher moves to another class
    EXPECT_EQ(pool.Entries(), (QStringList{"", "一.1", "一.2"}));
    pool.Commit(QStringLiteral("一.1"), QStringLiteral("一.1"));   // the same entry again
    EXPECT_EQ(pool.Entries(), (QStringList{"", "一.1", "一.2"}));
    // Here 一.3 comes back and nothing is taken.
    pool.Commit(QStringLiteral("一.3"), QString());                // the empty entry is never taken
    EXPECT_EQ(pool.Entries(), (QStringList{"", "一.1", "一.2", "一.3"}));

    ChoicePool plain({QString(), "理学院"}, false);
    // Without taking, a commit leaves the list as it was built.
    plain.Commit(QString(), QStringLiteral("理学院"));
    EXPECT_EQ(plain.Entries(), (QStringList{"", "理学院"}));
}

TEST(TeacherContacts, PagesCountNamedTeachersAndTheChosenOneIsHighlighted)
{
    // chosen is the index among named teachers, and highlight is the row on the start page; -1
    // means no row.
    struct Case {
        int teachers;
        int chosen;
        int pages;
        int startPage;
        int highlight;
    };
    // Pages hold 25 rows. With 51 teachers there are 3 pages, and chosen 29 opens page 1 at row
    // 29-25=4. Zero teachers still give one page. A chosen index of -1, or one past the end (40 of
    // 10), opens page 0 with nothing highlighted.
    const Case cases[] = {
        {0, -1, 1, 0, -1},  {25, 0, 1, 0, 0},   {50, 49, 2, 1, 24}, {51, 50, 3, 2, 0},
        {51, 29, 3, 1, 4},  {51, 25, 3, 1, 0},  {51, -1, 3, 0, -1}, {10, 40, 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.teachers << " teachers, chosen " << c.chosen);
        ModelFixture f;
        AddTeachers(f, c.teachers);
        CTeacherContacts contacts(f.db(), {}, true, c.chosen);
        contacts.Load();
        EXPECT_EQ(contacts.TeacherCount(), c.teachers);
        EXPECT_EQ(contacts.PageCount(), c.pages);
        EXPECT_EQ(contacts.Page(), c.startPage);
        EXPECT_EQ(contacts.HighlightRow(), c.highlight);
        // A start page that is the last one never offers a next page.
        EXPECT_FALSE(contacts.HasNext() && contacts.Page() == c.pages - 1);
        EXPECT_EQ(contacts.HasPrevious(), c.startPage > 0);
        contacts.ShowPage(c.pages - 1);
        EXPECT_FALSE(contacts.HasNext());
        // The last page holds the rest: 51-2*25=1 row for 51 teachers, and 0 rows for none.
        EXPECT_EQ(contacts.PageRows().size(), c.teachers - (c.pages - 1) * 25);
    }
}

TEST(TeacherContacts, LeavingAPageWritesOnlyTheContactColumnsOfMatchingRows)
{
    ModelFixture f;
    AddTeachers(f, 30);
    // With chosen 27 of 30, the page opened is page 1. It lists only T25…T29; the blank row added
    // after T29 is absent.
    CTeacherContacts contacts(f.db(), {}, true, 27);
    contacts.Load();
    QList<ContactRow> shown = contacts.PageRows();
    ASSERT_EQ(Names(shown), (QStringList{"T25", "T26", "T27", "T28", "T29"}));
    shown[0].email = QStringLiteral("t25@school.cn");
    shown[2].phone = QStringLiteral("13800000000");
    shown[2].memo = QStringLiteral("备注");
    shown[3].name = QStringLiteral("改名");    // a row whose name no longer matches is passed over
    shown[3].email = QStringLiteral("x@y");

    // With saving off, leaving still succeeds, and no contact column is touched.
    contacts.saveOnLeave = false;
    ASSERT_TRUE(contacts.LeavePage(shown, true, f.prompts));
    EXPECT_TRUE(f.db().Query(QStringLiteral("SELECT id FROM TeacherPlan WHERE Email<>'' OR Phone<>''")).isEmpty());

    contacts.saveOnLeave = true;
    // Rows are matched by name, so only T25 and T27 are written and the renamed row is skipped.
    ASSERT_TRUE(contacts.LeavePage(shown, true, f.prompts));
    const auto rows = f.db().Query(QStringLiteral("SELECT TeacherName, WeekPlan, Email, Phone, Memo FROM TeacherPlan"
                                                  " WHERE Email<>'' OR Phone<>'' OR Memo<>'' ORDER BY id"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("T25"));
    // WeekPlan keeps its value: only the contact columns are written.
    EXPECT_EQ(rows[0].value(1).toString(), QStringLiteral("plan25"));
    EXPECT_EQ(rows[0].value(2).toString(), QStringLiteral("t25@school.cn"));
    EXPECT_EQ(rows[1].value(0).toString(), QStringLiteral("T27"));
    EXPECT_EQ(rows[1].value(3).toString(), QStringLiteral("13800000000"));
    EXPECT_EQ(rows[1].value(4).toString(), QStringLiteral("备注"));
    // After a save the page serves the saved values.
    EXPECT_EQ(contacts.PageRows()[0].email, QStringLiteral("t25@school.cn"));
    EXPECT_EQ(f.db().Query(QStringLiteral("SELECT id FROM TeacherPlan WHERE TeacherName='改名'")).size(), 0);

    // A failed write is reported and the page keeps its edits for another try.
    f.db().Execute(QStringLiteral("DROP TABLE TeacherPlan"));
    shown[1].memo = QStringLiteral("新");
    EXPECT_FALSE(contacts.LeavePage(shown, true, f.prompts));
    ASSERT_FALSE(f.prompts.shown.isEmpty());
    // Only the first ten characters of SaveFailed are compared.
    EXPECT_TRUE(f.prompts.shown.last().text.startsWith(ContactTexts::SaveFailed.left(10)));

    // The third argument false leaves saveOnLeave off, so leaving succeeds even with the table
    // gone, because nothing is written.
    CTeacherContacts browse(f.db(), {}, false, 0);
    EXPECT_FALSE(browse.saveOnLeave);
    EXPECT_TRUE(browse.LeavePage(shown, true, f.prompts));
}

// The combo shows display names; Manager keeps the plain name that the view looks up, so the
// head teacher chosen here is shown on the class's week.
TEST(TeacherContacts, AHeadTeacherChosenHereIsShownOnTheClassWeek)
{
    ModelFixture f;
    // One grade with two classes. 王五 is stored as head teacher of the first class and 张三 has none.
    f.setPeriods(1, 1, 0);
    f.addGrades({{QStringLiteral("初^一"), 2, QStringLiteral("(0)(1)(2)"), QString()}});
    f.addBlankRows(4);
    f.addTeacher(QStringLiteral("王五"), QStringLiteral("-"), QStringLiteral("初^一.1"));
    f.addTeacher(QStringLiteral("张三"), QStringLiteral("-"));
    ASSERT_TRUE(f.start());
    f.model.SetTeacherLists({QStringLiteral("王五"), QStringLiteral("张三")}, QString(), QString());
    ASSERT_TRUE(f.model.LoadClassTimetable(-1));
    EXPECT_EQ(TeacherContactsOf::ChosenTeacher(f.model), 0);

    const QList<ClassName> classes = TeacherContactsOf::Classes(f.model);
    ASSERT_EQ(classes.size(), 2);
    EXPECT_EQ(classes[1].plain, QStringLiteral("初^一.2"));
    // Classes carry a display form for the combo and a plain form for storage, and the two differ.
    EXPECT_NE(classes[1].display, classes[1].plain);

    CTeacherContacts contacts(f.db(), classes, true, 0);
    contacts.Load();
    QList<ContactRow> shown = contacts.PageRows();
    // A stored head class is shown in its display form.
    EXPECT_EQ(shown[0].manager, classes[0].display);
    ChoicePool pool = contacts.FreeClasses();
    // 初^一.1 is held by 王五, so only the empty entry and the second class are free.
    EXPECT_EQ(pool.Entries(), (QStringList{QString(), classes[1].display}));

    pool.Commit(shown[1].manager, classes[1].display);
    shown[1].manager = classes[1].display;
    ASSERT_TRUE(contacts.LeavePage(shown, true, f.prompts));
    // The display name chosen in the combo is stored in its plain form.
    EXPECT_EQ(f.db().Query(QStringLiteral("SELECT Manager FROM TeacherPlan WHERE TeacherName='张三'"))[0].value(0).toString(),
              QStringLiteral("初^一.2"));
    EXPECT_EQ(f.db().Query(QStringLiteral("SELECT Manager FROM TeacherPlan WHERE TeacherName='王五'"))[0].value(0).toString(),
              QStringLiteral("初^一.1"));

    // Selecting the second class puts its new head teacher in the model state, and ChosenTeacher
    // follows to his index.
    f.model.OnSelChangeClassCombo(1);
    EXPECT_EQ(f.model.State().headTeacher, QStringLiteral("张三"));
    EXPECT_EQ(TeacherContactsOf::ChosenTeacher(f.model), 1);
}
