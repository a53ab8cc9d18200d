/*
 * Keeps the cell edit dialog's state apart from its window. LoadDescriptor splits a descriptor
 * into subject, teacher, room, remark and a marker, and it keeps the memo and the lesson as
 * loaded. The list methods draw subjects, teachers and rooms from the School snapshot given at
 * construction, and the Remove methods filter out names that other classes hold at the snapshot's
 * period and day. The Choose methods set a field or append to it, depending on the composite kind.
 * BuildResult checks the fields and rebuilds a descriptor, comparing against what LoadDescriptor
 * stored, so a load must come first.
 */
#include "view/core/editing/CellEditModel.h"

#include "school/formats/CellDescriptor.h"
#include "school/formats/GradeAssignmentText.h"
#include "school/formats/GradeRuleText.h"
#include "school/formats/MemberListText.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "view/core/editing/EditTexts.h"

namespace {

// The upper bound for a built descriptor as CountChars counts it; BuildResult reports how far a
// result goes past it.
constexpr int MaxChars = 98;
const QString NoName = QStringLiteral("*");
const QChar Plus = QLatin1Char('+');

QStringList WithHead(const QStringList& names)
{
    // Every list starts with an empty entry and "*", then the names in first-seen order with
    // blanks and duplicates dropped: {"A","","A","B"} gives {"","*","A","B"}.
    QStringList out{QString(), NoName};
    for (const QString& n : names)
        if (!n.isEmpty() && !out.contains(n))
            out << n;
    return out;
}

void RemoveParts(QStringList& list, const QString& joined)
{
    // Each "+"-part of a busy entry is removed wherever it occurs; "*" and empty parts are
    // skipped, so the two head entries stay.
    for (const QString& part : joined.split(Plus))
        if (!part.isEmpty() && part != NoName)
            list.removeAll(part);
}

QString Appended(const QString& field, const QString& choice)
{
    // A choice is joined to a non-empty field with "+": field "A" and choice "B" give "A+B".
    return field.isEmpty() ? choice : field + Plus + choice;
}

// The fields of a lesson part as the dialog edits them: a unified lesson keeps its whole text
// before the marker as its subject, so that the marker goes back where it stood.
struct LessonFields {
    QString subject, teacher, room, marker;
};
LessonFields ParseLesson(QString lesson)
{
    LessonFields f;
    // An empty lesson or EmptyTextMark leaves every field empty.
    if (lesson.isEmpty() || lesson == EmptyTextMark)
        return f;
    const int open = int(lesson.indexOf(QLatin1Char('(')));
    if (open >= 0) {
        // The marker is the three characters starting at "("; the subject is the text before it,
        // and any text after the marker is not kept.
        f.marker = lesson.mid(open, 3);
        f.subject = lesson.left(open);
        return f;
    }
    // The room is cut off at the first "-" before the teacher is looked for: "S_T-R" gives room
    // "R", and "S_T" then splits at "_" into subject "S" and teacher "T".
    const int dash = int(lesson.indexOf(QLatin1Char('-')));
    if (dash >= 0) {
        f.room = lesson.mid(dash + 1);
        lesson.truncate(dash);
    }
    const int underscore = int(lesson.indexOf(QLatin1Char('_')));
    if (underscore >= 0) {
        f.subject = lesson.left(underscore);
        f.teacher = lesson.mid(underscore + 1);
    } else {
        f.subject = lesson;
    }
    return f;
}

} // namespace

QString CCellEditModel::department() const
{
    const int caret = int(className.indexOf(QLatin1Char('^')));
    // The department is the text before "^", or empty when the name has no caret.
    return caret < 0 ? QString() : className.left(caret);
}

QString CCellEditModel::gradeKey() const
{
    // The grade key is everything before the first ".", department and caret included: "D^G.3"
    // gives "D^G".
    return className.section(QLatin1Char('.'), 0, 0);
}

