#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "platform/core/DbErrorText.h"
#include "view/core/ViewTexts.h"

#include <gtest/gtest.h>

namespace {

// Two classes of 4 + 3 periods, class 1 on show with an unsaved edit.
struct ChangeSchool : ModelFixture {
    ChangeSchool()
    {
        setPeriods(4, 3, 0, 0);
        addGrades({{QStringLiteral("初^一"), 2, QString(), QString()}});
        addSubjects({QStringLiteral("语文")});
        addBlankRows(14);
        EXPECT_TRUE(start());
        EXPECT_TRUE(model.LoadClassTimetable(-1));
        ModelTestAccess::SetDirty(model, DirtyState::CellEdited);
    }
    // Monday of the first row: period 1 of class 1.
    void writeMonday(const QString& text) { TimetableRows::WriteDay(db(), TimetableRows::Ids(db()).at(0), 1, text); }
    QString storedMonday() { return TimetableRows::ReadAll(db()).at(0).day[0]; }
};

// A write that fails leaves nothing in the file and nothing on show that the file lacks: the
// week on show is built again from the stored rows, and the run stays unchanged.
TEST(SchoolDataChange, AFailedWriteLeavesNothingOnShowThatTheFileLacks)
{
    const struct {
        const char* name;
        bool writerSaysItself;   // the writer catches and reports; else the DbError escapes
    } cases[] = {{"a failure the writer reports", true}, {"a failure that escapes the writer", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeSchool s;
        s.prompts.answers = {false};   // the unsaved week: not saved
        const quint64 failuresBefore = s.db().FailedWrites();
        EXPECT_FALSE(s.model.ChangeSchoolData(
            [&] {
                // What the command handed to the model before its write was refused.
                ModelTestAccess::Of(s.model).cellGrid[1][1] = QStringLiteral("数学");
                s.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
                try {
                    DbTransaction tx(s.db());
                    s.writeMonday(QStringLiteral("语文"));
                    tx.commit();
                } catch (const DbError& e) {
                    if (!c.writerSaysItself)
                        throw;
                    s.prompts.Message(e.message(), QString(), IPrompts::Icon::Warning);
                }
            },
            {true, CCourseModel::Rebuild::None}));
        s.db().setWriteHook({});
        EXPECT_GT(s.db().FailedWrites(), failuresBefore);
        ASSERT_EQ(s.prompts.shown.size(), 2);
        EXPECT_EQ(s.prompts.shown[0].text, ViewTexts::SaveChangesQuestion);
        EXPECT_EQ(s.prompts.shown[1].text,
                  c.writerSaysItself ? QStringLiteral("磁盘已满") : ViewTexts::DataChangeFailed + QStringLiteral("磁盘已满"));
        EXPECT_EQ(s.storedMonday(), QString());
        EXPECT_EQ(s.model.Cell(1, 1), QString());
        EXPECT_FALSE(s.model.ChangedInRun());
    }
}

// While a command waits for the user no transaction is open: another program can write the file,
// and each change confirmed before is in the file at once, whatever comes after it.
TEST(SchoolDataChange, NoTransactionIsHeldWhileTheCommandWaits)
{
    ChangeSchool s;
    s.prompts.answers = {false};
    CDatabase other;
    other.Open(s.db().path());
    other.Query(QStringLiteral("PRAGMA busy_timeout = 0"));
    QString seenByOther;
    s.model.ChangeSchoolData(
        [&] {
            EXPECT_EQ(s.db().transactionDepth(), 0);
            s.writeMonday(QStringLiteral("语文"));   // a change confirmed in the dialog
            // The dialog still open: the other program's write goes through, and it reads the change.
            other.Execute(QStringLiteral("UPDATE GridState SET Col2 = 'x' WHERE id = 9"));
            seenByOther = other.Query(QStringLiteral("SELECT Monday FROM Wendrix ORDER BY id LIMIT 1")).value(0).value(0).toString();
            throw DbError(QStringLiteral("内存不足"));   // the dialog ends badly afterwards
        },
        {true, CCourseModel::Rebuild::Week});
    EXPECT_EQ(seenByOther, QStringLiteral("语文"));
    EXPECT_EQ(s.storedMonday(), QStringLiteral("语文"));
    EXPECT_EQ(s.model.Cell(1, 1), QStringLiteral("语文"));
    EXPECT_TRUE(s.model.ChangedInRun());
}

// A command inside another (the wizard after the framework) leaves the rebuild to the outer one:
// what is on show is built once, after both, and as widely as either asked.
TEST(SchoolDataChange, ACommandInsideAnotherIsRebuiltOnceByTheOuter)
{
    ChangeSchool s;
    s.prompts.answers = {false};
    QString shownInside;
    EXPECT_TRUE(s.model.ChangeSchoolData(
        [&] {
            EXPECT_TRUE(s.model.ChangeSchoolData([&] { s.writeMonday(QStringLiteral("语文")); },
                                                 {false, CCourseModel::Rebuild::Week}));
            shownInside = s.model.Cell(1, 1);
        },
        {true, CCourseModel::Rebuild::None}));
    EXPECT_EQ(shownInside, QString());
    EXPECT_EQ(s.model.Cell(1, 1), QStringLiteral("语文"));
    EXPECT_EQ(s.prompts.shown.size(), 1);   // the unsaved week asked for once, by the outer command
}

// The disk full at the first try, freed for the second: the second is one whole change, said
// as done, counted in the run and shown.
TEST(SchoolDataChange, ARetryAfterAFullDiskIsOneWholeChange)
{
    ChangeSchool s;
    ModelTestAccess::SetDirty(s.model, DirtyState::Clean);
    const qint64 pages = s.db().Query(QStringLiteral("PRAGMA page_count")).value(0).value(0).toLongLong();
    s.db().Query(QStringLiteral("PRAGMA cache_size = 1"));
    s.db().Query(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    const QString big = QStringLiteral("语文^)") + QString(4000, QChar(0x5907));
    const auto confirm = [&] {
        try {
            DbTransaction tx(s.db());
            for (int i = 0; i < 7; ++i)
                TimetableRows::WriteDay(s.db(), TimetableRows::Ids(s.db()).at(i), 1, big);
            tx.commit();
            return true;
        } catch (const DbError& e) {
            s.prompts.Message(e.message(), QString(), IPrompts::Icon::Warning);
            return false;
        }
    };
    bool first = true, second = false;
    EXPECT_TRUE(s.model.ChangeSchoolData(
        [&] {
            first = confirm();
            s.db().Query(QStringLiteral("PRAGMA max_page_count = 100000"));
            second = confirm();
        },
        {false, CCourseModel::Rebuild::Week}));
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    ASSERT_FALSE(s.prompts.shown.isEmpty());
    EXPECT_EQ(s.prompts.shown[0].text, DbErrorText::DiskFull);
    for (const ScriptedPrompts::Shown& p : s.prompts.shown)
        EXPECT_FALSE(p.text.contains(QLatin1String("savepoint"), Qt::CaseInsensitive)) << p.text.toStdString();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(TimetableRows::ReadAll(s.db()).at(i).day[0], big);
    EXPECT_TRUE(s.model.ChangedInRun());
    EXPECT_EQ(s.model.Cell(1, 1), big);
}

TEST(SchoolDataChange, AWriteIsAskedForFirstCommittedAndShown)
{
    ChangeSchool s;
    // A chosen save that fails: the write never runs.
    s.prompts.answers = {true};
    s.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("只读")); });
    bool ran = false;
    EXPECT_FALSE(s.model.ChangeSchoolData([&] { return ran = true; }));
    s.db().setWriteHook({});
    EXPECT_FALSE(ran);
    EXPECT_TRUE(s.model.IsDirty());

