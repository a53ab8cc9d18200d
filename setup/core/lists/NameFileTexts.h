#pragma once

#include <QString>

// The messages of the one reader of name files (the roster, the subject list, major.txt).
namespace NameFileTexts {

// %1 is the file, %2 the limit in MB.
inline const QString TooLarge = QStringLiteral("文件 [%1] 大于 %2 MB，不是可读入的名单文件，未读入任何内容。");
// %1 is the file.
inline const QString NotANameList = QStringLiteral(
    "文件 [%1] 不是文本格式的名单文件（含有空字符，或大部分行文字无法识别），未读入任何内容。");
// %1 is the file, %2 the number of lines, %3 their numbers.
inline const QString LinesLeftOut = QStringLiteral("文件 [%1] 中有 %2 行文字无法识别，已略去未读入：第 %3 行");
// Joins the line numbers; the list ends with MoreLines when it was cut.
inline const QString LineJoin = QStringLiteral("、");
inline const QString MoreLines = QStringLiteral("……");

} // namespace NameFileTexts
