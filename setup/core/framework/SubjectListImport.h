#pragma once

#include <QString>
#include <QStringList>

// The names of a subject list file: lines joined by blanks, cut at the name separators.
namespace SubjectListImport {

constexpr int MaxNameWidth = 20;   // 10 Chinese characters
constexpr int MaxNames = 200;

struct Result {
    enum Status { Ok, TooLong, Reserved, TooMany } status = Ok;
    QStringList names;     // Ok: every non-empty name, in file order
    QString offending;     // Reserved: the name that holds a reserved character
};

// lines are the file's lines. Empty pieces between separators are skipped; one name over
// 20 width units, one holding a reserved character ("+" included) or more than 200 names
// fail the whole list.
Result Parse(const QStringList& lines);

} // namespace SubjectListImport
