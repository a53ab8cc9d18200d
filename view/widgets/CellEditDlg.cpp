/*
 * Runs a hand-edit dialog for one timetable cell on top of a CCellEditModel, which holds the rules
 * while the dialog only shows and collects. The constructor builds the controls and fills the
 * class chooser from Setup. It then loads the chosen class's stored descriptor into the model and
 * shows it. Every handler follows the same round trip: ReadFields copies the widgets into the
 * model, one model call runs, and ShowFields copies the model back. Without edit permission the
 * inputs are disabled and accept does nothing. With Setup.writeRows, OK also writes the built
 * descriptor to one or all of the chosen classes through writeClassCells.
 */
#include "view/widgets/CellEditDlg.h"

#include "platform/core/Prompts.h"
#include "view/core/editing/EditTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString DialogFont = QStringLiteral("微软雅黑");
constexpr int SmallGridTeacher = 1;
constexpr int SmallGridRoom = 2;
} // namespace

CEditGridCellDlg::CEditGridCellDlg(CCellEditModel model, Setup setup, IPrompts* prompts, QWidget* parent)
    : QDialog(parent), m_model(std::move(model)), m_setup(std::move(setup)), m_prompts(prompts)
{
    setFont(QFont(DialogFont, 9));
    BuildControls();
    {
        // Filled under a blocker so that selecting the first entry does not fire OnClassChosen
        // before the model is ready; with no classes the index is -1 and the class name read below
        // is empty.
        const QSignalBlocker blocker(m_classes);
        m_classes->addItems(m_setup.classes);
        m_classes->setCurrentIndex(m_setup.classes.isEmpty() ? -1 : 0);
        // A single class leaves nothing to choose, so the chooser is only enabled when there are
        // two or more.
        m_classes->setEnabled(m_setup.classes.size() > 1);
    }
    m_model.className = m_classes->currentText();
    // Without descriptorOf the model keeps whatever descriptor it was constructed with.
    // OnClassChosen differs here: it passes an empty string instead.
    if (m_setup.descriptorOf)
        m_model.LoadDescriptor(m_setup.descriptorOf(m_model.className));
    LoadFromModel();

    if (m_setup.editable) {
        FillTeacherRoomLists();
        m_teachers->setEnabled(false);
        m_rooms->setEnabled(false);
        // The lists are filtered once the dialog is up; until then they stay disabled.
        QTimer::singleShot(DeferredStepMs, this, [this] { RemoveBusyItems(true, true); });
        // The subject list starts from the first source entry, so it shows the grade's subjects,
        // since OnSubjectSource maps only index 1 to the school.
        OnSubjectSource();
    } else {
        // The browse form leaves Cancel, the class chooser and the date enabled, so other classes
        // can still be viewed. Everything that could change the cell is switched off.
        for (QWidget* w : std::initializer_list<QWidget*>{m_ok, m_restore, m_remark, m_subject, m_teacher, m_room,
                                                          m_subjects, m_teachers, m_rooms, m_onlyFree, m_subjectSource,
                                                          m_teacherSource, m_roomSource, m_composite[1], m_composite[2],
                                                          m_composite[3], m_freeTeacher})
            w->setEnabled(false);
    }
    setWindowTitle(m_setup.caption);
}

