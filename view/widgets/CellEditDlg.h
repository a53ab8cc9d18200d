#pragma once

#include "view/core/editing/CellEditModel.h"

#include <QDialog>

#include <functional>

class IPrompts;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// "手工编辑当前格课表": one cell edited by hand, in its edit form or (without the edit
// permission) its browse form. The rules are CCellEditModel's; this shows them.
class CEditGridCellDlg : public QDialog {
    Q_OBJECT
public:
    // The step that filters the teacher and room lists runs this long after opening.
    static inline int DeferredStepMs = 500;

    struct Setup {
        QString caption;
        bool editable = false;
        // The classes of the cell: one in the class view, those of the note in the teacher and
        // room views; descriptorOf gives each one's stored descriptor at the cell.
        QStringList classes;
        std::function<QString(const QString& className)> descriptorOf;
        // Teacher and room views: OK writes the rows of the chosen classes at once, all or none;
        // FALSE keeps the dialog open.
        bool writeRows = false;
        std::function<bool(const QStringList& classNames, const QString& descriptor)> writeClassCells;
        std::function<void(const QString& name, int kind)> showSmallGrid;
    };
    CEditGridCellDlg(CCellEditModel model, Setup setup, IPrompts* prompts, QWidget* parent = nullptr);

    const QString& Result() const { return m_result; }
    CCellEditModel& EditModel() { return m_model; }

    QComboBox* ClassChooser() const { return m_classes; }
    QLineEdit* SubjectField() const { return m_subject; }
    QLineEdit* TeacherField() const { return m_teacher; }
    QLineEdit* RoomField() const { return m_room; }
    QLineEdit* RemarkField() const { return m_remark; }
    QComboBox* SubjectList() const { return m_subjects; }
    QComboBox* TeacherList() const { return m_teachers; }
    QComboBox* RoomList() const { return m_rooms; }
    QDateEdit* DatePicker() const { return m_date; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* RestoreButton() const { return m_restore; }
    QCheckBox* OnlyFreeBox() const { return m_onlyFree; }

    void accept() override;

private:
    void BuildControls();
    void LoadFromModel();
    void FillTeacherRoomLists();
    void RemoveBusyItems(bool teachers, bool rooms);
    void OnSubjectSource();
    void OnTeacherSource();
    void OnRoomSource();
    void OnClassChosen(int index);
    void OnCompositeBox(int kind);
    void OnRestore();
    void ShowFields();
    void ReadFields();
    void SetList(QComboBox* combo, const QStringList& items);
    QStringList Items(const QComboBox* combo) const;

    CCellEditModel m_model;
    Setup m_setup;
    IPrompts* m_prompts;
    QString m_result;

    QComboBox* m_classes = nullptr;
    QDateEdit* m_date = nullptr;
    QLabel* m_oldValue = nullptr;
    QPushButton* m_restore = nullptr;
    QLineEdit* m_remark = nullptr;
    QLineEdit* m_subject = nullptr;
    QLineEdit* m_teacher = nullptr;
    QLineEdit* m_room = nullptr;
    QComboBox* m_subjects = nullptr;
    QComboBox* m_teachers = nullptr;
    QComboBox* m_rooms = nullptr;
    QComboBox* m_subjectSource = nullptr;
    QComboBox* m_teacherSource = nullptr;
    QComboBox* m_roomSource = nullptr;
    QCheckBox* m_freeTeacher = nullptr;
    QCheckBox* m_onlyFree = nullptr;
    QCheckBox* m_composite[4] = {};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
