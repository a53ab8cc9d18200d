// A process that the shell tests kill in the middle of a rescue. It runs the start-up's data-file
// check on a program folder whose database is damaged and has no good copy, answers Yes to the
// rescue, and dies by SIGKILL at the chosen point of the rescue's writes into the new database
// (tests/support/KillPoints.h; the rows written into its timetable table are counted).
// Usage: KillDuringRescueChild FOLDER none|commit|N
// Prints the number of row changes; exit status 0 when the file was rescued, 3 when it was not,
// 2 bad arguments.

#include "tests/support/KillPoints.h"

#include "platform/core/Prompts.h"
#include "shell/core/startup/DataFileCheck.h"
#include "shell/core/startup/DataFolder.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER none|commit|N\n", argv[0]);
        return 2;
    }
    if (!killpoints::Arm(argv[2], "Wendrix", SQLITE_INSERT)) {
        std::fprintf(stderr, "bad kill point: %s\n", argv[2]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    DataFolder::RemoveBrokenCopies(folder);
    ScriptedPrompts prompts;
    prompts.answers << true;
    const DataFileCheck::Result result = DataFileCheck::Run(folder, prompts);
    std::printf("%d\n", killpoints::state().changes);
    return result == DataFileCheck::Result::Rescued ? 0 : 3;
}
