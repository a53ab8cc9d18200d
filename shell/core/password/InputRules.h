#pragma once

#include <QString>

// The rules of the one-line text input: its counting caption, when OK may be pressed and how
// many characters the edit still takes.
namespace InputRules {

QString CaptionFor(const QString& prefix, int limit, const QString& text, bool atOpening);
bool OkEnabled(int trimmedCount, int limit, bool allowAnyCount);
// The edit's maximum length in characters for the text it holds; -1 for no limit.
int MaxLengthFor(const QString& text, int limit);
// The refusal message when the text holds a reserved character, else empty.
QString ReservedRefusal(const QString& text);

} // namespace InputRules
