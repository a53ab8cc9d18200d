#pragma once

// The child's side of the kill tests: a process that does one user action on a real database
// file and dies by SIGKILL at a chosen point of its writes, so that the parent can check what
// the file holds afterwards.
//   none    no kill
//   commit  in the commit hook, after the last row was changed and before the commit completes
//   N       right after the N-th row change counted (a row inserted, updated or deleted)
// Every connection opened after Arm gets the hooks: CDatabase keeps its handle to itself.

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>

namespace killpoints {

struct State {
    int killAfter = 0;          // 0: not at a row change
    bool atCommit = false;
    const char* table = nullptr; // counts only this table's changes; nullptr: every table
    int op = 0;                 // counts only this operation (SQLITE_UPDATE, ...); 0: every one
    int changes = 0;            // row changes counted so far
};

inline State& state()
{
    static State s;
    return s;
}

inline void OnChange(void*, int op, const char*, const char* table, sqlite3_int64)
{
    State& s = state();
    if ((s.op != 0 && op != s.op) || (s.table && std::strcmp(table, s.table) != 0))
        return;
    if (++s.changes == s.killAfter)
        std::raise(SIGKILL);
}

inline int OnCommit(void*)
{
    // Reads end in commits too; only a transaction that changed rows is the action's.
    if (state().atCommit && state().changes > 0)
        std::raise(SIGKILL);
    return 0;
}

inline int ArmConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_update_hook(db, OnChange, nullptr);
    sqlite3_commit_hook(db, OnCommit, nullptr);
    return SQLITE_OK;
}

// Reads the kill point ("none", "commit" or a positive N) and arms every later connection;
// false for any other text.
inline bool Arm(const char* spec, const char* table = nullptr, int op = 0)
{
    State& s = state();
    s.table = table;
    s.op = op;
    s.atCommit = std::strcmp(spec, "commit") == 0;
    if (!s.atCommit && std::strcmp(spec, "none") != 0) {
        char* end = nullptr;
        const long n = std::strtol(spec, &end, 10);
        if (!end || *end != '\0' || n < 1)
            return false;
        s.killAfter = int(n);
    }
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(ArmConnection));
    return true;
}

} // namespace killpoints
