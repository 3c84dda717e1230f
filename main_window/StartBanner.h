#pragma once

#include <QStringList>

namespace platform::printing {
class PrinterDevice;
}

namespace platform {
struct OsInfo;
} // namespace platform

namespace mainwindow {

// The program's version (the project's), as the start banner and the
// about box show it.
struct ProgramVersion
{
    static constexpr int Major = HF_VERSION_MAJOR;
    static constexpr int Minor = HF_VERSION_MINOR;
    static constexpr int Revision = HF_VERSION_PATCH;
};

// The lines of the start banner: the running system's name, the program and its version,
// the current printer and its page size. Without a printer the printer's
// name and page size lines are left out.
QStringList startBannerLines(const platform::OsInfo &os, const platform::printing::PrinterDevice *printer);

} // namespace mainwindow
