#pragma once

#include "setup/core/framework/SchoolDefaults.h"

#include <QHash>
#include <QString>
#include <QStringList>

class CDatabase;

// The framework dialog's writes to GradeSet and CourseSet. Each runs in one transaction (a
// savepoint inside the dialog's own) and throws DbError.
namespace FrameworkStore {

// Row i of GradeSet takes grade i; surplus rows are blanked (empty name, 1 class), rows are
// never deleted. A grade's assignment and rule texts and custom class names follow its key:
// a key already in the table keeps them wherever it lands; a renamed key (renamedKeys: old to
// new) takes those of its old key; any other new key starts with "_" and no custom names.
void SaveGrades(CDatabase& db, const QList<GradeCount>& grades, const QHash<QString, QString>& renamedKeys = {});

// The texts outside GradeSet that name a renamed grade's key (old to new) take the new key.
void RenameGradeKeys(CDatabase& db, const QHash<QString, QString>& renamedKeys);

// Rows whose subject is in names stay untouched; every other row, empty-named rows included,
// is deleted; the names not yet in the table are appended in list order.
void SaveSubjects(CDatabase& db, const QStringList& names);

// GradeObject of every named GradeSet row whose key is in texts; an empty text is stored "-".
void SaveGradeTexts(CDatabase& db, const QHash<QString, QString>& texts);

} // namespace FrameworkStore
