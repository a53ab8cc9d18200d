// Makes a database file from a readable SQL script of rows: the tables come from the
// program's own schema, the script only inserts rows.
#include "platform/core/Database.h"
#include "platform/core/TextFile.h"
#include "school/store/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

// Exit code 2 means wrong arguments and 1 any read, build or write failure; 0 only after OUT has
// been replaced.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: mkdemodb SCRIPT.sql OUT.mdb\n");
        return 2;
    }
    QString script;
    if (!TextFile::Read(args[1], &script)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QString out = args[2];
    QDir().mkpath(QFileInfo(out).absolutePath());
    // The database is built at OUT plus ".new" and moved onto OUT only after the script has
    // committed, so a failed run leaves any earlier OUT as it was.
    const QString temp = out + QStringLiteral(".new");
    QFile::remove(temp);
    try {
        CDatabase db;
        db.Create(temp);
        // The tables come from the schema before the transaction opens, and the script's inserts
        // then go in together under one commit.
        Schema::Create(db);
        DbTransaction tx(db);
        db.ExecuteScript(script);
        tx.commit();
        db.Close();
    } catch (const DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        QFile::remove(temp);
        return 1;
    }
    // QFile::rename does not replace an existing file, so the old OUT is removed first.
    QFile::remove(out);
    if (!QFile::rename(temp, out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
