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

// What a class whose marker is missing from the text reads as. A grade whose class count was
// raised has no marker for its new classes until the wizard saves it again: the wizard's page
// starts a new class from the class before it, while the timetable and the scheduler read it as
// a class with nothing assigned yet (so no teacher is counted twice).
enum class MissingClassPart {
    Empty,
    FromClassBefore,   // the part of class k-1; the empty part for class 1
};

// Part k of text (k = 0 the whole-grade part, which is empty when "(0)" is missing whatever the
// rule). "(1)" is never found inside "(11)".
QString GradeAssignmentPart(const QString& text, int k, MissingClassPart missing = MissingClassPart::Empty);
// The class parts 1..classCount (index 0 is class 1).
QStringList SplitGradeAssignment(const QString& text, int classCount, MissingClassPart missing);
// The whole-grade part and classCount class parts.
GradeAssignment ReadGradeAssignment(const QString& text, int classCount, MissingClassPart missing);
// "(0)" + part 0 + "(k)" + part k for each class part.
QString JoinGradeAssignment(const QString& wholeGrade, const QStringList& classes);
QString WriteGradeAssignment(const GradeAssignment& grade);
// text without the parts of the classes beyond classCount (marker and part), every other
// character kept; a text without such a marker is returned as it is.
QString DropClassPartsBeyond(const QString& text, int classCount);
// Applies the whole log at once to every teacher of the text; "" and "-" stay. Returns whether
// text changed.
bool RenameInGradeAssignment(QString& text, const CRenameLog& log);
// Replaces every before+old+after by before+new+after until none is left; true when anything
// was replaced. A plain text tool; renames go through RenameInGradeAssignment.
bool ReplaceNameBetween(const QString& before, const QString& after, const QString& oldName,
                        const QString& newName, QString& text);