void CCellEditModel::LoadDescriptor(const QString& descriptor)
{
    m_loaded = descriptor;
    m_memo = ReadCellMemo(descriptor);
    m_marker.clear();
    subject.clear();
    teacher.clear();
    room.clear();
    remark.clear();
    // The odd/even kind comes only from the memo, so it is reset before the read; another kind
    // that is already set stays and stops the detection below.
    if (composite == OddEven)
        composite = None;

    remark = m_memo.remark.trimmed();
    if (m_memo.oddEven)
        composite = OddEven;
    const LessonFields fields = ParseLesson(ExtractDescriptorPart(descriptor, PartLesson));
    subject = fields.subject;
    teacher = fields.teacher;
    room = fields.room;
    m_marker = fields.marker;
    // The loaded lesson is rebuilt from the parsed fields rather than copied, so that
    // BuildResult's comparison sees only real edits.
    m_loadedLesson = BuildLesson();
    // A kind is inferred only when none is set: "+" in the subject means a split subject,
    // otherwise "+" in the teacher means several teachers.
    if (composite == None) {
        if (subject.contains(Plus))
            composite = SplitSubject;
        else if (teacher.contains(Plus))
            composite = SeveralTeachers;
    }
}

QString CCellEditModel::BuildLesson() const
{
    // A lesson with a marker is rebuilt as subject plus marker; teacher and room are ignored.
    if (!m_marker.isEmpty())
        return subject + m_marker;
    QString out = subject;
    if (!teacher.isEmpty()) {
        out += QLatin1Char('_') + teacher;
        if (!room.isEmpty())
            out += QLatin1Char('-') + room;
    } else if (!room.isEmpty()) {
        // A room without a teacher gets "*" as its teacher so that the room still follows "-":
        // subject "S" with room "R" gives "S_*-R".
        out += QStringLiteral("_*-") + room;
    }
    return out;
}

QString CCellEditModel::OldValueText() const
{
    if (!HasChangeRecord())
        return EditTexts::OldValueLabel;
    const QString& day = m_memo.changeDate;
    // The change date is cut into three two-character pieces: "abcdef" gives "ab-cd-ef".
    return EditTexts::OldValueHead + day.mid(0, 2) + QLatin1Char('-') + day.mid(2, 2) + QLatin1Char('-') + day.mid(4, 2)
         + QStringLiteral("  ") + m_memo.previousLesson;
}

QStringList CCellEditModel::SubjectList(SubjectSource source) const
{
    // Every subject list starts with an empty entry and SelfStudy, and the School source then
    // appends every subject.
    QStringList out{QString(), EditTexts::SelfStudy};
    if (source == SubjectSource::School) {
        for (const QString& s : m_school.subjects)
            out << s;
        return out;
    }
    // The Grade source reads the rule text at the grade key's position and keeps each comma item's
    // text before "_"; an unknown grade adds nothing.
    const int g = int(m_school.gradeKeys.indexOf(gradeKey()));
    if (g >= 0)
        for (const QString& item : m_school.gradeRules.value(g).split(QLatin1Char(','), Qt::SkipEmptyParts))
            out << item.section(QLatin1Char('_'), 0, 0);
    return out;
}

QStringList CCellEditModel::AllTeachersList() const
{
    return WithHead(m_school.teachers);
}

QStringList CCellEditModel::DepartmentRoomsList() const
{
    return RoomList(RoomSource::Department);
}

QStringList CCellEditModel::TeacherList(TeacherSource source, const QString& selectedSubject) const
{
    QStringList names;
    switch (source) {
    case TeacherSource::SameSubject: {
        // When nothing is selected, the first "+"-part of the current subject picks the member
        // list.
        const QString s = selectedSubject.isEmpty() || selectedSubject == NoName ? subject.section(Plus, 0, 0)
                                                                                 : selectedSubject;
        const int at = int(m_school.subjects.indexOf(s));
        if (at >= 0)
            names = ReadMemberList(m_school.memberLists.value(at));
        break;
    }
    case TeacherSource::SameGrade: {
        const int g = int(m_school.gradeKeys.indexOf(gradeKey()));
        // Same-grade teachers come from part 0 of the grade's assignment: an item "x=T1+T2" adds
        // T1 and T2, and items without "=" are skipped.
        const QString pool = g < 0 ? QString() : GradeAssignmentPart(m_school.gradeAssignments.value(g), 0);
        for (const QString& item : pool.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const int eq = int(item.indexOf(QLatin1Char('=')));
            if (eq >= 0)
                names << item.mid(eq + 1).split(Plus, Qt::SkipEmptyParts);
        }
        break;
    }
    case TeacherSource::All:
        names = m_school.teachers;
        break;
    }
    QStringList out = WithHead(names);
    // With onlyFree set, the teachers busy at this cell are filtered out after the head entries
    // are in place.
    if (onlyFree)
        RemoveBusyTeachers(out);
    return out;
}

