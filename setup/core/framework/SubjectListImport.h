#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The names of a subject list file, cut at the name separators.
namespace SubjectListImport {

constexpr int MaxNameWidth = 20;   // 10 Chinese characters
constexpr int MaxNames = 200;

struct Result {
    enum Status { Ok, TooLong, Reserved, TooMany } status = Ok;
    QStringList names;     // Ok: every non-empty name, in file order
    QString offending;     // Reserved: the name that holds a reserved character
};

// text is the file's lines, each followed by "\n", read in one pass. Empty pieces between
// separators are skipped; one name over 20 width units, one holding a reserved character ("+"
// and control characters included) or more than 200 names fail the whole list.
Result Parse(QStringView text);

} // namespace SubjectListImport
