#include "app/Program.h"

#include "core/ProgramState.h"
#include "main_window/NoshiMain.h"
#include "platform/ui/BringToFront.h"
#include "platform/ui/SingleInstanceGuard.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>

int runProgram(const QString &instanceChannel)
{
    // Declared before the guard so that the guard, which asks for the main
    // window, goes first when the run ends.
    ProgramState state;
    WindowRegistry windows;
    SingleInstanceGuard guard(instanceChannel);
    // A copy that only hands over to the running one reads and saves nothing.
    if (guard.claim() == SingleInstanceGuard::Claim::OtherCopyActivated)
        return 0;

    windows.define<NoshiMain>([&state] { return new NoshiMain(state); });
    guard.setActivationHandler([&windows] {
        // A main window that has closed is not brought back.
        return bringWindowToFront(windows.loaded<NoshiMain>());
    });
    windows.touch<NoshiMain>()->show();
    return QApplication::exec();
}
