/*
 * Provides the windowless parts of batch output. ChangedMemberQueryOf collects the model state
 * that FindChangedMembers needs to list the teachers or classes whose cells carry a change date in
 * a range. ListClassesOfScope picks the classes of a scope. RunBatch shows and outputs each member
 * in order, and BatchFailureText reports the members it skipped or that failed. BatchFileNames
 * gives each member's export a file name that differs from the others in the same batch, ignoring
 * case.
 */
#include "view/core/output/BatchOutput.h"

#include "school/formats/AssignmentItem.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/SharedTexts.h"
#include "view/core/ClassAddressing.h"
#include "view/core/CourseModel.h"
#include "view/core/output/ExportFiles.h"
#include "view/core/output/OutputTexts.h"

#include <QPair>

#include <algorithm>
#include <utility>

namespace {

const QString RangeOrderWrong = QStringLiteral("起止日期顺序有错！");
const QString StartInFuture = QStringLiteral("开始日期设置出错，应设为当前日期之前！");

// Empty names, the no-name text and names already listed are skipped, so the first-seen order is
// kept.
void AddOnce(QStringList& list, const QString& name)
{
    if (!name.isEmpty() && name != NoNameText && !list.contains(name))
        list.append(name);
}

QString WithoutMarkers(QString text)
{
    // Every occurrence of each marker is removed before names are compared with the roster.
    for (const QString& marker : {SchoolMarker, DepartmentMarker, GradeMarker})
        text.remove(marker);
    return text;
}

// The teachers of the lesson in a cell: it carries every rename, so a name off the roster is no
// teacher of the school (a name typed by hand).
QStringList RosterTeachersOf(const QString& lesson, const QSet<QString>& roster)
{
    QStringList out;
    for (const QString& t : LessonTeacherNames(WithoutMarkers(SplitCellDescriptor(lesson).teacher)))
        if (roster.contains(t))
            out.append(t);
    return out;
}

// The teachers of the roster that the class's one item of subject names besides those of the
// recorded lesson; none when the class has no such item or more than one.
QStringList NewTeachersOf(const QStringList& classItems, const QString& subject, const QStringList& recorded,
                          const QSet<QString>& roster)
{
    QList<AssignmentItem> ofSubject;
    for (const QString& item : classItems) {
        AssignmentItem a = ReadAssignmentItem(item);
        if (a.subject == subject)
            ofSubject.append(std::move(a));
    }
    QStringList out;
    // No item, or more than one item of the subject, leaves it unclear which item holds the
    // rename, so nobody is returned.
    if (ofSubject.size() != 1)
        return out;
    for (const QString& t : ofSubject.first().teachers)
        if (roster.contains(t) && !recorded.contains(t) && !out.contains(t))
            out.append(t);
    return out;
}

// The teachers who stand now for those of a lesson a memo recorded in a class whose assignment
// part is classPart. A rename reaches the assignment but not the memo: the teachers who left a
// subject of the lesson are replaced by the item's new ones when they are as many.
QStringList RecordedTeachersNow(const QString& lesson, const QSet<QString>& roster, const QString& classPart)
{
    const LessonParts parts = SplitCellDescriptor(lesson);
    const QString subject = WithoutMarkers(parts.subject);
    const QString teacher = WithoutMarkers(parts.teacher);
    const QStringList all = LessonTeacherNames(teacher);
    QStringList now;
    for (const QString& t : all)
        if (roster.contains(t))
            now.append(t);
    // Nobody left the roster, or there is no assignment part to look up replacements in, so no
    // replacement is needed.
    if (now.size() == all.size() || classPart.isEmpty())
        return now;
    // A composite lesson's k-th teacher belongs to its k-th subject; a joint one's all to one.
    QList<QPair<QString, QStringList>> bySubject;
    const QStringList subjects = subject.split(QLatin1Char('+'));
    const QStringList pieces = teacher.split(QLatin1Char('+'));
    // The lesson is split per subject only when the subject and teacher piece counts match. For
    // example, subjects "A+B" with teachers "x+y" give A:[x] and B:[y]; any other shape gives all
    // the teachers to the whole subject.
    if (subjects.size() > 1 && subjects.size() == pieces.size()) {
        for (qsizetype i = 0; i < subjects.size(); ++i)
            bySubject.append({subjects[i], LessonTeacherNames(pieces[i])});
    } else {
        bySubject.append({subject, all});
    }
    const QStringList items = SplitAssignmentPart(classPart);
    for (const auto& [name, teachers] : bySubject) {
        const qsizetype left = std::count_if(teachers.begin(), teachers.end(),
                                             [&](const QString& t) { return !roster.contains(t); });
        if (left == 0 || name.isEmpty())
            continue;
        const QStringList newTeachers = NewTeachersOf(items, name, all, roster);
        // Replacements are added only on an exact count match. One teacher who left and one new
        // teacher adds that teacher; one who left and two new ones adds nobody.
        if (newTeachers.size() == left)
            now.append(newTeachers);
    }
    return now;
}

} // namespace

QString ChangeRangeError(const QDate& start, const QDate& end, const QDate& today)
{
    // The order check comes first, so a reversed range reports the order error even when it also
    // starts after today.
    if (start > end)
        return RangeOrderWrong;
    if (start > today)
        return StartInFuture;
    return {};
}

int MemoDayNumber(const QDate& date)
{
    // The value is yy*10000 + mm*100 + dd, so number order follows date order within one century.
    return (date.year() % 100) * 10000 + date.month() * 100 + date.day();
}

