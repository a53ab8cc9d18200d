#pragma once

#include <QtGlobal>

#include <functional>

// The writes and syncs of every whole-file write and database copy pass through here, so that
// a test can make a chosen one fail as a full disk or a failing device would. The installed
// layer is asked to perform each call; the system's layer simply performs it.
class FileLayer {
public:
    // Writes up to size bytes from data: the count written (maybe fewer), or -1.
    using WriteCall = std::function<qint64(const char* data, qint64 size)>;
    // Flushes the file to the disk: false when that failed.
    using SyncCall = std::function<bool()>;

    virtual ~FileLayer() = default;
    virtual qint64 Write(const WriteCall& write, const char* data, qint64 size) { return write(data, size); }
    virtual bool Sync(const SyncCall& sync) { return sync(); }

    static FileLayer& Current();
    // Tests: every later write goes through layer until Install(nullptr) restores the system's.
    static void Install(FileLayer* layer);
};
