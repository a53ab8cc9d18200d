/*
 * Edits the per-grade rule texts one grade at a time. The texts stay as read in m_texts,
 * SelectGrade parses the shown grade's text into m_rows, and keepShown writes those rows back
 * before another grade is shown or Texts() collects the result. The buttons change only the
 * selected row and set m_changed, which RulesSession checks before saving grade texts.
 */
#include "scheduling/core/rules/GradeRulesPageModel.h"

#include "school/formats/GradeRuleText.h"
#include "school/formats/SharedTexts.h"
#include "scheduling/core/rules/RulesTexts.h"

#include <algorithm>

GradeRulesPageModel::GradeRulesPageModel(const RulesData& data, int adjacentDaySwitch)
    : m_adjacent(adjacentDaySwitch != 0)
{
    for (const RuleGrade& g : data.grades) {
        m_keys << g.key;
        m_texts << g.rules;
    }
    if (!m_keys.isEmpty())
        SelectGrade(0);
}

QStringList GradeRulesPageModel::Grades() const
{
    return m_keys;
}

void GradeRulesPageModel::SelectGrade(int index)
{
    if (index < 0 || index >= m_keys.size())
        return;
    // The old rows are written back first, so switching grades loses no edits; reselecting the
    // shown grade rewrites and reparses its text.
    keepShown();
    m_shown = index;
    m_rows.clear();
    for (const GradeRuleItem& item : ReadGradeRules(m_texts[index])) {
        const GradeRule rule = item.Rule();
        // Groups are clamped to 0..MaxDoublePeriodGroups, a negative limit becomes NoLimit, and a
        // weekly part that is not a number reads as 0.
        m_rows.append({item.SubjectPart(), item.weekly.toInt(), std::clamp(rule.groups, 0, MaxDoublePeriodGroups),
                       rule.morning < 0 ? NoLimit : rule.morning, rule.afternoon < 0 ? NoLimit : rule.afternoon});
    }
    m_row = m_rows.isEmpty() ? -1 : 0;
}

void GradeRulesPageModel::SelectRow(int index)
{
    if (index >= 0 && index < m_rows.size())
        m_row = index;
}

void GradeRulesPageModel::keepShown()
{
    if (m_shown < 0)
        return;
    QList<GradeRuleItem> items;
    for (const Row& r : m_rows) {
        GradeRuleItem item;
        // Without an underscore the whole part is the subject, since left() of a negative count
        // gives the whole string, and weekly stays empty.
        const qsizetype underscore = r.subjectPart.indexOf(QLatin1Char('_'));
        item.subject = r.subjectPart.left(underscore);
        item.weekly = underscore < 0 ? QString() : r.subjectPart.mid(underscore + 1);
        item.rulePart = FormatGradeRule({true, r.groups, r.morning, r.afternoon});
        items << item;
    }
    const QString text = WriteGradeRules(items);
    m_texts[m_shown] = text == EmptyTextMark ? QString() : text;
}

void GradeRulesPageModel::GroupsUp()
{
    if (m_row < 0)
        return;
    Row& r = m_rows[m_row];
    // The stored count is one digit, and a pair needs two lessons.
    if (r.weekly >= 2 * r.groups + 2 && r.groups < MaxDoublePeriodGroups) {
        // With weekly 5, groups go from 0 to 1 (5 ≥ 2) and from 1 to 2 (5 ≥ 4), but not to 3 (5 <
        // 6).
        ++r.groups;
        m_changed = true;
    }
}

void GradeRulesPageModel::GroupsDown()
{
    if (m_row < 0 || m_rows[m_row].groups <= 0)
        return;
    --m_rows[m_row].groups;
    m_changed = true;
}

void GradeRulesPageModel::limitUp(int Row::*limit)
{
    if (m_row < 0)
        return;
    Row& r = m_rows[m_row];
    // NoLimit is not raised further, and a number reaching the weekly count becomes NoLimit: with
    // weekly 4, a morning limit of 3 becomes NoLimit.
    if (r.*limit == NoLimit)
        return;
    const int next = r.*limit + 1;
    r.*limit = next >= r.weekly ? NoLimit : next;
    m_changed = true;
}

void GradeRulesPageModel::limitDown(int Row::*lowered, int Row::*other)
{
    if (m_row < 0)
        return;
    Row& r = m_rows[m_row];
    if (r.*lowered == 0)
        return;
    // Lowering from NoLimit starts at the weekly count: with weekly 4, morning goes from NoLimit
    // to 3, and with afternoon 0 the check below sees 0 + 3 < 4 and raises afternoon to 1.
    const int b = r.*lowered == NoLimit ? r.weekly : r.*lowered;
    if (b <= 0)
        return;
    r.*lowered = b - 1;
    // The two limits together still leave room for every weekly lesson.
    if (r.*other != NoLimit && r.*other + (b - 1) < r.weekly) {
        const int next = r.*other + 1;
        r.*other = next >= r.weekly ? NoLimit : next;
    }
    m_changed = true;
}

void GradeRulesPageModel::MorningUp() { limitUp(&Row::morning); }
void GradeRulesPageModel::AfternoonUp() { limitUp(&Row::afternoon); }
void GradeRulesPageModel::MorningDown() { limitDown(&Row::morning, &Row::afternoon); }
void GradeRulesPageModel::AfternoonDown() { limitDown(&Row::afternoon, &Row::morning); }

QString GradeRulesPageModel::LimitText(int limit)
{
    return limit == NoLimit ? RulesTexts::NoLimit : QString::number(limit);
}

QHash<QString, QString> GradeRulesPageModel::Texts()
{
    // The shown rows are written back first, so this is not const; for a repeated key the first
    // row's text is returned.
    keepShown();
    QHash<QString, QString> texts;
    for (int i = 0; i < m_keys.size(); ++i)
        if (!texts.contains(m_keys[i]))
            texts.insert(m_keys[i], m_texts[i]);
    return texts;
}