ChangedMemberQuery ChangedMemberQueryOf(const CCourseModel& model, const QDate& start, const QDate& end)
{
    const CourseModelState& s = model.State();
    ChangedMemberQuery q;
    q.viewMode = s.viewMode;
    q.classCount = s.totalClassCount;
    q.periods = s.periodsPerDay;
    q.days = s.days;
    q.start = MemoDayNumber(start);
    q.end = MemoDayNumber(end);
    // Both lambdas capture the model or its state by reference, so the query must not outlive the
    // model.
    q.className = [&model](int ordinal) { return model.GetClassDisplayName(ordinal, true); };
    const QStringList& roster = s.teacherChooser.entries;
    q.roster = QSet<QString>(roster.begin(), roster.end());
    q.classAssignment = [&s](int ordinal) {
        int grade = -1, classNo = 0;
        // An ordinal that cannot be placed in any grade gives an empty part, and
        // RecordedTeachersNow then skips replacements.
        if (!ClassAddressing::LocateOrdinal(s.classCounts, ordinal, &grade, &classNo))
            return QString();
        return GradeAssignmentPart(s.gradeMembers.value(grade), classNo);
    };
    return q;
}

QStringList FindChangedMembers(const QList<TimetableRow>& rows, const ChangedMemberQuery& q)
{
    QStringList members;
    for (int k = 1; k <= q.classCount; ++k) {
        for (int period = 1; period <= q.periods; ++period) {
            // Class k's periods are consecutive rows. For example, with 8 periods, class 2 period
            // 3 is row 10.
            const int index = (k - 1) * q.periods + period - 1;
            // Once the rows run out, every later class would be out of range too, so the search
            // ends.
            if (index >= rows.size())
                return members;
            for (int day = 1; day <= std::min(q.days, 7); ++day) {
                const QString& field = rows[index].day[size_t(day - 1)];
                const QString changed = ExtractDescriptorPart(field, PartChangeDate);
                if (changed.isEmpty())
                    continue;
                // A part that is not a number reads as 0, which is below every MemoDayNumber, so
                // it falls outside the range.
                const int date = changed.toInt();
                if (date < q.start || date > q.end)
                    continue;
                // In the class view only the class is listed, and the cell's teachers are not
                // examined.
                if (q.viewMode == ViewMode::Class) {
                    AddOnce(members, q.className ? q.className(k) : QString());
                    continue;
                }
                for (const QString& t : RosterTeachersOf(field, q.roster))
                    AddOnce(members, t);
                // Both the teachers of the current lesson and those of the lesson the memo
                // recorded count as changed.
                const QString part = q.classAssignment ? q.classAssignment(k) : QString();
                for (const QString& t : RecordedTeachersNow(ReadCellMemo(field).previousLesson, q.roster, part))
                    AddOnce(members, t);
            }
        }
    }
    return members;
}

QStringList ListClassesOfScope(ScopeLevel scope, const QString& key, const QStringList& classNames)
{
    switch (scope) {
    case ScopeLevel::Class: return {key};
    case ScopeLevel::School: return classNames;
    case ScopeLevel::Department:
    case ScopeLevel::Grade: break;
    }
    // A department key is matched against the text before the first '^', and a grade key against
    // the text before the first '.'.
    const QChar sep = scope == ScopeLevel::Department ? QLatin1Char('^') : QLatin1Char('.');
    QStringList out;
    for (const QString& name : classNames)
        if (name.section(sep, 0, 0) == key)
            out.append(name);
    return out;
}

BatchOutcome RunBatch(const QStringList& members, const std::function<bool(const QString&)>& show,
                      const std::function<bool(const QString&, int, QString*)>& output)
{
    BatchOutcome outcome;
    for (int i = 0; i < members.size(); ++i) {
        const QString& member = members[i];
        QString why;
        // A missing show function or a false result skips the member, and output is not called for
        // it.
        if (!show || !show(member)) {
            outcome.notShown.append(member);
        } else if (output && output(member, i + 1, &why)) {
            outcome.done.append(member);
        } else {
            outcome.failed.append(member);
            outcome.reasons.append(why);
        }
    }
    return outcome;
}

QString BatchFailureText(const BatchOutcome& outcome, const QString& folder)
{
    QStringList parts;
    if (!outcome.notShown.isEmpty())
        parts.append(OutputTexts::BatchNotShown.arg(outcome.notShown.join(QLatin1Char('\n'))));
    if (!outcome.failed.isEmpty()) {
        QStringList lines;
        for (int i = 0; i < outcome.failed.size(); ++i) {
            // value() gives an empty reason when reasons is shorter than failed.
            const QString why = outcome.reasons.value(i);
            lines.append(why.isEmpty() ? outcome.failed[i] : OutputTexts::BatchFailedMember.arg(outcome.failed[i], why));
        }
        const QString list = lines.join(QLatin1Char('\n'));
        // An empty folder means no files were involved, so the message without a folder is used.
        parts.append(folder.isEmpty() ? OutputTexts::BatchOutputFailed.arg(list)
                                      : OutputTexts::BatchFilesFailed.arg(folder, list));
    }
    return parts.join(QStringLiteral("\n\n"));
}

QString BatchFileNames::Next(const QString& title, int ordinal, const QString& suffix)
{
    const QString base = ExportFiles::SafeFileName(title, ordinal);
    QString name = base;
    // Names are stored lowercased, so the comparison ignores case. For example, titles "A" then
    // "a" at ordinal 2 give "A" and "a (2)", and a further clash tries "(3)" and so on.
    for (int n = ordinal; m_used.contains(name.toLower()); ++n)
        name = base + QStringLiteral(" (%1)").arg(n);
    m_used.insert(name.toLower());
    return name + suffix;
}
