/*
 * Gathers the names a school holds into Present, then walks the text columns of TeacherPlan,
 * GradeSet, CourseSet, ClassRoom and Wendrix, splitting each text by its own separators and
 * checking every name it finds. Report collects one line per missing name. CheckItem and
 * CheckLesson parse the two text shapes that several columns share. Stale needs a database with
 * all these tables and returns its lines table by table, rows in id order.
 */
#pragma once

// Reads a school's file across its tables and lists every class, grade, department, teacher,
// subject and room that a text names but the school does not hold (the grade table, the roster,
// the subject list and the room list say what there is). Each line names the table, the row and
// the name. Written apart from the program's readers, so that it sees what they would miss.
#include "platform/core/Database.h"
#include "school/formats/ClassNamesText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace stalenames {

// The names held. classes keeps, for each grade key, the class count of the first GradeSet row
// with that key.
struct Present {
    QHash<QString, int> classes;   // grade key: classes
    QSet<QString> departments, teachers, subjects, rooms;

    // A class is a grade key, a dot and a number. "初^一.2" is held when 初^一 has at least 2 classes.
    // lastIndexOf lets the key hold dots itself. A name without a dot, with a non-numeric tail, or
    // with a number outside 1 to the count is not held.
    bool hasClass(const QString& name) const
    {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        bool ok = false;
        const int n = dot < 0 ? 0 : name.mid(dot + 1).toInt(&ok);
        return ok && n >= 1 && n <= classes.value(name.left(dot), 0);
    }
};

// The first column of every result row, as text, in query order.
inline QStringList Column(CDatabase& db, const QString& sql)
{
    QStringList out;
    for (const DbRow& r : db.Query(sql))
        out << r.value(0).toString();
    return out;
}

inline Present ReadPresent(CDatabase& db)
{
    Present p;
    for (const DbRow& r : db.Query(QStringLiteral("SELECT GradeName, ClassNum FROM GradeSet WHERE GradeName<>'' ORDER BY id"))) {
        const QString key = r.value(0).toString();
        // Rows come in id order, so a repeated grade key keeps its first row's class count.
        if (!p.classes.contains(key))
            p.classes.insert(key, r.value(1).toInt());
        // The department is the text before the first '^'. A key without '^' adds the empty
        // department, which a ClassRoom "-" is checked against.
        p.departments.insert(key.contains(QLatin1Char('^')) ? key.section(QLatin1Char('^'), 0, 0) : QString());
    }
    for (const QString& t : Column(db, QStringLiteral("SELECT TeacherName FROM TeacherPlan WHERE TeacherName<>''")))
        p.teachers.insert(t);
    for (const QString& s : Column(db, QStringLiteral("SELECT CourseName FROM CourseSet WHERE CourseName<>''")))
        p.subjects.insert(s);
    for (const QString& r : Column(db, QStringLiteral("SELECT ClassRoomNo FROM ClassRoom WHERE ClassRoomNo<>''")))
        p.rooms.insert(r);
    return p;
}

// "+"-joined names, without the empty pieces and "*" (no name).
inline QStringList Names(const QString& joined)
{
    QStringList out;
    // "王五++*+赵六" gives 王五 and 赵六.
    for (const QString& n : joined.split(QLatin1Char('+')))
        if (!n.isEmpty() && n != QLatin1String("*"))
            out << n;
    return out;
}

// Each missing name adds one line "where: kind name", in the order the checks run.
struct Report {
    QStringList lines;
    void check(bool there, const QString& where, const QString& kind, const QString& name)
    {
        if (!there)
            lines << QStringLiteral("%1: %2 %3").arg(where, kind, name);
    }
};