void CEditGridCellDlg::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_classes = new QComboBox(this);
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setCalendarPopup(true);
    m_oldValue = new QLabel(EditTexts::OldValueLabel, this);
    m_restore = new QPushButton(QStringLiteral("恢复旧值"), this);
    m_restore->setToolTip(QStringLiteral("本格课表数据恢复成上一次的值"));
    m_remark = new QLineEdit(this);
    m_subject = new QLineEdit(this);
    m_teacher = new QLineEdit(this);
    m_room = new QLineEdit(this);
    // The three fields are filled only from the lists or the model; the free-teacher box is the
    // one way to type a teacher name.
    for (QLineEdit* e : {m_subject, m_teacher, m_room})
        e->setReadOnly(true);
    m_subjects = new QComboBox(this);
    m_teachers = new QComboBox(this);
    m_rooms = new QComboBox(this);
    m_subjectSource = new QComboBox(this);
    m_subjectSource->addItems({EditTexts::GradeSubjects, EditTexts::SchoolSubjects});
    m_teacherSource = new QComboBox(this);
    m_teacherSource->addItems({EditTexts::SameSubjectTeachers, EditTexts::SameGradeTeachers, EditTexts::AllTeachers});
    m_roomSource = new QComboBox(this);
    m_roomSource->addItems({EditTexts::DepartmentRooms, EditTexts::PublicRooms, EditTexts::AllRooms});
    m_freeTeacher = new QCheckBox(QStringLiteral("录入"), this);
    m_freeTeacher->setToolTip(QStringLiteral("直接录入教师名，用于临时外聘教师等"));
    m_onlyFree = new QCheckBox(QStringLiteral("只显示当前位置有空的列表项"), this);
    m_onlyFree->setChecked(true);

    form->addRow(QStringLiteral("【班级】"), m_classes);
    form->addRow(QStringLiteral("【今日】"), m_date);
    auto* old = new QHBoxLayout;
    old->addWidget(m_oldValue, 1);
    old->addWidget(m_restore);
    form->addRow(old);
    form->addRow(QStringLiteral("【备注】"), m_remark);
    auto* grid = new QGridLayout;
    const QStringList labels = {QStringLiteral("【学科】"), QStringLiteral("【教师】"), QStringLiteral("【教室】")};
    QLineEdit* fields[] = {m_subject, m_teacher, m_room};
    QComboBox* lists[] = {m_subjects, m_teachers, m_rooms};
    QComboBox* sources[] = {m_subjectSource, m_teacherSource, m_roomSource};
    // Each row holds a label, the read-only field, the pick list and its source chooser, in that
    // order: subject in row 0, teacher in row 1, room in row 2. The free-teacher box sits beside
    // the teacher row.
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(labels[i], this), i, 0);
        grid->addWidget(fields[i], i, 1);
        grid->addWidget(lists[i], i, 2);
        grid->addWidget(sources[i], i, 3);
    }
    grid->addWidget(m_freeTeacher, 1, 4);
    layout->addLayout(form);
    layout->addLayout(grid);
    layout->addWidget(m_onlyFree);

    auto* group = new QGroupBox(QStringLiteral("复 合 课 - 只能在本对话框修改"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_composite[1] = new QCheckBox(QStringLiteral("单双周轮课（科师室均少于３，至少１类多于１）"), group);
    m_composite[2] = new QCheckBox(QStringLiteral("同堂分科课（学科_教师-教室顺序个数需匹配）"), group);
    m_composite[3] = new QCheckBox(QStringLiteral("多师联教课（如体育课 男女生分开上）"), group);
    // The boxes use indices 1 to 3, which are the values ShowFields compares with the model's
    // composite kind.
    for (int k = 1; k <= 3; ++k) {
        groupLayout->addWidget(m_composite[k]);
        connect(m_composite[k], &QCheckBox::clicked, this, [this, k] { OnCompositeBox(k); });
    }
    layout->addWidget(group);

    auto* buttons = new QDialogButtonBox(this);
    m_ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    m_ok->setToolTip(QStringLiteral("确认对此格课表的修改并退出"));
    m_cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    m_cancel->setToolTip(QStringLiteral("取消对此格课表的修改并退出"));
    // Cancel is the default and OK is not auto-default, so pressing Enter cancels rather than
    // commits an edit.
    m_cancel->setDefault(true);
    m_ok->setAutoDefault(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CEditGridCellDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_subjectSource, &QComboBox::activated, this, [this] { OnSubjectSource(); });
    connect(m_teacherSource, &QComboBox::activated, this, [this] { OnTeacherSource(); });
    connect(m_roomSource, &QComboBox::activated, this, [this] { OnRoomSource(); });
    connect(m_classes, &QComboBox::activated, this, &CEditGridCellDlg::OnClassChosen);
    connect(m_restore, &QPushButton::clicked, this, &CEditGridCellDlg::OnRestore);
    connect(m_freeTeacher, &QCheckBox::toggled, this, [this](bool on) { m_teacher->setReadOnly(!on); });
    // Checking the box filters the lists as they stand, while unchecking reloads the full teacher
    // and department room lists.
    connect(m_onlyFree, &QCheckBox::toggled, this, [this](bool on) {
        m_model.onlyFree = on;
        if (on)
            RemoveBusyItems(true, true);
        else
            FillTeacherRoomLists();
    });
    connect(m_subjects, &QComboBox::activated, this, [this](int) {
        ReadFields();
        m_model.ChooseSubject(m_subjects->currentText());
        ShowFields();
        // The first teacher source depends on the subject, so a new subject refreshes that list;
        // the other sources do not change with it.
        if (m_model.onlyFree && m_teacherSource->currentIndex() == 0)
            OnTeacherSource();
    });
    connect(m_teachers, &QComboBox::activated, this, [this](int) {
        ReadFields();
        const QString choice = m_teachers->currentText();
        // The small grid is shown for the picked name before the model takes it, with kind 1 for a
        // teacher and 2 for a room.
        if (m_setup.showSmallGrid)
            m_setup.showSmallGrid(choice, SmallGridTeacher);
        m_model.ChooseTeacher(choice);
        ShowFields();
    });
    connect(m_rooms, &QComboBox::activated, this, [this](int) {
        ReadFields();
        const QString choice = m_rooms->currentText();
        if (m_setup.showSmallGrid)
            m_setup.showSmallGrid(choice, SmallGridRoom);
        m_model.ChooseRoom(choice);
        ShowFields();
    });
}

void CEditGridCellDlg::LoadFromModel()
{
    // The date can only be set when the model reports a change record, and restoring needs both
    // edit permission and a stored old value.
    m_date->setEnabled(m_model.HasChangeRecord());
    m_restore->setEnabled(m_setup.editable && m_model.HasOldValue());
    m_oldValue->setText(m_model.OldValueText());
    ShowFields();
}

void CEditGridCellDlg::ShowFields()
{
    m_subject->setText(m_model.subject);
    m_teacher->setText(m_model.teacher);
    m_room->setText(m_model.room);
    m_remark->setText(m_model.remark);
    for (int k = 1; k <= 3; ++k)
        m_composite[k]->setChecked(m_model.composite == k);
}

void CEditGridCellDlg::ReadFields()
{
    m_model.subject = m_subject->text();
    m_model.teacher = m_teacher->text();
    m_model.room = m_room->text();
    m_model.remark = m_remark->text();
}

void CEditGridCellDlg::SetList(QComboBox* combo, const QStringList& items)
{
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    // Index -1 leaves no entry preselected; activated only fires on a user pick, so refilling
    // never triggers the choose handlers.
    combo->setCurrentIndex(-1);
}

QStringList CEditGridCellDlg::Items(const QComboBox* combo) const
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

void CEditGridCellDlg::FillTeacherRoomLists()
{
    SetList(m_teachers, m_model.AllTeachersList());
    SetList(m_rooms, m_model.DepartmentRoomsList());
}

// Filters the lists' current contents rather than reloading them, so it narrows whichever source
// is shown. It also enables both lists, which is how the deferred step ends the disabled period
// set in the constructor.
void CEditGridCellDlg::RemoveBusyItems(bool teachers, bool rooms)
{
    ReadFields();
    if (teachers) {
        QStringList list = Items(m_teachers);
        m_model.RemoveBusyTeachers(list);
        SetList(m_teachers, list);
    }
    if (rooms) {
        QStringList list = Items(m_rooms);
        m_model.RemoveBusyRooms(list);
        SetList(m_rooms, list);
    }
    m_teachers->setEnabled(m_setup.editable);
    m_rooms->setEnabled(m_setup.editable);
}

void CEditGridCellDlg::OnSubjectSource()
{
    SetList(m_subjects, m_model.SubjectList(m_subjectSource->currentIndex() == 1 ? CCellEditModel::SubjectSource::School
                                                                               : CCellEditModel::SubjectSource::Grade));
}

void CEditGridCellDlg::OnTeacherSource()
{
    ReadFields();
    // The chooser index is cast straight to the model's enum, so the entry order in BuildControls
    // must match the enum's order; the same holds for RoomSource below.
    const auto source = CCellEditModel::TeacherSource(m_teacherSource->currentIndex());
    SetList(m_teachers, m_model.TeacherList(source, m_subjects->currentText()));
}

void CEditGridCellDlg::OnRoomSource()
{
    ReadFields();
    QStringList list = m_model.RoomList(CCellEditModel::RoomSource(m_roomSource->currentIndex()));
    // Only the room list gets the free-only filter when its source changes.
    if (m_model.onlyFree)
        m_model.RemoveBusyRooms(list);
    SetList(m_rooms, list);
}

void CEditGridCellDlg::OnClassChosen(int index)
{
    m_model.className = m_classes->itemText(index);
    m_model.LoadDescriptor(m_setup.descriptorOf ? m_setup.descriptorOf(m_model.className) : QString());
    LoadFromModel();
}

void CEditGridCellDlg::OnCompositeBox(int kind)
{
    m_model.ToggleComposite(kind);
    ShowFields();
}

void CEditGridCellDlg::OnRestore()
{
    ReadFields();
    // The model receives the lists as currently shown. A non-empty refusal is reported and leaves
    // the fields as they were.
    const QString refusal = m_model.RestoreOldValue(Items(m_teachers), Items(m_rooms));
    if (!refusal.isEmpty()) {
        if (m_prompts)
            m_prompts->Message(refusal, QString());
        return;
    }
    ShowFields();
}

void CEditGridCellDlg::accept()
{
    // In the browse form OK does nothing and the dialog stays open.
    if (!m_setup.editable)
        return;
    ReadFields();
    // The fields are shown again even on failure, so any change BuildResult made to the model is
    // visible next to the message.
    const CCellEditModel::Result r = m_model.BuildResult(m_date->date());
    ShowFields();
    if (!r.ok) {
        if (m_prompts)
            m_prompts->Message(r.message, r.caption, IPrompts::Icon::Warning);
        return;
    }
    // The descriptor is kept before the confirmations, so Result holds it even if the user then
    // declines and the dialog stays open.
    m_result = r.descriptor;
    if (m_setup.writeRows) {
        // Without prompts no question is asked, and only the current class is written.
        if (m_prompts && !m_prompts->YesNo(EditTexts::ConfirmChange, EditTexts::HintCaptionBang, IPrompts::Icon::Question))
            return;
        QStringList targets{m_classes->currentText()};
        if (m_classes->count() > 1 && m_prompts
            && m_prompts->YesNo(EditTexts::ApplyToAllClasses, EditTexts::HintCaptionBang, IPrompts::Icon::Question))
            targets = Items(m_classes);
        // A refusal from writeClassCells keeps the dialog open; without that callback the dialog
        // simply closes.
        if (m_setup.writeClassCells && !m_setup.writeClassCells(targets, m_result))
            return;
    }
    QDialog::accept();
}
