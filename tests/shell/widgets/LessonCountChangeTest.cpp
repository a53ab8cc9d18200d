// A grade's weekly lessons lowered in the framework dialog, pre-term, on a school of two
// departments whose weeks are placed: after 确定 (and the teacher wizard it opens) the class's
// plan list names the lessons over the new count, and a class run in the same session places
// the new count.
#include "platform/core/TextFile.h"
#include "scheduling/core/SchedulingTexts.h"
#include "setup/widgets/framework/FrameworkDlg.h"
#include "setup/widgets/framework/GradeSubjectsPage.h"
#include "setup/widgets/teachers/TeacherWizardDlg.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/commands/SchedulingCommands.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/ModelBridge.h"
#include "view/core/PlanList.h"
#include "view/core/weeks/WeeksTexts.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

const QString Chinese = QStringLiteral("语文");

int SubjectCells(const CCourseModel& m, const QString& subject)
{
    int n = 0;
    for (int p = 1; p <= m.State().periodsPerDay; ++p)
        for (int d = 1; d <= m.State().days; ++d)
            n += m.Cell(p, d).startsWith(subject + QLatin1Char('_')) ? 1 : 0;
    return n;
}

QStringList Shown(QListWidget* list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

struct LoweredFrame {
    DemoFrame f{[](CDatabase& db) { twodept::Double(db); }};
    LoweredFrame()
    {
        f.prompts.defaultAnswer = true;
        f.frame->SetPreTermMode(1);
        f.view()->SetEditMode(true);
        f.frame->RefreshCommandStates();
        f.wiring->Scheduling().SetProgressTiming({0, 0});
    }
    // cls -1: the whole grade.
    void chooseClass(int grade, int cls)
    {
        QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::ClassTab);
        QTreeWidgetItem* item = tree->topLevelItem(0)->child(grade);
        tree->setCurrentItem(cls < 0 ? item : item->child(cls));
    }
    // 课表 框架, 年级有效学科, 初^一, 语文 down by `steps`, 确定; the teacher wizard that follows
    // is finished as it opens.
    void lowerChinese(int steps)
    {
        f.prompts.onShow = [](const ScriptedPrompts::Shown& s) {
            if (s.text != WeeksTexts::ClassesOrSubjectsChanged)
                return;
            QTimer::singleShot(0, [] {
                if (auto* wizard = qobject_cast<CTeacherWizardDlg*>(QApplication::activeModalWidget()))
                    wizard->finishButton()->click();
            });
        };
        QTimer::singleShot(0, [steps] {
            auto* dialog = qobject_cast<FrameworkDlg*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            dialog->Tabs()->setCurrentIndex(2);
            GradeSubjectsPage* page = dialog->GradeSubjectPage();
            page->GradeBox()->setCurrentIndex(0);
            emit page->GradeBox()->activated(0);
            QTableWidget* valid = page->ValidTable();
            int row = -1;
            for (int r = 0; r < valid->rowCount(); ++r)
                if (valid->item(r, 0)->text() == Chinese)
                    row = r;
            ASSERT_GE(row, 0);
            valid->setCurrentCell(row, 1);
            for (int k = 0; k < steps; ++k)
                page->LessonsDownButton()->click();
            dialog->OkButton()->click();
        });
        f.command(CommandId::EditFramework);
        f.prompts.onShow = nullptr;
    }
};

} // namespace

TEST(LessonCountChange, LoweredLessonsShowAsSurplusAndARunPlacesTheNewCount)
{
    LoweredFrame s;
    DemoFrame& f = s.f;
    s.chooseClass(0, 0);
    ASSERT_EQ(SubjectCells(f.model(), Chinese), 6) << "初^一.1 starts with its six 语文 placed";

    s.lowerChinese(2);
    const QString member = f.app.Database()
                               .Query(QStringLiteral("SELECT GradeMember FROM GradeSet WHERE GradeName='初^一'"))
                               .value(0).value(0).toString();
    ASSERT_TRUE(member.contains(QStringLiteral("(1)语文_4="))) << member.toStdString();

    s.chooseClass(0, 0);
    EXPECT_EQ(SubjectCells(f.model(), Chinese), 6) << "the placed week stays as it was stored";
    const QStringList lines = Shown(f.view()->PlanList());
    const int surplus = int(lines.indexOf(PlanLines::SurplusLine(Chinese, 2)));
    ASSERT_GE(surplus, 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.view()->PlanList()->item(surplus)->flags(), Qt::NoItemFlags) << "shown, never chosen for placing";
    f.view()->PlanList()->setCurrentRow(surplus);
    EXPECT_NE(f.model().GetPlanListSelection(), surplus);

    // The grade's report names each class's two lessons too.
    s.chooseClass(0, -1);
    QString report;
    ASSERT_TRUE(TextFile::Read(sched::WriteModelComplianceReport(f.model(), f.dir.path()), &report));
    const QString line = Chinese + SchedulingTexts::ReportOverCount.arg(6).arg(4);
    EXPECT_EQ(report.count(line.trimmed()), 4) << report.toStdString();
    s.chooseClass(0, 0);

    // The class is complete under the new count: the run asks, clears and places it again.
    f.command(CommandId::AutoSchedule);
    EXPECT_EQ(SubjectCells(f.model(), Chinese), 4);
    EXPECT_FALSE(Shown(f.view()->PlanList()).contains(PlanLines::SurplusLine(Chinese, 2)));
}
