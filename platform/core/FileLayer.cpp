/*
 * Hands out the installed layer while one is set, and otherwise the static system layer, which
 * performs each call itself.
 */
#include "platform/core/FileLayer.h"

#include <atomic>

namespace {
FileLayer g_system;
std::atomic<FileLayer*> g_installed{nullptr};
} // namespace

FileLayer& FileLayer::Current()
{
    FileLayer* installed = g_installed.load();
    return installed ? *installed : g_system;
}

void FileLayer::Install(FileLayer* layer)
{
    g_installed.store(layer);
}
