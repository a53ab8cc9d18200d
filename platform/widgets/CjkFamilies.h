#pragma once

#include <QString>

// The CJK font families that the program picks by name (the set-up installs them); each is
// named once here.
namespace CjkFamilies {
inline const QString NotoSerif = QStringLiteral("Noto Serif CJK SC");
inline const QString NotoSans = QStringLiteral("Noto Sans CJK SC");
inline const QString UMing = QStringLiteral("AR PL UMing CN");
inline const QString UKai = QStringLiteral("AR PL UKai CN");
inline const QString ZenHei = QStringLiteral("WenQuanYi Zen Hei");
inline const QString MicroHei = QStringLiteral("WenQuanYi Micro Hei");
} // namespace CjkFamilies
