#pragma once

#include "school/formats/CellDescriptor.h"
#include "school/store/StoredTimetable.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The cell edit dialog without its window: the fields parsed from a descriptor, the lists it
// offers, the choices, and the descriptor its OK builds.
class CCellEditModel {
public:
    enum Composite { None = 0, OddEven = 1, SplitSubject = 2, SeveralTeachers = 3 };

    // What the dialog reads of the school when it opens.
    struct School {
        QStringList subjects;        // the subjects list (to "-1" exclusive)
        QStringList memberLists;     // by subject position
        QStringList gradeKeys;
        QStringList gradeRules;      // GradeObject by grade position
        QStringList gradeAssignments;
        QStringList teachers;        // the teacher chooser's entries
        struct Room { QString name; QString department; };
        QList<Room> rooms;           // ClassRoom in table order
        StoredTimetable stored;      // the stored rows, for what is busy at this cell
        int period = 0;
        int day = 0;
        bool preTerm = true;
    };
    explicit CCellEditModel(School school) : m_school(std::move(school)) {}

    // ---- the descriptor ----
    void LoadDescriptor(const QString& descriptor);
    QString BuildLesson() const;
    const QString& LoadedDescriptor() const { return m_loaded; }
    const QString& LoadedLesson() const { return m_loadedLesson; }
    const QString& RecordedLesson() const { return m_memo.previousLesson; }
    bool HasChangeRecord() const { return !m_memo.changeDate.isEmpty(); }
    // Whether a change record names a lesson the cell held: only that can be restored.
    bool HasOldValue() const;
    // "【旧值】 20yy-mm-dd  lesson", or "【旧值】" without a change record.
    QString OldValueText() const;

    // ---- fields ----
    QString subject, teacher, room, remark;
    int composite = None;
    bool onlyFree = true;
    QString className;   // "dep^grade.n" or "grade.n"

    // ---- lists ----
    enum class SubjectSource { Grade, School };
    enum class TeacherSource { SameSubject, SameGrade, All };
    enum class RoomSource { Department, Public, All };
    QStringList SubjectList(SubjectSource source) const;
    // selectedSubject: the subject list's selection ("" or "*" for none).
    QStringList TeacherList(TeacherSource source, const QString& selectedSubject) const;
    QStringList RoomList(RoomSource source) const;
    // The full lists before any filter: "", "*" and every teacher; "", "*" and the department's rooms.
    QStringList AllTeachersList() const;
    QStringList DepartmentRoomsList() const;
    // Drops from a list every name another class has at this cell, unless that lesson shares a
    // name with the present field.
    void RemoveBusyTeachers(QStringList& list) const;
    void RemoveBusyRooms(QStringList& list) const;

    // ---- choosing ----
    void ChooseSubject(const QString& choice);
    void ChooseTeacher(const QString& choice);
    void ChooseRoom(const QString& choice);
    // A composite box: its kind, or none when it was the present one.
    void ToggleComposite(int kind);
    // The recorded lesson back into the fields; else the message of a name busy here. Without an
    // old value nothing changes.
    QString RestoreOldValue(const QStringList& teacherList, const QStringList& roomList);

    // ---- OK ----
    struct Result {
        bool ok = false;
        QString message;     // when not ok: the message, caption "提示"/"提示！"
        QString caption;
        QString descriptor;
    };
    Result BuildResult(const QDate& changeDate);

    // The classes of a teacher- or room-view note ("class>lesson", further entries after tabs)
    // and the first entry's lesson.
    static QStringList ClassesOfNote(const QString& note);
    static QString FirstLessonOfNote(const QString& note);

private:
    QString department() const;
    QString gradeKey() const;

    School m_school;
    QString m_loaded;
    QString m_loadedLesson;
    CellMemo m_memo;   // as loaded: an edit of the remark alone keeps its change record
    QString m_marker;
};
