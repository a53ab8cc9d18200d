/*
 * Holds the framework dialog's first page in memory: it loads subjects and grades from the
 * database, switches school type, adds, imports or deletes subjects and steps class counts.
 * m_schoolType is the stored type and m_chosenType the pending one. fillDefaults and
 * AcceptCustomGrades replace whole lists, while m_subjectsChanged, m_gradesState and
 * m_typeReplacedGrades tell the save what changed and whether grade renames can still be matched.
 * Load must come first, since usesOf reads through the database pointer it keeps.
 */
#include "setup/core/framework/SubjectGradeModel.h"

#include "platform/core/Database.h"
#include "platform/core/Prompts.h"
#include "school/formats/TextHelpers.h"
#include "setup/core/framework/SubjectUseText.h"
#include "school/store/RecordSets.h"
#include "setup/core/framework/FrameworkTexts.h"
#include "setup/core/framework/SubjectListImport.h"
#include "setup/core/lists/NameFile.h"

namespace {
// A leading caret marks a name as a teacher group rather than a subject.
const QChar kGroupMark = QLatin1Char('^');
}

void SubjectGradeModel::Load(CDatabase& db, int schoolType)
{
    // Out-of-range types are clamped, so 7 becomes 4 and -1 becomes 0, which keeps later switches
    // on the type in range.
    m_schoolType = m_chosenType = qBound(0, schoolType, SchoolDefaults::TypeCount - 1);
    m_subjects.clear();
    m_grades.clear();
    // The pointer is kept for usesOf, so the database must stay valid while deletions can be asked
    // for.
    m_db = &db;
    CObjectSet objects(&db);
    objects.Open(CRecordSet::Snapshot);
    for (; !objects.IsEOF(); objects.MoveNext())
        if (!objects.m_CourseName.isEmpty())
            m_subjects.append(objects.m_CourseName);
    CGradeSet grades(&db);
    grades.Open(CRecordSet::Snapshot);
    for (; !grades.IsEOF(); grades.MoveNext())
        if (!grades.m_GradeName.isEmpty())
            m_grades.append({grades.m_GradeName, grades.m_ClassNum});
    // The loaded grades are the baseline that RenamedKeys compares against.
    m_storedGrades = m_grades;
    // Every change flag is reset, so a reload drops the edits made in memory.
    m_typeReplacedGrades = false;
    m_subjectsChanged = false;
    m_gradesState = GradesUnchanged;
}

QStringList SubjectGradeModel::PlainSubjects() const
{
    QStringList plain;
    for (const QString& name : m_subjects)
        if (!name.startsWith(kGroupMark))
            plain.append(name);
    return plain;
}

int SubjectGradeModel::TotalClasses() const
{
    int total = 0;
    for (const GradeCount& grade : m_grades)
        total += grade.classes;
    return total;
}

QHash<QString, QString> SubjectGradeModel::RenamedKeys() const
{
    // Once a type choice has replaced the grades, old keys no longer correspond to new ones, so no
    // renames are reported.
    return m_typeReplacedGrades ? QHash<QString, QString>() : GradeCounts::RenamedKeys(m_storedGrades, m_grades);
}

void SubjectGradeModel::fillDefaults(int type)
{
    // Both types move together here, unlike the custom path of ChooseType, which moves only the
    // pending type.
    m_typeReplacedGrades = true;
    m_schoolType = m_chosenType = type;
    m_subjects = SchoolDefaults::Subjects(type);
    m_grades = SchoolDefaults::Grades(type);
    m_subjectsChanged = true;
    m_gradesState = GradesReplaced;
}

SubjectGradeModel::TypeChoice SubjectGradeModel::FillDefaultsIfEmpty()
{
    if (!m_subjects.isEmpty())
        return TypeChoice::Unchanged;
    // A new custom school has no defaults to fill, but its subjects are still flagged as changed.
    if (m_schoolType == SchoolDefaults::Custom) {
        m_subjectsChanged = true;
        return TypeChoice::CustomPage;
    }
    fillDefaults(m_schoolType);
    return TypeChoice::Filled;
}

SubjectGradeModel::TypeChoice SubjectGradeModel::ChooseType(int type)
{
    // Picking the current type, or a number outside 0..4, resets the pending choice and leaves the
    // lists alone.
    if (type < 0 || type >= SchoolDefaults::TypeCount || type == m_schoolType) {
        m_chosenType = m_schoolType;
        return TypeChoice::Unchanged;
    }
    if (type == SchoolDefaults::Custom) {
        // Only the pending type moves here; the lists stay until the custom page ends, and
        // CancelCustomType undoes this.
        m_chosenType = type;
        return TypeChoice::CustomPage;
    }
    fillDefaults(type);
    return TypeChoice::Filled;
}

