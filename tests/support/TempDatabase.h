#pragma once

// A fresh database file in a temporary folder, with the program's tables, for one test.
#include "platform/core/Database.h"
#include "shell/core/store/Schema.h"

#include <QDir>
#include <QTemporaryDir>

struct TempDatabase {
    QTemporaryDir dir;
    CDatabase db;

    explicit TempDatabase(bool withSchema = true)
    {
        db.Create(path());
        if (withSchema)
            Schema::Create(db);
    }
    QString path() const { return dir.filePath(QStringLiteral("Voveze20.mdb")); }
    QString file(const QString& name) const { return dir.filePath(name); }
};
