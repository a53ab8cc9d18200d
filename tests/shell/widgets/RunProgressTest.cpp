// A grade run on the main window: its progress dialog, "停止", and the messages at its end, each
// recorded with whether the dialog stood on screen when it came up.
#include "scheduling/core/Scheduler.h"
#include "scheduling/core/SchedulingTexts.h"
#include "school/store/TimetableRows.h"
#include "shell/core/ShellTexts.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/RunProgressDlg.h"
#include "shell/widgets/commands/SchedulingCommands.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/TwoDepartmentSchool.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// The stored rows of a class, period by period: the seven days, then the memo.
QList<QStringList> StoredWeek(CDatabase& db, int ordinal, int periods)
{
    QList<QStringList> rows;
    for (int p = 0; p < periods; ++p) {
        TimetableRow row;
        EXPECT_TRUE(TimetableRows::ReadAt(db, (ordinal - 1) * periods + p, &row));
        rows << (QStringList(row.day.begin(), row.day.end()) << row.memo);
    }
    return rows;
}

int Lessons(const QList<QStringList>& rows, int days)
{
    int n = 0;
    for (const QStringList& row : rows)
        for (int d = 0; d < days; ++d)
            n += row[d].isEmpty() ? 0 : 1;
    return n;
}

const char* const EmptyWeeks = "UPDATE Wendrix SET Monday='', Tuesday='', Wednesday='', Thursday='', Friday='', "
                               "Saturday='', Sunday=''";

// The demonstration school in edit mode, pre-term, every week empty (a run leaves complete weeks
// as they are), with the second grade chosen in the class tree. Every prompt is recorded with
// whether a progress dialog was visible at that moment.
struct GradeRun {
    struct Seen {
        QString text;
        bool dialogUp;
    };

    DemoFrame f;
    QTreeWidget* classes = nullptr;
    QTreeWidgetItem* grade = nullptr;
    QList<Seen> seen;
    bool dialogEverShown = false;

    GradeRun()
    {
        f.prompts.defaultAnswer = true;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        f.frame->RefreshCommandStates();
        f.app.Database().Execute(QString::fromUtf8(EmptyWeeks));
        classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
        grade = classes->topLevelItem(0)->child(1);
        EXPECT_NE(grade, nullptr);
        if (grade)
            classes->setCurrentItem(grade);
        EXPECT_EQ(f.model().GetScopeLevel(), ScopeLevel::Grade);
        f.prompts.onShow = [this](const ScriptedPrompts::Shown& s) { seen.append({s.text, DialogUp()}); };
    }

    bool DialogUp() const
    {
        for (CRunProgressDlg* d : f.frame->findChildren<CRunProgressDlg*>())
            if (d->isVisible())
                return true;
        return false;
    }

    // The ordinal of the grade's first class, from its tree item; the grade stays chosen.
    int FirstOrdinal()
    {
        classes->setCurrentItem(grade->child(0));
        const int ordinal = f.model().GetShownClassOrdinal();
        classes->setCurrentItem(grade);
        return ordinal;
    }

    // The grade's first class cannot be completed: the teacher of its 语文 (which the grade wants
    // in no double period) is busy in the school's first class, outside the run, at all but three
    // cells of the week, fewer than the teacher's lessons in this class.
    void BlockFirstClass()
    {
        classes->setCurrentItem(grade->child(0));
        QString line;
        for (const QString& l : f.model().State().planList.lines)
            if (l.startsWith(QStringLiteral("语文_")))
                line = l;
        const QString teacher = line.section(QLatin1Char('='), 1);
        ASSERT_FALSE(teacher.isEmpty()) << line.toStdString();
        ASSERT_GT(line.section(QLatin1Char('_'), 1).section(QLatin1Char('='), 0, 0).toInt(), 3);
        classes->setCurrentItem(grade);
        const QString busy = QStringLiteral("自习_") + teacher;
        QList<TimetableRow> rows;
        for (int p = 0; p < f.model().State().periodsPerDay; ++p) {
            TimetableRow row;
            ASSERT_TRUE(TimetableRows::ReadAt(f.app.Database(), p, &row));
            for (int d = 0; d < f.model().State().days; ++d)
                row.day[size_t(d)] = p == 0 && d < 3 ? QString() : busy;
            rows << row;
        }
        ASSERT_TRUE(TimetableRows::WriteRows(f.app.Database(), 0, rows));
    }

