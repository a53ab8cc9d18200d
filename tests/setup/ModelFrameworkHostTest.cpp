/*
 * Checks that ModelFrameworkHost reports the framework a loaded CCourseModel holds and the
 * pre-term mode of the window it wraps. After FrameworkSaveOrder::Run inside the model's
 * ChangeSchoolData command, the same host reports the saved numbers.
 */
#include "tests/support/FrameworkFakes.h"

#include "setup/core/framework/FrameworkSaveOrder.h"
#include "setup/core/framework/GradeSubjectsModel.h"
#include "setup/core/framework/ModelFrameworkHost.h"
#include "setup/core/framework/SubjectGradeModel.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewHost.h"

#include <gtest/gtest.h>

namespace {

struct MainWindow : IViewHost {
    bool CheckEditPermission() override { return true; }
    void ShowPromptText(const QString&, int) override {}
    // Returns a value other than 0 so the test can see that the host passes the window's mode on.
    int PreTermMode() const override { return 2; }
};

TEST(ModelFrameworkHost, TheModelTakesTheSavedFramework)
{
    FrameworkSchool school;
    CCourseModel model;
    model.Attach({&school.temp.db, &school.prompts, nullptr, nullptr, nullptr});
    ASSERT_TRUE(model.LoadFramework());
    MainWindow window;
    ModelFrameworkHost host(model, window);
    const FrameworkNumbers before = host.Framework();
    EXPECT_EQ(before.morning, 4);
    EXPECT_EQ(before.totalClasses, 12);
    EXPECT_EQ(host.PreTermMode(), 2);

    SubjectGradeModel subjects;
    subjects.Load(school.temp.db, before.schoolType);
    GradeSubjectsModel gradeSubjects;
    gradeSubjects.Load(school.temp.db, 35);
    // One more class in the first grade: totalClasses goes from 12 to 13.
    ASSERT_TRUE(subjects.CountUp(0, school.prompts));
    // The dialog's OK inside the framework command, which the model ends by reading the file.
    FrameworkSaveOrder::Outcome out;
    model.ChangeSchoolData(
        [&] { out = FrameworkSaveOrder::Run(subjects, {5, 3, 0, 1}, gradeSubjects, host, school.temp.db, school.prompts); },
        {false, CCourseModel::Rebuild::All});
    ASSERT_TRUE(out.close);
    EXPECT_EQ(host.Framework().morning, 5);
    EXPECT_EQ(host.Framework().weekendMode, 1);
    EXPECT_EQ(host.Framework().totalClasses, 13);
    EXPECT_EQ(model.ClassCountOf(0), 5);
    EXPECT_TRUE(model.ChangedInRun());
}

} // namespace
