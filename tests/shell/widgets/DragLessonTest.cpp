// Moving lessons by drag in the main window, on a school of two departments: in daily management
// the mode the menu shows is the mode the grid works in, and a drag in the class view dates both
// cells; a drag in the teacher view moves what its hints paint as open; and the plan list follows
// every drop.
#include "school/formats/CellDescriptor.h"
#include "school/store/TimetableRows.h"
#include "shell/core/frame/CommandIds.h"
#include "shell/core/frame/FrameRules.h"
#include "shell/widgets/PppView.h"
#include "shell/widgets/StatusPane.h"
#include "tests/support/DemoFrame.h"
#include "tests/support/GridMouse.h"
#include "tests/support/TwoDepartmentSchool.h"
#include "view/core/editing/EditTexts.h"
#include "view/widgets/ViewEditing.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTreeWidget>

namespace {

struct DragFrame {
    DemoFrame f;
    GridMouse mouse{*f.view()};
    DragFrame() : f(twodept::Double) { f.frame->m_askPassword = [] { return true; }; }
    CCourseModel& model() { return f.model(); }
    CMSFlexGrid* grid() { return f.view()->Grid(); }
    // grade and class count from 0; 高^二 is the fifth grade.
    void chooseClass(int grade, int cls)
    {
        f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::ClassTab);
        QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::ClassTab);
        tree->setCurrentItem(tree->topLevelItem(0)->child(grade)->child(cls));
    }
    quint32 background(int period, int day)
    {
        grid()->SetRow(f.view()->Geometry().RowOfPeriod(period));
        grid()->SetCol(GridGeometry::ColOfDay(day));
        return grid()->GetCellBackColor();
    }
    // After a pick-up: a cell of the given kind (a lesson, or empty) that the hints paint open.
    bool openCell(bool lesson, int fromPeriod, int toPeriod, int* period, int* day)
    {
        const quint32 open = model().State().hintColours[0];
        for (int p = fromPeriod; p <= toPeriod; ++p)
            for (int d = 1; d <= model().State().days; ++d) {
                const QString cell = model().Cell(p, d);
                if (cell.isEmpty() == lesson || cell.contains(QLatin1Char('\t')) || cell.contains(QLatin1Char('(')))
                    continue;
                if (model().Hint(p, d) == 0 && background(p, d) == open) {
                    *period = p;
                    *day = d;
                    return true;
                }
            }
        return false;
    }
    // Pre-term, hand editing with the mouse mode of drags, the last teacher of the first group on show.
    void showLastTeacherForEditing()
    {
        f.command(CommandId::PreTerm);
        f.command(CommandId::MouseModeFirst + 2);
        f.command(CommandId::EditMode);
        f.frame->LeftPane()->tabBar()->setCurrentIndex(CPppView::TeacherTab);
        QTreeWidget* tree = f.frame->LeftPane()->Tree(CPppView::TeacherTab);
        tree->setCurrentItem(tree->topLevelItem(0)->child(tree->topLevelItem(0)->childCount() - 1));
    }
    // The first cell on show that holds one lesson (not a unified one of several classes).
    bool singleLesson(int* period, int* day)
    {
        for (int p = 1; p <= model().State().periodsPerDay; ++p)
            for (int d = 1; d <= model().State().days; ++d)
                if (!model().Cell(p, d).isEmpty() && !model().Cell(p, d).contains(QLatin1Char('\t'))) {
                    *period = p;
                    *day = d;
                    return true;
                }
        return false;
    }
    QString shown(int period, int day) { return f.text(f.view()->Geometry().RowOfPeriod(period), GridGeometry::ColOfDay(day)); }
    QStringList planLines()
    {
        QStringList lines;
        for (int i = 0; i < f.view()->PlanList()->count(); ++i)
            lines << f.view()->PlanList()->item(i)->text();
        return lines;
    }
};

} // namespace

