#pragma once

#include <QString>

// A room code: building, floor and room as six characters stored without separators and
// typed through the mask "nn-99-99" as three pairs joined by "-".
namespace RoomCode {

constexpr int Length = 6;
constexpr int MinLength = 5;
// The masked edit's input mask, and the code it shows when the dialog opens.
inline const QString InputMask = QStringLiteral("nn-99-99;_");
inline const QString Sample = QStringLiteral("T1-07-12");

// The code typed into the masked edit: its input characters without the dashes, trimmed.
QString FromMasked(const QString& masked);
// The code as the masked edit shows it; a shorter code gets a blank in front first.
QString ToMasked(const QString& code);
// The masked text proposed after code was added: its last pair plus one. Empty (propose
// nothing) when the last pair is not a number or would pass 99, which the mask cannot show.
QString NextMasked(const QString& code);

} // namespace RoomCode
