/*
 * Splits grade keys at the first "^" and joins them back, omitting the "^" when there is no
 * department; the short name runs department and grade together without it.
 */
#include "school/formats/GradeKey.h"

namespace {
constexpr QChar kSeparator = QLatin1Char('^');
}

GradeKey GradeKey::Parse(const QString& key)
{
    const qsizetype at = key.indexOf(kSeparator);
    // A key without "^" is a grade alone: "一" parses as department "" and grade "一".
    if (at < 0)
        return {QString(), key};
    return {key.left(at), key.mid(at + 1)};
}

QString GradeKey::ToString() const
{
    return m_department.isEmpty() ? m_grade : m_department + kSeparator + m_grade;
}

bool HasDepartment(const QString& gradeKey)
{
    return gradeKey.contains(kSeparator);
}

QString ShortGradeName(const QString& name, bool oneDepartment)
{
    const GradeKey key = GradeKey::Parse(name);
    return oneDepartment ? key.Grade() : key.Department() + key.Grade();
}
