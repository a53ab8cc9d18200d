#pragma once

#include "school/store/SubjectUses.h"

#include <QList>
#include <QPair>
#include <QString>

// The words that say where a subject or teacher group is still used, for the refused deletion on
// the subject page and for the refused OK of the framework dialog.
namespace SubjectUseText {

// One line (each beginning with a line break) for the grades, the teachers and the lessons.
QString Lines(const SubjectUses::Uses& uses);
// The OK's refusal: each name with its lines.
QString GoneInUse(const QList<QPair<QString, SubjectUses::Uses>>& names);

} // namespace SubjectUseText