void SubjectGradeModel::AcceptCustomGrades(const QList<GradeCount>& grades, bool fromTypeChoice)
{
    m_grades = grades;
    m_gradesState = GradesReplaced;
    // When the custom page was opened by a type choice, it also brings the custom subject
    // defaults; when it was opened otherwise, only the grades are replaced.
    if (fromTypeChoice) {
        m_typeReplacedGrades = true;
        m_chosenType = SchoolDefaults::Custom;
        m_subjects = SchoolDefaults::Subjects(SchoolDefaults::Custom);
        m_subjectsChanged = true;
    }
}

SubjectGradeModel::AddResult SubjectGradeModel::AddName(const QString& text, bool asGroup, IPrompts& prompts)
{
    // Blank input returns Empty without a message.
    QString name = WithoutBlanks(text.trimmed());
    if (name.isEmpty())
        return AddResult::Empty;
    if (!HasNoReservedChars(name, true)) {
        prompts.Message(FrameworkTexts::ReservedName, FrameworkTexts::ReservedCaption, IPrompts::Icon::Warning);
        return AddResult::Reserved;
    }
    // The mark is added after the reserved-character check and before the duplicate check, so a
    // group and a subject with the same text can both exist.
    if (asGroup)
        name.prepend(kGroupMark);
    if (m_subjects.contains(name))
        return AddResult::Exists;
    m_subjects.append(name);
    m_subjectsChanged = true;
    return AddResult::Added;
}

bool SubjectGradeModel::ImportFile(const QString& path, IPrompts& prompts)
{
    QString text;
    // A refused file has already shown its own message in NameFile::Read, so only an unreadable
    // file is reported here.
    switch (NameFile::Read(path, prompts, &text)) {
    case NameFile::Outcome::CannotRead:
        prompts.Message(FrameworkTexts::ImportFailed, QString());
        return false;
    case NameFile::Outcome::Refused:
        return false;
    case NameFile::Outcome::Read:
        break;
    }
    const SubjectListImport::Result read = SubjectListImport::Parse(text);
    switch (read.status) {
    case SubjectListImport::Result::TooLong:
        prompts.Message(FrameworkTexts::ImportFailed, QString());
        return false;
    case SubjectListImport::Result::Reserved:
        prompts.Message(FrameworkTexts::ImportReserved.arg(read.offending), FrameworkTexts::ReservedCaption,
                        IPrompts::Icon::Warning);
        return false;
    case SubjectListImport::Result::TooMany:
        prompts.Message(FrameworkTexts::ImportTooMany.arg(SubjectListImport::MaxNames), QString());
        return false;
    case SubjectListImport::Result::Ok:
        break;
    }
    int added = 0;
    // Names already listed are skipped silently, so importing the same file twice adds 0 the
    // second time and returns false.
    for (const QString& name : read.names) {
        if (m_subjects.contains(name))
            continue;
        m_subjects.append(name);
        ++added;
    }
    if (added > 0)
        m_subjectsChanged = true;
    // The count is shown even when nothing was added.
    prompts.Message(FrameworkTexts::ImportDone.arg(added), QString());
    return added > 0;
}

bool SubjectGradeModel::DeleteSubject(int index, IPrompts& prompts)
{
    // An index out of range is ignored without a message.
    if (index < 0 || index >= m_subjects.size())
        return false;
    // Lessons and assignments of a subject that no longer exists would be placed again by every
    // run: what uses it goes first, in the grades' subjects and the timetable.
    if (const QString uses = usesOf(m_subjects[index]); !uses.isEmpty()) {
        prompts.Message(FrameworkTexts::SubjectInUse.arg(m_subjects[index], uses), FrameworkTexts::DeleteCaption,
                        IPrompts::Icon::Warning);
        return false;
    }
    // The question comes only after the use check has passed, so the user is never asked about a
    // subject that is still in use.
    if (!prompts.YesNo(FrameworkTexts::DeleteSubjectHead + m_subjects[index] + FrameworkTexts::DeleteSubjectTail,
                       FrameworkTexts::DeleteCaption))
        return false;
    m_subjects.removeAt(index);
    m_subjectsChanged = true;
    return true;
}

QString SubjectGradeModel::usesOf(const QString& subject) const
{
    // Before Load there is no database, so every subject counts as unused.
    if (!m_db)
        return QString();
    try {
        return SubjectUseText::Lines(SubjectUses::Of(*m_db, subject));
    } catch (const DbError&) {
        // Rows that cannot be read are reported by the dialog's save.
        return QString();
    }
}

bool SubjectGradeModel::CountUp(int row, IPrompts& prompts)
{
    return stepCount(row, +1, prompts);
}

bool SubjectGradeModel::CountDown(int row, IPrompts& prompts)
{
    return stepCount(row, -1, prompts);
}

bool SubjectGradeModel::stepCount(int row, int step, IPrompts& prompts)
{
    // A refused step returns before the state is touched.
    if (!GradeCounts::Step(m_grades, row, step, MinClasses, FrameworkTexts::ClassesBelow0, prompts))
        return false;
    // A replaced list stays replaced: the grade subjects must still be looked at.
    if (m_gradesState == GradesUnchanged)
        m_gradesState = CountsChanged;
    return true;
}
