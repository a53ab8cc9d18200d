#include "view/core/editing/CellCommandRunner.h"

#include "platform/core/Prompts.h"
#include "school/formats/CellDescriptor.h"
#include "school/formats/SharedTexts.h"
#include "school/formats/TextHelpers.h"
#include "view/core/CourseModel.h"
#include "view/core/ViewHost.h"
#include "view/core/editing/EditTexts.h"

namespace {
constexpr int RemarkLimit = 98;

// The integer value of a class text, read from its leading digits as the C runtime does: a room
// week shows "2■▲" for class 2 with an odd/even-week lesson and a remark; 0 without digits.
int LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    while (n < t.size() && n < 9 && t[n] >= QLatin1Char('0') && t[n] <= QLatin1Char('9'))
        ++n;
    return n == 0 ? 0 : t.left(n).toInt();
}

// A custom class name as a room week shows it, without the trailing markers.
QString WithoutMarkers(QString text)
{
    while (text.endsWith(CellMarks::OddEven) || text.endsWith(CellMarks::Change))
        text.chop(1);
    return text.trimmed();
}
} // namespace

CCellCommandRunner::CellOwner CCellCommandRunner::OwnerOf(int period, int day) const
{
    if (m_model.GetViewMode() != ViewMode::Teacher)
        return {QString(), m_model.Cell(period, day)};
    const QString note = m_model.Note(period, day).section(QLatin1Char('\t'), 0, 0);
    const int gt = int(note.indexOf(QLatin1Char('>')));
    if (gt < 0)
        return {};
    return {note.left(gt).trimmed(), note.mid(gt + 1)};
}

bool CCellCommandRunner::ShowClassOfCell(int period, int day)
{
    QString t = m_model.Cell(period, day);
    if (m_model.GetViewMode() == ViewMode::Room) {
        t = DescriptorLine(t, 2);
        if (m_model.State().departmentCount == 1)
            t = m_model.State().departmentChooser.entries.value(0) + QLatin1Char('^') + t;
    } else if (m_model.GetViewMode() == ViewMode::Teacher) {
        t = t.section(QLatin1Char('>'), 0, 0);
    } else {
        return false;
    }
    t = t.trimmed();
    const int dot = int(t.lastIndexOf(QLatin1Char('.')));
    if (dot <= 0)
        return false;
    const QString gradeKey = t.left(dot);
    if (m_model.FindGradeIndex(gradeKey) < 0)
        return false;
    const QString classText = t.mid(dot + 1);
    const QString className = m_model.State().customNamesShown ? WithoutMarkers(classText)
                                                               : QString::number(LeadingNumber(classText));
    // Found before the switch, which replaces the week whose cell names the class.
    const int position = ClassPositionOfCell(gradeKey, className, period, day);
    if (position < 0)
        return false;
    m_model.SwitchToClassView();
    if (m_model.GetViewMode() != ViewMode::Class)
        return false;
    m_model.SelectClassFromTree(gradeKey, position);
    return m_model.GetScopeLevel() == ScopeLevel::Class
        && m_model.ChoosersClassPlainName() == gradeKey + QLatin1Char('.') + QString::number(position + 1);
}

int CCellCommandRunner::ClassPositionOfCell(const QString& gradeKey, const QString& className, int period, int day) const
{
    // Custom names need not be unique: of two classes of one name, the one whose stored row holds
    // the lesson the cell shows is meant.
    const QString lesson = ExtractDescriptorPart(
        m_model.Note(period, day).section(QLatin1Char('\t'), 0, 0).section(QLatin1Char('>'), 1), PartLesson);
    const QStringList entries = m_model.ClassEntriesOf(m_model.FindGradeIndex(gradeKey));
    int found = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i] != className)
            continue;
        if (found < 0)
            found = i;
        if (!lesson.isEmpty()
            && m_model.GetClassCellPart(gradeKey + QLatin1Char('.') + QString::number(i + 1), period, day, PartLesson) == lesson)
            return i;
    }
    return found;
}

