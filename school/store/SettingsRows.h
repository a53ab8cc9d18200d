#pragma once

#include <QString>
#include <array>

class CDatabase;

// The nine settings rows of GridState, addressed by their position in table order.
struct SettingsRows {
    std::array<qint16, 9> num{};
    std::array<QString, 9> col2;
};

// The framework numbers kept in Num of settings rows 1 to 7.
struct FrameworkNumbers {
    int morning = 0;       // periods in the morning
    int afternoon = 0;
    int evening = 0;
    int weekendMode = 0;   // 0 five days, 1 with Saturday, 2 with Saturday and Sunday
    int schoolType = 0;
    int totalClasses = 0;
    int adjacentDays = 0;  // 1: subjects with two lessons a week not on adjacent days
};

namespace SettingsStore {

constexpr int PasswordRow = 1;
constexpr int DemoMarkerRow = 6;

// Throws DbError when the table does not hold its nine rows.
SettingsRows Read(CDatabase& db);
FrameworkNumbers ReadFramework(CDatabase& db);
// Writes Num of rows 1 to 7 (low 16 bits) in one transaction; nothing else of the rows changes.
void SaveFrameworkNumbers(CDatabase& db, const FrameworkNumbers& numbers);
// Writes Col2 of one row (1 to 9).
void WriteText(CDatabase& db, int row, const QString& text);

} // namespace SettingsStore
