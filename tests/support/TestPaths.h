#pragma once

// Where the source tree keeps the files that tests read. Only TestPaths.cpp is compiled with the
// tree's absolute path, so every other test source compiles the same in a clone in any folder
// and the compiler cache serves it there.
namespace TestPaths {
const char* DemoScript();
const char* Fixtures();
} // namespace TestPaths
