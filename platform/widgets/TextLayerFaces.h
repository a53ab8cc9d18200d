#pragma once

#include <QString>
#include <QStringList>

// Some CJK fonts give an ideograph and its Kangxi or supplement radical (一 and ⼀, U+2F00) one
// glyph; a PDF names each glyph by the first character that maps to it, so the text that such a
// font prints reads back as radicals: a search for 语文 finds nothing and copied text is wrong.

// Whether an installed family draws Chinese and gives no radical the glyph of an ideograph.
bool PrintsIdeographsApart(const QString& family);

// The families a printed font of the given face is set in, so that every Chinese character
// prints with a glyph of its own: the face itself or the first of its stand-ins (宋体, 楷体, 黑体 ...)
// that passes, else an installed CJK family that passes; a face without Chinese of its own stays
// first for the other characters.
QStringList PrintFamilies(const QString& face);
