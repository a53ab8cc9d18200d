// The rescue of a damaged data file as the user meets it at start: real message boxes answered
// by their buttons, then the main window on the rescued file.
#include "shell/core/ShellTexts.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/widgets/QtPrompts.h"

#include "school/formats/SharedTexts.h"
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
    };
    const Case cases[] = {
        {"timetable rows that cannot be read at all", [](const QString& p) { DamagePageOf(p, QStringLiteral("Wendrix")); },
         ShellTexts::RescueTableUnreadable.arg(ShellTexts::TableCaption(QStringLiteral("Wendrix")), QStringLiteral("Wendrix"))
             + ShellTexts::RescueRowsAppended.arg(77)},
        {"an afternoon of 7", [](const QString& p) { ExecOnFile(p, QStringLiteral("UPDATE GridState SET Num = 7 WHERE id = 2")); },
         ShellTexts::FrameworkFromRows.arg(7)},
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
        EXPECT_EQ(frame.CourseView()->Model().State().periodsPerDay, 7);
        for (const auto& shown : prompts.shown)
            EXPECT_FALSE(shown.text.startsWith(RowsNotFittingAtStart.left(20))) << shown.text.toStdString();
    }
}
