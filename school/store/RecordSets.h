#pragma once

#include "platform/core/RecordSet.h"

// The record sets of the seven tables. Each is handed a connection; an empty one means the
// program's own connection to its database file.

class CClassRoomSet : public CRecordSet {
public:
    explicit CClassRoomSet(CDatabase* db = nullptr);
    QString m_ClassRoomNo;
    QString m_RoomMaster;
    QString m_RoomMem;
};

// The timetable rows and their temporary copy share one layout.
class CTimetableRowSet : public CRecordSet {
public:
    QString m_Monday, m_Tuesday, m_Wednesday, m_Thursday, m_Friday, m_Saturday, m_Sunday;
    QString m_Memo;
    // The day field by day number 1 (Monday) to 7 (Sunday).
    QString& Day(int day);
    const QString& Day(int day) const;

protected:
    CTimetableRowSet(CDatabase* db, const QString& table, OpenType defaultType);
};

// A read cursor over Wendrix: the table is written only through TimetableRows.
class CCourseSet : public CTimetableRowSet {
public:
    explicit CCourseSet(CDatabase* db = nullptr);

private:
    using CRecordSet::AddNew;
    using CRecordSet::Edit;
    using CRecordSet::Update;
    using CRecordSet::CancelUpdate;
    using CRecordSet::Delete;
};

class CCourseMirrorSet : public CTimetableRowSet {
public:
    explicit CCourseMirrorSet(CDatabase* db = nullptr);
};

class CGradeSet : public CRecordSet {
public:
    explicit CGradeSet(CDatabase* db = nullptr);
    qint16 m_ClassNum;
    QString m_GradeName;
    QString m_GradeMember;
    QString m_GradeObject;
    QString m_Ex1;
};

class CGridStateSet : public CRecordSet {
public:
    explicit CGridStateSet(CDatabase* db = nullptr);
    qint16 m_Num;
    QString m_Col2;
};

class CObjectSet : public CRecordSet {
public:
    explicit CObjectSet(CDatabase* db = nullptr);
    QString m_CourseName;
    QString m_ObjectMember;
    qint16 m_ObjectHeight;
    QString m_NoSetPosition;
};

class CTeacherPlanSet : public CRecordSet {
public:
    explicit CTeacherPlanSet(CDatabase* db = nullptr);
    QString m_TeacherName;
    QString m_WeekPlan;
    QString m_DisablePos;
    QString m_Manager;
    bool m_WantTogether;
    QString m_Email;
    QString m_Phone;
    QString m_Memo;
};

namespace TableNames {
inline const QString ClassRoom = QStringLiteral("ClassRoom");
inline const QString Timetable = QStringLiteral("Wendrix");
inline const QString TimetableMirror = QStringLiteral("CourseTemp");
inline const QString GradeSet = QStringLiteral("GradeSet");
inline const QString GridState = QStringLiteral("GridState");
inline const QString CourseSet = QStringLiteral("CourseSet");
inline const QString TeacherPlan = QStringLiteral("TeacherPlan");
} // namespace TableNames
