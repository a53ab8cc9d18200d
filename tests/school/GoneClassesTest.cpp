// The texts that name classes, each without the classes a school no longer has: only what is
// gone goes, a text that loses nothing stays byte for byte, and one that loses everything is
// stored as empty.
#include "school/formats/GradeAssignmentText.h"
#include "school/store/GoneClasses.h"

#include <gtest/gtest.h>

// Lets gtest print QString values as quoted text in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// 初^一 of 12 classes and 初^二 of 2; 初^三 is gone.
GoneClasses::School Junior()
{
    GoneClasses::School school;
    school.AddGrade(QStringLiteral("初^一"), 12);
    school.AddGrade(QStringLiteral("初^二"), 2);
    return school;
}

TEST(GoneClasses, EachTextLosesOnlyWhatIsGone)
{
    struct Case {
        const char* what;
        QString (*rewrite)(const QString&);
        QString before;
        QString after;
    };
    // Static, so the captureless lambdas below can use it and still convert to the plain function
    // pointer in Case.
    static const GoneClasses::School school = Junior();
    const auto weekPlan = [](const QString& t) { return GoneClasses::WeekPlanWithoutGone(t, school); };
    const auto ranges = [](const QString& t) { return GoneClasses::ForbiddenRangesWithoutGone(t, school); };
    // Parts marked "(n)" with n above 10 are removed up to the next marker. "(0)", "(10)" and a
    // repeated kept marker stay. Brackets that are not a plain number, such as "(011)", "(+11)",
    // "(补)" or an unclosed "(11", are left as text.
    const auto parts = [](const QString& t) { return DropClassPartsBeyond(t, 10); };
    // Keeps the first two comma-ended names. Text after the last comma is kept when nothing is cut
    // and dropped when names are cut.
    const auto names = [](const QString& t) { return GoneClasses::ClassNamesWithinCount(t, 2); };
    const QList<Case> cases = {
        {"week plan, a middle entry", weekPlan, "(1) 初^二.2>语文_5  (2) 初^二.3>语文_5  (3) 初^一.12>班会_1",
         "(1) 初^二.2>语文_5  (2) 初^一.12>班会_1"},
        {"week plan, every entry", weekPlan, "(1) 初^三.1>语文_5  (2) 初^一.13>语文_5", "-"},
        {"week plan, nothing gone", weekPlan, "(1) 初^一.1>数学_4=王  (2) 初^二.1>数学_4", "(1) 初^一.1>数学_4=王  (2) 初^二.1>数学_4"},
        {"week plan, none", weekPlan, "", ""},
        {"ranges, a class and a grade", ranges, "全校=1_1]初^二.3=2_2]初^一.12=3_3]初^三=4_4]", "全校=1_1]初^一.12=3_3]"},
        {"ranges, all gone", ranges, "初^三.1=1_1]", "-"},
        {"ranges, nothing gone", ranges, "初^二=2_2,]初^二.2=1_1]", "初^二=2_2,]初^二.2=1_1]"},
        {"parts beyond 10, not (1)", parts, "(0)语文_5=王(1)语文_5=王(10)语文_5=李(11)语文_5=赵(12)语文_5=",
         "(0)语文_5=王(1)语文_5=王(10)语文_5=李"},
        {"parts, no marker", parts, "_", "_"},
        {"parts, a kept marker written twice", parts, "(0)a(1)b(12)x(1)c", "(0)a(1)b(1)c"},
        {"parts, a marker beyond written twice", parts, "(11)x(1)b(11)y", "(1)b"},
        {"parts, brackets that mark no class", parts, "(1)语文(补)_5=王(011)z(+11)w(11)赵(11", "(1)语文(补)_5=王(011)z(+11)w(11"},
        {"class names cut", names, "甲班,乙班,丙班,", "甲班,乙班,"},
        {"class names fewer", names, "甲班,", "甲班,"},
        {"class names, a text after the last comma", names, "甲班,乙班,丙", "甲班,乙班,丙"},
        {"class names cut, with a text after the last comma", names, "甲,乙,丙,丁", "甲,乙,"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rewrite(c.before), c.after) << c.what;
}

} // namespace
