/*
 * Writes the framework's grade rows, subject rows and grade texts to GradeSet and CourseSet. Each
 * function opens its own DbTransaction and reaches commit only after every row is written, so a
 * DbError thrown partway leaves that function's writes uncommitted. SaveGrades first snapshots the
 * texts of each named row, then rewrites rows in place, so texts can follow their key to a new
 * position or to a renamed key. RenameGradeKeys carries renamed keys into the texts outside
 * GradeSet.
 */
#include "setup/core/framework/FrameworkStore.h"

#include "platform/core/Database.h"
#include "school/formats/SharedTexts.h"
#include "school/store/NameCarry.h"
#include "school/store/RecordSets.h"

namespace FrameworkStore {

namespace {
// The three per-grade texts that travel with a key when rows are rewritten.
struct GradeTexts {
    QString member;
    QString object;
    QString ex1;
};
} // namespace

void SaveGrades(CDatabase& db, const QList<GradeCount>& grades, const QHash<QString, QString>& renamedKeys)
{
    // Inverts renamedKeys to new-to-old, so a renamed grade's row can find the texts stored under
    // its old key; for example {"A":"B"} gives oldKeyOf["B"] = "A".
    QHash<QString, QString> oldKeyOf;
    for (auto it = renamedKeys.cbegin(); it != renamedKeys.cend(); ++it)
        oldKeyOf.insert(it.value(), it.key());
    DbTransaction tx(db);
    CGradeSet set(&db);
    set.Open(CRecordSet::Table);

    // The texts of every named row as they were, by key, before any row is rewritten.
    QHash<QString, GradeTexts> before;
    // Only the first row with a given key is recorded, so if the table holds duplicate names, the
    // earliest row's texts win; empty names are never recorded.
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
        if (!set.m_GradeName.isEmpty() && !before.contains(set.m_GradeName))
            before.insert(set.m_GradeName, {set.m_GradeMember, set.m_GradeObject, set.m_Ex1});

    // Pads the table so it has at least one row per grade; with 4 rows and 6 grades, two rows with
    // 1 class are added. Surplus rows are never removed here.
    for (int rows = set.GetRecordCount(); rows < grades.size(); ++rows) {
        set.AddNew();
        set.m_ClassNum = 1;
        set.Update();
    }

    int i = 0;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext(), ++i) {
        const bool listed = i < grades.size();
        const QString key = listed ? grades[i].key : QString();
        const qint16 classes = qint16(listed ? grades[i].classes : 1);
        // A row that already holds its key keeps all its texts, and only its class count is
        // rewritten, and only when it differs.
        if (!key.isEmpty() && set.m_GradeName == key) {
            if (set.m_ClassNum != classes) {
                set.Edit();
                set.m_ClassNum = classes;
                set.Update();
            }
            continue;
        }
        // Tries the key itself first, then its old key. For a key that is neither, the lookup is
        // of an empty string, which before never holds, so known is false. Blank surplus rows are
        // also never known.
        const auto kept = before.constFind(before.contains(key) ? key : oldKeyOf.value(key));
        const bool known = !key.isEmpty() && kept != before.constEnd();
        set.Edit();
        set.m_GradeName = key;
        set.m_ClassNum = classes;
        // Unknown keys and blank rows get the reset mark and an empty Ex1.
        set.m_GradeMember = known ? kept->member : GradeResetMark;
        set.m_GradeObject = known ? kept->object : GradeResetMark;
        set.m_Ex1 = known ? kept->ex1 : QString();
        set.Update();
    }
    tx.commit();
}

void RenameGradeKeys(CDatabase& db, const QHash<QString, QString>& renamedKeys)
{
    DbTransaction tx(db);
    for (auto it = renamedKeys.cbegin(); it != renamedKeys.cend(); ++it)
        NameCarry::RenameKeyInTexts(db, it.key(), it.value());
    tx.commit();
}

void SaveSubjects(CDatabase& db, const QStringList& names)
{
    DbTransaction tx(db);
    CObjectSet set(&db);
    set.Open(CRecordSet::Table);
    QStringList toWrite = names;
    // Each name already in the table is removed from toWrite. removeAll also drops any repeats of
    // that name from the list.
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        if (!set.m_CourseName.isEmpty() && names.contains(set.m_CourseName))
            toWrite.removeAll(set.m_CourseName);
        else
            set.Delete();
    }
    for (const QString& name : toWrite) {
        set.AddNew();
        set.m_CourseName = name;
        set.Update();
    }
    tx.commit();
}

void SaveGradeTexts(CDatabase& db, const QHash<QString, QString>& texts)
{
    DbTransaction tx(db);
    CGradeSet set(&db);
    set.Open(CRecordSet::Table);
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        const auto text = texts.constFind(set.m_GradeName);
        if (set.m_GradeName.isEmpty() || text == texts.constEnd())
            continue;
        set.Edit();
        // Empty text is stored as EmptyTextMark; GradeSubjectsModel::Load reads that mark back as
        // empty.
        set.m_GradeObject = text->isEmpty() ? EmptyTextMark : *text;
        set.Update();
    }
    tx.commit();
}

} // namespace FrameworkStore