    // Runs the command; while the run yields, the dialog is watched and, once stopAt holds,
    // its "停止" is pressed.
    void Run(const std::function<bool(CRunProgressDlg*)>& stopAt = nullptr)
    {
        QTimer watcher;
        watcher.setInterval(0);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CRunProgressDlg*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            dialogEverShown = true;
            if (stopAt && dialog->StopButton()->isEnabled() && stopAt(dialog))
                dialog->StopButton()->click();
        });
        watcher.start();
        seen.clear();
        f.command(CommandId::AutoSchedule);
        watcher.stop();
    }

    QStringList Messages() const
    {
        QStringList texts;
        for (const Seen& s : seen)
            texts << s.text;
        return texts;
    }
};

// The round the dialog names ("第 7 轮", in a repair "第 7 / 9 轮"), 0 when it names none.
int RoundOf(CRunProgressDlg* dialog)
{
    static const QRegularExpression round(QStringLiteral("第 (\\d+)(?: / \\d+)? 轮"));
    const QRegularExpressionMatch m = round.match(dialog->Label()->text());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

TEST(RunProgress, StopOnTheDialogSavesTheCompletedClassesAndShowsTheStoppedOne)
{
    GradeRun run;
    DemoFrame& f = run.f;
    CCourseModel& m = f.model();
    CDatabase& db = f.app.Database();
    ASSERT_GE(run.grade->childCount(), 2);

    const int firstOrdinal = run.FirstOrdinal();
    ASSERT_GT(firstOrdinal, 0);
    ASSERT_EQ(m.GetScopeLevel(), ScopeLevel::Grade);
    const int periods = m.State().periodsPerDay;
    const int days = m.State().days;
    const QList<QStringList> firstBefore = StoredWeek(db, firstOrdinal, periods);
    const QList<QStringList> secondBefore = StoredWeek(db, firstOrdinal + 1, periods);
    // Texts, not items: the run may rebuild the tree.
    const QString gradeText = run.grade->text(0);
    const QString secondText = run.grade->child(1)->text(0);
    const int classCount = run.grade->childCount();

    // Shown at the first report; "停止" once the first class is done.
    f.wiring->Scheduling().SetProgressTiming({0, 0});
    QString title, stopText, label;
    int looks = 0;
    run.Run([&](CRunProgressDlg* dialog) {
        ++looks;
        if (dialog->Bar()->value() < 1)
            return false;
        title = dialog->windowTitle();
        stopText = dialog->StopButton()->text();
        label = dialog->Label()->text();
        return true;
    });

    EXPECT_GT(looks, 1);
    EXPECT_EQ(title, ShellTexts::RunProgressCaption);
    EXPECT_EQ(stopText, QStringLiteral("停止"));
    EXPECT_TRUE(label.startsWith(QStringLiteral("正在排课：")) && label.contains(QStringLiteral("第 2 / %1 个班级，第 1 轮").arg(classCount)))
        << label.toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_NE(f.frame->cursor().shape(), Qt::WaitCursor);

    // The question, then the stop alone, with the dialog gone.
    ASSERT_EQ(run.seen.size(), 2) << run.Messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.seen[0].text, SchedulingTexts::GradeRunQuestion.arg(gradeText));
    EXPECT_EQ(run.seen[1].text, SchedulingTexts::RunStoppedMessage);
    EXPECT_FALSE(run.seen[1].dialogUp);

    // The first class is saved complete; the stopped one is stored as before, and on show unsaved.
    const QList<QStringList> firstAfter = StoredWeek(db, firstOrdinal, periods);
    EXPECT_GT(Lessons(firstAfter, days), Lessons(firstBefore, days));
    EXPECT_EQ(StoredWeek(db, firstOrdinal + 1, periods), secondBefore);
    EXPECT_EQ(m.GetScopeLevel(), ScopeLevel::Class);
    EXPECT_EQ(m.GetShownClassOrdinal(), firstOrdinal + 1);
    EXPECT_NE(m.GetDirtyState(), DirtyState::Clean);
    EXPECT_TRUE(m.ChangedInRun());
    EXPECT_EQ(m.State().checkMode, 0);
    // The tree follows the class on show.
    QTreeWidgetItem* current = run.classes->currentItem();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->text(0), secondText);
    ASSERT_NE(current->parent(), nullptr);
    EXPECT_EQ(current->parent()->text(0), gradeText);
}

