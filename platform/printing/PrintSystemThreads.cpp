#include "platform/printing/PrintSystemThreads.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace printing {

namespace {

// Trivially destroyed, so that it is still there for a thread that runs on
// while the process ends.
std::atomic<int> runningThreads{0};

} // namespace

PrintSystemThreads::Running::Running()
{
    runningThreads.fetch_add(1);
}

PrintSystemThreads::Running::~Running()
{
    runningThreads.fetch_sub(1);
}

bool PrintSystemThreads::anyRunning()
{
    return runningThreads.load() > 0;
}

int PrintSystemThreads::endProgram(int code)
{
    if (!anyRunning())
        return code;
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace printing

} // namespace platform
