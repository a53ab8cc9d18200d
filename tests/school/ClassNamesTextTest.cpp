// The custom class names of a grade: the reader takes every name ended by ",", as it stands, and
// the writer gives back the same text.
#include "school/formats/ClassNamesText.h"

#include <gtest/gtest.h>

namespace {

TEST(ClassNamesText, ReadsEveryNameEndedByACommaAndWritesItBack)
{
    struct Case { QString text; QStringList names; bool roundTrip; };
    const QList<Case> cases = {
        {QStringLiteral("甲班,乙班,丙班,"), {"甲班", "乙班", "丙班"}, true},
        {QStringLiteral(" 1 ,,a.b,"), {" 1 ", "", "a.b"}, true},   // blanks, an empty name and a refused one stay as stored
        {QStringLiteral("甲,乙"), {"甲"}, false},                   // no "," after 乙: no name
        {QStringLiteral(","), {""}, true},
        {QString(), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ReadClassNames(c.text), c.names);
        if (c.roundTrip) {
            EXPECT_EQ(WriteClassNames(ReadClassNames(c.text)), c.text);
        }
    }
}

} // namespace
