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

// A school as large as the issue's: 初^一 to 初^三 and 高^一 to 高^三 of 24 classes each, 144 in all.
// Class n of a grade takes the lessons and rules of class n of the demonstration grade of the same
// number (counted round), each taught by teachers of its own (the name followed by the grade and
// class numbers), so that every class can be completed; the weeks are empty.
inline void Make144(CDatabase& db, int classesPerGrade = 24)
{
    const QList<DbRow> grades = db.Query(QStringLiteral("SELECT ClassNum, GradeName, GradeMember, GradeObject FROM GradeSet"
                                                        " WHERE GradeName<>'' ORDER BY id"));
    DbTransaction tx(db);
    db.Execute(QStringLiteral("DELETE FROM GradeSet"));
    db.Execute(QStringLiteral("DELETE FROM Wendrix"));
    db.Execute(QStringLiteral("UPDATE TeacherPlan SET Manager=''"));
    int grade = 0;
    for (const QString& department : {QStringLiteral("初"), QStringLiteral("高")}) {
        for (const DbRow& g : grades) {
            ++grade;
            const QString key = department + QLatin1Char('^') + g.value(1).toString().section(QLatin1Char('^'), 1);
            const int templateClasses = g.value(0).toInt();
            const QString member = g.value(2).toString();
            QString text = QStringLiteral("(0)");
            for (int n = 1; n <= classesPerGrade; ++n) {
                const int from = (n - 1) % templateClasses + 1;
                const QString marker = QStringLiteral("(%1)").arg(from);
                const int at = int(member.indexOf(marker));
                const int end = int(member.indexOf(QLatin1Char('('), at + marker.size()));
                QString part = member.mid(at + marker.size(), end < 0 ? -1 : end - at - int(marker.size()));
                const QString own = QStringLiteral("%1%2").arg(grade).arg(n, 2, 10, QLatin1Char('0'));
                QStringList items = part.split(QLatin1Char(','));
                for (QString& item : items) {
                    const int eq = int(item.indexOf(QLatin1Char('=')));
                    if (eq < 0)
                        continue;
                    QStringList teachers = item.mid(eq + 1).split(QLatin1Char('+'));
                    for (QString& t : teachers)
                        t += own;
                    item = item.left(eq + 1) + teachers.join(QLatin1Char('+'));
                }
                text += QStringLiteral("(%1)").arg(n) + items.join(QLatin1Char(','));
                db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES (?)"), {key + QLatin1Char('.') + QString::number(n)});
                for (int p = 1; p < 7; ++p)
                    db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
            }
            db.Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1) VALUES (?,?,?,?,'')"),
                       {classesPerGrade, key, text, g.value(3)});
        }
    }
    // Limits on one subject at the same time over the whole school are set for 11 classes, not 144.
    db.Execute(QStringLiteral("UPDATE CourseSet SET ObjectHeight=0"));
    db.Execute(QStringLiteral("UPDATE GridState SET Num=3 WHERE id=5"));
    db.Execute(QStringLiteral("UPDATE GridState SET Num=(SELECT SUM(ClassNum) FROM GradeSet) WHERE id=6"));
    tx.commit();
}

} // namespace twodept