QStringList CCellEditModel::RoomList(RoomSource source) const
{
    QStringList names;
    const QString dep = department();
    for (const School::Room& r : m_school.rooms) {
        if (r.name.isEmpty())
            continue;
        // Department matches the class's department, Public takes rooms with no department, and
        // All takes every room with a name.
        if (source == RoomSource::All || (source == RoomSource::Department && r.department == dep)
            || (source == RoomSource::Public && r.department.isEmpty()))
            names << r.name;
    }
    return WithHead(names);
}

void CCellEditModel::RemoveBusyTeachers(QStringList& list) const
{
    const StoredTimetable& st = m_school.stored;
    // Every class from 1 to classCount is checked at this cell; an entry that ListsShareItem finds
    // sharing a part with the current field is kept, so the cell's own names stay choosable.
    for (int k = 1; k <= st.classCount(); ++k) {
        const QString busy = st.cell(k, m_school.period, m_school.day).teacher;
        if (!busy.isEmpty() && ListsShareItem(busy, teacher, Plus) == 0)
            RemoveParts(list, busy);
    }
}

void CCellEditModel::RemoveBusyRooms(QStringList& list) const
{
    const StoredTimetable& st = m_school.stored;
    for (int k = 1; k <= st.classCount(); ++k) {
        const QString busy = st.cell(k, m_school.period, m_school.day).room;
        if (!busy.isEmpty() && ListsShareItem(busy, room, Plus) == 0)
            RemoveParts(list, busy);
    }
}

void CCellEditModel::ChooseSubject(const QString& choice)
{
    // Odd/even and split-subject append subject and room choices; under several teachers a subject
    // or room choice replaces the field, and an empty choice always clears it.
    if ((composite == OddEven || composite == SplitSubject) && !choice.isEmpty())
        subject = Appended(subject, choice);
    else
        subject = choice;
}

void CCellEditModel::ChooseTeacher(const QString& choice)
{
    // Under any composite kind a teacher choice is appended.
    if (composite != None && !choice.isEmpty())
        teacher = Appended(teacher, choice);
    else
        teacher = choice;
}

void CCellEditModel::ChooseRoom(const QString& choice)
{
    if ((composite == OddEven || composite == SplitSubject) && !choice.isEmpty())
        room = Appended(room, choice);
    else
        room = choice;
}

void CCellEditModel::ToggleComposite(int kind)
{
    // Choosing the present kind again turns the composite off; any other kind replaces it.
    composite = composite == kind ? None : kind;
}

bool CCellEditModel::HasOldValue() const
{
    // A record of a lesson put into a free cell holds none: emptied fields would become "*_*".
    return HasChangeRecord() && !ParseLesson(m_memo.previousLesson).subject.isEmpty();
}

QString CCellEditModel::RestoreOldValue(const QStringList& teacherList, const QStringList& roomList)
{
    if (!HasOldValue())
        return QString();
    // Read back as the cell's own lesson is read: a recorded unified lesson comes back with its marker.
    const LessonFields old = ParseLesson(m_memo.previousLesson);
    // A recorded teacher or room that is missing from the given lists stops the restore with its
    // message and leaves every field as it was; "*" and empty names are exempt.
    if (old.teacher != NoName && !old.teacher.isEmpty() && !teacherList.contains(old.teacher))
        return old.teacher + EditTexts::BusyHere;
    if (old.room != NoName && !old.room.isEmpty() && !roomList.contains(old.room))
        return old.room + EditTexts::BusyHere;
    // All four fields are set together, marker included.
    subject = old.subject;
    teacher = old.teacher;
    room = old.room;
    m_marker = old.marker;
    return QString();
}

