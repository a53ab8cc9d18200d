#pragma once

#include "view/core/trees/TreeNode.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One GradeSet row as the class tree needs it.
struct GradeRow {
    qint64 id = -1;
    QString gradeName;
    int classNum = 0;
    QString ex1;
};

// One grade node of the class tree: its key, the GradeSet row it was loaded from (-1 when the
// table has no such row) and the class texts as shown (" n " for a class without a name).
struct ClassTreeGrade {
    QString key;
    qint64 rowId = -1;
    QStringList classNames;
    bool operator==(const ClassTreeGrade&) const = default;
};

struct ClassTreeContents {
    QList<ClassTreeGrade> grades;
    bool customNamesPresent = false;   // names came from Ex1 or from ExClass.txt
    bool customSwitchOn = false;       // the application's custom-names switch: only from the file

    int findGrade(const QString& key) const;
};

// The rows a grade list was loaded from: every row with a name and at least one class, in
// table order, so that grade g of the view's list is row g of the result.
QList<GradeRow> LoadedGradeRows(const QList<GradeRow>& rows);

// The class texts of one grade from a stored list (ReadClassNames); a missing name and a
// refused one give the default.
QStringList ClassNamesFromText(const QString& text, int classCount);

// The class tree's contents. gradeKeys and classCounts are the view's grade list (a "-1" entry
// ends it); exClassLines the lines of ExClass.txt when the file exists. Each grade reads its
// names from its own row, so a grade without classes in between shifts nothing.
ClassTreeContents BuildClassTree(const QStringList& gradeKeys, const QList<int>& classCounts,
                                 const QList<GradeRow>& rows,
                                 const std::optional<QStringList>& exClassLines);

// The tree as plain nodes: the bold root, the grades, their classes.
TreeNode ClassTreeRoot(const ClassTreeContents& contents);
