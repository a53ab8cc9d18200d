// The rescue of a damaged data file as the user meets it at start: real message boxes answered
// by their buttons, then the main window on the rescued file.
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/widgets/QtPrompts.h"

#include "school/formats/SharedTexts.h"
#include "school/store/TimetableRows.h"
#include "shell/widgets/commands/CommandTexts.h"
#include "tests/support/GridMouse.h"
#include "view/widgets/CellEditDlg.h"
#include "view/widgets/ViewEditing.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/ShellFixtures.h"

#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// Answers every message box while it lives, "是" where the box asks, and notes its text.
struct BoxAnswerer {
    QStringList texts;
    QTimer timer;
    BoxAnswerer()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        });
        timer.start();
    }
};

} // namespace

TEST(RescueAtStart, TheAnsweredBoxesEndInAMainWindowWhoseClassesFitTheirRows)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> damage;
        QString reportLine; // a line of the rescue's report
        bool lessonsKept = true;
    };
    const Case cases[] = {
        {"timetable rows that cannot be read at all", [](const QString& p) { DamagePageOf(p, QStringLiteral("Wendrix")); },
         ShellTexts::RescueTableUnreadable.arg(ShellTexts::TableCaption(QStringLiteral("Wendrix")), QStringLiteral("Wendrix"))
             + ShellTexts::RescueRowsAppended.arg(77), false},
        {"an afternoon of 7", [](const QString& p) { ExecOnFile(p, QStringLiteral("UPDATE GridState SET Num = 7 WHERE id = 2")); },
         ShellTexts::FrameworkFromRows.arg(7)},
        {"only the first settings row", [](const QString& p) { ExecOnFile(p, QStringLiteral("DELETE FROM GridState WHERE id > 1")); },
         ShellTexts::FrameworkFromRows.arg(7)},
        {"no grade table", [](const QString& p) { ExecOnFile(p, QStringLiteral("DROP TABLE GradeSet")); },
         ShellTexts::GradesRebuilt.left(20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolderFixture f;
        {
            CDatabase db;
            db.Create(f.db());
            Schema::Create(db);
            ASSERT_TRUE(LoadDemoSchool(db));
        }
        c.damage(f.db());

        CCourseApp app;
        app.SetProgramDir(f.dir.path());
        {
            BoxAnswerer boxes;
            QtPrompts prompts;
            ASSERT_TRUE(DataFileCheck::OpenDatabase(app.Database(), f.dir.path(), prompts));
            ASSERT_EQ(boxes.texts.size(), 3) << boxes.texts.join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(boxes.texts[1].startsWith(ShellTexts::RescueQuestion.left(10)));
            EXPECT_TRUE(boxes.texts[2].contains(c.reportLine)) << boxes.texts[2].toStdString();
        }
        app.LoadSettingsTexts();
        MemoryProfile profile;
        ScriptedPrompts prompts;
        CSplashWnd::SetEnabled(false);
        CMainFrame frame(app, profile, prompts);
        frame.show();
        auto* wiring = new CMainWiring(frame, app, profile, prompts);
        wiring->Start();
        CCourseModel& model = frame.CourseView()->Model();
        EXPECT_EQ(model.State().periodsPerDay, 7);
        EXPECT_EQ(model.ClassPlainNames().size(), 11);
        for (const auto& shown : prompts.shown)
            EXPECT_FALSE(shown.text.startsWith(RowsNotFittingAtStart.left(20))) << shown.text.toStdString();

        // A remark typed into the first class's first lesson, then 保存更新.
        ASSERT_EQ(!model.Cell(1, 1).isEmpty(), c.lessonsKept);
        if (!c.lessonsKept)
            continue;
        const int shownBefore = int(prompts.shown.size());
        frame.m_askPassword = [] { return true; };
        CEditGridCellDlg::DeferredStepMs = 0;
        GridMouse{*frame.CourseView()}.move(1, 1);
        QTimer::singleShot(0, [] {
            auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
            if (!dlg) {
                ADD_FAILURE() << "no cell dialog";
                if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    other->reject();
                return;
            }
            dlg->RemarkField()->setText(QStringLiteral("带书"));
            dlg->OkButton()->click();
        });
        frame.CourseView()->Editing()->EditCell();
        prompts.answers = {true};
        emit frame.commandTriggered(CommandId::Save);
        for (qsizetype i = shownBefore; i < prompts.shown.size(); ++i)
            EXPECT_EQ(prompts.shown[i].text, CommandTexts::ConfirmSave);
        TimetableRow first;
        ASSERT_TRUE(TimetableRows::ReadAt(app.Database(), 0, &first));
        EXPECT_TRUE(first.day[0].endsWith(QStringLiteral(")带书"))) << first.day[0].toStdString();
        EXPECT_EQ(model.GetDirtyState(), DirtyState::Clean);
    }
}
