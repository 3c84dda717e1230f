#pragma once

namespace platform {

namespace printing {

// The threads that ask the print system. One whose question never comes
// back is left to end with the process, and it may be inside a library
// (Qt's print support loading its plugin, the print system's client) when
// the program ends: the exit handlers that unload those libraries must not
// run under it. Each such thread holds a Running while it runs, and the
// program's end asks whether any still does.
class PrintSystemThreads
{
public:
    class Running
    {
    public:
        Running();
        ~Running();
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;
    };

    static bool anyRunning();

    // Ends the process with code once the program has saved all it keeps:
    // returns code when no thread asks the print system any more, so that
    // the program returns from main() as usual, and otherwise ends the
    // process at once, its output flushed, without the exit handlers.
    static int endProgram(int code);

    PrintSystemThreads() = delete;
};

} // namespace printing

} // namespace platform
