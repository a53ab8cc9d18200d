#pragma once

#include <QString>
#include <QStringView>

// The one width used wherever limits, cuts and column alignment were counted in bytes of the
// old double-byte code page: an ASCII character counts 1, any other character 2 (a character
// outside the BMP, held as a surrogate pair, counts 4 as in GB18030).

// Width of a text.
int GbkWidth(QStringView text);
// Width of one character.
int GbkWidth(QChar ch);
// The longest head of text whose width is at most maxWidth; never splits a character.
QString CutToWidth(const QString& text, int maxWidth);
// The character index at which the width of text[0, index) first reaches or passes width
// (text.size() when the whole text is narrower).
int IndexAtWidth(QStringView text, int width);
