/*
 * Builds the class tree from the view's grade list and the GradeSet rows, then turns it into
 * display nodes. BuildClassTree filters the rows with LoadedGradeRows, so grade g is paired with
 * the g-th loaded row. It takes each grade's stored names from that row's Ex1 or else from the
 * file lines, and normalises them through ClassNamesFromText. ClassTreeRoot only reshapes the
 * result, and findGrade finds a grade by key for later edits.
 */
#include "view/core/trees/ClassTree.h"

#include "school/formats/ClassNamesText.h"
#include "view/core/ViewTexts.h"
#include "view/core/trees/TreeNameRules.h"
#include "view/core/trees/TreeTexts.h"

int ClassTreeContents::findGrade(const QString& key) const
{
    // Linear search: with duplicate keys the earliest index wins, and -1 means no grade has the
    // key.
    for (int i = 0; i < grades.size(); ++i)
        if (grades.at(i).key == key)
            return i;
    return -1;
}

QList<GradeRow> LoadedGradeRows(const QList<GradeRow>& rows)
{
    QList<GradeRow> out;
    for (const GradeRow& r : rows)
        if (!r.gradeName.isEmpty() && r.classNum != 0)
            out.append(r);
    return out;
}

QStringList ClassNamesFromText(const QString& text, int classCount)
{
    const QStringList stored = ReadClassNames(text);
    QStringList names;
    // value() gives an empty string past the end. With three stored names and classCount 5,
    // classes 4 and 5 get " 4 " and " 5 ". A zero or negative count gives an empty list.
    for (int n = 1; n <= classCount; ++n)
        names.append(TreeNameRules::ClassNameRule(stored.value(n - 1), n));
    return names;
}

ClassTreeContents BuildClassTree(const QStringList& gradeKeys, const QList<int>& classCounts,
                                 const QList<GradeRow>& rows,
                                 const std::optional<QStringList>& exClassLines)
{
    ClassTreeContents out;
    const QList<GradeRow> loaded = LoadedGradeRows(rows);
    // The first loaded row alone picks the source for every grade: if its Ex1 is empty, the file
    // is used even when later rows hold Ex1 text.
    const bool fromEx1 = !loaded.isEmpty() && !loaded.first().ex1.isEmpty();
    const bool fromFile = !fromEx1 && exClassLines.has_value();
    for (int g = 0; g < gradeKeys.size(); ++g) {
        if (gradeKeys.at(g) == ViewTexts::ListEndEntry)
            break;
        ClassTreeGrade grade;
        grade.key = gradeKeys.at(g);
        // A grade without a count gets zero classes and so no class nodes.
        const int count = g < classCounts.size() ? classCounts.at(g) : 0;
        if (g < loaded.size())
            grade.rowId = loaded.at(g).id;
        QString stored;
        if (fromEx1 && g < loaded.size())
            stored = loaded.at(g).ex1;
        else if (fromFile && g < exClassLines->size())
            stored = exClassLines->at(g);
        grade.classNames = ClassNamesFromText(stored, count);
        out.grades.append(grade);
    }
    out.customNamesPresent = fromEx1 || fromFile;
    out.customSwitchOn = fromFile;
    return out;
}

TreeNode ClassTreeRoot(const ClassTreeContents& contents)
{
    // The root is bold and expanded; grades use images 1/1 and classes 3/5.
    TreeNode root{TreeTexts::ClassRoot, 0, 0, true, true, {}};
    for (const ClassTreeGrade& g : contents.grades) {
        TreeNode& grade = root.add(g.key, 1, 1);
        for (const QString& name : g.classNames)
            grade.add(name, 3, 5);
    }
    return root;
}
