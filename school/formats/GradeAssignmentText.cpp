#include "school/formats/GradeAssignmentText.h"

#include "school/formats/AssignmentItem.h"
#include "school/formats/SharedTexts.h"

namespace {
QString Marker(int k)
{
    return QLatin1Char('(') + QString::number(k) + QLatin1Char(')');
}

// The part after marker k, or nothing when the marker is missing.
bool PartAfterMarker(const QString& text, int k, QString* part)
{
    const QString marker = Marker(k);
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return false;
    const qsizetype from = at + marker.size();
    const qsizetype next = text.indexOf(QLatin1Char('('), from);
    *part = next < 0 ? text.mid(from) : text.mid(from, next - from);
    return true;
}
} // namespace

QString GradeAssignmentPart(const QString& text, int k, MissingClassPart missing)
{
    if (k < 0)
        return QString();
    if (k == 0 || missing == MissingClassPart::Empty) {
        QString part;
        PartAfterMarker(text, k, &part);
        return part;
    }
    const QStringList parts = SplitGradeAssignment(text, k, missing);
    return parts.last();
}

QStringList SplitGradeAssignment(const QString& text, int classCount, MissingClassPart missing)
{
    QStringList parts;
    QString part;
    for (int k = 1; k <= classCount; ++k) {
        if (!PartAfterMarker(text, k, &part) && missing == MissingClassPart::Empty)
            part.clear();
        parts << part;
    }
    return parts;
}

GradeAssignment ReadGradeAssignment(const QString& text, int classCount, MissingClassPart missing)
{
    return {GradeAssignmentPart(text, 0), SplitGradeAssignment(text, classCount, missing)};
}

QString JoinGradeAssignment(const QString& wholeGrade, const QStringList& classes)
{
    QString text = Marker(0) + wholeGrade;
    for (int k = 1; k <= classes.size(); ++k)
        text += Marker(k) + classes[k - 1];
    return text;
}

QString WriteGradeAssignment(const GradeAssignment& grade)
{
    return JoinGradeAssignment(grade.wholeGrade, grade.classes);
}

QString DropClassPartsBeyond(const QString& text, int classCount)
{
    // A part runs from its marker to the next "(", as the split reads it.
    QString out;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype next = text.indexOf(QLatin1Char('('), from + 1);
        const QString piece = next < 0 ? text.mid(from) : text.mid(from, next - from);
        from = next < 0 ? text.size() : next;
        const qsizetype close = piece.indexOf(QLatin1Char(')'));
        bool isMarker = false;
        const int k = piece.startsWith(QLatin1Char('(')) && close > 1 ? piece.mid(1, close - 1).toInt(&isMarker) : 0;
        if (!isMarker || k <= classCount || piece.mid(1, close - 1) != QString::number(k))
            out += piece;
    }
    return out;
}

bool RenameInGradeAssignment(QString& text, const CRenameLog& log)
{
    if (text.isEmpty() || text == EmptyTextMark)
        return false;
    return RenameTeachersInText(text, log);
}

bool ReplaceNameBetween(const QString& before, const QString& after, const QString& oldName,
                        const QString& newName, QString& text)
{
    if (oldName == newName)
        return false;
    const QString from = before + oldName + after;
    const QString to = before + newName + after;
    bool replaced = false;
    // Neighbours share their separators, so one pass can leave matches; the bound stops a
    // replacement that recreates its own pattern.
    const qsizetype rounds = text.size() + 1;
    for (qsizetype round = 0; round < rounds && text.contains(from); ++round) {
        text.replace(from, to);
        replaced = true;
    }
    return replaced;
}
