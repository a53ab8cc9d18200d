#pragma once

#include <QString>

// Rules for the names shown and typed in the class tree.
namespace TreeNameRules {

// Widest grade or class name: four ASCII characters or two Chinese ones.
constexpr int MaxNameWidth = 4;

enum NameCheck { NameValid = 0, NameEmpty = -1, NameTooLong = -2, NameReserved = -3 };

// The default text of class n when it has no name of its own: " n ".
QString DefaultClassName(int n);
// A stored custom name as the tree shows it: empty or holding a reserved character gives the
// default; a wider name is cut at a character boundary.
QString ClassNameRule(const QString& piece, int n);
// Cleans a typed name: trailing white space, then every blank and full-width blank; for a grade
// only what follows the first "^".
QString CleanTreeName(const QString& text, bool isGrade);
NameCheck CheckTreeName(const QString& text);
// The balloon message for a refused name; empty for a valid one.
QString NameCheckMessage(NameCheck result, bool isGrade);

// Tree texts are compared without the blanks around them, so a default " 3 " matches "3".
QString Trimmed(const QString& text);

// A grade key with its grade part replaced: the department of oldKey is kept.
QString RenamedGradeKey(const QString& oldKey, const QString& newName);

} // namespace TreeNameRules
