/*
 * Holds each grade's teacher assignment text while it is edited. The selected grade's text is
 * split into parts: part 0 for the whole grade and one part per class. The selected part is split
 * into item lines. StoreClassPart writes the items back into their part, and JoinGrade writes the
 * parts back into the grade's text; SelectGrade does both for the grade it leaves when changed is
 * set. The candidate list for the selected item is rebuilt from the roster, the subjects' member
 * texts or the grade's pool, and its empty first line stands for nobody. Load, TakeSources and
 * Open set the model up, in that order.
 */
#include "setup/core/teachers/StoredText.h"
#include "setup/core/teachers/AssignmentModel.h"

#include "setup/core/teachers/GradeParts.h"
#include "setup/core/teachers/TeacherTexts.h"

#include "platform/core/Prompts.h"
#include "platform/core/TextWidth.h"

#include "school/formats/AssignmentItem.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/RenameLog.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "school/store/RecordSets.h"

namespace {
// Above this many classes the class list's first line is the short "年级".
constexpr int kLongClassList = 11;
} // namespace

void CAssignmentModel::Load(CDatabase& db)
{
    m_grades.clear();
    CGradeSet rows(&db);
    rows.Open(CRecordSet::Snapshot);
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.m_GradeName.isEmpty())
            continue;
        // A negative class count reads as 0, and a stored dash reads as an empty rules or
        // assignment text.
        m_grades.append({rows.m_GradeName, qMax(0, int(rows.m_ClassNum)), StoredText::DashAsEmpty(rows.m_GradeObject),
                         StoredText::DashAsEmpty(rows.m_GradeMember)});
    }
    rows.Close();
    // Nothing is selected until Open or SelectGrade runs; the parts, items and candidates wait for
    // a grade.
    m_grade = -1;
    m_class = 0;
    m_parts.clear();
    m_items.clear();
    m_item = -1;
    m_candidates.clear();
    m_candidate = -1;
}

void CAssignmentModel::TakeSources(const QStringList& roster, const QStringList& subjects,
                                   const QStringList& memberTexts)
{
    m_roster = roster;
    m_subjects = subjects;
    m_memberTexts = memberTexts;
    fillCandidates();
}

void CAssignmentModel::Open()
{
    if (m_grades.isEmpty())
        return;
    // Open starts on the first grade with the recommended list. refreshAtOpening rebuilds every
    // grade from its template once and is then cleared, which leaves the last grade selected.
    m_chooser = Recommended;
    SelectGrade(0);
    if (refreshAtOpening) {
        RefreshAllGrades();
        refreshAtOpening = false;
    }
}

QStringList CAssignmentModel::ClassLines() const
{
    QStringList lines;
    const int count = m_grade < 0 ? 0 : m_grades[m_grade].classCount;
    lines << (count > kLongClassList ? TeacherTexts::WholeGradeShort : TeacherTexts::WholeGrade);
    for (int c = 1; c <= count; ++c)
        lines << QString::number(c);
    return lines;
}

QList<GradeAssignmentSource> CAssignmentModel::Sources() const
{
    QList<GradeAssignmentSource> sources;
    for (const AssignmentGrade& g : m_grades)
        sources.append({g.key, g.text, g.classCount});
    return sources;
}

void CAssignmentModel::SelectGrade(int grade)
{
    if (grade < 0 || grade >= m_grades.size())
        return;
    // The grade being left keeps its edits only when changed is set; the flag is not cleared here.
    if (changed && m_grade >= 0) {
        StoreClassPart();
        JoinGrade();
    }
    m_grade = grade;
    m_class = 0;
    split();
    showItems();
    m_joint = false;
    fillCandidates();
}

void CAssignmentModel::split()
{
    const AssignmentGrade& g = m_grades[m_grade];
    const QStringList keys = GradeParts::TemplateKeys(g.rules);
    m_parts.clear();
    // A grade without a text gets classCount + 1 bare template parts, and changed is set so that
    // they get stored.
    if (g.text.isEmpty()) {
        const QString bare = GradeParts::BuildPart(keys, QString());
        for (int c = 0; c <= g.classCount; ++c)
            m_parts << bare;
        changed = true;
        return;
    }
    // Part 0 is built from the template keys together with the stored whole-grade part.
    m_parts << GradeParts::BuildPart(keys, GradeAssignmentPart(g.text, 0));
    // A class added since the grade was last saved starts as a copy of the class before it.
    m_parts << SplitGradeAssignment(g.text, g.classCount, MissingClassPart::FromClassBefore);
}

