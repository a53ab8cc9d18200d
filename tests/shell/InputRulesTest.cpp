/*
 * Tests the text-input rules: caption countdowns in two formats, when OK is enabled, the edit
 * length cap, and refusal of reserved characters. All of them count the text with leading and
 * trailing blanks trimmed.
 */
#include "shell/core/ShellTexts.h"
#include "shell/core/password/InputRules.h"
#include "school/formats/SharedTexts.h"

#include <gtest/gtest.h>

TEST(InputRules, CaptionsCountDownInTwoFormats)
{
    // The trimmed text has 2 characters, so 50 - 2 leaves 48. The flag chooses the format with a
    // separator, while the other format appends the text directly. The last case shows that the
    // count can go negative.
    EXPECT_EQ(InputRules::CaptionFor(QStringLiteral("标题"), 50, QStringLiteral(" 初一 "), true),
              QStringLiteral("标题  -  还能输入 48 个字"));
    EXPECT_EQ(InputRules::CaptionFor(QStringLiteral("标题"), 50, QStringLiteral("初一ab"), false),
              QStringLiteral("标题还能输入 46 个汉字/英文/数字"));
    EXPECT_EQ(InputRules::CaptionFor(QString(), 2, QStringLiteral("abcd"), false),
              QStringLiteral("还能输入 -2 个汉字/英文/数字"));
}

TEST(InputRules, OkNeedsOneToLimitCharactersUnlessAnyCountIsAllowed)
{
    struct Case { int count; int limit; bool any; bool ok; };
    // Without the any flag, 1 to limit characters enable OK. With it, 0 characters, and 120
    // characters against a limit of 98, both pass.
    const Case cases[] = {{0, 50, false, false}, {1, 50, false, true}, {50, 50, false, true},
                          {51, 50, false, false}, {0, 98, true, true}, {120, 98, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(InputRules::OkEnabled(c.count, c.limit, c.any), c.ok) << c.count << "/" << c.limit;
    }
}

TEST(InputRules, EditTakesOnlyTheRemainingCharacters)
{
    // Empty or all-blank text gives -1. Otherwise the cap is the limit plus the trimmed-off
    // blanks, but never less than the text's own length: " ab " gives 5 + 2 = 7, and "abcdefg"
    // gives 7.
    EXPECT_EQ(InputRules::MaxLengthFor(QString(), 50), -1);
    EXPECT_EQ(InputRules::MaxLengthFor(QStringLiteral("  "), 50), -1);
    EXPECT_EQ(InputRules::MaxLengthFor(QStringLiteral("初一"), 5), 5);
    EXPECT_EQ(InputRules::MaxLengthFor(QStringLiteral(" ab "), 5), 7);   // blanks at the ends are not counted
    EXPECT_EQ(InputRules::MaxLengthFor(QStringLiteral("abcde"), 5), 5);
    EXPECT_EQ(InputRules::MaxLengthFor(QStringLiteral("abcdefg"), 5), 7);
}

TEST(InputRules, ReservedCharactersAndPlusAreRefused)
{
    const QString message = ShellTexts::ReservedRefusalHead + ReservedNameChars + ShellTexts::ReservedRefusalTail;
    // '+' and ',' both produce the same message, built from the reserved character list. An inner
    // space is not reserved, so that text gives an empty result.
    EXPECT_EQ(InputRules::ReservedRefusal(QStringLiteral("a+b")), message);
    EXPECT_EQ(InputRules::ReservedRefusal(QStringLiteral("a,b")), message);
    EXPECT_EQ(InputRules::ReservedRefusal(QStringLiteral("语文 补课")), QString());
    EXPECT_EQ(message, QStringLiteral("在输入的内容中不能含有如下符号  - ; ( ) ^ . , _ > = ●◆■▲     请核实! "));
}
