#include "tests/support/ModelFixture.h"
#include "tests/support/ModelTestAccess.h"

#include "school/formats/SharedTexts.h"

#include <gtest/gtest.h>

namespace {

// Grades 初^一 (two classes) and 初^二 (one), rows laid out for three periods a day with a spare
// row; Monday names class and period, the first row of a class names it in its memo. Then the
// framework numbers are changed without the rows, as an older program left them after a kill.
struct MisfitSchool : ModelFixture {
    MisfitSchool()
    {
        setPeriods(2, 1, 0);
        addGrades({{QStringLiteral("初^一"), 2, QString(), QString()}, {QStringLiteral("初^二"), 1, QString(), QString()}});
        addSubjects({QStringLiteral("语文")});
        DbTransaction tx(db());
        for (const QString& n : {QStringLiteral("初^一.1"), QStringLiteral("初^一.2"), QStringLiteral("初^二.1")})
            for (int p = 1; p <= 3; ++p)
                db().Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, ?)"),
                             {n + QStringLiteral(":%1").arg(p), p == 1 ? n : QString()});
        db().Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
        tx.commit();
    }
    QList<DbRow> stored() { return db().Query(QStringLiteral("SELECT * FROM Wendrix ORDER BY id")); }
    // Shows the class of this ordinal, edits its first cell and saves.
    bool editAndSave(int ordinal)
    {
        const int offset = model.GetRecordOffsetOf(model.GetClassPlainName(ordinal));
        if (offset < 0 || !model.LoadClassTimetable(offset))
            return false;
        Writable(model).editMode = 1;
        WritableCell(model, 1, 1) = QStringLiteral("数学_新");
        ModelTestAccess::SetDirty(model, DirtyState::Placed);
        return model.SaveOrDiscardChanges(true);
    }
};

struct Case {
    const char* what;
    int morning, afternoon;
    int firstClassCount;
    int misfit;             // the first class whose rows are not its own
    QString message;
};

// Whatever the numbers say, a class is saved only into its own rows: a class that another class
// starts in is refused with the message and nothing is written; the start names the first one.
TEST(MisfitRows, NoClassIsWrittenPastItsOwnRows)
{
    const QList<Case> cases = {
        {"four periods a day", 2, 2, 2, 1, RowsNotFittingAtStart.arg(QStringLiteral("初^一.1"))},
        {"two periods a day", 1, 1, 2, 2, RowsNotFittingAtStart.arg(QStringLiteral("初^一.2"))},
        {"one class more in the first grade", 2, 1, 3, 3, RowsNotFittingAtStart.arg(QStringLiteral("初^一.3"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MisfitSchool s;
        s.setPeriods(c.morning, c.afternoon, 0);
        s.db().Execute(QStringLiteral("UPDATE GradeSet SET ClassNum=? WHERE GradeName='初^一'"), {c.firstClassCount});
        ASSERT_TRUE(s.start());
        ASSERT_FALSE(s.prompts.shown.isEmpty());
        EXPECT_EQ(s.prompts.shown[0].text, c.message);

        const QList<DbRow> before = s.stored();
        s.prompts.shown.clear();
        EXPECT_FALSE(s.editAndSave(c.misfit));
        EXPECT_EQ(s.stored(), before);
        ASSERT_FALSE(s.prompts.shown.isEmpty());
        EXPECT_TRUE(s.prompts.shown.last().text.contains(
            RowsNotFitting.arg(s.model.GetClassPlainName(c.misfit))));
        EXPECT_NE(s.model.GetDirtyState(), DirtyState::Clean);

        // A single cell written by a cell command is refused the same way.
        const int record = (c.misfit - 1) * s.model.State().periodsPerDay;
        EXPECT_FALSE(s.model.WriteDayField(record, 2, QStringLiteral("x")));
        EXPECT_EQ(s.stored(), before);
    }
}

// The classes before the first that does not fit still save.
TEST(MisfitRows, ClassesWithTheirOwnRowsStillSave)
{
    MisfitSchool s;
    s.db().Execute(QStringLiteral("UPDATE GradeSet SET ClassNum=3 WHERE GradeName='初^一'"));
    ASSERT_TRUE(s.start());
    ASSERT_TRUE(s.editAndSave(2));
    EXPECT_EQ(TimetableRows::ReadAll(s.db())[3].day[0], QStringLiteral("数学_新"));
    EXPECT_EQ(TimetableRows::ReadAll(s.db())[6].day[0], QStringLiteral("初^二.1:1"));
}

} // namespace
