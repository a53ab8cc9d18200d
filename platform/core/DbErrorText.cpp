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

QString ForStatementCode(int code, bool fileWritable)
{
    const int primary = code & 0xff;
    if (primary == SQLITE_CANTOPEN || (primary == SQLITE_IOERR && !fileWritable))
        return ReadOnly;
    return ForCode(code);
}

} // namespace DbErrorText
