#pragma once

// The benchmark's mode for a school's own database file: the automatic scheduler over every
// grade on a copy of the file, with the figures of each run.
//   --db PATH [--max-auto N] [--seed S] [--runs N] [--out FILE]

#include <QString>
#include <QStringList>

#include <cstdint>

namespace schoolfile {

struct Options {
    QString db;
    int maxAuto = 30;
    uint32_t seed = 0;
    bool seedGiven = false;
    int runs = 1;
    QString out;
};

// FALSE with a message in error for an unknown option, a missing value or a bad number.
bool ParseOptions(const QStringList& args, Options& options, QString& error);

// The figures of one run on one copy.
struct RunResult {
    QString error;             // set when the file could not be loaded or scheduled at all
    QStringList messages;      // what the program showed the user during the run
    bool questionAnswered = false;
    int classes = 0;
    int teachers = 0;
    int weeklyLessons = 0;
    int maxAuto = 0;           // as the run used it
    uint32_t seed = 0;
    double loadMs = 0;
    double scheduleMs = 0;
    double saveMs = 0;
    bool complete = false;
    int classesSaved = 0;
    int firstIncomplete = 0;   // ordinal; 0 when every class was completed
    QString firstIncompleteName;
    int incompletePlaced = 0;  // the last trial of the first incomplete class, unsaved
    int incompleteWanted = 0;
    int placed = 0;            // lessons in the saved copy, counted against the assignments
    int findingLines = 0;      // compliance check of the saved copy
    int findingCells = 0;
    int findingClasses = 0;
};

// Copies source to copyPath (the source is never opened), loads the copy as the program does,
// clears the timetable rows of every class, runs the scheduler over every grade with the
// saves of each completed class, and checks what was saved. folder holds the custom class
// names file, as the program folder does.
RunResult RunOnCopy(const QString& source, const QString& copyPath, const QString& folder, int maxAuto,
                    uint32_t seed);

} // namespace schoolfile

// args are the arguments after the executable's name. Prints the figures; 0 when every run
// was made, non-zero for a bad option or a file that cannot be used.
int RunSchoolFileMode(const QStringList& args);
// The arguments after the executable's name.
QStringList BenchArgs(int argc, char** argv);
