/*
 * Builds the subject tree: a first root with the subjects up to the end entry, then one root per
 * grade. A grade's children are the subject heads read from its rule text.
 */
#include "view/core/trees/SubjectTree.h"

#include "view/core/ViewTexts.h"
#include "view/core/trees/TreeTexts.h"

QStringList GradeRuleSubjects(const QString& gradeObject)
{
    QStringList out;
    if (gradeObject.isEmpty())
        return out;
    // For "Math_2,Art" the result is "Math" and an empty string: a piece without "_" still adds an
    // entry, so there is one child per piece.
    for (const QString& piece : gradeObject.split(QLatin1Char(','))) {
        const int us = piece.indexOf(QLatin1Char('_'));
        out.append(us >= 0 ? piece.left(us) : QString());
    }
    return out;
}

TreeRoots BuildSubjectTree(const QStringList& subjects, const QStringList& gradeKeys,
                           const QStringList& gradeObjects)
{
    TreeRoots roots;
    TreeNode all{TreeTexts::AllSubjects, 0, 0, false, false, {}};
    for (const QString& s : subjects) {
        if (s == ViewTexts::ListEndEntry)
            break;
        all.add(s, 2, 1);
    }
    roots.append(all);
    // A grade with no rule text at its position still gets a root, with no children.
    for (int g = 0; g < gradeKeys.size() && gradeKeys.at(g) != ViewTexts::ListEndEntry; ++g) {
        TreeNode grade{gradeKeys.at(g), 0, 0, false, false, {}};
        if (g < gradeObjects.size())
            for (const QString& s : GradeRuleSubjects(gradeObjects.at(g)))
                grade.add(s, 2, 1);
        roots.append(grade);
    }
    return roots;
}
