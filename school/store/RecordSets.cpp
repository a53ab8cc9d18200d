/*
 * Binds each record set's member fields to the columns of its table. CTimetableRowSet binds the
 * seven day columns and Memo once, for both the timetable table (opened as Table) and its mirror
 * (opened as Dynaset). Day lets callers reach a day's field by number instead of by name.
 */
#include "school/store/RecordSets.h"

CClassRoomSet::CClassRoomSet(CDatabase* db) : CRecordSet(db, TableNames::ClassRoom, Table)
{
    bindText("ClassRoomNo", &m_ClassRoomNo);
    bindText("RoomMaster", &m_RoomMaster);
    bindText("RoomMem", &m_RoomMem);
}

CTimetableRowSet::CTimetableRowSet(CDatabase* db, const QString& table, OpenType defaultType)
    : CRecordSet(db, table, defaultType)
{
    bindText("Monday", &m_Monday);
    bindText("Tuesday", &m_Tuesday);
    bindText("Wednesday", &m_Wednesday);
    bindText("Thursday", &m_Thursday);
    bindText("Friday", &m_Friday);
    bindText("Saturday", &m_Saturday);
    bindText("Sunday", &m_Sunday);
    bindText("Memo", &m_Memo);
}

QString& CTimetableRowSet::Day(int day)
{
    // The array is built from this object's own members on each call, so the returned reference is
    // one of its fields.
    QString* days[] = {&m_Monday, &m_Tuesday, &m_Wednesday, &m_Thursday, &m_Friday, &m_Saturday, &m_Sunday};
    // Day(7) gives m_Sunday; Day(0) or Day(8) throws DbError instead of indexing outside the
    // array.
    if (day < 1 || day > 7)
        throw DbError(QStringLiteral("星期序号 %1 超出范围。").arg(day));
    return *days[day - 1];
}

const QString& CTimetableRowSet::Day(int day) const
{
    // The const overload forwards to the non-const one, which only selects a field, so both share
    // one range check.
    return const_cast<CTimetableRowSet*>(this)->Day(day);
}

CCourseSet::CCourseSet(CDatabase* db) : CTimetableRowSet(db, TableNames::Timetable, Table) {}

CCourseMirrorSet::CCourseMirrorSet(CDatabase* db) : CTimetableRowSet(db, TableNames::TimetableMirror, Dynaset) {}

CGradeSet::CGradeSet(CDatabase* db) : CRecordSet(db, TableNames::GradeSet, Table)
{
    bindInt16("ClassNum", &m_ClassNum);
    bindText("GradeName", &m_GradeName);
    bindText("GradeMember", &m_GradeMember);
    bindText("GradeObject", &m_GradeObject);
    bindText("Ex1", &m_Ex1);
}

CGridStateSet::CGridStateSet(CDatabase* db) : CRecordSet(db, TableNames::GridState, Table)
{
    bindInt16("Num", &m_Num);
    bindText("Col2", &m_Col2);
}

CObjectSet::CObjectSet(CDatabase* db) : CRecordSet(db, TableNames::CourseSet, Table)
{
    bindText("CourseName", &m_CourseName);
    bindText("ObjectMember", &m_ObjectMember);
    bindInt16("ObjectHeight", &m_ObjectHeight);
    bindText("NoSetPosition", &m_NoSetPosition);
}

CTeacherPlanSet::CTeacherPlanSet(CDatabase* db) : CRecordSet(db, TableNames::TeacherPlan, Table)
{
    bindText("TeacherName", &m_TeacherName);
    bindText("WeekPlan", &m_WeekPlan);
    bindText("DisablePos", &m_DisablePos);
    bindText("Manager", &m_Manager);
    bindBool("WantTogether", &m_WantTogether);
    bindText("Email", &m_Email);
    bindText("Phone", &m_Phone);
    bindText("Memo", &m_Memo);
}
