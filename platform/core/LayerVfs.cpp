/*
 * Registers, once, an SQLite file system that wraps the one that was default at the first call.
 * Every method of it and of its files forwards to that default, except that file writes and syncs
 * go through FileLayer::Current(), which decides how a write is split into pieces and whether a
 * sync succeeds. Each open file is a LayerFile header followed, in one allocation, by the default
 * system's own file, which is why the file size registered is the sum of both. LayerVfsName must
 * run before a database is opened under the name it returns; it does not become the default.
 */
#include "platform/core/LayerVfs.h"

#include "platform/core/FileLayer.h"

#include <sqlite3.h>

#include <mutex>

namespace {

constexpr char kName[] = "kb-layer";

// The default system's file follows this header in the same allocation.
struct LayerFile {
    // Must stay the first member, so that the sqlite3_file pointer SQLite passes can be cast to a
    // LayerFile.
    sqlite3_file base;
    // Points just past this header, into the same allocation, where the default system's file
    // lives.
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f)
{
    return reinterpret_cast<LayerFile*>(f)->real;
}

sqlite3_vfs* root(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int fileClose(sqlite3_file* f)
{
    return real(f)->pMethods->xClose(real(f));
}

int fileRead(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buf, amount, offset);
}

int fileWrite(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset)
{
    int rc = SQLITE_OK;
    sqlite3_file* r = real(f);
    const char* start = static_cast<const char*>(buf);
    // Writes one piece that FileLayer hands back. The piece's file offset follows from its
    // distance into buf: with 4096 bytes at offset 8192 and a piece starting 1024 bytes in, xWrite
    // goes to 9216. It returns the piece's size on success and -1 on failure, leaving SQLite's
    // code in rc.
    const FileLayer::WriteCall write = [&](const char* data, qint64 size) -> qint64 {
        rc = r->pMethods->xWrite(r, data, int(size), offset + (data - start));
        return rc == SQLITE_OK ? size : -1;
    };
    const char* data = start;
    qint64 left = amount;
    // FileLayer::Write may take fewer bytes than asked, so the loop repeats until amount bytes are
    // done.
    while (left > 0) {
        const qint64 n = FileLayer::Current().Write(write, data, left);
        // A count of zero or less, or more than was left, stops the write: the real error if
        // xWrite gave one, else SQLITE_FULL.
        if (n <= 0 || n > left)
            return rc != SQLITE_OK ? rc : SQLITE_FULL;
        data += n;
        left -= n;
    }
    return SQLITE_OK;
}

int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}

int fileSync(sqlite3_file* f, int flags)
{
    int rc = SQLITE_OK;
    sqlite3_file* r = real(f);
    // FileLayer decides whether the real sync runs. A refusal that saw no SQLite error reports
    // SQLITE_IOERR_FSYNC.
    const bool synced = FileLayer::Current().Sync([&] {
        rc = r->pMethods->xSync(r, flags);
        return rc == SQLITE_OK;
    });
    return synced ? SQLITE_OK : (rc != SQLITE_OK ? rc : SQLITE_IOERR_FSYNC);
}

int fileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}

int fileLock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}

int fileUnlock(sqlite3_file* f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}

int fileCheckReservedLock(sqlite3_file* f, int* out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}

int fileControl(sqlite3_file* f, int op, void* arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}

int fileSectorSize(sqlite3_file* f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}

int fileDeviceCharacteristics(sqlite3_file* f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}

// Version 1: no shared memory and no memory mapping, so that every write passes xWrite.
const sqlite3_io_methods kMethods = {
    1, fileClose, fileRead, fileWrite, fileTruncate, fileSync, fileSize, fileLock, fileUnlock,
    fileCheckReservedLock, fileControl, fileSectorSize, fileDeviceCharacteristics,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<LayerFile*>(f);
    // The space for the real file is reserved by szOsFile, set in LayerVfsName.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = root(vfs)->xOpen(root(vfs), name, file->real, flags, outFlags);
    // SQLite closes a file whose methods are set, even after a failed open.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

int vfsDelete(sqlite3_vfs* vfs, const char* name, int syncDir)
{
    return root(vfs)->xDelete(root(vfs), name, syncDir);
}

int vfsAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out)
{
    return root(vfs)->xAccess(root(vfs), name, flags, out);
}

int vfsFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return root(vfs)->xFullPathname(root(vfs), name, size, out);
}

void* vfsDlOpen(sqlite3_vfs* vfs, const char* name)
{
    return root(vfs)->xDlOpen(root(vfs), name);
}

void vfsDlError(sqlite3_vfs* vfs, int size, char* out)
{
    root(vfs)->xDlError(root(vfs), size, out);
}

void (*vfsDlSym(sqlite3_vfs* vfs, void* lib, const char* symbol))(void)
{
    return root(vfs)->xDlSym(root(vfs), lib, symbol);
}

void vfsDlClose(sqlite3_vfs* vfs, void* lib)
{
    root(vfs)->xDlClose(root(vfs), lib);
}

int vfsRandomness(sqlite3_vfs* vfs, int size, char* out)
{
    return root(vfs)->xRandomness(root(vfs), size, out);
}

int vfsSleep(sqlite3_vfs* vfs, int microseconds)
{
    return root(vfs)->xSleep(root(vfs), microseconds);
}

int vfsCurrentTime(sqlite3_vfs* vfs, double* out)
{
    return root(vfs)->xCurrentTime(root(vfs), out);
}

// Gives 0 when the default system has no xGetLastError.
int vfsGetLastError(sqlite3_vfs* vfs, int size, char* out)
{
    return root(vfs)->xGetLastError ? root(vfs)->xGetLastError(root(vfs), size, out) : 0;
}

int vfsCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out)
{
    return root(vfs)->xCurrentTimeInt64(root(vfs), out);
}

sqlite3_vfs g_vfs;

} // namespace

const char* LayerVfsName()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The default system at this moment. It is kept in pAppData, which root() reads back for
        // every forwarded call.
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        // Version 2 covers xCurrentTimeInt64; the system-call members of later versions stay null.
        g_vfs.iVersion = 2;
        // Room for the header plus the default system's file, as vfsOpen lays them out.
        g_vfs.szOsFile = int(sizeof(LayerFile)) + base->szOsFile;
        g_vfs.mxPathname = base->mxPathname;
        g_vfs.zName = kName;
        g_vfs.pAppData = base;
        g_vfs.xOpen = vfsOpen;
        g_vfs.xDelete = vfsDelete;
        g_vfs.xAccess = vfsAccess;
        g_vfs.xFullPathname = vfsFullPathname;
        g_vfs.xDlOpen = vfsDlOpen;
        g_vfs.xDlError = vfsDlError;
        g_vfs.xDlSym = vfsDlSym;
        g_vfs.xDlClose = vfsDlClose;
        g_vfs.xRandomness = vfsRandomness;
        g_vfs.xSleep = vfsSleep;
        g_vfs.xCurrentTime = vfsCurrentTime;
        g_vfs.xGetLastError = vfsGetLastError;
        g_vfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
        // Registered as not default, so only opens that name kName use it. call_once keeps
        // concurrent first callers from registering twice.
        sqlite3_vfs_register(&g_vfs, 0);
    });
    return kName;
}
