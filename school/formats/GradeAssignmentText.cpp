#include "school/formats/GradeAssignmentText.h"

#include "school/formats/AssignmentItem.h"
#include "school/formats/SharedTexts.h"

#include <QList>
#include <QRegularExpression>

namespace {
QString Marker(int k)
{
    return QLatin1Char('(') + QString::number(k) + QLatin1Char(')');
}

// Where the first marker k stands and where the part after it ends (the next "(", or the end);
// at is -1 when the marker is missing. Every read and the trim find a part this one way.
struct PartSpan {
    qsizetype at = -1;
    qsizetype from = 0;
    qsizetype end = 0;
};

PartSpan FindPart(const QString& text, int k)
{
    const QString marker = Marker(k);
    PartSpan span;
    span.at = text.indexOf(marker);
    if (span.at < 0)
        return span;
    span.from = span.at + marker.size();
    const qsizetype next = text.indexOf(QLatin1Char('('), span.from);
    span.end = next < 0 ? text.size() : next;
    return span;
}

// The part after marker k, or nothing when the marker is missing.
bool PartAfterMarker(const QString& text, int k, QString* part)
{
    const PartSpan span = FindPart(text, k);
    if (span.at < 0)
        return false;
    *part = text.mid(span.from, span.end - span.from);
    return true;
}

// The class numbers of the markers in text written as Marker writes them.
QList<int> MarkedClasses(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("\\(([0-9]+)\\)"));
    QList<int> out;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        const QString digits = it.next().captured(1);
        bool ok = false;
        const int k = digits.toInt(&ok);
        if (ok && digits == QString::number(k) && !out.contains(k))
            out.append(k);
    }
    return out;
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
    // Each part beyond goes as the reader finds it, and a marker written twice goes with its
    // copy: a later raise of the class count reads nothing of a class removed before.
    QString out = text;
    for (int k : MarkedClasses(text)) {
        if (k <= classCount)
            continue;
        for (PartSpan span = FindPart(out, k); span.at >= 0; span = FindPart(out, k))
            out.remove(span.at, span.end - span.at);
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