// Daily management forces the drag mode: from the switch on, the grid works in the mode the
// menu shows. A swap of two lessons of 高^二.3 records today's date and the lesson each cell held,
// and the save keeps both records.
TEST(DragLesson, InDailyManagementTheDragSwapsTwoLessonsAndDatesBoth)
{
    DragFrame t;
    CCourseModel& m = t.model();
    t.f.command(CommandId::PreTerm);
    t.f.command(CommandId::MouseModeFirst + 1);
    ASSERT_EQ(m.State().settings.mouseMode, 1);
    t.f.command(CommandId::Daily);
    ASSERT_EQ(t.f.frame->PreTermMode(), 0);
    // No menu was opened: the view already works in the mode the menu will show.
    EXPECT_EQ(m.State().settings.mouseMode, 2);
    EXPECT_EQ(t.f.frame->Pane(CommandId::PaneMouseMode)->text(), FrameRules::MouseModeText(2));
    for (int mode = 0; mode < CommandId::MouseModeCount; ++mode) {
        EXPECT_EQ(t.f.frame->Action(CommandId::MouseModeFirst + mode)->isChecked(), mode == 2) << mode;
        EXPECT_FALSE(t.f.frame->Action(CommandId::MouseModeFirst + mode)->isEnabled()) << mode;
    }

    t.f.command(CommandId::EditMode);
    t.chooseClass(4, 2);
    ASSERT_EQ(m.GetClassPlainName(m.GetShownClassOrdinal()), QStringLiteral("高^二.3"));
    const QString source = m.Cell(1, 1);
    ASSERT_FALSE(source.isEmpty());
    t.mouse.doubleClick(1, 1);
    EXPECT_NE(t.f.frame->PromptPane()->text(), EditTexts::DailyDragOnly);
    ASSERT_NE(m.State().sourceCell.row, -1);
    int period = 0, day = 0;
    ASSERT_TRUE(t.openCell(true, 1, m.State().morningPeriods, &period, &day));
    const QString target = m.Cell(period, day);
    t.mouse.drag(1, 1, period, day);

    const QString sourceLesson = ExtractDescriptorPart(source, PartLesson);
    const QString targetLesson = ExtractDescriptorPart(target, PartLesson);
    const QRegularExpression dated(QStringLiteral("^(.*)\\^\\d{6}(.*)\\)$"));
    const auto expectDated = [&](int p, int d, const QString& lesson, const QString& before) {
        const QRegularExpressionMatch match = dated.match(m.Cell(p, d));
        ASSERT_TRUE(match.hasMatch()) << m.Cell(p, d).toStdString();
        EXPECT_EQ(match.captured(1), lesson);
        EXPECT_EQ(match.captured(2), before);
    };
    // Each cell records the lesson it held before.
    expectDated(period, day, sourceLesson, targetLesson);
    expectDated(1, 1, targetLesson, sourceLesson);
    ASSERT_TRUE(m.IsDirty());
    const QString swappedSource = m.Cell(1, 1), swappedTarget = m.Cell(period, day);
    t.f.prompts.answers = {true};
    t.f.command(CommandId::Save);
    ASSERT_FALSE(m.IsDirty());
    const QList<TimetableRow> rows = TimetableRows::ReadAll(t.f.app.Database());
    const int first = (m.GetShownClassOrdinal() - 1) * m.State().periodsPerDay;
    EXPECT_EQ(rows.value(first).day[0], swappedSource);
    EXPECT_EQ(rows.value(first + period - 1).day[size_t(day - 1)], swappedTarget);

    // A lesson moved to an empty cell leaves its cell as a lesson removed today, "-" with the
    // record, as a teacher's deletion leaves it.
    const QString moved = m.Cell(1, 1);
    t.mouse.doubleClick(1, 1);
    ASSERT_NE(m.State().sourceCell.row, -1);
    int freeP = 0, freeD = 0;
    ASSERT_TRUE(t.openCell(false, 1, m.State().periodsPerDay, &freeP, &freeD));
    t.mouse.drag(1, 1, freeP, freeD);
    expectDated(freeP, freeD, ExtractDescriptorPart(moved, PartLesson), QString());
    expectDated(1, 1, QStringLiteral("-"), ExtractDescriptorPart(moved, PartLesson));
    EXPECT_TRUE(t.shown(1, 1).endsWith(QStringLiteral("-"))) << t.shown(1, 1).toStdString();

    // Back in pre-term the modes may be chosen again; the drag mode stays.
    t.f.command(CommandId::PreTerm);
    EXPECT_EQ(m.State().settings.mouseMode, 2);
    for (int mode = 0; mode < CommandId::MouseModeCount; ++mode) {
        EXPECT_EQ(t.f.frame->Action(CommandId::MouseModeFirst + mode)->isChecked(), mode == 2) << mode;
        EXPECT_TRUE(t.f.frame->Action(CommandId::MouseModeFirst + mode)->isEnabled()) << mode;
    }
}

