#pragma once

// A file layer for tests: the disk fills up at a chosen write, a chosen write is cut short
// without saying so (as a buffered write that fails later does), or a chosen sync fails. It
// counts the calls, so that a test can first count a whole write and then fail each call of it.
#include "platform/core/FileLayer.h"

#include <QDir>
#include <QStringList>

struct FailingFileLayer : FileLayer {
    int fullFromWrite = 0;  // the write from which on the disk is full; 0: never
    qint64 lastBytes = 0;   // what the write that fills the disk still puts down
    int failSync = 0;       // the sync that fails; 0: none
    int lieAtWrite = 0;     // the write that puts down half its bytes and reports them all
    int writes = 0;
    int syncs = 0;

    FailingFileLayer() { Install(this); }
    ~FailingFileLayer() override { Install(nullptr); }
    FailingFileLayer(const FailingFileLayer&) = delete;
    FailingFileLayer& operator=(const FailingFileLayer&) = delete;

    qint64 Write(const WriteCall& write, const char* data, qint64 size) override
    {
        ++writes;
        if (writes == lieAtWrite) {
            write(data, size / 2);
            return size;
        }
        if (fullFromWrite == 0 || writes < fullFromWrite)
            return write(data, size);
        if (writes == fullFromWrite && lastBytes > 0)
            return write(data, qMin(lastBytes, size));
        return -1;
    }
    bool Sync(const SyncCall& sync) override
    {
        return ++syncs != failSync && sync();
    }
};

// The temporary files of the program's writers in a folder.
inline QStringList TempFilesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("kbcopy-*")}, QDir::Files | QDir::Hidden);
}
