#pragma once

#include <QString>
#include <QStringList>

// The text work of the class assignment page on one grade: template keys, parts rebuilt from
// the template, and the pieces of one assignment item.
namespace GradeParts {

// The keys of a grade template (GradeObject): subject "_" periods "=" per item, in order.
QStringList TemplateKeys(const QString& gradeRules);
// A part rebuilt for the keys: the existing item of each key (its teachers kept); when the key
// is missing, the existing item of the same subject lends its teachers to the template's
// periods; else the bare key. Items of other subjects are dropped.
QString BuildPart(const QStringList& keys, const QString& existing);
// The item of part that starts at position at, up to its next ",".
QString ItemAt(const QString& part, int at);
// The lines of an item box: every piece before a "," even when empty, the last when not empty.
QStringList PartLines(const QString& part);

// subject: the item's text before "_".
QString SubjectOf(const QString& item);
// The item's text up to and including "=" ("=" added when it has none).
QString KeyOf(const QString& item);
// The whole text after "=".
QString TeacherTextOf(const QString& item);
// The weekly periods when they are 1..30, else fallback.
int PeriodsOf(const QString& item, int fallback);
// The item with its periods replaced.
QString WithPeriods(const QString& item, int periods);

} // namespace GradeParts
