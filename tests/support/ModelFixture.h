/*
 * Sets up a CCourseModel over a temporary database with fakes for its host and left pane. FakeHost
 * always grants edit permission and records each prompt text with its mode. FakeLeftPane answers
 * class names and rooms from hashes a test fills, and records ShowInTrees calls. ModelFixture
 * attaches the model in its constructor. Its helpers insert grades, subjects, teachers and blank
 * rows, set period counts, and read or write stored days by row position; start loads the
 * framework as at program start.
 */
#pragma once

// A small school in a temporary database, and a model attached to it with scripted prompts.
#include "tests/support/ModelTestAccess.h"
#include "tests/support/TempDatabase.h"

#include "platform/core/Prompts.h"
#include "platform/core/Random.h"
#include "view/core/CourseModel.h"
#include "view/core/LeftPanePort.h"
#include "school/store/TimetableRows.h"
#include "view/core/ViewHost.h"
#include "view/core/ViewTexts.h"

#include <QList>
#include <QPair>
#include <QStringList>

struct FakeHost : IViewHost {
    bool CheckEditPermission() override { return true; }
    void ShowPromptText(const QString& text, int mode) override { prompts.append({text, mode}); }
    int PreTermMode() const override { return preTerm; }
    QList<QPair<QString, int>> prompts;
    int preTerm = 1;
};

struct FakeLeftPane : ILeftPane {
    // n counts from 1: n = 1 gives the first name, and an unknown key or out-of-range n gives an
    // empty string.
    QString GetClassNameAt(const QString& key, int n) const override { return names.value(key).value(n - 1); }
    QStringList ClassNamesOfGrade(const QString& key) const override { return names.value(key); }
    // Records the class tree's node of every reflection, and keeps the last one whole.
    void ShowInTrees(const OnShowInTrees& s) override
    {
        if (s.hasClass)
            selected.append(s.gradeKey + QLatin1Char('|') + (s.classPosition < 0 ? QString() : QString::number(s.classPosition + 1)));
        shown = s;
    }
    QStringList RoomsOfCategory(const QString& category) const override { return rooms.value(category); }
    QHash<QString, QStringList> names;
    QHash<QString, QStringList> rooms;
    QStringList selected;
    OnShowInTrees shown;
};

struct FixtureGrade {
    QString name;
    int classes;
    QString member;
    QString rules;
};

struct ModelFixture {
    TempDatabase temp;
    ScriptedPrompts prompts;
    FakeHost host;
    FakeLeftPane pane;
    CRandom random{7};
    // Declared last, so it is built after, and destroyed before, the members whose addresses
    // Attach hands it.
    CCourseModel model;

    ModelFixture()
    {
        // The fixture writes row by row; waiting for the disk each time only slows the tests.
        temp.db.Execute(QStringLiteral("PRAGMA synchronous=OFF"));
        model.Attach({&temp.db, &prompts, &host, &pane, &random});
    }
    CDatabase& db() { return temp.db; }

    void setPeriods(int morning, int afternoon, int evening, int weekend = 0)
    {
        const int values[] = {morning, afternoon, evening, weekend};
        // GridState rows with ids 1 to 4 take morning, afternoon, evening and weekend in that
        // order; an absent id row is left unchanged by the UPDATE.
        for (int i = 0; i < 4; ++i)
            db().Execute(QStringLiteral("UPDATE GridState SET Num=? WHERE id=?"), {values[i], i + 1});
    }
    void addGrades(const QList<FixtureGrade>& grades)
    {
        for (const FixtureGrade& g : grades)
            db().Execute(QStringLiteral("INSERT INTO GradeSet (ClassNum, GradeName, GradeMember, GradeObject) VALUES (?,?,?,?)"),
                         {g.classes, g.name, g.member, g.rules});
    }
    void addSubjects(const QStringList& names)
    {
        for (const QString& n : names)
            db().Execute(QStringLiteral("INSERT INTO CourseSet (CourseName, ObjectMember, ObjectHeight, NoSetPosition) VALUES (?,?,?,?)"),
                         {n, QStringLiteral("-"), 0, QStringLiteral("-")});
    }
    void addTeacher(const QString& name, const QString& weekPlan, const QString& manager = QString())
    {
        db().Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan, Manager) VALUES (?,?,?)"),
                     {name, weekPlan, manager});
    }
    void addBlankRows(int count)
    {
        // One transaction, so the rows commit together instead of one commit per row.
        DbTransaction tx(db());
        for (int i = 0; i < count; ++i)
            db().Execute(QStringLiteral("INSERT INTO Wendrix (Memo) VALUES ('')"));
        tx.commit();
    }
    void setDay(int position, int day, const QString& text)
    {
        // position is a 0-based index into the stored row ids, and day counts from 1.
        TimetableRows::WriteDay(db(), TimetableRows::Ids(db()).at(position), day, text);
    }
    QString day(int position, int day)
    {
        // Day 1 is day[0].
        return TimetableRows::ReadAll(db()).at(position).day[day - 1];
    }
    QString memo(int position) { return TimetableRows::ReadAll(db()).at(position).memo; }
    // The lessons the stored rows from firstRow on hold.
    int storedLessons(int firstRow, int count)
    {
        int n = 0;
        const QList<TimetableRow> rows = TimetableRows::ReadAll(db());
        // Counts non-empty day cells in rows firstRow to firstRow + count − 1; firstRow 2 with
        // count 3 checks rows 2, 3 and 4.
        for (int i = firstRow; i < firstRow + count; ++i)
            for (const QString& d : rows[i].day)
                n += d.isEmpty() ? 0 : 1;
        return n;
    }

    // Loads the framework and fills the choosers as the tree loading does at start.
    bool start()
    {
        const bool ok = model.LoadFramework();
        // The choosers are refilled even when LoadFramework fails; its result is returned
        // afterwards.
        model.RefillChoosers();
        return ok;
    }
};
