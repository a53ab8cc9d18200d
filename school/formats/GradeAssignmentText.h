#pragma once

#include <QString>
#include <QStringList>

class CRenameLog;

// The grade assignment text: "(0)" whole-grade part, then "(k)" part k for k = 1..ClassNum.
// "-", "_" and "" (no markers) read as all parts empty.

struct GradeAssignment {
    QString wholeGrade;     // part 0: the teacher pool per template subject
    QStringList classes;    // parts 1..ClassNum at index 0..ClassNum-1
    bool operator==(const GradeAssignment&) const = default;
};

// Part k of text (k = 0 the whole-grade part). A missing class marker gives part k-1 (the empty
// part for k = 1); a missing "(0)" gives the empty part. "(1)" is never found inside "(11)".
QString GradeAssignmentPart(const QString& text, int k);
// The class parts 1..classCount (index 0 is class 1).
QStringList SplitGradeAssignment(const QString& text, int classCount);
// The whole-grade part and classCount class parts.
GradeAssignment ReadGradeAssignment(const QString& text, int classCount);
// "(0)" + part 0 + "(k)" + part k for each class part.
QString JoinGradeAssignment(const QString& wholeGrade, const QStringList& classes);
QString WriteGradeAssignment(const GradeAssignment& grade);
// Applies the whole log at once to every teacher of the text; "" and "-" stay. Returns whether
// text changed.
bool RenameInGradeAssignment(QString& text, const CRenameLog& log);
// Replaces every before+old+after by before+new+after until none is left; true when anything
// was replaced. A plain text tool; renames go through RenameInGradeAssignment.
bool ReplaceNameBetween(const QString& before, const QString& after, const QString& oldName,
                        const QString& newName, QString& text);