void CAssignmentModel::showItems()
{
    if (m_parts.value(m_class).isEmpty()) {
        // An empty part is built from the template; for the whole grade that means every part.
        const QString bare = GradeParts::BuildPart(GradeParts::TemplateKeys(m_grades[m_grade].rules), QString());
        if (m_class == 0)
            for (QString& part : m_parts)
                part = bare;
        else
            m_parts[m_class] = bare;
        changed = true;
    }
    m_items = GradeParts::PartLines(m_parts[m_class]);
    m_item = m_items.isEmpty() ? -1 : 0;
}

void CAssignmentModel::SelectClass(int cls)
{
    if (m_grade < 0 || cls < 0 || cls > m_grades[m_grade].classCount)
        return;
    // The selected item's index carries over to the new class when that class has that many items;
    // otherwise the first item is selected.
    const int noted = m_item;
    if (changed)
        StoreClassPart();
    m_class = cls;
    showItems();
    m_joint = false;
    SelectItem(noted >= 0 && noted < m_items.size() ? noted : (m_items.isEmpty() ? -1 : 0));
}

void CAssignmentModel::SelectItem(int item)
{
    m_item = item >= 0 && item < m_items.size() ? item : -1;
    m_joint = false;
    m_chooser = Recommended;
    fillCandidates();
}

void CAssignmentModel::SetChooser(Chooser chooser)
{
    m_chooser = chooser;
    fillCandidates();
}

QString CAssignmentModel::itemText() const
{
    return m_item >= 0 && m_item < m_items.size() ? m_items[m_item] : QString();
}

int CAssignmentModel::subjectIndex(const QString& subject) const
{
    return int(m_subjects.indexOf(subject));
}

bool CAssignmentModel::teacherInOtherGrade(const QString& name) const
{
    for (int g = 0; g < m_grades.size(); ++g)
        if (g != m_grade && FindTeacherInAssignment(m_grades[g].text, name) >= 0)
            return true;
    return false;
}

void CAssignmentModel::fillCandidates()
{
    // The list always starts with the empty line, and that line is selected.
    m_candidates = QStringList{QString()};
    m_candidate = 0;
    const QString item = itemText();
    // The whole-school list is the full roster, even when no item is selected.
    if (m_chooser == WholeSchool) {
        m_candidates << m_roster;
        return;
    }
    if (item.isEmpty())
        return;
    const QString subject = GradeParts::SubjectOf(item);
    if (m_chooser == Recommended && m_class > 0) {
        // A class is offered its grade's pool of the subject, without its present teacher.
        const int at = FindListItemByKey(m_parts.value(0), subject);
        if (at < 0)
            return;
        const QString current = GradeParts::TeacherTextOf(item);
        for (const QString& t : AssignmentItemTeachers(GradeParts::ItemAt(m_parts[0], at)))
            if (t != current)
                m_candidates << t;
        return;
    }
    // The subject's member text is found by the subject's position in the subjects list. A subject
    // that is not listed, or has no member text, offers only the empty line.
    const int index = subjectIndex(subject);
    if (index < 0 || index >= m_memberTexts.size())
        return;
    for (const QString& m : ReadMemberList(m_memberTexts[index])) {
        if (m.isEmpty())
            continue;
        // Recommended leaves out teachers the item already names and teachers named anywhere in
        // another grade's text.
        if (m_chooser == Recommended && (FindTeacherInAssignment(item, m) >= 0 || teacherInOtherGrade(m)))
            continue;
        m_candidates << m;
    }
}

void CAssignmentModel::CandidateDoubleClicked(int line, IPrompts& prompts)
{
    if (!CanEdit() || m_item < 0 || line < 0 || line >= m_candidates.size())
        return;
    m_candidate = line;
    // On the whole-grade part a teacher joins the grade's pool. In joint mode the class item gains
    // one more teacher if CanAddJointTeacher allows it. Otherwise the teacher replaces the item's
    // teachers.
    if (m_class == 0) {
        addItemTeacher();
    } else if (m_joint) {
        if (!CanAddJointTeacher(m_items[m_item], m_candidates[line])) {
            prompts.Message(TeacherTexts::JointTooLong, HintCaption, IPrompts::Icon::Warning);
            return;
        }
        addItemTeacher();
    } else {
        setItemTeacher();
    }
    changed = true;
}

