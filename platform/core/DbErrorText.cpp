#include "platform/core/DbErrorText.h"

#include <sqlite3.h>

namespace DbErrorText {

QString ForCode(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL:
        return DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return FileBusy;
    case SQLITE_READONLY:
        return ReadOnly;
    case SQLITE_IOERR:
        return DiskError;
    case SQLITE_CANTOPEN:
        return CannotOpen;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return NoPermission;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Damaged;
    case SQLITE_NOMEM:
        return OutOfMemory;
    default:
        return OtherFailure.arg(code);
    }
}

QString ForStatementCode(int code, bool fileWritable, bool folderWritable)
{
    // SQLite refuses to write a file whose name no longer leads to it (its folder moved away or
    // deleted): the file is not read-only, it is no longer where it was opened.
    if (code == SQLITE_READONLY_DBMOVED)
        return CannotOpen;
    const int primary = code & 0xff;
    if ((primary == SQLITE_CANTOPEN && !folderWritable) || (primary == SQLITE_IOERR && !fileWritable))
        return ReadOnly;
    return ForCode(code);
}

} // namespace DbErrorText
