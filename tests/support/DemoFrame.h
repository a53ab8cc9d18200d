#pragma once

// The main window started offscreen on a copy of the demonstration school with all its panes,
// and the helpers that answer its modal dialogs.
#include "platform/core/Database.h"
#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "platform/widgets/MSFlexGrid.h"
#include "school/store/Schema.h"
#include "shell/core/CourseApp.h"
#include "shell/core/password/InitialPassword.h"
#include "shell/widgets/MainFrame.h"
#include "shell/widgets/MainWiring.h"
#include "shell/widgets/PassWordDlg.h"
#include "shell/widgets/SplashWnd.h"
#include "tests/support/TempDatabase.h"
#include "view/widgets/CourseView.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

struct DemoFrame {
    QTemporaryDir dir;
    CCourseApp app;
    MemoryProfile profile;
    ScriptedPrompts prompts;
    std::unique_ptr<CMainFrame> frame;
    CMainWiring* wiring = nullptr;   // the frame's child

    // alter changes the school before the program opens it.
    explicit DemoFrame(const std::function<void(CDatabase&)>& alter = {})
    {
        const QString path = dir.filePath(QStringLiteral("Voveze20.mdb"));
        {
            CDatabase db;
            db.Create(path);
            Schema::Create(db);
            EXPECT_TRUE(LoadDemoSchool(db));
            if (alter)
                alter(db);
            db.Close();
        }
        app.SetProgramDir(dir.path());
        app.Database().Open(path);
        app.LoadSettingsTexts();
        CSplashWnd::SetEnabled(false);
        frame = std::make_unique<CMainFrame>(app, profile, prompts);
        frame->resize(1150, 700);
        frame->show();
        wiring = new CMainWiring(*frame, app, profile, prompts);
        wiring->Start();
    }
    CCourseView* view() const { return frame->CourseView(); }
    CCourseModel& model() const { return frame->CourseView()->Model(); }
    QString text(int row, int col) const
    {
        QTableWidgetItem* item = view()->Grid()->item(row, col);
        return item ? item->text() : QString();
    }
    // Lessons of the model's week, and those of them the grid does not show by their subject.
    std::pair<int, int> lessonCounts() const
    {
        const GridGeometry g = view()->Geometry();
        int lessons = 0, notShown = 0;
        for (int p = 1; p <= model().State().periodsPerDay; ++p)
            for (int d = 1; d <= model().State().days; ++d) {
                const QString cell = model().Cell(p, d);
                const QString shown = text(g.RowOfPeriod(p), GridGeometry::ColOfDay(d));
                if (cell.isEmpty()) {
                    notShown += shown.trimmed().isEmpty() ? 0 : 1;
                    continue;
                }
                ++lessons;
                notShown += shown.contains(cell.section(QLatin1Char('_'), 0, 0)) ? 0 : 1;
            }
        return {lessons, notShown};
    }
    void command(int id) { emit frame->commandTriggered(id); }
};

// Types a password into the edit-password dialog the next command opens and presses OK, or
// Cancel while OK stays greyed (a wrong password). The count tells how often a dialog came.
struct PasswordTyper {
    int dialogs = 0;
    void next(const QString& password)
    {
        QTimer::singleShot(0, [this, password] {
            auto* dialog = qobject_cast<CPassWordDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            ++dialogs;
            dialog->Edit()->setText(password);
            if (dialog->OkButton()->isEnabled())
                dialog->OkButton()->click();
            else
                dialog->reject();
        });
    }
};

const QString DemoPassword = QStringLiteral("7046");

// The demonstration school with its installation password, as the start-up leaves it.
struct PasswordFrame : DemoFrame {
    PasswordFrame()
    {
        InstallInitialPasswordIfUnset(app.Database(), profile);
        app.LoadSettingsTexts();
    }
};


// Runs the command, and hands the modal dialog of type Dialog that it opens to act once it is up;
// false when it never came.
template <class Dialog>
bool InModal(DemoFrame& f, int command, const std::function<void(Dialog*)>& act)
{
    bool came = false;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || came)
            return;
        came = true;
        act(dialog);
    });
    timer.start();
    f.command(command);
    timer.stop();
    return came;
}

// Closes every modal window that opens while it lives (Cancel), and notes its class name, so a
// test can trigger a command that opens a dialog and see which one came.
struct ModalCloser {
    QStringList seen;
    QTimer timer;
    ModalCloser()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen << QString::fromLatin1(modal->metaObject()->className());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer.start();
    }
};
