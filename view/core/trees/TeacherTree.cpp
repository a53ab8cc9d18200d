/*
 * Builds the teacher tree and the teacher lists that go with it. One pass over the TeacherPlan
 * rows fills the chooser, the same-day list, the forbidden list and the all-teachers root
 * together, so all four keep table order. The grade roots come from each grade's member text up to
 * "(1)", and the group roots from CourseSet member lists.
 */
#include "view/core/trees/TeacherTree.h"

#include "school/formats/MemberListText.h"
#include "school/formats/SharedTexts.h"
#include "view/core/ViewTexts.h"
#include "view/core/trees/TreeTexts.h"

QStringList WholeGradeTeachers(const QString& gradeMember)
{
    QStringList out;
    if (gradeMember == EmptyTextMark)
        return out;
    // Only the text before the first "(1)" is read; a member text without "(1)" gives no teachers.
    // For "(0)A=X+Y,B=Y(1)…" the items "A=X+Y" and "B=Y" give X, Y and Y.
    const int classOne = gradeMember.indexOf(QStringLiteral("(1)"));
    if (classOne < 0)
        return out;
    QString whole = gradeMember.left(classOne);
    if (whole.startsWith(QStringLiteral("(0)")))
        whole = whole.mid(3);
    for (const QString& item : whole.split(QLatin1Char(','))) {
        const int eq = item.indexOf(QLatin1Char('='));
        const QString names = eq >= 0 ? item.mid(eq + 1) : item;
        // seen is reset per item, so a teacher named in two items is listed twice.
        QStringList seen;
        for (const QString& name : names.split(QLatin1Char('+'))) {
            if (name.isEmpty() || seen.contains(name))
                continue;
            seen.append(name);
            out.append(name);
        }
    }
    return out;
}

TeacherTreeContents BuildTeacherTree(const QList<TeacherRow>& teachers,
                                     const QStringList& gradeKeys,
                                     const QStringList& gradeMembers,
                                     const QList<GroupRow>& groups)
{
    TeacherTreeContents out;
    // The list starts with "+" even when no teacher asks for the same day.
    out.sameDayList = QStringLiteral("+");

    TreeNode all{TreeTexts::AllTeachers, 0, 0, true, false, {}};
    for (const TeacherRow& t : teachers) {
        if (t.name.isEmpty())
            continue;
        out.chooser.append(t.name);
        all.add(t.name, 1, 2);
        if (t.wantTogether)
            out.sameDayList += t.name + QLatin1Char('+');
        if (!t.disablePos.isEmpty())
            out.forbiddenList += QLatin1Char('(') + t.name + QLatin1Char(',') + t.disablePos + QLatin1Char(',');
    }
    out.roots.append(all);

    TreeNode byGrade{TreeTexts::GradeTeachers, 0, 0, false, false, {}};
    for (int g = 0; g < gradeKeys.size() && gradeKeys.at(g) != ViewTexts::ListEndEntry; ++g) {
        // The grade node is added even when the grade has no member text.
        TreeNode& grade = byGrade.add(gradeKeys.at(g), 3, 3);
        if (g < gradeMembers.size())
            for (const QString& name : WholeGradeTeachers(gradeMembers.at(g)))
                grade.add(name, 1, 2);
    }
    out.roots.append(byGrade);

    TreeNode byGroup{TreeTexts::GroupTeachers, 0, 0, false, false, {}};
    for (const GroupRow& row : groups) {
        if (row.courseName.isEmpty())
            continue;
        TreeNode& group = byGroup.add(row.courseName, 3, 3);
        // A group marked empty stays as a childless node and does not expand the group root.
        if (row.objectMember == EmptyTextMark)
            continue;
        for (const QString& name : ReadMemberList(row.objectMember))
            group.add(name, 1, 2);
        // The group root opens as soon as any group has a member list.
        byGroup.expanded = true;
    }
    out.roots.append(byGroup);
    return out;
}
