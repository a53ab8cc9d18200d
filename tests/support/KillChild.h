#pragma once

// The parent's side of the kill tests: runs the child on a file and reads what the file holds.
#include "platform/core/Database.h"

#include <QProcess>
#include <QStringList>

struct ChildResult {
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QString output;   // standard output
    QString errors;
};

inline ChildResult RunChild(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    ChildResult r;
    if (!p.waitForFinished(-1)) {
        r.errors = p.errorString();
        return r;
    }
    r.status = p.exitStatus();
    r.code = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Opening the file rolls back what a killed transaction left in its journal.
inline QString IntegrityCheck(const QString& path)
{
    CDatabase db;
    db.Open(path);
    return db.Query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString();
}

inline QList<DbRow> DumpTable(const QString& path, const QString& table)
{
    CDatabase db;
    db.Open(path);
    return db.Query(QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(table));
}

// The rows of several tables, one after the other, each table headed by its name.
inline QList<DbRow> DumpTables(const QString& path, const QStringList& tables)
{
    QList<DbRow> rows;
    for (const QString& t : tables) {
        rows.append(DbRow{t});
        rows.append(DumpTable(path, t));
    }
    return rows;
}
