#include "scheduling/core/SchoolData.h"

#include "scheduling/core/SchedulingTexts.h"

namespace sched {

QString Frame::cellPosition(int period, int day) const
{
    const QString weekday = (day >= 1 && day <= 7) ? SchedulingTexts::WeekdayNames[day] : QString();
    if (period <= morning)
        return weekday + SchedulingTexts::MorningPeriod.arg(period);
    if (period - morning <= afternoon)
        return weekday + SchedulingTexts::AfternoonPeriod.arg(period - morning);
    return weekday + SchedulingTexts::EveningPeriod.arg(period - morning - afternoon);
}

int SchoolData::classCount() const
{
    int total = 0;
    for (int g = 0; g < gradeKeys.size() && g < classCounts.size(); ++g)
        total += classCounts[g];
    return total;
}

int SchoolData::gradeOfOrdinal(int ordinal) const
{
    int before = 0;
    for (int g = 0; g < gradeKeys.size() && g < classCounts.size(); ++g) {
        if (ordinal > before && ordinal <= before + classCounts[g])
            return g;
        before += classCounts[g];
    }
    return -1;
}

int SchoolData::firstOrdinalOfGrade(int grade) const
{
    int before = 0;
    for (int g = 0; g < grade && g < classCounts.size(); ++g)
        before += classCounts[g];
    return before + 1;
}

int SchoolData::classNumberOf(int ordinal) const
{
    const int g = gradeOfOrdinal(ordinal);
    return g < 0 ? 0 : ordinal - firstOrdinalOfGrade(g) + 1;
}

QString SchoolData::plainName(int ordinal) const
{
    const int g = gradeOfOrdinal(ordinal);
    if (g < 0)
        return QString();
    return gradeKeys[g] + QLatin1Char('.') + QString::number(classNumberOf(ordinal));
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
    for (const SubjectEntry& s : subjects)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace sched
