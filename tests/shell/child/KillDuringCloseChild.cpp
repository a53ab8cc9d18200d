// A process that the shell tests kill in the middle of the close. It runs the close sequence on a
// program folder whose run changed data, as the main window runs it, answers No to keeping the
// run's changes, and dies by SIGKILL at the chosen point: a row change or the commit of its writes
// (tests/support/KillPoints.h), or right after the N-th sync of its file copies ("sync:N"), which
// is the last step before a copy is renamed into place or the first after one was.
// Usage: KillDuringCloseChild FOLDER none|commit|N|sync:N
// Prints the row changes and the syncs counted; exit status 0 when the close ran to its end, 2 bad
// arguments.

#include "tests/support/KillPoints.h"
#include "tests/support/ShellFixtures.h"

#include "platform/core/FileLayer.h"
#include "platform/core/Profile.h"
#include "platform/core/Prompts.h"
#include "shell/core/backup/CloseSequence.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct KillingLayer : FileLayer {
    int killAfter = 0; // the sync after which the process dies; 0: none
    int syncs = 0;
    bool Sync(const SyncCall& sync) override
    {
        const bool ok = sync();
        if (++syncs == killAfter)
            std::raise(SIGKILL);
        return ok;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER none|commit|N|sync:N\n", argv[0]);
        return 2;
    }
    KillingLayer layer;
    const bool atSync = std::strncmp(argv[2], "sync:", 5) == 0;
    if (atSync)
        layer.killAfter = std::atoi(argv[2] + 5);
    if ((atSync && layer.killAfter < 1) || !killpoints::Arm(atSync ? "none" : argv[2])) {
        std::fprintf(stderr, "bad kill point: %s\n", argv[2]);
        return 2;
    }
    FileLayer::Install(&layer);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    CDatabase db;
    db.Open(QDir(folder).filePath(FileNames::Database));
    FakeView view;
    view.changed = true;
    MemoryProfile profile;
    ScriptedPrompts prompts;
    prompts.answers << false;
    CloseSequence::Inputs in;
    in.folder = folder;
    // As the main window hands it over: the password the run read at its start or set since.
    in.password = SettingsStore::Read(db).col2[SettingsStore::PasswordRow - 1];
    CloseSequence::Run(db, view, {}, profile, prompts, in);
    FileLayer::Install(nullptr);
    for (const auto& shown : prompts.shown)
        if (shown.kind == QStringLiteral("message"))
            std::fprintf(stderr, "%s\n", shown.text.toLocal8Bit().constData());
    std::printf("%d %d\n", killpoints::state().changes, layer.syncs);
    return 0;
}
