/*
 * Exercises CustomGradesDlg, where a department and a grade name are joined into
 * "department^grade" entries with an adjustable count, and the department list is written to a
 * text file through DepartmentFile when the dialog is accepted. A FailingFileLayer, alive only
 * around accept, makes that write fail, and the test checks that the failure is shown through the
 * scripted prompts and the old file is kept. The last test drives SubjectGradePage, whose type box
 * opens the custom grades dialog at index 4; the page's runDialog hook stands in for running the
 * dialog modally, so each test decides how the dialog ends.
 */
#include "setup/core/framework/DepartmentFile.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "setup/widgets/framework/CustomGradesDlg.h"
#include "setup/widgets/framework/SubjectGradePage.h"

#include "setup/core/framework/FrameworkTexts.h"
#include "tests/support/FailingFileLayer.h"
#include "tests/support/TempDatabase.h"
#include "platform/core/Prompts.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace {

TEST(CustomGradesDlg, BuildsGradesAndKeepsTheDepartments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("major.txt"));
    ScriptedPrompts prompts;
    CustomGradesDlg dlg({QStringLiteral("会计")}, {}, false, path, prompts);
    // Nothing to delete yet: the grade list is empty and no department is chosen.
    EXPECT_FALSE(dlg.DeleteButton()->isEnabled());
    EXPECT_FALSE(dlg.DeleteDepartmentButton()->isEnabled());
    EXPECT_EQ(dlg.GradeBox()->count(), 6);
    // Activating an existing department is what enables deleting it.
    emit dlg.DepartmentBox()->activated(0);
    EXPECT_TRUE(dlg.DeleteDepartmentButton()->isEnabled());

    dlg.DepartmentBox()->setEditText(QStringLiteral("计算机"));
    dlg.GradeBox()->setEditText(QStringLiteral("2019级"));
    // The added entry joins department and grade with '^' and starts with a count of 6, which Up
    // raises to 7.
    dlg.AddButton()->click();
    ASSERT_EQ(dlg.GradeList()->count(), 1);
    EXPECT_EQ(dlg.GradeList()->item(0)->text(), QStringLiteral("计算机^2019级"));
    EXPECT_EQ(dlg.CountList()->item(0)->text(), QStringLiteral("6"));
    EXPECT_TRUE(dlg.DeleteButton()->isEnabled());
    dlg.UpButton()->click();
    EXPECT_EQ(dlg.CountList()->item(0)->text(), QStringLiteral("7"));

    dlg.accept();
    // The new department "计算机" is appended after the one passed in.
    EXPECT_EQ(DepartmentFile::Load(path, prompts), (QStringList{"会计", "计算机"}));
}

TEST(CustomGradesDlg, DepartmentFileThatCannotBeWrittenIsReportedAndKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("major.txt"));
    ASSERT_TRUE(DepartmentFile::Save(path, {QStringLiteral("会计")}));
    ScriptedPrompts prompts;
    CustomGradesDlg dlg({QStringLiteral("会计")}, {}, false, path, prompts);
    dlg.DepartmentBox()->setEditText(QStringLiteral("计算机"));
    dlg.GradeBox()->setEditText(QStringLiteral("2019级"));
    dlg.AddButton()->click();
    {
        // Scoped to accept alone, so the Load below reads the file normally and finds only the
        // original department.
        FailingFileLayer full;
        full.fullFromWrite = 1;
        dlg.accept();
    }
    ASSERT_FALSE(prompts.shown.isEmpty());
    // The message names the file that could not be written.
    EXPECT_EQ(prompts.shown.last().text, FrameworkTexts::DepartmentsWriteFailed.arg(path));
    EXPECT_EQ(DepartmentFile::Load(path, prompts), QStringList{QStringLiteral("会计")});
}

TEST(SubjectGradePage, ChoosingOtherOpensTheCustomGrades)
{
    TempDatabase temp;
    ScriptedPrompts prompts;
    SubjectGradeModel model;
    model.Load(temp.db, 1);
    QTemporaryDir dir;
    SubjectGradePage page(model, prompts, true, true, dir.filePath(QStringLiteral("major.txt")));
    ASSERT_EQ(page.GradeList()->count(), 3);

    // A rejected dialog leaves the type box at index 1 and the three grades in place.
    page.runDialog = [](QDialog&) { return int(QDialog::Rejected); };
    page.TypeBox()->setCurrentIndex(4);
    emit page.TypeBox()->activated(4);
    EXPECT_EQ(page.TypeBox()->currentIndex(), 1);
    EXPECT_EQ(page.GradeList()->count(), 3);

    // The dialog opens with no grades; adding "机电^一" and accepting replaces the page's grades with
    // that single entry and marks the model GradesReplaced.
    page.runDialog = [](QDialog& d) {
        auto& custom = static_cast<CustomGradesDlg&>(d);
        EXPECT_EQ(custom.GradeList()->count(), 0);
        custom.DepartmentBox()->setEditText(QStringLiteral("机电"));
        custom.GradeBox()->setEditText(QStringLiteral("一"));
        custom.AddButton()->click();
        custom.accept();
        return custom.result();
    };
    page.TypeBox()->setCurrentIndex(4);
    emit page.TypeBox()->activated(4);
    // An accepted dialog keeps the box on the custom type.
    EXPECT_EQ(page.TypeBox()->currentIndex(), 4);
    ASSERT_EQ(page.GradeList()->count(), 1);
    EXPECT_EQ(page.GradeList()->item(0)->text(), QStringLiteral("机电^一"));
    EXPECT_EQ(page.SubjectList()->count(), 2);
    EXPECT_EQ(model.State(), SubjectGradeModel::GradesReplaced);
}

} // namespace
