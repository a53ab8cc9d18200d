#pragma once

// The demonstration school doubled into a school of two departments: 初^一 to 初^三 as they come,
// then 高^一 to 高^三, a copy of them whose teachers are their own (each name followed by "乙"),
// with their timetable rows, week plans and subject members. 22 classes. What depends on the
// department of a grade does not show on the demonstration school's one department.
#include "platform/core/Database.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace twodept {

inline QString SeniorText(const QString& text, const QRegularExpression& teachers)
{
    QString t = text;
    t.replace(QStringLiteral("初^"), QStringLiteral("高^"));
    return t.replace(teachers, QStringLiteral("\\1乙"));
}

inline void Double(CDatabase& db)
{
    QStringList names;
    for (const DbRow& r : db.Query(QStringLiteral("SELECT TeacherName FROM TeacherPlan WHERE TeacherName<>''")))
        names << QRegularExpression::escape(r.value(0).toString());
    // The longest first, so that no name is taken for the start of a longer one.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    const QRegularExpression teachers(QLatin1Char('(') + names.join(QLatin1Char('|')) + QLatin1Char(')'));
    const auto senior = [&](const QVariant& v) { return SeniorText(v.toString(), teachers); };

    DbTransaction tx(db);
    for (const DbRow& r : db.Query(QStringLiteral("SELECT ClassNum, GradeName, GradeMember, GradeObject, Ex1 FROM GradeSet"
                                                  " WHERE GradeName<>'' ORDER BY id")))
        db.Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1) VALUES (?,?,?,?,?)"),
                   {r.value(0), senior(r.value(1)), senior(r.value(2)), r.value(3), r.value(4)});
    for (const DbRow& r : db.Query(QStringLiteral("SELECT Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Memo"
                                                  " FROM Wendrix ORDER BY id"))) {
        QVariantList values;
        for (int c = 0; c < 8; ++c)
            values << senior(r.value(c));
        db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Memo)"
                                  " VALUES (?,?,?,?,?,?,?,?)"),
                   values);
    }
    for (const DbRow& r : db.Query(QStringLiteral("SELECT TeacherName, WeekPlan, DisablePos, Manager, WantTogether FROM TeacherPlan"
                                                  " WHERE TeacherName<>'' ORDER BY id")))
        db.Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether) VALUES (?,?,?,?,?)"),
                   {senior(r.value(0)), senior(r.value(1)), r.value(2), senior(r.value(3)), r.value(4)});
    for (const DbRow& r : db.Query(QStringLiteral("SELECT id, ObjectMember FROM CourseSet ORDER BY id"))) {
        const QString members = r.value(1).toString();
        if (!members.isEmpty() && members != QLatin1String("-"))
            db.Execute(QStringLiteral("UPDATE CourseSet SET ObjectMember=? WHERE id=?"),
                       {members + QLatin1Char(',') + senior(members), r.value(0)});
    }
    // 完中, and the class count of both departments.
    db.Execute(QStringLiteral("UPDATE GridState SET Num=3 WHERE id=5"));
    db.Execute(QStringLiteral("UPDATE GridState SET Num=(SELECT SUM(ClassNum) FROM GradeSet) WHERE id=6"));
    tx.commit();
}

// Custom class names in every grade, as the class tree keeps them: 甲班, 乙班, ...
inline void NameClasses(CDatabase& db)
{
    static const QStringList stems = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")};
    for (const DbRow& r : db.Query(QStringLiteral("SELECT id, ClassNum FROM GradeSet ORDER BY id"))) {
        QString text;
        for (int n = 0; n < r.value(1).toInt() && n < stems.size(); ++n)
            text += stems[n] + QStringLiteral("班,");
        db.Execute(QStringLiteral("UPDATE GradeSet SET Ex1=? WHERE id=?"), {text, r.value(0)});
    }
}

} // namespace twodept
