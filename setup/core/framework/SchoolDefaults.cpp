/*
 * Supplies the subjects and grades a new school starts with, chosen by school type. Subjects falls
 * back to the secondary list for every type except primary and custom, so junior, senior and
 * complete schools share one list. Grades builds one entry per grade key, each with DefaultClasses
 * classes.
 */
#include "setup/core/framework/SchoolDefaults.h"

namespace SchoolDefaults {

namespace {
const QStringList kPrimarySubjects = {
    QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语"), QStringLiteral("思想品德"),
    QStringLiteral("自然科学"), QStringLiteral("体育"), QStringLiteral("音乐"), QStringLiteral("美术"),
    QStringLiteral("劳动"), QStringLiteral("信息技术"), QStringLiteral("朝会"), QStringLiteral("早读"),
    QStringLiteral("班会"), QStringLiteral("队会"), QStringLiteral("实践")};
const QStringList kSecondarySubjects = {
    QStringLiteral("语文"), QStringLiteral("数学"), QStringLiteral("英语"), QStringLiteral("物理"),
    QStringLiteral("化学"), QStringLiteral("生物"), QStringLiteral("政治"), QStringLiteral("历史"),
    QStringLiteral("地理"), QStringLiteral("信息技术"), QStringLiteral("体育"), QStringLiteral("音乐"),
    QStringLiteral("美术"), QStringLiteral("劳动"), QStringLiteral("朝会"), QStringLiteral("早读"),
    QStringLiteral("班会"), QStringLiteral("实践")};
// The custom type still starts with these two subjects, even though Grades gives it no grades.
const QStringList kCustomSubjects = {QStringLiteral("高等数学"), QStringLiteral("英语")};

const QStringList kPrimaryGrades = {QStringLiteral("小^一"), QStringLiteral("小^二"), QStringLiteral("小^三"),
                                    QStringLiteral("小^四"), QStringLiteral("小^五"), QStringLiteral("小^六")};
const QStringList kJuniorGrades = {QStringLiteral("初^一"), QStringLiteral("初^二"), QStringLiteral("初^三")};
const QStringList kSeniorGrades = {QStringLiteral("高^一"), QStringLiteral("高^二"), QStringLiteral("高^三")};
} // namespace

// A type number outside the enum also lands on the default branch and gets the secondary list.
QStringList Subjects(int schoolType)
{
    switch (schoolType) {
    case Primary: return kPrimarySubjects;
    case Custom: return kCustomSubjects;
    default: return kSecondarySubjects;
    }
}

QList<GradeCount> Grades(int schoolType)
{
    QStringList keys;
    switch (schoolType) {
    case Primary: keys = kPrimaryGrades; break;
    case Junior: keys = kJuniorGrades; break;
    case Senior: keys = kSeniorGrades; break;
    // Junior keys come before senior keys, so a complete school gets 6 grades of 6 classes, 36
    // classes in all.
    case Complete: keys = kJuniorGrades + kSeniorGrades; break;
    // Custom and any unknown type leave keys empty, so an empty list is returned.
    default: break;
    }
    QList<GradeCount> grades;
    for (const QString& key : keys)
        grades.append({key, DefaultClasses});
    return grades;
}

} // namespace SchoolDefaults
