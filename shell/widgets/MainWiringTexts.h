#pragma once

#include "shell/core/frame/CommandIds.h"

#include <QString>
#include <QStringList>

// Command identifiers and texts of the commands the main window's wiring adds to the
// drop-down lists; each is defined once here.
namespace MainWiringIds {
constexpr int DisplayOptionFirst = CommandId::DisplayOptionFirst;
constexpr int DisplayOptionCount = 4;
constexpr int ComplianceReport = 33011;
constexpr int CustomClassNames = CommandId::CustomClassNames;
} // namespace MainWiringIds

namespace MainWiringTexts {
inline const QStringList DisplayOptions = {
    QStringLiteral("显示 学科"),
    QStringLiteral("显示 教师"),
    QStringLiteral("显示 学科_教师"),
    QStringLiteral("显示 学科_教师-教室 "),
};
inline const QString ComplianceReport = QStringLiteral("合规检查报告");
inline const QString CustomClassNames = QStringLiteral("允许自命名班级名");
inline const QString PreTermScheduling = QStringLiteral("开学之前排课");
inline const QString DailyManagement = QStringLiteral("日常课表管理");
inline const QString ConfirmSave = QStringLiteral("是否确认保存对当前页面的修改？ ");
inline const QString MarkersOnlyInClassAndTeacherViews =
    QStringLiteral("单元格标识显示开关仅适用于 分班课表 与 教师课表");
} // namespace MainWiringTexts
