#pragma once

#include "view/core/trees/TreeNode.h"

#include <QStringList>

// The subjects of a grade's rule text: the head (text before "_") of each "," piece.
QStringList GradeRuleSubjects(const QString& gradeObject);

// "全校" with every subject, then one root per grade with the subjects of its rule text.
// The lists end at a "-1" entry when they hold one.
TreeRoots BuildSubjectTree(const QStringList& subjects, const QStringList& gradeKeys,
                           const QStringList& gradeObjects);
