/*
 * Builds a small school in a temporary database for the framework dialog's tests, and fakes the
 * host and follow-up interfaces the dialog calls. FakeFrameworkHost answers from its public
 * fields, and ApplyFramework replaces numbers and counts the calls. FakeFollowUp keeps every
 * AfterFramework call's arguments in call order. FrameworkSchool saves the host's numbers as the
 * school's settings, adds grades, subjects and timetable rows, then records the committed-write
 * count so ChangedInRun can tell whether the dialog wrote anything.
 */
#pragma once

// A small school for the framework dialog's tests, and fakes of the view it talks to.
#include "tests/support/TempDatabase.h"

#include "platform/core/Prompts.h"
#include "school/store/SettingsRows.h"
#include "setup/core/framework/FrameworkHost.h"

#include <QList>
#include <QString>
#include <QStringList>

struct FakeFrameworkHost : IFrameworkHost {
    FrameworkNumbers Framework() const override { return numbers; }
    int PreTermMode() const override { return preTerm; }
    QString DemoMarker() const override { return marker; }
    bool CheckEditPermission() override { return permission; }
    // Replacing numbers means a later Framework() call returns what was applied, as a real host
    // would after a change.
    void ApplyFramework(const FrameworkNumbers& n) override { numbers = n; ++applied; }

    // The constructor of FrameworkSchool saves these values to the database, so the stored
    // settings and the host start out equal.
    FrameworkNumbers numbers{4, 3, 0, 0, 1, 12, 0};
    int preTerm = 1;
    QString marker;
    bool permission = true;
    int applied = 0;
};

// Records each call; a test reads calls to see how often the follow-up ran and with which old
// period and class counts.
struct FakeFollowUp : IFrameworkFollowUp {
    void AfterFramework(const FrameworkResults& r, int oldPeriods, int oldClasses) override
    {
        calls.append({r, oldPeriods, oldClasses});
    }
    struct Call {
        FrameworkResults results;
        int oldPeriods;
        int oldClasses;
    };
    QList<Call> calls;
};

struct FrameworkGrade {
    QString name;
    int classes;
    QString member;
    QString object;
    QString ex1;
};

// A junior school: three grades of 4 classes, four subjects and a group, 4 + 3 periods.
struct FrameworkSchool {
    TempDatabase temp;
    ScriptedPrompts prompts;
    FakeFrameworkHost host;

    FrameworkSchool()
    {
        // Saved before any rows, so the settings agree with the layout of the timetable rows
        // below.
        SettingsStore::SaveFrameworkNumbers(temp.db, host.numbers);
        for (const FrameworkGrade& g : QList<FrameworkGrade>{
                 {QStringLiteral("初^一"), 4, QStringLiteral("(0)语文_5=王"), QStringLiteral("语文_5-2.3^s,数学_4-0"), QStringLiteral("甲,乙,")},
                 {QStringLiteral("初^二"), 4, QStringLiteral("(0)数学_4=李"), QStringLiteral("数学_4-0"), QString()},
                 {QStringLiteral("初^三"), 4, QStringLiteral("(0)英语_3=赵"), QStringLiteral("英语_3-1.s^s"), QStringLiteral("A,B,")}})
            AddGrade(g);
        AddSubject(QStringLiteral("语文"), QStringLiteral("王"), 2, QStringLiteral("全校=1_1]"));
        AddSubject(QStringLiteral("数学"), QStringLiteral("李"), 0, QStringLiteral("-"));
        AddSubject(QStringLiteral("音乐"), QString(), 0, QStringLiteral("-"));
        AddSubject(QStringLiteral("英语"), QStringLiteral("赵"), 1, QStringLiteral("-"));
        AddSubject(QStringLiteral("^教研"), QString(), 0, QStringLiteral("-"));
        // The timetable rows of the twelve classes, laid out for the numbers, and a spare row.
        DbTransaction tx(temp.db);
        // Grade, then class, then period: 3 × 4 × 7 = 84 rows. Monday holds e.g. "初^二.3:5", and
        // Memo holds "初^二.3" only on each class's period-1 row.
        for (const QString& key : {QStringLiteral("初^一"), QStringLiteral("初^二"), QStringLiteral("初^三")})
            for (int c = 1; c <= 4; ++c)
                for (int p = 1; p <= 7; ++p)
                    temp.db.Execute(QStringLiteral("INSERT INTO Wendrix (Monday, Memo) VALUES (?, ?)"),
                                    {QStringLiteral("%1.%2:%3").arg(key).arg(c).arg(p),
                                     p == 1 ? QStringLiteral("%1.%2").arg(key).arg(c) : QString()});
        // The 85th row, with no cells, is the spare row.
        temp.db.Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
        tx.commit();
        // Read after the commit, so the setup's own writes are part of the baseline and not
        // counted as a change.
        writesAtStart = temp.db.CommittedWrites();
    }
    // Whether anything was committed since the school was made (the run changed).
    quint64 writesAtStart = 0;
    bool ChangedInRun() const { return temp.db.CommittedWrites() != writesAtStart; }
    void AddGrade(const FrameworkGrade& g)
    {
        temp.db.Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject, Ex1) VALUES (?, ?, ?, ?, ?)"),
                        {g.classes, g.name, g.member, g.object, g.ex1});
    }
    void AddSubject(const QString& name, const QString& members, int height, const QString& cells)
    {
        temp.db.Execute(QStringLiteral("INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES (?, ?, ?, ?)"),
                        {name, members, height, cells});
    }
    QList<FrameworkGrade> Grades()
    {
        QList<FrameworkGrade> rows;
        // The selected column order matches FrameworkGrade's field order (name, classes, member,
        // object, ex1), not the insert's order; ORDER BY id gives the rows in insertion order.
        for (const DbRow& r : temp.db.Query(QStringLiteral("SELECT GradeName, ClassNum, GradeMember, GradeObject, Ex1 FROM GradeSet ORDER BY id")))
            rows.append({r[0].toString(), r[1].toInt(), r[2].toString(), r[3].toString(), r[4].toString()});
        return rows;
    }
    QStringList Subjects()
    {
        QStringList names;
        for (const DbRow& r : temp.db.Query(QStringLiteral("SELECT CourseName FROM CourseSet ORDER BY id")))
            names.append(r[0].toString());
        return names;
    }
};
