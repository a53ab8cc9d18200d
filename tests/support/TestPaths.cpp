/*
 * Hands out the two paths the build defines as KB_DEMO_SCRIPT and KB_FIXTURES.
 */
#include "tests/support/TestPaths.h"

namespace TestPaths {
const char* DemoScript() { return KB_DEMO_SCRIPT; }
const char* Fixtures() { return KB_FIXTURES; }
} // namespace TestPaths