// A class that cannot be completed: its trials fail and the run goes on searching. Stopped while
// it searches, the run says only that it stopped; left to its end, it says that the class failed,
// after the dialog has gone.
TEST(RunProgress, AClassThatCannotBeCompletedEndsWithOneMessageInFrontOfNoDialog)
{
    struct Case {
        const char* name;
        bool stopWhileSearching;
        QString message;
    };
    const Case cases[] = {
        {"stopped", true, SchedulingTexts::RunStoppedMessage},
        {"failed", false, SchedulingTexts::ClassFailedWarning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GradeRun run;
        const int firstOrdinal = run.FirstOrdinal();
        run.BlockFirstClass();
        // Few rounds: the search cannot succeed, and runs to its end in the failing case.
        run.f.model().SetMaxAuto(4);
        const int periods = run.f.model().State().periodsPerDay;
        const QList<QStringList> before = StoredWeek(run.f.app.Database(), firstOrdinal, periods);
        run.f.wiring->Scheduling().SetProgressTiming({0, 0});
        // The rounds past the class's trials are the search's.
        const int trials = sched::Scheduler::RunTrials(sched::Scheduler::ClampMaxAuto(run.f.model().State().settings.maxAuto));
        int searchRound = 0;
        run.Run([&](CRunProgressDlg* dialog) {
            if (!c.stopWhileSearching || RoundOf(dialog) <= trials)
                return false;
            searchRound = RoundOf(dialog);
            return true;
        });

        EXPECT_TRUE(run.dialogEverShown);
        if (c.stopWhileSearching) {
            EXPECT_GT(searchRound, trials);
        }
        const QStringList expected{SchedulingTexts::GradeRunQuestion.arg(run.grade->text(0)), c.message};
        EXPECT_EQ(run.Messages().join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
        EXPECT_FALSE(run.seen.last().dialogUp);
        // Nothing was saved; the class stays on show, unsaved.
        EXPECT_EQ(StoredWeek(run.f.app.Database(), firstOrdinal, periods), before);
        EXPECT_EQ(run.f.model().GetShownClassOrdinal(), firstOrdinal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The dialog's delay counts from the run's start: the confirmation question may stand for long,
// and a short run after it still never shows the dialog.
TEST(RunProgress, TheQuestionBeforeAShortRunDoesNotBringUpTheDialog)
{
    GradeRun run;
    const int firstOrdinal = run.FirstOrdinal();
    const int periods = run.f.model().State().periodsPerDay;
    const int days = run.f.model().State().days;
    // The clock moves on by five seconds while each question is up, and stands still otherwise.
    run.f.wiring->Scheduling().SetProgressClock([&run] {
        qint64 questions = 0;
        for (const auto& s : run.f.prompts.shown)
            questions += s.kind == QLatin1String("yesno") ? 1 : 0;
        return questions * 5000;
    });
    run.Run();

    EXPECT_FALSE(run.dialogEverShown);
    ASSERT_EQ(run.seen.size(), 1) << run.Messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(run.seen[0].text, SchedulingTexts::GradeRunQuestion.arg(run.grade->text(0)));
    // The run itself went through: the grade's classes are stored complete.
    EXPECT_GT(Lessons(StoredWeek(run.f.app.Database(), firstOrdinal, periods), days), 0);
}

// The two departments of 4 classes a grade (24 classes), weeks empty, and 初^二.1, the run's fifth
// class, able to take its 英语 only in period 5: five times in one period, which the trials' rules
// allow on two days at most. Its trials fail, and so does the repair over the four classes
// before it; the search that the classes ahead join, 高 ones among them, completes them all once
// the relaxable rules are dropped, and the run then takes them in.
TEST(RunProgress, AWholeSchoolRunShowsItsRepairAndTheClassesAheadAndEndsComplete)
{
    DemoFrame f([](CDatabase& db) {
        twodept::Make144(db, 4);
        QStringList cells;
        for (int p = 1; p <= 7; ++p)
            for (int d = 1; d <= 5; ++d)
                if (p != 5)
                    cells << QStringLiteral("%1_%2").arg(p).arg(d);
        db.Execute(QStringLiteral("UPDATE CourseSet SET NoSetPosition=? WHERE CourseName='英语'"),
                   {QStringLiteral("初^二.1=") + cells.join(QLatin1Char(',')) + QLatin1Char(']')});
        db.Execute(QString::fromUtf8(EmptyWeeks));
    });
    f.prompts.defaultAnswer = true;
    f.frame->SetPreTermMode(1);
    f.view()->SetEditMode(true);
    f.frame->RefreshCommandStates();
    f.model().SetMaxAuto(9);
    QTreeWidget* classes = f.frame->LeftPane()->Tree(CPppView::ClassTab);
    classes->setCurrentItem(classes->topLevelItem(0));
    ASSERT_EQ(f.model().GetScopeLevel(), ScopeLevel::School);
    const int total = 24;
    f.wiring->Scheduling().SetProgressTiming({0, 0});

    struct Look {
        QString label;
        int value, maximum;
        QString barText;
    };
    QList<Look> looks;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CRunProgressDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        const Look look{dialog->Label()->text(), dialog->Bar()->value(), dialog->Bar()->maximum(), dialog->Bar()->text()};
        if (looks.isEmpty() || looks.last().label != look.label || looks.last().value != look.value)
            looks << look;
    });
    watcher.start();
    f.command(CommandId::AutoSchedule);
    watcher.stop();

    // The question alone: the run completed.
    ASSERT_EQ(f.prompts.shown.size(), 1) << f.prompts.shown.last().text.toStdString();
    ASSERT_FALSE(looks.isEmpty());
    QStringList labels;
    for (const Look& l : std::as_const(looks))
        labels << l.label;
    const std::string seen = labels.join(QStringLiteral("\n--\n")).toStdString();
    // The repair names the class it works for and, as it goes, the class whose lessons move.
    const auto repairing = std::find_if(looks.cbegin(), looks.cend(), [](const Look& l) {
        return l.label.startsWith(QStringLiteral("正在调整：初^二.1（第 5 / 24 个班级），第 "));
    });
    ASSERT_NE(repairing, looks.cend()) << seen;
    EXPECT_TRUE(repairing->label.contains(QStringLiteral("正在移动 "))) << seen;
    // After it the classes of 高 are named as the run reaches them, and the bar stands on the
    // classes complete.
    int senior = 0;
    for (auto it = repairing; it != looks.cend(); ++it)
        senior += it->label.contains(QStringLiteral("：高^")) ? 1 : 0;
    EXPECT_GE(senior, 12) << seen;
    // The dialog's last word: every class complete, the bar full.
    const Look& last = looks.last();
    EXPECT_EQ(last.label, ShellTexts::RunProgressSaveLabel.arg(total).arg(total));
    EXPECT_EQ(last.maximum, total);
    EXPECT_EQ(last.value, total);
    EXPECT_EQ(last.barText, QStringLiteral("100%"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (int ordinal = 1; ordinal <= total; ++ordinal)
        EXPECT_GT(Lessons(StoredWeek(f.app.Database(), ordinal, f.model().State().periodsPerDay), f.model().State().days), 0)
            << ordinal;
}