// Pre-term, the teacher view: a lesson dropped on an empty cell that the hints paint open moves
// there; a drop the rules refuse leaves it and says why.
TEST(DragLesson, TheTeacherViewMovesALessonToAnOpenCellAndSaysWhyADropIsRefused)
{
    DragFrame t;
    CCourseModel& m = t.model();
    t.showLastTeacherForEditing();
    ASSERT_EQ(m.GetViewMode(), ViewMode::Teacher);
    ASSERT_TRUE(m.State().currentTeacher.endsWith(QStringLiteral("乙"))) << m.State().currentTeacher.toStdString();
    int sp = 0, sd = 0;
    ASSERT_TRUE(t.singleLesson(&sp, &sd));
    const QString lesson = m.Cell(sp, sd);
    t.mouse.doubleClick(sp, sd);
    ASSERT_NE(m.State().sourceCell.row, -1);
    int period = 0, day = 0;
    ASSERT_TRUE(t.openCell(false, 1, m.State().periodsPerDay, &period, &day));
    t.mouse.drag(sp, sd, period, day);
    EXPECT_EQ(m.Cell(period, day), lesson);
    EXPECT_EQ(m.Cell(sp, sd), QString());
    EXPECT_TRUE(m.IsDirty());
    EXPECT_TRUE(t.shown(period, day).startsWith(lesson.section(QLatin1Char('>'), 1))) << t.shown(period, day).toStdString();
    EXPECT_EQ(t.shown(sp, sd).trimmed(), QString());
    // Saved, the stored rows have the teacher's lesson at the new cell only.
    t.f.prompts.answers = {true};
    t.f.command(CommandId::Save);
    ASSERT_FALSE(m.IsDirty());
    const auto storedAt = [&](int p, int d) {
        const QList<TimetableRow> rows = TimetableRows::ReadAll(t.f.app.Database());
        int n = 0;
        for (int r = p - 1; r < rows.size(); r += m.State().periodsPerDay)
            n += SplitCellDescriptor(ExtractDescriptorPart(rows[r].day[size_t(d - 1)], PartLesson)).teacher
                         == m.State().currentTeacher ? 1 : 0;
        return n;
    };
    EXPECT_EQ(storedAt(period, day), 1);
    EXPECT_EQ(storedAt(sp, sd), 0);

    // The class of the lesson has another lesson there: the drop is refused, and said so.
    t.mouse.doubleClick(period, day);
    ASSERT_NE(m.State().sourceCell.row, -1);
    int busyP = 0, busyD = 0;
    for (int p = 1; p <= m.State().periodsPerDay && !busyP; ++p)
        for (int d = 1; d <= m.State().days && !busyP; ++d)
            if (m.Cell(p, d).isEmpty() && m.Hint(p, d) == 3)
                busyP = p, busyD = d;
    ASSERT_GT(busyP, 0);
    const QString why = t.f.view()->Editing()->Editor().DescribeHintCode(3, false) + m.ConflictNote(busyP, busyD);
    ASSERT_TRUE(m.ConflictNote(busyP, busyD).contains(QStringLiteral("【"))) << m.ConflictNote(busyP, busyD).toStdString();
    const int shown = int(t.f.prompts.shown.size());
    t.mouse.drag(period, day, busyP, busyD);
    EXPECT_EQ(m.Cell(busyP, busyD), QString());
    EXPECT_EQ(m.Cell(period, day), lesson);
    ASSERT_EQ(int(t.f.prompts.shown.size()), shown + 1);
    EXPECT_EQ(t.f.prompts.shown.last().kind, QStringLiteral("message"));
    EXPECT_EQ(t.f.prompts.shown.last().text, why);
    EXPECT_TRUE(t.f.prompts.shown.last().caption.startsWith(EditTexts::DropCaptionHead));
}

