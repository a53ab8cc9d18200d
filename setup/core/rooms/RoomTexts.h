/*
 * Defines the fixed texts of the room list dialog and its prompts: captions, notes, column
 * headings and widths, button labels with tips, the refusal and delete questions, and the export
 * file dialog's texts.
 */
#pragma once

#include <QString>
#include <QStringList>

// Texts of the room list dialog, each defined once.
namespace RoomTexts {
inline const QString Caption = QStringLiteral("教室编号 录入");
inline const QString BrowseCaption = QStringLiteral("教室编号 浏览");
inline const QStringList Notes = {
    QStringLiteral("① 中小学默认绑定本班教室，此处录入为选修课、或高考走班课之用"),
    QStringLiteral("② 大学等无固定教室的应用场景，需要在此录入上课教室"),
    QStringLiteral("③未指定教室所属院系，则默认为公共教室"),
};
inline const QString CodeLabel = QStringLiteral("楼号－楼层－教室");
// The four headings match the columns that CRoomList::SetCell edits: column 2 is the department
// and column 3 the remark.
inline const QStringList Headings = {QStringLiteral("序号"), QStringLiteral("教室编号"), QStringLiteral("所属院系"),
                                     QStringLiteral("备注")};
// These are the widths of the four columns, in the same order as Headings.
inline const int Widths[] = {40, 70, 100, 200};
inline const QString Add = QStringLiteral("增加教室");
inline const QString InsertBefore = QStringLiteral("在当前教室前插入");
inline const QString ChangeCode = QStringLiteral("更改当前教室编码");
inline const QString DeleteSelected = QStringLiteral("删除选中教室");
inline const QString DeleteAll = QStringLiteral("删除全部教室");
inline const QString Export = QStringLiteral("输出为文本文件");
inline const QString Ok = QStringLiteral("确认");
inline const QString OkTip = QStringLiteral("保存修改并退出");
inline const QString Cancel = QStringLiteral("取消");
inline const QString CancelTip = QStringLiteral("退出，且不保存所作的修改");
inline const QString PromptCaption = QStringLiteral("提示！");
// CRoomList shows this when a code is shorter than RoomCode::MinLength, and CodeExists when the
// list already holds the code.
inline const QString CodeTooShort = QStringLiteral("教室编码长度不够，请核实！");
inline const QString CodeExists = QStringLiteral("表内已有同名记录，请核实！");
// %1: the running number of the selected room.
inline const QString ConfirmDelete = QStringLiteral("是否确认删除序号为 %1 的记录？");
inline const QString ConfirmDeleteAll = QStringLiteral(" 是否确认删除全部的教室编码记录？");
// Appended to a delete question when placed lessons name the room.
inline const QString DeletePlaced = QStringLiteral("\n\n课表中有 %1 节已排的课使用该教室，确认后这些课将不再指定教室。");
inline const QString ExportCaption = QStringLiteral("输出为文本文件");
inline const QString ExportFilter = QStringLiteral("TXT file (*.txt)");
// CRoomList::Export appends this when the chosen file name has no suffix.
inline const QString ExportSuffix = QStringLiteral("txt");
inline const QString ExportFailed = QStringLiteral("文本文件写入失败，请核实文件路径与写入权限！");
inline const QString SaveFailed = QStringLiteral("教室编号保存失败，数据未作更改：\n%1");
} // namespace RoomTexts