    // 否 to the question: the write is committed, the run changed, the week is read again.
    s.prompts.answers = {false};
    EXPECT_TRUE(s.model.ChangeSchoolData([&] { s.writeMonday(QStringLiteral("语文")); return true; },
                                         {true, CCourseModel::Rebuild::Week}));
    EXPECT_EQ(s.storedMonday(), QStringLiteral("语文"));
    EXPECT_TRUE(s.model.ChangedInRun());
    EXPECT_FALSE(s.model.IsDirty());
    EXPECT_EQ(s.model.Cell(1, 1), QStringLiteral("语文"));

    // Clearing the demonstration data forgets the run's changes before the close.
    s.model.ForgetChangesOfRun();
    EXPECT_FALSE(s.model.ChangedInRun());
}

} // namespace

// A write that leaves the unsaved week alone (a head teacher, a name) and fails: the week stays
// unsaved with its edit, nothing is asked, and the lists are read again from the file.
TEST(SchoolDataChange, AFailureBesideAnUnsavedWeekKeepsItAndAsksNothing)
{
    ChangeSchool s;
    ModelTestAccess::Of(s.model).cellGrid[1][1] = QStringLiteral("数学");
    ModelTestAccess::Of(s.model).subjects = QStringList{QStringLiteral("别的"), QStringLiteral("-1")};
    EXPECT_FALSE(s.model.ChangeSchoolData(
        [&] {
            s.db().setWriteHook([](const QString&) { throw DbError(QStringLiteral("磁盘已满")); });
            s.writeMonday(QStringLiteral("语文"));
        },
        {false, CCourseModel::Rebuild::None}));
    s.db().setWriteHook({});
    ASSERT_EQ(s.prompts.shown.size(), 1);
    EXPECT_EQ(s.prompts.shown[0].text, ViewTexts::DataChangeFailed + QStringLiteral("磁盘已满"));
    EXPECT_TRUE(s.model.IsDirty());
    EXPECT_EQ(s.model.Cell(1, 1), QStringLiteral("数学"));
    EXPECT_EQ(s.model.State().subjects.value(0), QStringLiteral("语文"));
}
