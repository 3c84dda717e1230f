// The program's end while a thread still asks the print system: the exit
// handlers, which unload the libraries such a thread may be inside, do not
// run under it; with none left, the program ends as usual.

#include "platform/printing/PrintSystemThreads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace platform::printing;

namespace {

void tellExitHandlersRan()
{
    std::fputs("exit handlers ran\n", stderr);
}

// Ends a child process as main() does, with a question to the print system
// still out or not.
[[noreturn]] void endWithAQuestionOut(bool out)
{
    std::atexit(tellExitHandlersRan);
    if (out) {
        std::thread([] {
            const PrintSystemThreads::Running running;
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        }).detach();
        while (!PrintSystemThreads::anyRunning())
            std::this_thread::yield();
    }
    std::exit(PrintSystemThreads::endProgram(3));
}

} // namespace

TEST(ProgramEndDeathTest, NoExitHandlerRunsUnderAQuestionStillOut)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(endWithAQuestionOut(true), testing::ExitedWithCode(3), "^$");
    EXPECT_EXIT(endWithAQuestionOut(false), testing::ExitedWithCode(3), "exit handlers ran");
}
