#pragma once

// The main window offscreen on the school of two departments, with the helpers that drive the
// framework dialog of 课表 框架 and read back what the file and the window hold.
#include "school/store/TimetableRows.h"
#include "setup/widgets/framework/FrameworkDlg.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/TwoDepartmentSchool.h"

#include <QTreeWidget>

#include <functional>

struct FrameworkFrame {
    DemoFrame f;

    // alter changes the doubled school before the program opens it.
    explicit FrameworkFrame(int preTerm, const std::function<void(CDatabase&)>& alter = {})
        : f([&alter](CDatabase& db) {
              twodept::Double(db);
              if (alter)
                  alter(db);
          })
    {
        f.frame->SetPreTermMode(preTerm);
        f.view()->SetEditMode(true);
        f.frame->RefreshCommandStates();
    }
    CDatabase& db() { return f.app.Database(); }
    QList<TimetableRow> rows() { return TimetableRows::ReadAll(db()); }
    void chooseClass(int grade, int cls)
    {
        QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::ClassTab);
        tree->setCurrentItem(tree->topLevelItem(0)->child(grade)->child(cls));
    }
    // Opens 课表 框架, lets change set its pages, and presses 确定 once for each answer the
    // question gets (or once when none is asked). Gives whether the dialog closed.
    bool framework(const std::function<void(FrameworkDlg&)>& change, const QList<bool>& answers,
                   const std::function<void()>& afterEachOk = {})
    {
        bool closed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FrameworkDlg*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            change(*dialog);
            for (int i = 0; i < qMax(1, int(answers.size())) && dialog->isVisible(); ++i) {
                f.prompts.answers = {answers.value(i)};
                dialog->OkButton()->click();
                f.prompts.answers.clear();
                if (afterEachOk)
                    afterEachOk();
            }
            closed = !dialog->isVisible();
            if (!closed)
                dialog->reject();
        });
        // Changed classes before the term bring up the teacher wizard: it is left with Cancel.
        QTimer wizard;
        wizard.setInterval(0);
        QObject::connect(&wizard, &QTimer::timeout, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && !qobject_cast<FrameworkDlg*>(dialog))
                dialog->reject();
        });
        wizard.start();
        f.command(CommandId::EditFramework);
        wizard.stop();
        return closed;
    }
    QStringList questions() const
    {
        QStringList texts;
        for (const ScriptedPrompts::Shown& s : f.prompts.shown)
            if (s.kind == QLatin1String("yesno"))
                texts << s.text;
        return texts;
    }
    // The class on show: its cells in the model and in the grid against its stored rows.
    void expectShownClassIsStored(int ordinal, int periods)
    {
        const QList<TimetableRow> stored = rows();
        const GridGeometry g = f.view()->Geometry();
        ASSERT_EQ(f.model().State().periodsPerDay, periods);
        for (int p = 1; p <= periods; ++p)
            for (int d = 1; d <= 5; ++d) {
                const QString cell = stored.value(ordinal * periods + p - 1).day[size_t(d - 1)];
                EXPECT_EQ(f.model().Cell(p, d), cell) << "period " << p << " day " << d;
                const QString shown = f.text(g.RowOfPeriod(p), GridGeometry::ColOfDay(d));
                if (cell.isEmpty()) {
                    EXPECT_TRUE(shown.trimmed().isEmpty()) << "period " << p << " day " << d << ": " << shown.toStdString();
                } else {
                    EXPECT_TRUE(shown.contains(cell.section(QLatin1Char('_'), 0, 0))) << "period " << p << " day " << d;
                }
            }
    }
};
