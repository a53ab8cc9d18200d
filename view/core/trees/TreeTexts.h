/*
 * Fixed texts for the tree roots, the tab labels and the class-tree rename messages. The entries
 * bound by reference share the view's own texts, so a tree root and a view entry compare equal.
 */
#pragma once

#include "view/core/ViewTexts.h"

#include <QString>

// The fixed texts of the left pane's trees and of the renaming in the class tree.
namespace TreeTexts {
// The class root reads the same text as the view's whole-school entry.
inline const QString& ClassRoot = ViewTexts::WholeSchoolEntry;
inline const QString AllTeachers = QStringLiteral("全校名册");
inline const QString GradeTeachers = QStringLiteral("年级名册");
inline const QString GroupTeachers = QStringLiteral("小组名册");
inline const QString SubjectTeachers = QStringLiteral("学科名册");  // borne by no item; kept as a stop word
// These two share the view's room lines; CategoryRooms uses PublicRooms as the empty-category
// lookup.
inline const QString& AllRooms = ViewTexts::AllRoomsLine;
inline const QString& PublicRooms = ViewTexts::PublicRoomsLine;
inline const QString InitialRoomGroup = QStringLiteral("全部教室");
inline const QString AllSubjects = QStringLiteral("全校");

// One-character tab labels.
inline const QString TabClass = QStringLiteral("班");
inline const QString TabTeacher = QStringLiteral("师");
inline const QString TabRoom = QStringLiteral("室");
inline const QString TabSubject = QStringLiteral("科");

// These are the messages NameCheckMessage returns; the too-long texts name the limit that
// MaxNameWidth holds.
inline const QString GradeNameEmpty = QStringLiteral("年级名不应为空");
inline const QString GradeNameTooLong = QStringLiteral("年级名长度不应超出4个英文数字或2个汉字");
// The suffixes start with a newline because they follow the list of reserved characters.
inline const QString GradeNameReservedSuffix = QStringLiteral("\n不充许出现在年级名中");
inline const QString ClassNameEmpty = QStringLiteral("班名不应为空");
inline const QString ClassNameTooLong = QStringLiteral("班名长度不应超出4个英文数字或2个汉字");
inline const QString ClassNameReservedSuffix = QStringLiteral("\n不充许出现在班名中");
inline const QString DuplicateGradeKey = QStringLiteral("已有同名的年级，请换一个年级名");

inline const QString SaveClassNamesQuestion = QStringLiteral("是否确认保存本次运行中更改的扩展班名？");
inline const QString& PromptCaption = ViewTexts::PromptCaption;
} // namespace TreeTexts
