/*
 * Writes the edited class names to GradeSet, each write inside its own transaction, and removes
 * the custom names file.
 */
#include "view/core/trees/TreeNameStore.h"

#include "platform/core/Database.h"
#include "platform/core/FileOps.h"
#include "school/formats/ClassNamesText.h"
#include "school/store/FileNames.h"

#include <QFile>

namespace TreeNameStore {

void SaveClassNames(CDatabase& db, const ClassTreeContents& contents)
{
    DbTransaction tx(db);
    for (const ClassTreeGrade& g : contents.grades)
        if (g.rowId >= 0)
            db.Execute(QStringLiteral("UPDATE GradeSet SET Ex1 = ? WHERE id = ?"),
                       {WriteClassNames(g.classNames), g.rowId});
    tx.commit();
}

void ClearClassNames(CDatabase& db)
{
    DbTransaction tx(db);
    db.Execute(QStringLiteral("UPDATE GradeSet SET Ex1 = ''"));
    tx.commit();
}

bool RemoveCustomClassFile(const QString& folder)
{
    const QString path = FileOps::FindNoCase(folder, FileNames::CustomClassNames);
    // A missing file counts as removed, so false means only that a found file could not be
    // deleted.
    return path.isEmpty() || QFile::remove(path);
}

} // namespace TreeNameStore
