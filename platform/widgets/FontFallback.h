#pragma once

// Chinese font faces that the stored settings and the layout name (宋体, 黑体, 隶书, 幼圆 ...)
// are mapped to the CJK fonts found on this machine, so that every such face shows Chinese text.
// Safe to call more than once; the first call does the work.
void InstallCjkFontFallbacks();
