#pragma once

#include <QString>
#include <QStringList>

// The custom class names of one grade, as the grade table and a line of the class names file
// store them: every name followed by ","; a text after the last "," names no class.

// The names in order (index 0 is class 1), as they stand; no rule applied.
QStringList ReadClassNames(const QString& text);
// Every name followed by ",".
QString WriteClassNames(const QStringList& names);
