#include "tests/support/FrameworkFakes.h"
#include "tests/support/KillChild.h"
#include "tests/support/TeacherWizardFixture.h"

#include "school/store/TimetableRows.h"
#include "setup/core/framework/FrameworkRows.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

ChildResult RunSetupChild(const QString& path, const QString& action, const QString& killPoint)
{
    return RunChild(QStringLiteral(KB_SETUP_KILL_CHILD), {path, action, killPoint});
}

// One dialog's save, on a school file of its own: the file is either as it was or as a save
// that was not killed leaves it, wherever the child dies.
void ExpectOldOrNewState(const QString& path, const QString& action, const QStringList& tables)
{
    const QList<DbRow> before = DumpTables(path, tables);
    const QString copy = path + QStringLiteral(".saved");
    ASSERT_TRUE(QFile::copy(path, copy));
    const ChildResult saved = RunSetupChild(copy, action, QStringLiteral("none"));
    ASSERT_EQ(saved.status, QProcess::NormalExit);
    ASSERT_EQ(saved.code, 0) << saved.errors.toStdString();
    const QList<DbRow> after = DumpTables(copy, tables);
    ASSERT_NE(after, before);
    const int changes = saved.output.trimmed().toInt();
    ASSERT_GT(changes, 2);

    for (const QString& point : {QStringLiteral("1"), QString::number(changes / 2), QString::number(changes - 1),
                                 QString::number(changes), QStringLiteral("commit")}) {
        SCOPED_TRACE((action + QLatin1Char(' ') + point).toStdString());
        const ChildResult r = RunSetupChild(path, action, point);
        ASSERT_EQ(r.status, QProcess::CrashExit) << "the child was not killed: exit " << r.code << " "
                                                 << r.errors.toStdString();
        EXPECT_EQ(IntegrityCheck(path), QStringLiteral("ok"));
        EXPECT_EQ(DumpTables(path, tables), before);
    }
}

const QStringList FrameworkTables = {QStringLiteral("GridState"), QStringLiteral("GradeSet"), QStringLiteral("CourseSet"),
                                     QStringLiteral("Wendrix")};

TEST(KillDuringSetup, TheFrameworkOkStoresTheNumbersAndTheirRowsTogether)
{
    for (const QString& action : {QStringLiteral("framework-daily"), QStringLiteral("framework-preterm")}) {
        FrameworkSchool school;
        school.temp.db.Close();
        ExpectOldOrNewState(school.temp.path(), action, FrameworkTables);
        // The save that was not killed left the new numbers with rows that fit them.
        CDatabase saved;
        saved.Open(school.temp.path() + QStringLiteral(".saved"));
        EXPECT_EQ(SettingsStore::ReadFramework(saved).afternoon, 4);
        EXPECT_EQ(TimetableRows::FirstMisfitClass(TimetableRows::ReadAll(saved), 8, FrameworkRows::StoredClassNames(saved)), 0);
        EXPECT_EQ(FrameworkRows::StoredClassNames(saved).size(), 13);
    }
}

TEST(KillDuringSetup, TheTeacherWizardFinishIsOneChangeOfTheStore)
{
    TeacherWizardFixture f;
    f.fill();
    f.db().Close();
    ExpectOldOrNewState(f.temp.path(), QStringLiteral("wizard"),
                        {QStringLiteral("TeacherPlan"), QStringLiteral("CourseSet"), QStringLiteral("GradeSet")});
}

// No transaction is held while the contacts dialog waits: a page written when it was left stays
// in the file when the program dies with the dialog open, and the file needs no rescue.
TEST(KillDuringSetup, APageLeftStaysWhenTheContactsDialogIsKilled)
{
    FrameworkSchool school;
    for (int i = 0; i < 30; ++i)
        school.temp.db.Execute(QStringLiteral("INSERT INTO TeacherPlan (TeacherName, WeekPlan) VALUES (?, '-')"),
                               {QStringLiteral("师%1").arg(i)});
    school.temp.db.Close();
    const ChildResult r = RunSetupChild(school.temp.path(), QStringLiteral("contacts-open"), QStringLiteral("none"));
    ASSERT_EQ(r.status, QProcess::CrashExit) << "exit " << r.code << " " << r.errors.toStdString();
    EXPECT_EQ(IntegrityCheck(school.temp.path()), QStringLiteral("ok"));
    CDatabase file;
    file.Open(school.temp.path());
    const QList<DbRow> phones = file.Query(QStringLiteral("SELECT Phone FROM TeacherPlan WHERE Phone <> '' ORDER BY id"));
    EXPECT_EQ(phones, (QList<DbRow>{{QStringLiteral("第一页")}}));
}

} // namespace
