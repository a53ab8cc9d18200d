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
#include "tests/support/TwoDepartmentSchool.h"
#include "shell/widgets/PppView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Answers every message box while it lives, "是" where the box asks, and notes its text.
struct BoxAnswerer {
    // The text of each message box the timer has met, in the order it met them; the tests count
    // and index these.
    QStringList texts;
    QTimer timer;
    // The timer fires inside the event loop of each box's modal exec, so boxes raised by a
    // blocking call are answered while that call runs; destroying the answerer stops the timer.
    BoxAnswerer()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // Modal widgets that are not message boxes are left alone, so only message boxes are
            // answered or recorded.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            // A box with a Yes button gets Yes; a box without one, such as a plain notice, is
            // closed by accept.
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        });
        timer.start();
    }
};

// Types remark into the lesson at (period, day) of the class on show through the cell dialog,
// then presses 保存更新 and confirms: nothing but the save's own question may come up.
void RemarkAndSave(CMainFrame& frame, ScriptedPrompts& prompts, int period, int day, const QString& remark)
{
    // Only the prompts this call adds are checked at the end, so prompts from earlier calls in the
    // same test are not judged again.
    const qsizetype shownBefore = prompts.shown.size();
    // This assigns a static member, so the value stays for every later dialog in the process.
    CEditGridCellDlg::DeferredStepMs = 0;
    // Makes (period, day) the grid's current cell, so that EditCell below opens the dialog on that
    // lesson.
    GridMouse{*frame.CourseView()}.move(period, day);
    // Queued before EditCell, this runs inside the dialog's modal loop once it is shown; filling
    // the dialog after EditCell would never happen, because EditCell blocks until the dialog
    // closes.
    QTimer::singleShot(0, [remark] {
        auto* dlg = qobject_cast<CEditGridCellDlg*>(QApplication::activeModalWidget());
        // Whatever other dialog came up is rejected, so EditCell returns and the test fails
        // instead of hanging.
        if (!dlg) {
            ADD_FAILURE() << "no cell dialog";
            if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                other->reject();
            return;
        }
        dlg->RemarkField()->setText(remark);
        dlg->OkButton()->click();
        // A dialog still visible after OK means it refused the input; rejecting it lets EditCell
        // return.
        if (dlg->isVisible()) {
            ADD_FAILURE() << "the cell dialog refused its OK";
            dlg->reject();
        }
    });
    frame.CourseView()->Editing()->EditCell();
    // The scripted prompts answer yes to the save's confirmation.
    prompts.answers = {true};
    emit frame.commandTriggered(CommandId::Save);
    // A save that shows no prompt leaves this loop with nothing to check; the second test relies
    // on that count.
    for (qsizetype i = shownBefore; i < prompts.shown.size(); ++i)
        EXPECT_EQ(prompts.shown[i].text, CommandTexts::ConfirmSave);
}
} // namespace

TEST(RescueAtStart, TheAnsweredBoxesEndInAMainWindowWhoseClassesFitTheirRows)
{
    // reportLine is a text the third box must contain, and lessonsKept tells whether class 1's
    // first lesson survives the rescue.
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
        // A fresh folder for each case. The inner block closes its connection before the damage,
        // so the damage is written to a file no connection holds.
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
            // The answerer lives only through OpenDatabase's real boxes; the main window
            // afterwards uses scripted prompts.
            BoxAnswerer boxes;
            QtPrompts prompts;
            ASSERT_TRUE(DataFileCheck::OpenDatabase(app.Database(), f.dir.path(), prompts));
            // Three boxes are expected: box 1 is the rescue question, compared on its first 10
            // characters, and box 2 is the report; box 0 is not checked.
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
        // Every case, including the one whose afternoon was set to 7, ends with 7 periods a day
        // and 11 classes.
        EXPECT_EQ(model.State().periodsPerDay, 7);
        EXPECT_EQ(model.ClassPlainNames().size(), 11);
        for (const auto& shown : prompts.shown)
            EXPECT_FALSE(shown.text.startsWith(RowsNotFittingAtStart.left(20))) << shown.text.toStdString();

        // A remark typed into the first class's first lesson, then 保存更新.
        ASSERT_EQ(!model.Cell(1, 1).isEmpty(), c.lessonsKept);
        if (!c.lessonsKept)
            continue;
        frame.m_askPassword = [] { return true; };
        RemarkAndSave(frame, prompts, 1, 1, QStringLiteral("带书"));
        // Row 0 holds class 1's period 1, and day[0] is its first day; the remark follows the
        // lesson's closing parenthesis.
        TimetableRow first;
        ASSERT_TRUE(TimetableRows::ReadAt(app.Database(), 0, &first));
        EXPECT_TRUE(first.day[0].endsWith(QStringLiteral(")带书"))) << first.day[0].toStdString();
        EXPECT_EQ(model.GetDirtyState(), DirtyState::Clean);
    }
}