bool CCellCommandRunner::ShowTeacherOfCell(int period, int day)
{
    const QString descriptor = m_model.Cell(period, day);
    QString t;
    if (m_model.GetViewMode() == ViewMode::Room)
        t = DescriptorLine(descriptor, 1).trimmed();
    else if (m_model.GetViewMode() == ViewMode::Class)
        t = ClassCellTeacher(descriptor);
    if (t.isEmpty())
        return false;
    t = m_teachers.Next(t);
    if (!m_model.FindTeacherRecord(t) || !m_model.State().teacherChooser.entries.contains(t))
        return false;
    return m_model.SwitchToView(ViewMode::Teacher) && m_model.SelectTeacherByName(t);
}

QString CCellCommandRunner::RoomOfCell(int period, int day)
{
    const QString descriptor = m_model.Cell(period, day);
    if (m_model.GetViewMode() == ViewMode::Teacher)
        return TeacherLineRoom(descriptor);
    if (m_model.GetViewMode() != ViewMode::Class)
        return QString();
    const QString room = m_rooms.Next(ClassCellRoom(descriptor));
    return room == QLatin1String("*") ? QString() : room;
}

bool CCellCommandRunner::EditCellRemark(int period, int day, const AskRemark& ask)
{
    const bool teacherView = m_model.GetViewMode() == ViewMode::Teacher;
    if (!teacherView)
        return writeCellRemark(period, day, ask, false);
    // The teacher week is written from the stored rows: unsaved edits there are saved first, and
    // the week is built again from the rows written.
    return m_model.ChangeSchoolData([&] { return writeCellRemark(period, day, ask, true); },
                                    {true, CCourseModel::Rebuild::Week});
}

bool CCellCommandRunner::writeCellRemark(int period, int day, const AskRemark& ask, bool teacherView)
{
    const CellOwner owner = OwnerOf(period, day);
    if (teacherView && owner.className.isEmpty())
        return false;
    const CellRemark parts = ReadCellRemark(owner.descriptor);
    const bool editable = !m_model.State().host || m_model.State().host->CheckEditPermission();
    const std::optional<QString> answer = ask(parts.remark, editable);
    if (!answer || !editable)
        return false;
    const QString text = answer->trimmed().left(RemarkLimit);
    // Only a typed remark is checked: one read from a memo that could not be taken apart is all
    // remark, and kept as read it reads back the same.
    if (text != parts.remark.trimmed().left(RemarkLimit) && !HasNoReservedChars(text, false)) {
        if (m_model.State().prompts)
            m_model.State().prompts->Message(EditTexts::RemarkReserved + ReservedNameChars + EditTexts::PleaseCheck,
                                             EditTexts::HintCaption, IPrompts::Icon::Warning);
        return false;
    }
    const QString result = WithCellRemark(parts, text, teacherView);
    if (teacherView) {
        const int offset = m_model.GetRecordOffsetOf(owner.className);
        return offset >= 0 && m_model.WriteDayField(offset + period - 1, day, result);
    }
    m_model.SetCellByHand(period, day, result);
    return true;
}

bool CCellCommandRunner::SetHeadTeacherFromCell(int period, int day, const std::function<void()>& openWizard)
{
    const QString t = ClassCellTeacher(OwnerOf(period, day).descriptor);
    if (t.isEmpty() || m_model.GetViewMode() != ViewMode::Class)
        return false;
    if (!m_model.State().teacherChooser.entries.contains(t)) {
        if (m_model.State().prompts)
            m_model.State().prompts->Message(t + EditTexts::NotInRoster, QString());
        if (openWizard)
            openWizard();
        return false;
    }
    if (m_model.State().host && !m_model.State().host->CheckEditPermission())
        return false;
    return m_model.SetHeadTeacherOfShownClass(t);
}
