/*
 * Checks that a grade key splits at "^" into a department and a grade and formats back to the same
 * text, and that renaming the grade and shortening a class name keep the department and the class
 * number.
 */
#include "school/formats/GradeKey.h"

#include <gtest/gtest.h>

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}

TEST(GradeKey, ParseAndFormatRoundTrip)
{
    // hasDepartment is checked with the free HasDepartment on the raw text, not on the parsed key;
    // the empty key parses to empty parts and formats back to empty.
    struct Case { const char* key; const char* department; const char* grade; bool hasDepartment; };
    const Case cases[] = {
        {"初^一", "初", "一", true},
        {"一", "", "一", false},
        {"", "", "", false},
        {"高^沖奮", "高", "沖奮", true},
    };
    for (const Case& c : cases) {
        const GradeKey key = GradeKey::Parse(U(c.key));
        EXPECT_EQ(key.Department(), U(c.department)) << c.key;
        EXPECT_EQ(key.Grade(), U(c.grade)) << c.key;
        EXPECT_EQ(HasDepartment(U(c.key)), c.hasDepartment) << c.key;
        EXPECT_EQ(key.ToString(), U(c.key)) << c.key;
    }
    EXPECT_EQ(GradeKey(U("初"), U("二")).ToString(), U("初^二"));
    EXPECT_EQ(GradeKey(QString(), U("二")).ToString(), U("二"));
}

TEST(GradeKey, RenameAndShortNames)
{
    EXPECT_EQ(GradeKey::Parse(U("初^一")).WithGrade(U("七")).ToString(), U("初^七"));
    EXPECT_EQ(GradeKey::Parse(U("一")).WithGrade(U("七")).ToString(), U("七"));
    // A class name keeps its class number after the grade.
    EXPECT_EQ(ShortGradeName(U("初^一.3"), true), U("一.3"));
    EXPECT_EQ(ShortGradeName(U("初^一.3"), false), U("初一.3"));
    EXPECT_EQ(ShortGradeName(U("一.3"), false), U("一.3"));
}
