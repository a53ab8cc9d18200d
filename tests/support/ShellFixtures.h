#pragma once

// Database files told apart by a tag in settings row 9, and a fake view, for the shell's tests.
#include "platform/core/Database.h"
#include "view/core/IShellView.h"
#include "school/store/Schema.h"
#include "school/store/SettingsRows.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

inline void MakeTaggedDatabase(const QString& path, const QString& tag)
{
    QFile::remove(path);
    CDatabase db;
    db.Create(path);
    Schema::Create(db);
    SettingsStore::WriteText(db, 9, tag);
    db.Close();
}

// The tag of a database file; "<none>" when it does not open as one.
inline QString TagOf(const QString& path)
{
    if (!QFile::exists(path))
        return QStringLiteral("<none>");
    try {
        CDatabase db;
        db.Open(path);
        return SettingsStore::Read(db).col2[8];
    } catch (const DbError&) {
        return QStringLiteral("<none>");
    }
}

struct FakeView : IShellView {
    bool changed = false;
    bool edit = false;
    int dirty = 0;
    int mouse = 1;
    CDatabase* db = nullptr;        // checked closed by the fake file steps
    QStringList calls;

    bool ChangedInRun() const override { return changed; }
    void SetChangedInRun(bool c) override { changed = c; calls << QStringLiteral("changed"); }
    bool EditMode() const override { return edit; }
    void SetEditMode(bool on) override { edit = on; calls << (on ? QStringLiteral("edit on") : QStringLiteral("edit off")); }
    DirtyState GetDirtyState() const override { return DirtyState(dirty); }
    int MouseMode() const override { return mouse; }
    void CancelSourceCell() override { calls << QStringLiteral("cancel source"); }
    void CloseDataSources() override { calls << QStringLiteral("close sources"); }
    void ReopenDataSources() override { calls << QStringLiteral("reopen sources"); }
};
