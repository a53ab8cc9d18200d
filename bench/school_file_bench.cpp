// The scheduler benchmark on a school's own database file; see bench/support/SchoolFileMode.h.
// Usage: school_file_bench --db PATH [--max-auto N] [--seed S] [--runs N] [--out FILE]

#include "bench/support/SchoolFileMode.h"

int main(int argc, char** argv)
{
    return RunSchoolFileMode(BenchArgs(argc, argv));
}
