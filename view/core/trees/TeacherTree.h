#pragma once

#include "view/core/trees/TreeNode.h"

#include <QList>
#include <QString>
#include <QStringList>

// One TeacherPlan row as the teacher tree needs it.
struct TeacherRow {
    QString name;
    bool wantTogether = false;
    QString disablePos;
};

// One CourseSet row: a subject or a teacher group with its member list text.
struct GroupRow {
    QString courseName;
    QString objectMember;
};

struct TeacherTreeContents {
    TreeRoots roots;            // "全校名册", "年级名册", "小组名册"
    QStringList chooser;        // the teacher chooser's entries, table order
    QString sameDayList;        // "+" then each name followed by "+"
    QString forbiddenList;      // "(" name "," cells "," per teacher
};

// The teachers of a grade's whole-grade part, in order, each once per item; the "(0)" marker
// and empty names are not teachers.
QStringList WholeGradeTeachers(const QString& gradeMember);

TeacherTreeContents BuildTeacherTree(const QList<TeacherRow>& teachers,
                                     const QStringList& gradeKeys,
                                     const QStringList& gradeMembers,
                                     const QList<GroupRow>& groups);
