#pragma once

#include <QStringList>

struct OsInfo;

namespace printing {
class PrinterDevice;
}

// The program's version as the start banner shows it.
struct ProgramVersion
{
    static constexpr int Major = 1;
    static constexpr int Minor = 0;
    static constexpr int Revision = 1;
};

// The lines of the start banner: the system, the program and its version,
// the current printer and its page size. Without a printer the printer's
// name and page size lines are left out.
QStringList startBannerLines(const OsInfo &os, const printing::PrinterDevice *printer);
