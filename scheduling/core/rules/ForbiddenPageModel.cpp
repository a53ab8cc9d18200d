/*
 * Backs a page that edits forbidden cells per subject name, keeping each name's forbidden text in
 * m_texts. Selection cascades from name to range to class to the marked cells: each Select call
 * rebuilds the lists below it and resets their choice. A click toggles a mark and rewrites that
 * range's segment of the current text. SetOnlyShow restricts names, ranges and classes to what the
 * text already holds.
 */
#include "scheduling/core/rules/ForbiddenPageModel.h"

#include "school/formats/ForbiddenCellText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/SharedTexts.h"
#include "scheduling/core/rules/RulesTexts.h"

#include <algorithm>

ForbiddenPageModel::ForbiddenPageModel(const RulesData& data)
    : m_frame(data.frame), m_marks(data.frame)
{
    // The first subject with a given name wins; later duplicates are skipped.
    for (const RuleSubject& s : data.subjects) {
        if (m_texts.contains(s.name))
            continue;
        m_names << s.name;
        m_texts.insert(s.name, s.forbidden);
    }
    // Ranges exist only for grades that have classes, as in the view's grade list.
    for (const RuleGrade& g : data.grades)
        if (g.classCount > 0)
            m_grades.append({g.key, g.classCount, g.rules});
    listNames();
}

void ForbiddenPageModel::listNames()
{
    // In only-show mode, names with empty text are hidden; all selection is reset and the first
    // name picked.
    m_listed.clear();
    for (const QString& name : m_names)
        if (!m_onlyShow || !m_texts.value(name).isEmpty())
            m_listed << name;
    m_name = -1;
    m_ranges.clear();
    m_classes.clear();
    m_range = m_class = -1;
    m_classesEnabled = false;
    m_marks.Clear();
    if (!m_listed.isEmpty())
        SelectName(0);
}

bool ForbiddenPageModel::hasSegment(const QString& range) const
{
    return ForbiddenRanges(currentText()).contains(range);
}

void ForbiddenPageModel::SelectName(int index)
{
    if (index < 0 || index >= m_listed.size())
        return;
    m_name = index;
    const QString name = CurrentName();
    m_ranges.clear();
    // In full mode, the ranges are the school plus each grade whose rules list the subject.
    if (!m_onlyShow) {
        m_ranges << SchoolRange;
        for (const Grade& g : m_grades)
            if (ReadGradeSubjects(g.rules).contains(name))
                m_ranges << g.key;
    } else {
        // Only what the text holds, also a grade that no longer lists the subject: its
        // segment is still in force.
        if (hasSegment(SchoolRange))
            m_ranges << SchoolRange;
        for (const Grade& g : m_grades) {
            // A grade is listed if its own segment or any of its class segments is present.
            bool held = hasSegment(g.key);
            for (int n = 1; n <= g.classCount && !held; ++n)
                held = hasSegment(ClassRange(g.key, n));
            if (held)
                m_ranges << g.key;
        }
    }
    m_range = -1;
    m_classes.clear();
    m_class = -1;
    m_classesEnabled = false;
    m_marks.Clear();
    if (!m_ranges.isEmpty())
        SelectRange(0);
}

void ForbiddenPageModel::SelectRange(int index)
{
    if (index < 0 || index >= m_ranges.size())
        return;
    m_range = index;
    m_classes.clear();
    m_class = -1;
    m_classesEnabled = false;
    const QString range = m_ranges[index];
    // A grade range lists a whole-grade entry and then class numbers 1 to count, limited in
    // only-show mode to those with a segment, and selects the first entry.
    if (range != SchoolRange) {
        const auto g = std::find_if(m_grades.cbegin(), m_grades.cend(), [&](const Grade& x) { return x.key == range; });
        const int count = g == m_grades.cend() ? 0 : g->classCount;
        if (!m_onlyShow || hasSegment(range))
            m_classes << RulesTexts::WholeGrade;
        for (int n = 1; n <= count; ++n)
            if (!m_onlyShow || hasSegment(ClassRange(range, n)))
                m_classes << QString::number(n);
        m_classesEnabled = true;
        if (!m_classes.isEmpty())
            m_class = 0;
    }
    showRange();
}

void ForbiddenPageModel::SelectClass(int index)
{
    if (index < 0 || index >= m_classes.size())
        return;
    m_class = index;
    showRange();
}

QString ForbiddenPageModel::CurrentRange() const
{
    if (m_range < 0)
        return QString();
    const QString range = m_ranges[m_range];
    // No class choice or the whole-grade entry means the grade key itself; otherwise the class
    // range is built from the number.
    if (!m_classesEnabled || m_class < 0 || m_classes[m_class] == RulesTexts::WholeGrade)
        return range;
    return ClassRange(range, m_classes[m_class].toInt());
}

void ForbiddenPageModel::showRange()
{
    const QString range = CurrentRange();
    if (range.isEmpty())
        m_marks.Clear();
    else
        m_marks.SetCells(ForbiddenCellsOfRange(currentText(), range));
}

bool ForbiddenPageModel::Click(int row, int column)
{
    const QString range = CurrentRange();
    if (m_name < 0 || range.isEmpty() || !m_marks.Click(row, column))
        return false;
    const QString text = ReplaceForbiddenRange(currentText(), range, m_marks.Marked());
    // A result equal to EmptyTextMark is stored as empty text.
    m_texts[CurrentName()] = text == EmptyTextMark ? QString() : text;
    m_changed = true;
    return true;
}

void ForbiddenPageModel::ClearSelected()
{
    if (m_name < 0)
        return;
    m_texts[CurrentName()].clear();
    m_changed = true;
    if (!m_onlyShow) {
        showRange();
        return;
    }
    // In only-show mode, the cleared name no longer qualifies, so it is dropped and the name
    // before it is selected, or the first one.
    const int previous = m_name;
    m_listed.removeAt(previous);
    m_name = -1;
    m_ranges.clear();
    m_classes.clear();
    m_range = m_class = -1;
    m_classesEnabled = false;
    m_marks.Clear();
    if (!m_listed.isEmpty())
        SelectName(std::max(0, previous - 1));
}

bool ForbiddenPageModel::ClearEnabled() const
{
    return m_name >= 0 && !currentText().isEmpty();
}

QString ForbiddenPageModel::Label() const
{
    if (m_name < 0)
        return RulesTexts::NoNameLabel;
    const QString name = CurrentName();
    // Names starting with '^' are labelled as groups, the rest as subjects.
    QString label = (name.startsWith(QLatin1Char('^')) ? RulesTexts::GroupLabel : RulesTexts::SubjectLabel) + name
                    + RulesTexts::RangesLabel;
    const QStringList ranges = ForbiddenRanges(currentText());
    if (ranges.isEmpty())
        return label + RulesTexts::NoRanges;
    for (const QString& r : ranges)
        label += r + QStringLiteral("  ");
    return label;
}

void ForbiddenPageModel::SetOnlyShow(bool on)
{
    m_onlyShow = on;
    listNames();
}
