#pragma once

#include <QString>

namespace app {

// One run of the program on the running QApplication: the single-instance
// guard first, then the main window until the program's last window closes.
// instanceChannel: the guard's socket (SingleInstanceGuard::defaultServerName
// for the installed program). Returns the exit status; a copy that finds
// another one running brings that one forward and returns 0 at once.
int runProgram(const QString &instanceChannel);

} // namespace app