CCellEditModel::Result CCellEditModel::BuildResult(const QDate& changeDate)
{
    Result r;
    const auto fail = [&r](const QString& message, const QString& caption) {
        r.message = message;
        r.caption = caption;
        return r;
    };
    // The fields are trimmed, and an empty subject or teacher becomes "*" in place; these changes
    // stay on the model even when a later check fails.
    subject = subject.trimmed();
    teacher = teacher.trimmed();
    room = room.trimmed();
    if (subject.isEmpty())
        subject = NoName;
    if (teacher.isEmpty())
        teacher = NoName;
    const struct { const QString* text; const QString* message; } fields[] = {
        {&subject, &EditTexts::SubjectReserved}, {&teacher, &EditTexts::TeacherReserved}, {&room, &EditTexts::RoomReserved}};
    // The first field holding a reserved character gives the message, in the order subject,
    // teacher, room.
    for (const auto& f : fields)
        if (!HasNoReservedChars(*f.text, false))
            return fail(*f.message + ReservedNameChars + EditTexts::PleaseCheck, EditTexts::HintCaption);
    const QString newRemark = remark.trimmed();
    // The remark is kept in the memo: a reserved character typed there would break the descriptor.
    // A memo that could not be taken apart was read as all remark; kept as read, it reads back the same.
    if (newRemark != m_memo.remark.trimmed() && !HasNoReservedChars(newRemark, false))
        return fail(EditTexts::RemarkReserved + ReservedNameChars + EditTexts::PleaseCheck, EditTexts::HintCaption);

    // With a, b and c as CountPlusSigns gives them, a split subject needs a == b == c, and
    // odd/even needs each count at most 1 and at least one of them equal to 1.
    const int a = CountPlusSigns(subject), b = CountPlusSigns(teacher), c = CountPlusSigns(room);
    if (composite == SplitSubject && !(a == b && b == c))
        return fail(EditTexts::SplitSubjectCounts, EditTexts::HintCaption);
    if (composite == OddEven && !(a <= 1 && b <= 1 && c <= 1 && (a == 1 || b == 1 || c == 1)))
        return fail(EditTexts::OddEvenCounts, EditTexts::HintCaption);

    const bool oddEven = composite == OddEven;
    const QString lesson = BuildLesson();
    QString result;
    // A changed lesson gets a dated record from DatedChange when ChangeDay gives a day; otherwise
    // the lesson is written fresh with no record, and under odd/even the dated remark gets a
    // trailing ";".
    if (lesson != m_loadedLesson) {
        const QString day = ChangeDay(m_school.preTerm, changeDate);
        if (day.isEmpty())
            result = WriteCellDescriptor(lesson, CellMemo{QString(), QString(), newRemark, oddEven});
        else
            result = DatedChange(m_loaded, lesson, day, oddEven ? newRemark + QLatin1Char(';') : newRemark);
    } else {
        // With the lesson unchanged, only a new remark or odd/even mark counts, and the loaded
        // change record is carried over as it was.
        if (newRemark == m_memo.remark.trimmed() && oddEven == m_memo.oddEven)
            return fail(EditTexts::NothingChanged, EditTexts::HintCaptionBang);
        result = WriteCellDescriptor(lesson, CellMemo{m_memo.changeDate, m_memo.previousLesson, newRemark, oddEven});
    }
    // A result that CountChars counts as 103 gives over = 5, which the message reports.
    const int over = CountChars(result) - MaxChars;
    if (over > 0)
        return fail(EditTexts::TooLong.arg(over), EditTexts::HintCaptionBang);
    r.ok = true;
    r.descriptor = result;
    return r;
}

QStringList CCellEditModel::ClassesOfNote(const QString& note)
{
    QStringList out;
    // Each tab entry is trimmed, a leading 【 is dropped, the text before ">" is taken and a
    // trailing 】 is dropped: "【C1】>L1\tC2>L2" gives {"C1","C2"}, and empty names are skipped.
    const QStringList entries = note.split(QLatin1Char('\t'));
    for (int i = 0; i < entries.size(); ++i) {
        QString e = entries[i].trimmed();
        if (e.startsWith(QStringLiteral("【")))
            e = e.mid(1);
        const int gt = int(e.indexOf(QLatin1Char('>')));
        QString name = (gt < 0 ? e : e.left(gt)).trimmed();
        if (name.endsWith(QStringLiteral("】")))
            name.chop(1);
        if (!name.isEmpty())
            out << name;
    }
    return out;
}

QString CCellEditModel::FirstLessonOfNote(const QString& note)
{
    // Only the first tab entry is read, and its lesson is the untrimmed text after the first ">":
    // "C1>L1\tC2>L2" gives "L1", and an entry with no ">" gives empty.
    const QString first = note.section(QLatin1Char('\t'), 0, 0);
    const int gt = int(first.indexOf(QLatin1Char('>')));
    return gt < 0 ? QString() : first.mid(gt + 1);
}
