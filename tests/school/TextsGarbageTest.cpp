/*
 * Feeds pseudo-random texts through each reader and writer in the school formats, so that each one
 * meets separators at the ends, doubled, and next to double-width characters. Most calls only have
 * to return. Two results are also checked: a read grade assignment must hold exactly the requested
 * number of classes, and a found name separator must not put the rest past the text's end. One
 * shared seed drives every text, so a failing round can be repeated.
 */
#include "school/formats/AssignmentItem.h"
#include "school/formats/CompositeLesson.h"
#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/NameSeparator.h"
#include "school/formats/RenameLog.h"
#include "school/formats/TeacherRuleText.h"
#include "school/formats/TextHelpers.h"
#include "school/formats/WeekPlanText.h"

#include <gtest/gtest.h>

namespace {

// Texts built from every separator, digits, blanks and Chinese characters, so that each reader
// meets separators at the ends, doubled and next to double-width characters.
QString GarbageText(unsigned& seed, int length)
{
    static const QString alphabet = QString::fromUtf8("-_=+,()^.>;]*s0123456789 　，\t\n沖奮鋆张三全校");
    QString text;
    for (int i = 0; i < length; ++i) {
        // A linear congruential step. Because the seed is passed by reference, consecutive calls
        // continue one sequence, and a fixed start gives the same texts on each run.
        seed = seed * 1103515245u + 12345u;
        // The upper bits of this generator's state vary far less regularly than the low ones, so
        // the index is taken from seed >> 16.
        text += alphabet[int((seed >> 16) % unsigned(alphabet.size()))];
    }
    return text;
}

TEST(TextsGarbage, EveryReaderSurvivesGarbage)
{
    unsigned seed = 7;
    CRenameLog log;
    // One rename deletes a name and one replaces a character with another from the alphabet, so
    // the renaming readers meet both cases.
    log.LogRename(QStringLiteral("张三"), QString());
    log.LogRename(QStringLiteral("沖"), QStringLiteral("奮"));
    // Text lengths cycle through 0 to 23 and name lengths through 0 to 2, so empty texts and empty
    // keys come up every few rounds.
    for (int round = 0; round < 3000; ++round) {
        const QString t = GarbageText(seed, round % 24);
        const QString name = GarbageText(seed, round % 3);
        ReadMemberList(t);
        QString members = t;
        RenameInMemberList(members, log);
        ReadAssignmentItem(t);
        FindTeacherInAssignment(t, name);
        FindItemWithKey(t, name);
        WeekPlanHeadsInPart(t, name);
        QString grade = t;
        RenameInGradeAssignment(grade, log);
        // Whatever the text holds, the result must have exactly the requested class count, which
        // here runs from 0 to 3.
        const GradeAssignment g = ReadGradeAssignment(t, round % 4, MissingClassPart(round % 2));
        EXPECT_EQ(g.classes.size(), round % 4);
        ReadWeekPlan(t);
        CollectWeekPlanEntries({{name, t, 3}}, name);
        ReadGradeRules(t);
        ReadHalfDayLimits(t);
        ReadDoublePeriodWishes(t);
        ReadGradeSubjects(t);
        ReadGradeSubjectParts(t);
        ReadForbiddenCells(t);
        ForbiddenRanges(t);
        IsClassCellForbidden(t, name, 1, 1, 1);
        ReplaceForbiddenRange(t, name, {{1, 1}});
        ReadDisablePos(t);
        IsTeacherCellForbidden(t, name, 1, 1);
        TeacherForbiddenEntry(t, name);
        IsSameDayTeacher(t, name);
        ListsShareItem(t, name, QLatin1Char('+'));
        CollectEnclosedParts(t, QLatin1Char(']'), QLatin1Char('='));
        FindListItemByKey(t, name);
        FormatCompositeCellText(t, name, t, true);
        SelectCompositePartsByRoom(t, name, t, name);
        FindCompositePartOfTeacher(t, t, name, name);
        const NameSeparator s = FindNameSeparator(t, round % 2 == 0);
        EXPECT_LE(s.restStart, t.size());
    }
}

} // namespace