// The grade table and the first timetable rows lost (初^一.1 to .3 and the first row of 初^一.4)
// in a school of two departments: every class that was read is shown and saved with 保存更新,
// and the grade kept under an assumed key takes its name back in the class tree.
TEST(RescueAtStart, ClassesWhoseFirstRowsWereLostWithTheGradesAreSavedAndTheirGradeIsRenamedInTheTree)
{
    DataFolderFixture f;
    QList<TimetableRow> before;
    {
        CDatabase db;
        db.Create(f.db());
        Schema::Create(db);
        ASSERT_TRUE(LoadDemoSchool(db));
        twodept::Double(db);
        // Rows read before the damage are compared at the end with the saved rows, on the part
        // before the first '^'.
        before = TimetableRows::ReadAll(db);
        db.ExecuteScript(QStringLiteral("DROP TABLE GradeSet; DELETE FROM Wendrix WHERE id <= 26"));
    }
    const QString unnamed = QStringLiteral("初^") + ShellTexts::UnnamedGradeName.arg(1);

    CCourseApp app;
    app.SetProgramDir(f.dir.path());
    {
        BoxAnswerer boxes;
        QtPrompts prompts;
        ASSERT_TRUE(DataFileCheck::OpenDatabase(app.Database(), f.dir.path(), prompts));
        ASSERT_EQ(boxes.texts.size(), 3) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(boxes.texts[2].contains(ShellTexts::UnnamedGradeKept.arg(1).arg(28).arg(4).arg(unnamed)))
            << boxes.texts[2].toStdString();
    }
    app.LoadSettingsTexts();
    MemoryProfile profile;
    ScriptedPrompts prompts;
    CSplashWnd::SetEnabled(false);
    CMainFrame frame(app, profile, prompts);
    frame.resize(1150, 700);
    frame.show();
    auto* wiring = new CMainWiring(frame, app, profile, prompts);
    wiring->Start();
    CCourseModel& model = frame.CourseView()->Model();
    ASSERT_EQ(model.State().periodsPerDay, 7);
    QStringList names;
    // Grades ending in 三 get 3 classes and the others 4, so the list holds 4+4+3+4+4+3 = 22 names
    // in order.
    for (const QString& grade : {unnamed, QStringLiteral("初^二"), QStringLiteral("初^三"), QStringLiteral("高^一"),
                                 QStringLiteral("高^二"), QStringLiteral("高^三")})
        for (int n = 1; n <= (grade.endsWith(QStringLiteral("三")) ? 3 : 4); ++n)
            names << grade + QLatin1Char('.') + QString::number(n);
    ASSERT_EQ(model.ClassPlainNames(), names);
    for (const auto& shown : prompts.shown)
        EXPECT_FALSE(shown.text.startsWith(RowsNotFittingAtStart.left(20))) << shown.text.toStdString();

    // In every class that holds a lesson read, a remark typed into its first lesson, then 保存更新.
    frame.m_askPassword = [] { return true; };
    // The class is selected by grade and number, split at the first '.'; for example "高^二.3" gives
    // "高^二" and "3".
    const auto remarkAndSave = [&](int ordinal, const QString& remark) {
        const QString name = model.ClassPlainNames().value(ordinal - 1);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(model.SelectClassByName(name.section(QLatin1Char('.'), 0, 0), name.section(QLatin1Char('.'), 1)));
        int period = 0, day = 0;
        // Scans period by period and, within each period, day by day for the first non-empty cell
        // without '('; a class with no such cell returns without saving, so no prompt is added.
        for (int p = 1; p <= 7 && period == 0; ++p)
            for (int d = 1; d <= 5 && period == 0; ++d)
                if (!model.Cell(p, d).isEmpty() && !model.Cell(p, d).contains(QLatin1Char('(')))
                    period = p, day = d;
        if (period == 0)
            return;
        RemarkAndSave(frame, prompts, period, day, remark);
        TimetableRow row;
        // Seven rows per class: for example, class 5 at period 2 is row (5-1)*7+2-1 = 29.
        ASSERT_TRUE(TimetableRows::ReadAt(app.Database(), (ordinal - 1) * 7 + period - 1, &row));
        EXPECT_TRUE(row.day[size_t(day - 1)].endsWith(QLatin1Char(')') + remark)) << row.day[size_t(day - 1)].toStdString();
        EXPECT_EQ(row.day[size_t(day - 1)].section(QLatin1Char('^'), 0, 0),
                  before[(ordinal - 1) * 7 + period - 1].day[size_t(day - 1)].section(QLatin1Char('^'), 0, 0));
        EXPECT_EQ(model.GetDirtyState(), DirtyState::Clean);
    };
    // Counts the classes whose save showed a prompt, that is, the classes for which a save was
    // actually run.
    int saved = 0;
    for (int ordinal = 1; ordinal <= names.size(); ++ordinal) {
        const qsizetype shownBefore = prompts.shown.size();
        remarkAndSave(ordinal, QStringLiteral("带书"));
        saved += prompts.shown.size() > shownBefore;
    }
    // 初^未名1.1 to .3 lost every row.
    EXPECT_EQ(saved, names.size() - 3);

    // 允许自命名班级名, then the grade renamed in the class tree: its rows go with it.
    emit frame.commandTriggered(CommandId::CustomClassNames);
    QTreeWidget* tree = frame.LeftPane()->Tree(CPppView::ClassTab);
    // The first grade under the first top-level item, which must still carry the rescue's assumed
    // key.
    QTreeWidgetItem* grade = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(grade->text(0), unnamed);
    tree->setCurrentItem(grade);
    tree->editItem(grade);
    // No earlier edit has been made in this test, so the first QLineEdit found is this edit's
    // editor.
    QLineEdit* editor = tree->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("一"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    // The rename carries over to all four classes of the grade, and row 0's memo in the file takes
    // the new name.
    EXPECT_EQ(model.ClassPlainNames().mid(0, 4),
              (QStringList{QStringLiteral("初^一.1"), QStringLiteral("初^一.2"), QStringLiteral("初^一.3"), QStringLiteral("初^一.4")}));
    TimetableRow first;
    ASSERT_TRUE(TimetableRows::ReadAt(app.Database(), 0, &first));
    EXPECT_EQ(first.memo, QStringLiteral("初^一.1"));
    const qsizetype shownBefore = prompts.shown.size();
    // Class 4 kept its other rows, so it is saved once more after the rename; the prompt count
    // grows only if that save ran.
    remarkAndSave(4, QStringLiteral("带尺"));
    EXPECT_GT(prompts.shown.size(), shownBefore) << "初^一.4 was not saved";
}