void CAssignmentModel::offerCandidates(const QStringList& names)
{
    // The lists that are not filtered by the item ("该科全部", "全校") already hold the teachers
    // coming back; each name is offered once.
    for (const QString& name : names)
        if (!name.isEmpty() && !m_candidates.contains(name))
            m_candidates << name;
}

void CAssignmentModel::takeCandidate(const QString& name)
{
    if (!name.isEmpty())
        m_candidates.removeAll(name);
}

void CAssignmentModel::addItemTeacher()
{
    QString item = m_items[m_item];
    const QString name = m_candidates[m_candidate];
    const QStringList former = AssignmentItemTeachers(item);
    // The empty line clears the item down to its key and offers its teachers again.
    if (name.isEmpty()) {
        offerCandidates(former);
        item = GradeParts::KeyOf(item);
    } else {
        takeCandidate(name);
        // A teacher the item names already is not named twice.
        if (!former.contains(name)) {
            item = GradeParts::KeyOf(item) + GradeParts::TeacherTextOf(item);
            // With nothing after the '=' the name follows it directly; after an existing teacher
            // it is joined with '+', so A and then B gives A+B.
            item += item.endsWith(QLatin1Char('=')) ? name : QLatin1Char('+') + name;
        }
    }
    m_items[m_item] = item;
    // Taking a candidate shortens the list, so the selection is kept inside it.
    m_candidate = qMin(m_candidate, int(m_candidates.size()) - 1);
}

void CAssignmentModel::setItemTeacher()
{
    const QString item = m_items[m_item];
    const QString name = m_candidates[m_candidate];
    const QStringList former = AssignmentItemTeachers(item);
    // Choosing the one teacher the item already has changes nothing.
    if (former.size() == 1 && former.first() == name)
        return;
    m_items[m_item] = GradeParts::KeyOf(item) + name;
    takeCandidate(name);
    // A single former teacher is offered back. When there were several, the class part is stored
    // and the recommended list is rebuilt instead.
    if (former.size() == 1) {
        offerCandidates(former);
    } else if (former.size() > 1) {
        StoreClassPart();
        m_chooser = Recommended;
        fillCandidates();
    }
    m_candidate = qMin(m_candidate, int(m_candidates.size()) - 1);
}

void CAssignmentModel::ItemDoubleClicked(int line, IPrompts& prompts) const
{
    if (m_class != 0 || line < 0 || line >= m_items.size())
        return;
    // Only whole-grade lines wider than ShowWholeWidth, measured by GbkWidth, are shown in full in
    // a message.
    if (GbkWidth(m_items[line]) > ShowWholeWidth)
        prompts.Message(m_items[line], QString());
}

bool CAssignmentModel::DeleteItem(IPrompts& prompts)
{
    if (!CanEditClassItem())
        return false;
    const QString subject = GradeParts::SubjectOf(m_items[m_item]);
    if (!prompts.YesNo(TeacherTexts::DeleteSubjectAsk.arg(m_grades[m_grade].key).arg(m_class).arg(subject),
                       TeacherTexts::AskCaption))
        return false;
    // The item's teachers go back to the candidates first, as for the empty line.
    m_candidate = 0;
    setItemTeacher();
    m_items.removeAt(m_item);
    // The item now at the same position becomes selected, or the last item after deleting the end,
    // or -1 when none is left.
    m_item = qMin(m_item, int(m_items.size()) - 1);
    StoreClassPart();
    fillCandidates();
    changed = true;
    return true;
}

std::optional<CAssignmentModel::PeriodQuestion> CAssignmentModel::PeriodQuestionForItem() const
{
    if (!CanEditClassItem())
        return std::nullopt;
    const QString item = m_items[m_item];
    // The periods come from the item, with DefaultPeriods passed as the fallback.
    return PeriodQuestion{TeacherTexts::AdjustPrompt.arg(m_grades[m_grade].key).arg(m_class).arg(GradeParts::SubjectOf(item)),
                          GradeParts::PeriodsOf(item, DefaultPeriods)};
}

void CAssignmentModel::SetItemPeriods(int periods)
{
    if (!CanEditClassItem())
        return;
    m_items[m_item] = GradeParts::WithPeriods(m_items[m_item], periods);
    changed = true;
}

