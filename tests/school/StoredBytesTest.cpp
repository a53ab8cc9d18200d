// Texts of older tools in the legacy code page, and BLOBs, survive a read and a save of other
// fields byte for byte.
#include "tests/support/TempDatabase.h"

#include "school/store/RecordSets.h"
#include "school/store/TimetableRows.h"

#include <QStringEncoder>

#include <gtest/gtest.h>

namespace {

QByteArray gb18030(const QString& text)
{
    // Produces the legacy code-page bytes that an older tool would have stored, so they can be
    // bound raw.
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

// hex() and typeof() of a column: what the file holds, not what the program decoded.
QString storedForm(CDatabase& db, const QString& table, const QString& column)
{
    // typeof() plus hex() shows the stored type and bytes, read from the first row by id; SQLite's
    // hex() gives upper-case digits.
    const auto rows = db.Query(QStringLiteral("SELECT typeof(%1) || ':' || hex(%1) FROM %2 ORDER BY id LIMIT 1").arg(column, table));
    return rows.value(0).value(0).toString();
}

} // namespace

TEST(StoredBytes, RecordSetReadsLegacyTextAndWritesOnlyTheEditedField)
{
    TempDatabase t;
    // Bound as BLOBs, so SQLite keeps the bytes exactly as an older tool wrote them.
    const QByteArray legacyName = gb18030(QStringLiteral("初一"));
    // CAST stores the legacy bytes as text without converting them. Ex1 gets three bytes that are
    // not valid text, one of them zero.
    t.db.Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1)"
                                " VALUES (3, CAST(? AS TEXT), '', '', ?)"),
                 {QVariant(legacyName), QVariant(QByteArray("\x00\xff\x01", 3))});
    const QString nameBefore = storedForm(t.db, QStringLiteral("GradeSet"), QStringLiteral("GradeName"));
    const QString ex1Before = storedForm(t.db, QStringLiteral("GradeSet"), QStringLiteral("Ex1"));
    ASSERT_TRUE(nameBefore.startsWith(QStringLiteral("text:")));
    ASSERT_TRUE(ex1Before.startsWith(QStringLiteral("blob:")));

    // The record set must decode the legacy bytes to read the name, yet the edit below touches
    // only ClassNum.
    CGradeSet grades(&t.db);
    grades.Open(CRecordSet::Dynaset);
    EXPECT_EQ(grades.m_GradeName, QStringLiteral("初一"));
    grades.Edit();
    grades.m_ClassNum = 4;
    grades.Update();

    // Both columns are byte-for-byte unchanged, so the update wrote only the edited column.
    EXPECT_EQ(storedForm(t.db, QStringLiteral("GradeSet"), QStringLiteral("GradeName")), nameBefore);
    EXPECT_EQ(storedForm(t.db, QStringLiteral("GradeSet"), QStringLiteral("Ex1")), ex1Before);
    EXPECT_EQ(t.db.Query(QStringLiteral("SELECT ClassNum FROM GradeSet")).value(0).value(0).toInt(), 4);

    // An edited text is written, in UTF-8.
    grades.MoveFirst();
    grades.Edit();
    grades.m_GradeName = QStringLiteral("初二");
    grades.Update();
    // The new name is stored as text holding its UTF-8 bytes, upper-cased here to match hex().
    EXPECT_EQ(storedForm(t.db, QStringLiteral("GradeSet"), QStringLiteral("GradeName")),
              QStringLiteral("text:") + QString::fromLatin1(QStringLiteral("初二").toUtf8().toHex().toUpper()));
}

TEST(StoredBytes, TimetableRowWriteKeepsTheFieldsItDoesNotChange)
{
    TempDatabase t;
    t.db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, CAST(? AS TEXT))"),
                 {QVariant(QByteArray("\x01\x02", 2)), QVariant(gb18030(QStringLiteral("初^一.1")))});
    const QString mondayBefore = storedForm(t.db, QStringLiteral("Wendrix"), QStringLiteral("Monday"));
    const QString memoBefore = storedForm(t.db, QStringLiteral("Wendrix"), QStringLiteral("Memo"));

    // ReadAll decodes the legacy memo, and the unchanged Monday bytes below show that day[1] is
    // another column.
    TimetableRow row = TimetableRows::ReadAll(t.db).value(0);
    EXPECT_EQ(row.memo, QStringLiteral("初^一.1"));
    row.day[1] = QStringLiteral("语文");
    // The row is written back under the id that Ids lists first. Only day[1] may change.
    TimetableRows::WriteRow(t.db, TimetableRows::Ids(t.db).value(0), row);

    EXPECT_EQ(storedForm(t.db, QStringLiteral("Wendrix"), QStringLiteral("Monday")), mondayBefore);
    EXPECT_EQ(storedForm(t.db, QStringLiteral("Wendrix"), QStringLiteral("Memo")), memoBefore);
    EXPECT_EQ(TimetableRows::ReadAll(t.db).value(0).day[1], QStringLiteral("语文"));
}
