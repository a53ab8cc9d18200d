#pragma once

#include <QString>
#include <QStringList>

// Texts of the timetable grid's frame, its titles and the position names; each defined once.
namespace LayoutTexts {
inline const QString Morning = QStringLiteral("上");
inline const QString Afternoon = QStringLiteral("下");
inline const QString Evening = QStringLiteral("晚");
inline const QString SeparatorCell = QStringLiteral(" ");
inline const QString HeaderFont = QStringLiteral("隶书");

// Position names: the week ends in "星期天" here, unlike the grid header's "星期日".
inline const QStringList PositionDayNames = {
    QStringLiteral("星期一"), QStringLiteral("星期二"), QStringLiteral("星期三"),
    QStringLiteral("星期四"), QStringLiteral("星期五"), QStringLiteral("星期六"),
    QStringLiteral("星期天")};
inline const QString MorningPeriodFormat = QStringLiteral(" 上午 第 %1 节 ");
inline const QString AfternoonPeriodFormat = QStringLiteral(" 下午 第 %1 节 ");
inline const QString EveningPeriodFormat = QStringLiteral(" 晚上 第 %1 节 ");

inline const QString TeacherTitleSuffix = QStringLiteral("  老师周课表");
inline const QString SchoolScopeTitle = QStringLiteral("全校统一安排");
inline const QString DepartmentScopeSuffix = QStringLiteral(" 统一安排");
inline const QString GradeScopeSuffix = QStringLiteral(" 年级统一安排");
inline const QString ClassTitleGrade = QStringLiteral(" 年级 ");
inline const QString ClassTitleSuffix = QStringLiteral(" 班 - 周课表");
inline const QString RoomTitlePrefix = QStringLiteral("教室【 ");
inline const QString RoomTitleSuffix = QStringLiteral(" 】周课表");
inline const QString SubjectTitlePrefix = QStringLiteral("学科【 ");
inline const QString SubjectTitleSuffix = QStringLiteral(" 】周课时统计");
// Marker text of a room-view repaint that must not read the table again.
inline const QString RepaintOnlyMark = QStringLiteral("只是重画");

// The right pane's small week grids.
inline const QString SmallTeacherTitle = QStringLiteral("教师");
inline const QString SmallRoomTitle = QStringLiteral("教室");
inline const QString SmallTitleGap = QStringLiteral("  ");
inline const QString SmallPeriodHeader = QStringLiteral("节次");
inline const QStringList SmallDayNames = {
    QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
    QStringLiteral("五"), QStringLiteral("六"), QStringLiteral("日")};
inline const QString Star = QStringLiteral("★");
inline const QString MarkedStar = QStringLiteral("(★)");
inline const QString More = QStringLiteral("…");
} // namespace LayoutTexts

// The right pane's display properties: names and option values, in their order.
namespace DisplayPropertyTexts {
inline const QString Background = QStringLiteral("白底｜黑底");
inline const QStringList BackgroundOptions = {QStringLiteral("全白底"), QStringLiteral("主表黑底"),
                                              QStringLiteral("从表黑底"), QStringLiteral("全黑底")};
inline const QString HeaderColour = QStringLiteral("表头底色");
inline const QString CellFont = QStringLiteral("课表字体");
inline const QString ColourMode = QStringLiteral("彩｜单色显示");
inline const QStringList ColourModeOptions = {QStringLiteral("彩色"), QStringLiteral("单色")};
inline const QString Merge = QStringLiteral("同值格合并");
inline const QStringList MergeOptions = {QStringLiteral("不合并显示"), QStringLiteral("合并显示")};
inline const QString Sync = QStringLiteral("主从课表同步");
inline const QStringList SyncOptions = {QStringLiteral("不同步"), QStringLiteral("同步")};
inline const QString StarColour = QStringLiteral("小表 ★ 颜色");
} // namespace DisplayPropertyTexts
