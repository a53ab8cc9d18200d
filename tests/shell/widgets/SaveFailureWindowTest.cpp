// 保存更新 that the database refuses: the message says in words what failed (the disk is full,
// another program holds the file, the file is read-only) and names no statement; the stored rows
// stay as they were and the week stays unsaved.
#include "platform/core/DbErrorText.h"
#include "school/store/TimetableRows.h"
#include "shell/core/frame/CommandIds.h"
#include "tests/support/DemoFrame.h"
#include "view/core/ViewTexts.h"

TEST(SaveFailureWindow, TheMessageSaysWhatFailedAndNamesNoStatement)
{
    struct Case {
        const char* name;
        std::function<void(DemoFrame&, CDatabase& other)> fail;
        QString text;
    };
    const QList<Case> cases = {
        {"disk full",
         [](DemoFrame& f, CDatabase&) {
             // The file may grow by no page: the long cell below needs new ones.
             const qint64 pages = f.app.Database().Query(QStringLiteral("PRAGMA page_count")).value(0).value(0).toLongLong();
             f.app.Database().Query(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
         },
         DbErrorText::DiskFull},
        {"held by another program",
         [](DemoFrame& f, CDatabase& other) {
             f.app.Database().Query(QStringLiteral("PRAGMA busy_timeout = 0"));
             other.Open(f.app.Database().path());
             other.Execute(QStringLiteral("BEGIN IMMEDIATE"));
         },
         DbErrorText::FileBusy},
        {"read-only",
         [](DemoFrame& f, CDatabase&) { f.app.Database().Query(QStringLiteral("PRAGMA query_only = ON")); },
         DbErrorText::ReadOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DemoFrame f;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        CCourseModel& m = f.model();
        const QList<TimetableRow> before = TimetableRows::ReadAll(f.app.Database());
        m.SetCellByHand(1, 1, m.Cell(1, 1) + QStringLiteral("^)") + QString(20000, QChar(0x5907)));
        ASSERT_TRUE(m.IsDirty());

        CDatabase other;
        c.fail(f, other);
        f.prompts.shown.clear();
        f.prompts.defaultAnswer = true;
        f.command(CommandId::Save);
        ASSERT_FALSE(f.prompts.shown.isEmpty());
        const ScriptedPrompts::Shown& told = f.prompts.shown.last();
        EXPECT_EQ(told.kind, QStringLiteral("message"));
        EXPECT_EQ(told.text, ViewTexts::SaveFailed + c.text);
        for (const char* sql : {"UPDATE", "SELECT", "Wendrix", "?"})
            EXPECT_FALSE(told.text.contains(QLatin1String(sql), Qt::CaseInsensitive)) << sql;

        other.Close();
        f.app.Database().Query(QStringLiteral("PRAGMA query_only = OFF"));
        EXPECT_TRUE(m.IsDirty());
        const QList<TimetableRow> after = TimetableRows::ReadAll(f.app.Database());
        ASSERT_EQ(after.size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].day, before[i].day) << "row " << i;
    }
}
