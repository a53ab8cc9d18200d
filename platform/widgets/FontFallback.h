#pragma once

#include <QString>

// Chinese font faces that the stored settings and the layout name (宋体, 楷体, 黑体, 隶书, 幼圆 ...)
// are mapped to the CJK fonts installed on this machine, those with a real bold face first, so
// that every such face shows Chinese text and its bold is drawn, not smeared.
// Safe to call more than once; the first call does the work.
void InstallCjkFontFallbacks();

// Whether an installed family has a bold face of its own.
bool HasBoldFace(const QString& family);
