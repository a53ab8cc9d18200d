#pragma once

#include "setup/core/rooms/RoomList.h"

#include <QDialog>
#include <QHash>
#include <QStringList>

#include <functional>

class CDatabase;
class CComboListCtrl;
class IPrompts;
class QLineEdit;
class QPushButton;
class QToolButton;

// The room list dialog: the ClassRoom rows with their codes, departments and remarks, edited
// in a working copy and written on "确认". The browse form changes nothing.
class CClassRoomPage : public QDialog {
    Q_OBJECT
public:
    // departmentChooser: the entries of the view's department chooser.
    CClassRoomPage(CDatabase& db, bool editable, const QStringList& departmentChooser, IPrompts& prompts,
                   QWidget* parent = nullptr);

    // Set by a save that added, changed or deleted a row; read after OK.
    bool Changed() const { return m_changed; }
    // The day the lessons carried by the save record (yymmdd), as the timetable model decides it
    // for a change made now; empty (before the term) dates nothing.
    std::function<QString()> changeDay;
    // The stored codes the save renamed (to their new codes) or deleted (to "").
    const QHash<QString, QString>& SavedCodeChanges() const { return m_savedCodeChanges; }
    // Opens a written export with the desktop's program; none set opens nothing.
    std::function<void(const QString& path)> openFile;

    CComboListCtrl* List() const { return m_list; }
    QLineEdit* CodeEdit() const { return m_code; }
    QToolButton* AddButton() const { return m_add; }
    QPushButton* OkButton() const { return m_ok; }

    // The menu button's actions, also for tests.
    void AddRoom();
    void InsertRoom();
    void ChangeRoomCode();
    void DeleteRoom();
    void DeleteAllRooms();
    void ExportRooms();

    void accept() override;

private:
    void fillList();
    void onRowChanged(int row);
    void showCode(QString masked);

    CDatabase& m_db;
    IPrompts& m_prompts;
    bool m_editable;
    CRoomList m_rooms;
    bool m_changed = false;
    QHash<QString, QString> m_savedCodeChanges;
    bool m_filling = false;
    CComboListCtrl* m_list = nullptr;
    QLineEdit* m_code = nullptr;
    QToolButton* m_add = nullptr;
    QPushButton* m_ok = nullptr;
};