bool CAssignmentModel::Refresh(IPrompts& prompts)
{
    if (!CanEdit() || m_grade < 0)
        return false;
    const QString key = m_grades[m_grade].key;
    const QString question = m_class > 0 ? TeacherTexts::RefreshClassAsk.arg(key).arg(m_class)
                                         : TeacherTexts::RefreshGradeAsk.arg(key);
    if (!prompts.YesNo(question, TeacherTexts::AskCaption))
        return false;
    rebuildFromTemplate();
    return true;
}

void CAssignmentModel::rebuildFromTemplate()
{
    // The shown part is stored first, so the rebuild keeps the edits made since the grade was
    // selected.
    StoreClassPart();
    const QStringList keys = GradeParts::TemplateKeys(m_grades[m_grade].rules);
    // A class rebuilds only its own part. The whole grade rebuilds parts 1 to classCount (1 to 4
    // in a four-class grade) and leaves part 0 as it is.
    const int first = m_class > 0 ? m_class : 1;
    const int last = m_class > 0 ? m_class : m_grades[m_grade].classCount;
    for (int c = first; c <= last; ++c)
        m_parts[c] = GradeParts::BuildPart(keys, m_parts[c]);
    showItems();
    fillCandidates();
    changed = true;
}

void CAssignmentModel::RefreshAllGrades()
{
    // Each SelectGrade stores the grade before it, which rebuildFromTemplate has marked changed.
    // The last grade stays selected with its rebuilt parts, which are joined into its text only by
    // a later SelectGrade or JoinGrade.
    for (int g = 0; g < m_grades.size(); ++g) {
        SelectGrade(g);
        rebuildFromTemplate();
    }
}

bool CAssignmentModel::AutoAssign(IPrompts& prompts)
{
    if (!CanAutoAssign())
        return false;
    if (!prompts.YesNo(TeacherTexts::AutoAssignAsk, TeacherTexts::AskCaption))
        return false;
    const int n = m_grades[m_grade].classCount;
    for (int i = 1; i <= n; ++i) {
        SelectClass(i);
        for (int j = 0; j < m_items.size(); ++j) {
            SelectItem(j);
            // Every item is cleared first, so the dealing never depends on an earlier run.
            m_candidate = 0;
            setItemTeacher();
            fillCandidates();
            const int a = int(m_candidates.size());
            // When only the empty line is left, the item stays cleared.
            if (a > 1) {
                // The count a includes the empty line, so a - 1 teachers share the n classes in
                // blocks of ceil(n / (a - 1)). With 7 classes and 3 teachers the block is 3:
                // classes 1-3 get candidate 1, classes 4-6 get candidate 2, and class 7 gets
                // candidate 3.
                const int block = (n + a - 2) / (a - 1);
                m_candidate = (i - 1) / block + 1;
                setItemTeacher();
            }
            changed = true;
        }
    }
    // The last class is stored before the whole grade is shown.
    StoreClassPart();
    SelectClass(0);
    return true;
}

void CAssignmentModel::StoreClassPart()
{
    if (m_grade >= 0 && m_class >= 0 && m_class < m_parts.size())
        m_parts[m_class] = JoinAssignmentPart(m_items);
}

void CAssignmentModel::JoinGrade()
{
    if (m_grade < 0 || m_parts.isEmpty())
        return;
    m_grades[m_grade].text = JoinGradeAssignment(m_parts[0], m_parts.mid(1));
}

void CAssignmentModel::ApplyRename(const CRenameLog& log)
{
    // Renames reach every grade's text, the split parts and the shown items, so no level keeps an
    // old name.
    for (AssignmentGrade& g : m_grades)
        RenameInGradeAssignment(g.text, log);
    for (QString& part : m_parts)
        RenameTeachersInText(part, log);
    for (QString& item : m_items)
        RenameTeachersInText(item, log);
    // A deleted teacher maps to empty and is then dropped from the roster.
    for (QString& name : m_roster)
        name = log.Map(name);
    m_roster.removeAll(QString());
    // The first candidate line stands for nobody; a deleted teacher leaves no other empty line.
    QStringList candidates{QString()};
    for (int i = 1; i < m_candidates.size(); ++i)
        if (const QString name = log.Map(m_candidates[i]); !name.isEmpty())
            candidates << name;
    m_candidates = candidates;
    m_candidate = qMin(m_candidate, int(m_candidates.size()) - 1);
}
