/*
 * Holds the contact dialog's fixed texts as inline constants, so every file that includes it
 * shares one definition of each caption, heading and message.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the teacher contact data dialog, each defined once.
namespace ContactTexts {
inline const QString Caption = QStringLiteral("教师扩展数据 编辑");
inline const QString BrowseCaption = QStringLiteral("教师扩展数据 浏览");
inline const QString Purpose = QStringLiteral("课表变动后，可以用电子邮件的方式通知相关任课教师，以及相关班级的班主任");
inline const QStringList Headings = {QStringLiteral("序号"), QStringLiteral("教师"), QStringLiteral("班主任"),
                                     QStringLiteral("电子邮箱"), QStringLiteral("手机"), QStringLiteral("备注")};
// One column width per entry of Headings, in the same order; both lists must keep the same length
// when a column changes.
inline const int Widths[] = {40, 75, 150, 185, 110, 185};
inline const QString PreviousPage = QStringLiteral("上一页");
inline const QString NextPage = QStringLiteral("下一页");
inline const QString EditHeadTeachers = QStringLiteral("修改班主任");
inline const QString SaveOnLeave = QStringLiteral("页面切换或退出时，保存所作修改");
inline const QString Close = QStringLiteral("关闭");
// %1 takes the DbError message when LeavePage fails to write the shown page.
inline const QString SaveFailed = QStringLiteral("教师扩展数据保存失败，本页的修改未写入：\n%1");
inline const QString SaveFailedCaption = QStringLiteral("提示！");
} // namespace ContactTexts
