#pragma once

#include <QString>

// Names of the profile values of section vdset (and PFont for the print fonts).
namespace ProfileKeys {
inline const QString SchoolOpen = QStringLiteral("SchoolOpen");
inline const QString AutoBackup = QStringLiteral("AutoBackup");
inline const QString AutoBackDay = QStringLiteral("AutoBackDay");
// yyyymmdd of the last daily copy; compared instead of the day of the month alone.
inline const QString AutoBackDate = QStringLiteral("AutoBackDate");
inline const QString WantComp = QStringLiteral("WantComp");
inline const QString ClassShow = QStringLiteral("ClassShow");
inline const QString MouseMode = QStringLiteral("MouseMode");
inline const QString TColor = QStringLiteral("TColor");
inline const QString WhiteBack = QStringLiteral("WhiteBack");
inline const QString TitleR = QStringLiteral("TitleR");
inline const QString TitleG = QStringLiteral("TitleG");
inline const QString TitleB = QStringLiteral("TitleB");
inline const QString FondName = QStringLiteral("FondName");
inline const QString FondSize = QStringLiteral("FondSize");
inline const QString FondBord = QStringLiteral("FondBord");
inline const QString MaxAuto = QStringLiteral("MaxAuto");
inline const QString TitleSub = QStringLiteral("TITLESUB");
inline const QString StarR = QStringLiteral("starR");
inline const QString StarG = QStringLiteral("starG");
inline const QString StarB = QStringLiteral("starB");
inline const QString TitleSize = QStringLiteral("TitleSize");
inline const QString TitleFont = QStringLiteral("TitleFont");
inline const QString GTitleSize = QStringLiteral("GTitleSize");
inline const QString GTitleFont = QStringLiteral("GTitleFont");
inline const QString FontSize = QStringLiteral("FontSize");
inline const QString FontName = QStringLiteral("FontName");
// The edit password a new installation starts with.
inline const QString InitialPassword = QStringLiteral("InitialPassword");
} // namespace ProfileKeys
