/*
 * Keeps one line per subject with a limit from 0 to TopLimit and steps the selected line's value.
 * Select copies the value into m_current, Increase and Decrease move m_current and write it back
 * through rewrite, and StoredLimits turns the lines into the values the table stores.
 */
#include "scheduling/core/rules/LimitsPageModel.h"

#include "platform/core/ProfileValues.h"
#include "school/formats/ForbiddenCellText.h"
#include "scheduling/core/rules/RulesTexts.h"

#include <algorithm>

namespace {
bool ShownAlone(int value)
{
    return value <= 0 || value >= LimitsPageModel::TopLimit;
}
} // namespace

LimitsPageModel::LimitsPageModel(const QList<RuleSubject>& subjects, int maxAuto)
{
    // Names starting with '^' are teacher groups and get no line; limits are clamped, so a stored
    // 150 shows as 99.
    for (const RuleSubject& s : subjects)
        if (!s.name.startsWith(QLatin1Char('^')))
            m_lines.append({s.name, std::clamp(s.limit, 0, TopLimit)});
    SetMaxAuto(maxAuto);
    if (!m_lines.isEmpty())
        Select(0);
}

QString LimitsPageModel::Line(int index) const
{
    if (index < 0 || index >= m_lines.size())
        return QString();
    const LimitLine& l = m_lines[index];
    return ShownAlone(l.value) ? l.name : l.name + RulesTexts::LimitSeparator + QString::number(l.value);
}

QStringList LimitsPageModel::Lines() const
{
    QStringList lines;
    for (int i = 0; i < count(); ++i)
        lines << Line(i);
    return lines;
}

void LimitsPageModel::Select(int index)
{
    if (index < 0 || index >= m_lines.size())
        return;
    m_selected = index;
    // What the line shows is the value: a name alone is no limit.
    const int value = m_lines[index].value;
    // A value of 0 and a value of TopLimit both start the stepper at 0.
    m_current = ShownAlone(value) ? 0 : value;
    m_canIncrease = true;
    m_canDecrease = m_current > 0;
}

void LimitsPageModel::Increase()
{
    if (m_selected < 0)
        return;
    // At TopLimit a press only disables increasing and writes nothing; from 98 one press writes
    // 99, which then shows the name alone.
    if (m_current + 1 > TopLimit) {
        m_current = TopLimit;
        m_canIncrease = false;
        return;
    }
    ++m_current;
    m_canDecrease = true;
    rewrite();
}

void LimitsPageModel::Decrease()
{
    if (m_selected < 0)
        return;
    if (m_current - 1 < 0) {
        m_current = 0;
        m_canDecrease = false;
        return;
    }
    --m_current;
    m_canIncrease = true;
    rewrite();
}

void LimitsPageModel::rewrite()
{
    m_lines[m_selected].value = m_current;
    m_changed = true;
}

void LimitsPageModel::SetMaxAuto(int value)
{
    m_maxAuto = std::clamp(value, ProfileTable::MaxAutoLow, ProfileTable::MaxAutoHigh);
}

QHash<QString, int> LimitsPageModel::StoredLimits() const
{
    QHash<QString, int> limits;
    // For a repeated name only the first line's value is stored.
    for (const LimitLine& l : m_lines)
        if (!limits.contains(l.name))
            limits.insert(l.name, SimultaneousLimitToStore(l.value));
    return limits;
}