// An assignment item or a week plan head: subject "_" periods "=" teachers.
inline void CheckItem(Report& report, const Present& p, const QString& where, const QString& item)
{
    // The subject is the text before the first '_', or the whole item when it has none. Teachers
    // are '+'-joined after the first '='. "体育_2=王五+赵六" checks 体育, 王五 and 赵六. An item without '='
    // checks only its subject.
    if (item.isEmpty())
        return;
    report.check(p.subjects.contains(item.section(QLatin1Char('_'), 0, 0)), where, QStringLiteral("subject"),
                 item.section(QLatin1Char('_'), 0, 0));
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq >= 0)
        for (const QString& t : Names(item.mid(eq + 1)))
            report.check(p.teachers.contains(t), where, QStringLiteral("teacher"), t);
}

// The markers are removed wherever they stand. What is left reads subjects '_' teachers '-' rooms,
// each '+'-joined. "数学+物理_李四-101" checks two subjects, 李四 and room 101. Without '_', left(-1)
// takes the whole text as subjects. Without '-', every name after '_' is a teacher.
inline void CheckLesson(Report& report, const Present& p, const QString& where, QString lesson)
{
    for (const char* marker : {"(校)", "(系)", "(年)"})
        lesson.remove(QString::fromUtf8(marker));
    if (lesson.isEmpty() || lesson == QLatin1String("-"))
        return;
    const qsizetype us = lesson.indexOf(QLatin1Char('_'));
    for (const QString& s : Names(lesson.left(us)))
        report.check(p.subjects.contains(s), where, QStringLiteral("subject"), s);
    if (us < 0)
        return;
    const QString rest = lesson.mid(us + 1);
    const qsizetype dash = rest.indexOf(QLatin1Char('-'));
    for (const QString& t : Names(rest.left(dash)))
        report.check(p.teachers.contains(t), where, QStringLiteral("teacher"), t);
    if (dash >= 0)
        for (const QString& r : Names(rest.mid(dash + 1)))
            report.check(p.rooms.contains(r), where, QStringLiteral("room"), r);
}