// Pre-term, the teacher view: a class's cell holding a lesson removed during the term is free.
// Where a drop was refused because the lesson's class had another lesson there, the same cell
// made a removed lesson takes the drop, and no message names the "-".
TEST(DragLesson, TheTeacherViewDropsWhereTheClassHasARemovedLesson)
{
    DragFrame t;
    CCourseModel& m = t.model();
    t.showLastTeacherForEditing();
    ASSERT_EQ(m.GetViewMode(), ViewMode::Teacher);
    int sp = 0, sd = 0;
    ASSERT_TRUE(t.singleLesson(&sp, &sd));
    const QString lesson = m.Cell(sp, sd);
    const QString className = lesson.section(QLatin1Char('>'), 0, 0);
    t.mouse.doubleClick(sp, sd);
    ASSERT_NE(m.State().sourceCell.row, -1);
    QList<QPair<int, int>> busy;   // refused because the class has another lesson there
    for (int p = 1; p <= m.State().periodsPerDay; ++p)
        for (int d = 1; d <= m.State().days; ++d)
            if (m.Cell(p, d).isEmpty() && m.Hint(p, d) == 3 && m.ConflictNote(p, d).contains(className))
                busy.append({p, d});
    ASSERT_FALSE(busy.isEmpty());
    t.mouse.doubleClick(sp, sd);   // put down
    ASSERT_EQ(m.State().sourceCell.row, -1);

    CDatabase& db = t.f.app.Database();
    const QList<qint64> ids = TimetableRows::Ids(db);
    const int offset = m.GetRecordOffsetOf(className);
    ASSERT_GE(offset, 0);
    for (const auto& [p, d] : busy)
        TimetableRows::WriteDay(db, ids[offset + p - 1], d, QStringLiteral("-^240910生物_丁娜)"));
    t.mouse.doubleClick(sp, sd);
    ASSERT_NE(m.State().sourceCell.row, -1);
    int period = 0, day = 0;
    for (const auto& [p, d] : busy) {
        EXPECT_FALSE(m.ConflictNote(p, d).contains(className)) << m.ConflictNote(p, d).toStdString();
        if (m.Hint(p, d) == 0 && !period)
            period = p, day = d;
    }
    ASSERT_GT(period, 0);
    const int shown = int(t.f.prompts.shown.size());
    t.mouse.drag(sp, sd, period, day);
    EXPECT_EQ(m.Cell(period, day), lesson);
    EXPECT_EQ(m.Cell(sp, sd), QString());
    EXPECT_EQ(int(t.f.prompts.shown.size()), shown);
}

// A lesson dropped on one that may not go back to the source cell replaces it (是 to the
// question): the lesson that left the week is in the plan list at once.
TEST(DragLesson, AForcedReplaceGivesTheReplacedLessonBackToThePlanList)
{
    DragFrame t;
    CCourseModel& m = t.model();
    t.f.command(CommandId::PreTerm);
    t.f.command(CommandId::MouseModeFirst + 2);
    t.f.command(CommandId::EditMode);
    t.chooseClass(4, 2);
    ASSERT_EQ(m.GetClassPlainName(m.GetShownClassOrdinal()), QStringLiteral("高^二.3"));
    // A source whose hints leave a lesson that may not come back to it.
    const quint32 open = m.State().hintColours[0];
    int sp = 0, sd = 0, tp = 0, td = 0;
    for (int p = 1; p <= m.State().periodsPerDay && !tp; ++p)
        for (int d = 1; d <= m.State().days && !tp; ++d) {
            if (m.Cell(p, d).isEmpty())
                continue;
            t.mouse.doubleClick(p, d);
            if (m.State().sourceCell.row == -1)
                continue;
            for (int q = 1; q <= m.State().periodsPerDay && !tp; ++q)
                for (int e = 1; e <= m.State().days && !tp; ++e)
                    if (!m.Cell(q, e).isEmpty() && m.Hint(q, e) == 0 && (q != p || e != d) && t.background(q, e) != open)
                        sp = p, sd = d, tp = q, td = e;
        }
    ASSERT_GT(tp, 0);
    const LessonParts replaced = SplitCellDescriptor(ExtractDescriptorPart(m.Cell(tp, td), PartLesson));
    const auto toPlace = [&] {
        for (const QString& line : t.planLines())
            if (line.startsWith(replaced.subject + QLatin1Char('_')) && line.endsWith(QLatin1Char('=') + replaced.teacher))
                return line.section(QLatin1Char('_'), 1).section(QLatin1Char('='), 0, 0).toInt();
        return 0;
    };
    const int before = toPlace();
    const QString source = m.Cell(sp, sd);
    t.f.prompts.answers = {true};
    t.mouse.drag(sp, sd, tp, td);
    ASSERT_FALSE(t.f.prompts.shown.isEmpty());
    ASSERT_TRUE(t.f.prompts.shown.last().text.endsWith(EditTexts::ReplaceTail));
    ASSERT_EQ(m.Cell(tp, td), source);
    ASSERT_EQ(m.Cell(sp, sd), QString());
    EXPECT_EQ(toPlace(), before + 1) << t.planLines().join(QLatin1Char('|')).toStdString();
}

