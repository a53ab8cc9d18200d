/*
 * Sets up a temporary database with the program's tables, prompts that follow a script and a
 * wizard host that records its calls. It offers inserts for TeacherPlan, CourseSet and GradeSet
 * and a column reader. A test calls fill(), runs the wizard, then reads the tables back.
 */
#pragma once

// A small school for the teacher wizard's tests: 4 teachers, 2 grades, 3 subjects and a group,
// in a temporary database, with scripted prompts and a fake view.
#include "tests/support/TempDatabase.h"

#include "platform/core/Prompts.h"
#include "setup/core/teachers/TeacherWizardHost.h"

#include <QHash>
#include <QStringList>

// Counts class tree reloads and keeps the last text set for each grade key.
struct FakeWizardHost : ITeacherWizardHost {
    void LoadClassTree() override { ++treeLoads; }
    void SetGradeAssignment(const QString& key, const QString& text) override { grades.insert(key, text); }
    int treeLoads = 0;
    QHash<QString, QString> grades;
};

struct FixtureTeacher {
    QString name, weekPlan, disablePos, manager;
    bool together = false;
    QString email, phone, memo;
};

struct TeacherWizardFixture {
    TempDatabase temp;
    ScriptedPrompts prompts;
    FakeWizardHost host;

    // temp is built before this body runs, so its database already exists here.
    TeacherWizardFixture()
    {
        // Row-by-row fixture writes need not wait for the disk.
        temp.db.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
    }
    CDatabase& db() { return temp.db; }

    void addTeacher(const FixtureTeacher& t)
    {
        // WantTogether is stored as 1 or 0.
        db().Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan, DisablePos, Manager, WantTogether, Email, Phone, Memo) VALUES (?,?,?,?,?,?,?,?)"),
                     {t.name, t.weekPlan, t.disablePos, t.manager, t.together ? 1 : 0, t.email, t.phone, t.memo});
    }
    void addSubject(const QString& name, const QString& members)
    {
        // Every subject gets ObjectHeight 0 and NoSetPosition "-". "-" as members means none.
        db().Execute(QStringLiteral("INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES (?,?,0,'-')"),
                     {name, members});
    }
    void addGrade(const QString& key, int classes, const QString& rules, const QString& member)
    {
        // rules goes into GradeObject and member into GradeMember, in an order unlike the
        // parameters'.
        db().Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject) VALUES (?,?,?,?)"),
                     {classes, key, member, rules});
    }
    // The small school: A and B teach 语文 and 数学 in 初^一, C and D in 初^二.
    void fill()
    {
        // A and B manage 初^一.1 and 初^一.2. C has no forbidden places, and D has no week plan.
        addTeacher({"A", "(1) 初^一.1>语文_5", "11,12", "初^一.1", true, "a@x", "1", "memoA"});
        addTeacher({"B", "(1) 初^一.1>数学_4  (2) 初^一.2>数学_4", "23", "初^一.2", false, "b@x", "2", "memoB"});
        addTeacher({"C", "(1) 初^二.1>语文_5", "", "", false, "", "", ""});
        addTeacher({"D", "", "35", "", false, "", "", "memoD"});
        addSubject("语文", "A,C");
        addSubject("数学", "B,D");
        addSubject("英语", "-");
        addSubject("^小组", "A,B");
        // Class 2's 语文 has no teacher after '='.
        addGrade("初^一", 2, "语文_5-0,数学_4-0", "(0)语文_5=A,数学_4=B(1)语文_5=A,数学_4=B(2)语文_5=,数学_4=B");
        addGrade("初^二", 1, "语文_5-0", "(0)语文_5=C(1)语文_5=C");
    }

    QStringList column(const QString& table, const QString& column)
    {
        QStringList values;
        // Values in id order, which is the order of insertion.
        for (const DbRow& row : db().Query(QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(column, table)))
            values << row.value(0).toString();
        return values;
    }
};
