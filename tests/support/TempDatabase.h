#pragma once

// A fresh database file in a temporary folder, with the program's tables, for one test.
#include "platform/core/Database.h"
#include "platform/core/TextFile.h"
#include "school/store/Schema.h"
#include "tests/support/TestPaths.h"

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

// Fills db (which holds the program's tables) with the demonstration school of the build's
// script, in one transaction. False when the script cannot be read.
inline bool LoadDemoSchool(CDatabase& db)
{
    QString script;
    if (!TextFile::Read(QString::fromUtf8(TestPaths::DemoScript()), &script))
        return false;
    DbTransaction tx(db);
    db.ExecuteScript(script);
    tx.commit();
    return true;
}
