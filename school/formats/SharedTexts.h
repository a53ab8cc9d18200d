#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Texts and characters shared by every subsystem; each is defined once here.

// Caption of every hint and prompt message box.
inline const QString HintCaption = QStringLiteral("提示！");

// Shown in the refusal message of name inputs. The blanks are for reading only; blanks are not refused.
inline const QString ReservedNameChars = QStringLiteral("- ; ( ) ^ . , _ > = ●◆■▲");
// Default of the main title (profile value TITLESUB).
inline const QString DefaultMainTitle = QStringLiteral("( 2018 - 2019 学年度 第 2 学期 )");
// Column headers of the timetable grid and the printed timetable: two period columns, seven days.
inline const QStringList GridHeaderTexts = {
    QStringLiteral("节次"),   QStringLiteral("节次"),   QStringLiteral("星期一"),
    QStringLiteral("星期二"), QStringLiteral("星期三"), QStringLiteral("星期四"),
    QStringLiteral("星期五"), QStringLiteral("星期六"), QStringLiteral("星期日")};
// Label while the shown class has no head teacher (full-width colon and blank).
inline const QString HeadTeacherUnknownText = QStringLiteral("班主任：　未知");

// Display markers painted on cell texts; never part of a stored name.
namespace CellMarks {
inline constexpr QChar Combined = QChar(0x25CF);   // ● the note grid of the cell is not empty
inline constexpr QChar Change = QChar(0x25B2);     // ▲ change record / remark
inline constexpr QChar OddEven = QChar(0x25A0);    // ■ odd/even-week lesson
inline constexpr QChar SplitSubject = QChar(0x25C6); // ◆ split-subject lessons in legends
inline constexpr QChar Star = QChar(0x2605);       // ★ tip texts and small-grid cells
} // namespace CellMarks

// "*" in a name position means "no name".
inline const QString NoNameText = QStringLiteral("*");
// The whole text is empty (member lists, grade texts, week plans, rule texts).
inline const QString EmptyTextMark = QStringLiteral("-");
// The department of the grades without one, where a chooser or a room names it beside departments.
inline const QString NoDepartmentMark = QStringLiteral("-");
// Written into a grade row whose name changed; reads as an empty grade.
inline const QString GradeResetMark = QStringLiteral("_");

// The timetable rows do not fit the framework numbers (saved without their rows by an older
// program): the class's save, and the start-up, say so and name the class.
inline const QString RowsNotFitting = QStringLiteral(
    "课表数据表 Wendrix 的行与课表框架不符（课表行数或班级数改变后未重新生成课表），%1 的课表未写入。请在【框架设置】中按[确认]键重新生成课表。");
inline const QString RowsNotFittingAtStart = QStringLiteral(
    "课表数据表 Wendrix 的行与课表框架不符（课表行数或班级数改变后未重新生成课表），自 %1 起的班级课表不能保存。请在【框架设置】中按[确认]键重新生成课表。");
