/*
 * Rewrites a grade key or the roster's renames inside stored texts. RenameGrade updates the
 * GradeSet row and then calls RenameKeyInTexts, which walks four text columns with the pure
 * rewriters above it and then moves a department's rooms. The teacher walks wrap the roster rename
 * functions through renamed, which turns an emptied text into EmptyTextMark.
 */
#include "school/store/NameCarry.h"

#include "platform/core/Database.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeKey.h"
#include "school/formats/MemberListText.h"
#include "school/formats/SharedTexts.h"
#include "school/store/StoredTexts.h"

namespace NameCarry {

using StoredTexts::Column;

QString RewriteWeekPlanKey(const QString& weekPlan, const QString& oldKey, const QString& newKey)
{
    QString text = weekPlan;
    // The key must sit between ") " and ".", so a key that begins a longer one is left alone: with
    // oldKey "A", the text ") AB." holds no ") A.".
    text.replace(QStringLiteral(") ") + oldKey + QLatin1Char('.'), QStringLiteral(") ") + newKey + QLatin1Char('.'));
    return text;
}

QString RewriteRangeKeys(const QString& noSetPosition, const QString& oldKey, const QString& newKey)
{
    QString out;
    int start = 0;
    // Running while start equals the size lets a text ending in ']' yield its empty last segment,
    // so "x]" comes back as "x]" and an empty text comes back empty.
    while (start <= noSetPosition.size()) {
        int end = noSetPosition.indexOf(QLatin1Char(']'), start);
        const bool last = end < 0;
        if (last)
            end = noSetPosition.size();
        QString segment = noSetPosition.mid(start, end - start);
        // Only a segment's start is checked: for oldKey "A", "A.2=…" becomes newKey + ".2=…",
        // while "AB=…" stays.
        if (segment.startsWith(oldKey + QLatin1Char('=')) || segment.startsWith(oldKey + QLatin1Char('.')))
            segment = newKey + segment.mid(oldKey.size());
        out += segment;
        if (last)
            break;
        out += QLatin1Char(']');
        start = end + 1;
    }
    return out;
}

QString RewriteClassKey(const QString& text, const QString& oldKey, const QString& newKey)
{
    // With oldKey "A" and newKey "B", "A.3" becomes "B.3"; "AB.3" and "x A.3" are returned as they
    // were.
    if (!text.startsWith(oldKey + QLatin1Char('.')))
        return text;
    return newKey + text.mid(oldKey.size());
}

GradeRename RenameGrade(CDatabase& db, qint64 rowId, const QString& oldKey, const QString& newKey)
{
    if (newKey == oldKey)
        return GradeRename::Unchanged;
    const auto same = db.Query(QStringLiteral("SELECT id FROM GradeSet WHERE GradeName = ? AND id <> ?"),
                               {newKey, rowId});
    if (!same.isEmpty())
        return GradeRename::Duplicate;

    // GradeSet takes the new key before the texts are rewritten, because RenameKeyInTexts checks
    // GradeSet for grades still in the old department.
    DbTransaction tx(db);
    db.Execute(QStringLiteral("UPDATE GradeSet SET GradeName = ? WHERE id = ?"), {newKey, rowId});
    RenameKeyInTexts(db, oldKey, newKey);
    tx.commit();
    return GradeRename::Renamed;
}

void RenameKeyInTexts(CDatabase& db, const QString& oldKey, const QString& newKey)
{
    DbTransaction tx(db);
    StoredTexts::Walk(db, Column::WeekPlans, [&](const QString& t) { return RewriteWeekPlanKey(t, oldKey, newKey); });
    const auto classKey = [&](const QString& t) { return RewriteClassKey(t, oldKey, newKey); };
    StoredTexts::Walk(db, Column::HeadClasses, classKey);
    StoredTexts::Walk(db, Column::ClassNames, classKey);
    StoredTexts::Walk(db, Column::ForbiddenRanges, [&](const QString& t) { return RewriteRangeKeys(t, oldKey, newKey); });
    // The rooms of a department follow its grades once the last of them stands under the new one.
    const QString from = GradeKey::Parse(oldKey).Department(), to = GradeKey::Parse(newKey).Department();
    // An empty old department, or one the new key keeps, leaves the rooms where they are.
    if (!from.isEmpty() && from != to) {
        bool left = false;
        for (const DbRow& r : db.Query(QStringLiteral("SELECT GradeName FROM GradeSet WHERE GradeName <> ''")))
            left = left || GradeKey::Parse(r.at(0).toString()).Department() == from;
        if (!left)
            StoredTexts::Walk(db, Column::RoomDepartments, [&](const QString& t) { return t == from ? to : t; });
    }
    tx.commit();
}

namespace {
// A renamed text as the teacher pages store it: "-" for one left empty.
template <typename Rename>
StoredTexts::Rewrite renamed(Rename rename)
{
    // The rename works on a copy, so when it reports no change the original text is returned.
    return [rename](const QString& text) {
        QString out = text;
        if (!rename(out))
            return text;
        return out.isEmpty() ? EmptyTextMark : out;
    };
}
} // namespace

void RenameInMemberLists(CDatabase& db, const CRenameLog& log)
{
    StoredTexts::Walk(db, Column::MemberLists, renamed([&](QString& t) { return RenameInMemberList(t, log); }));
}

QList<QPair<QString, QString>> RenameInGradeAssignments(CDatabase& db, const CRenameLog& log)
{
    QList<QPair<QString, QString>> out;
    const auto changes = StoredTexts::Walk(db, Column::GradeAssignments,
                                           renamed([&](QString& t) { return RenameInGradeAssignment(t, log); }));
    for (const StoredTexts::Change& c : changes)
        out.append({c.owner, c.after == EmptyTextMark ? QString() : c.after});
    return out;
}

} // namespace NameCarry
