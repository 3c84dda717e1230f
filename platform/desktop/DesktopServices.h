#pragma once

#include <QString>

namespace platform {

class ProgramStarter;
class TextClipboard;
class UrlOpener;

// The desktop as the program's windows use it. A service left null is
// not offered: what needs it does nothing.
struct DesktopServices
{
    UrlOpener *urls = nullptr;
    ProgramStarter *programs = nullptr;
    TextClipboard *clipboard = nullptr;
    // The user's desktop folder, where a launcher of the program goes.
    QString desktopFolder;
    // The program's own executable, which the launcher starts.
    QString executablePath;
};

} // namespace platform