inline QStringList Stale(CDatabase& db)
{
    const Present p = ReadPresent(db);
    Report report;
    // Each week plan entry starts with "(n) " at the text's start or after two spaces. Splitting
    // drops these heads, so "(1) 初^一.1>数学_4  (2) 初^一.2>数学_4" yields "初^一.1>数学_4" and "初^一.2>数学_4".
    const QRegularExpression weekEntry(QStringLiteral("(?:^|  )\\(\\d+\\) "));
    for (const DbRow& r : db.Query(QStringLiteral("SELECT TeacherName, WeekPlan, Manager FROM TeacherPlan WHERE TeacherName<>'' ORDER BY id"))) {
        const QString where = QStringLiteral("TeacherPlan ") + r.value(0).toString();
        const QString plan = r.value(1).toString();
        if (!plan.isEmpty() && plan != QLatin1String("-"))
            for (const QString& entry : plan.split(weekEntry, Qt::SkipEmptyParts)) {
                // The class is the text before the first '>'. The rest is checked as an item.
                report.check(p.hasClass(entry.section(QLatin1Char('>'), 0, 0)), where + QStringLiteral(" WeekPlan"),
                             QStringLiteral("class"), entry.section(QLatin1Char('>'), 0, 0));
                CheckItem(report, p, where + QStringLiteral(" WeekPlan"), entry.section(QLatin1Char('>'), 1));
            }
        const QString manager = r.value(2).toString();
        // An empty Manager passes. Any other value must be a held class.
        report.check(manager.isEmpty() || p.hasClass(manager), where + QStringLiteral(" Manager"), QStringLiteral("class"), manager);
    }

    const QRegularExpression marker(QStringLiteral("\\((\\d+)\\)"));
    for (const DbRow& r : db.Query(QStringLiteral("SELECT GradeName, ClassNum, GradeMember, GradeObject, Ex1 FROM GradeSet WHERE GradeName<>'' ORDER BY id"))) {
        const QString where = QStringLiteral("GradeSet ") + r.value(0).toString();
        const int classes = r.value(1).toInt();
        const QString member = r.value(2).toString();
        // Every "(k)" head in GradeMember must have k no larger than the row's ClassNum. "(0)"
        // always passes.
        for (auto it = marker.globalMatch(member); it.hasNext();) {
            const int k = it.next().captured(1).toInt();
            report.check(k <= classes, where + QStringLiteral(" GradeMember"), QStringLiteral("class"), QString::number(k));
        }
        // Splitting at the heads leaves comma lists of items. "-" and "_" are placeholders, and
        // empty pieces return early in CheckItem.
        for (const QString& part : member.split(marker))
            for (const QString& item : part.split(QLatin1Char(',')))
                if (item != QLatin1String("-") && item != QLatin1String("_"))
                    CheckItem(report, p, where + QStringLiteral(" GradeMember"), item);
        // Only the text before the first '-' is checked. "语文_5-0" becomes "语文_5", which has no
        // '=', so only its subject is looked up.
        for (const QString& item : r.value(3).toString().split(QLatin1Char(',')))
            if (!item.isEmpty() && item != QLatin1String("-") && item != QLatin1String("_"))
                CheckItem(report, p, where + QStringLiteral(" GradeObject"), item.section(QLatin1Char('-'), 0, 0));
        // More names in Ex1 than the grade's ClassNum is reported, with the count as the name.
        const int names = int(ReadClassNames(r.value(4).toString()).size());
        report.check(names <= classes, where + QStringLiteral(" Ex1"), QStringLiteral("class names"), QString::number(names));
    }

    for (const DbRow& r : db.Query(QStringLiteral("SELECT CourseName, ObjectMember, NoSetPosition FROM CourseSet WHERE CourseName<>'' ORDER BY id"))) {
        const QString where = QStringLiteral("CourseSet ") + r.value(0).toString();
        const QString members = r.value(1).toString();
        // "-" means no members.
        if (members != QLatin1String("-"))
            for (const QString& t : members.split(QLatin1Char(','), Qt::SkipEmptyParts))
                report.check(p.teachers.contains(t), where + QStringLiteral(" ObjectMember"), QStringLiteral("teacher"), t);
        // Segments end with ']'. In "全校=7_5]初^一=6_5]初^一.2=5_5]" the ranges 全校, the grade key 初^一
        // and the class 初^一.2 are each accepted. A segment without '=' is skipped.
        for (const QString& segment : r.value(2).toString().split(QLatin1Char(']'), Qt::SkipEmptyParts)) {
            if (!segment.contains(QLatin1Char('=')))
                continue;
            const QString range = segment.section(QLatin1Char('='), 0, 0);
            report.check(range == QStringLiteral("全校") || p.classes.contains(range) || p.hasClass(range),
                         where + QStringLiteral(" NoSetPosition"), QStringLiteral("range"), range);
        }
    }

    for (const DbRow& r : db.Query(QStringLiteral("SELECT ClassRoomNo, RoomMaster FROM ClassRoom WHERE ClassRoomNo<>'' ORDER BY id"))) {
        // "-" names the grades without a department.
        const QString dept = r.value(1).toString() == QLatin1String("-") ? QString() : r.value(1).toString();
        // An empty RoomMaster passes outright. "-" is checked as the empty department, which
        // exists only when some grade key lacks '^'.
        report.check(p.departments.contains(dept) || r.value(1).toString().isEmpty(),
                     QStringLiteral("ClassRoom ") + r.value(0).toString(), QStringLiteral("department"), r.value(1).toString());
    }

    int row = 0;
    // Rows are numbered from 1 in id order, not by their ids. The text after a day's first '^' is
    // dropped before its lesson is checked.
    for (const DbRow& r : db.Query(QStringLiteral("SELECT Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Memo FROM Wendrix ORDER BY id"))) {
        const QString where = QStringLiteral("Wendrix row %1").arg(++row);
        const QString memo = r.value(7).toString();
        report.check(memo.isEmpty() || p.hasClass(memo), where + QStringLiteral(" Memo"), QStringLiteral("class"), memo);
        for (int d = 0; d < 7; ++d)
            CheckLesson(report, p, where, r.value(d).toString().section(QLatin1Char('^'), 0, 0));
    }
    return report.lines;
}

} // namespace stalenames
