/*
 * Turns class ordinals into grades, class numbers and names and back again, and words a cell's
 * position, for the scheduler and the report. ClassOrdinals does the counting over the class
 * counts.
 */
#include "scheduling/core/SchoolData.h"

#include "scheduling/core/ClassOrdinals.h"
#include "scheduling/core/SchedulingTexts.h"

#include <algorithm>

namespace sched {

// With 4 morning and 3 afternoon periods, period 6 is afternoon 2 and period 8 is evening 1. A day
// outside 1 to 7 gets no weekday.
QString Frame::cellPosition(int period, int day) const
{
    const QString weekday = (day >= 1 && day <= 7) ? SchedulingTexts::WeekdayNames[day] : QString();
    if (period <= morning)
        return weekday + SchedulingTexts::MorningPeriod.arg(period);
    if (period - morning <= afternoon)
        return weekday + SchedulingTexts::AfternoonPeriod.arg(period - morning);
    return weekday + SchedulingTexts::EveningPeriod.arg(period - morning - afternoon);
}

// Grades without a key are left out; firstOrdinalOfGrade passes every count instead.
std::span<const int> SchoolData::gradeCounts() const
{
    return {classCounts.constData(), size_t(std::min(gradeKeys.size(), classCounts.size()))};
}

int SchoolData::classCount() const
{
    return ClassOrdinals::ClassCount(gradeCounts());
}

int SchoolData::gradeOfOrdinal(int ordinal) const
{
    return ClassOrdinals::GradeOfOrdinal(gradeCounts(), ordinal);
}

int SchoolData::firstOrdinalOfGrade(int grade) const
{
    return ClassOrdinals::FirstOrdinalOfGrade({classCounts.constData(), size_t(classCounts.size())}, grade);
}

int SchoolData::classNumberOf(int ordinal) const
{
    const int g = gradeOfOrdinal(ordinal);
    // Gives 0 past the last class; otherwise ordinal 7 in a grade starting at ordinal 5 is class
    // 3.
    return g < 0 ? 0 : ordinal - firstOrdinalOfGrade(g) + 1;
}

QString SchoolData::plainName(int ordinal) const
{
    const int g = gradeOfOrdinal(ordinal);
    if (g < 0)
        return QString();
    return gradeKeys[g] + QLatin1Char('.') + QString::number(classNumberOf(ordinal));
}

QStringList SchoolData::plainNames() const
{
    QStringList names;
    for (int k = 1; k <= classCount(); ++k)
        names << plainName(k);
    return names;
}

QString SchoolData::displayName(int ordinal, bool plain) const
{
    const int g = gradeOfOrdinal(ordinal);
    if (g < 0)
        return QString();
    const int number = classNumberOf(ordinal);
    QString name = customClassName ? customClassName(g, number) : QString();
    if (name.isEmpty())
        name = QString::number(number);
    QString text = gradeKeys[g] + QLatin1Char('.') + name;
    if (!plain)
        text += SchedulingTexts::ClassNameSuffix;
    return text;
}

int SchoolData::ordinalOfPlainName(const QString& name) const
{
    // Splitting at the last dot lets a grade key contain a dot. The trimmed number must lie from 1
    // to the grade's class count.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    const int g = int(gradeKeys.indexOf(name.left(dot)));
    bool ok = false;
    const int number = name.mid(dot + 1).trimmed().toInt(&ok);
    if (g < 0 || !ok || g >= classCounts.size() || number < 1 || number > classCounts[g])
        return 0;
    return firstOrdinalOfGrade(g) + number - 1;
}

const SubjectEntry* SchoolData::findSubject(const QString& name) const
{
    // The first entry with that name wins. The pointer points into subjects and holds only while
    // the list is unchanged.
    for (const SubjectEntry& s : subjects)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace sched
