#pragma once

#include <QStringList>

namespace printing {
class PrinterDevice;
}

// The fonts a printer offers, as the font box lists them. Printing goes
// through the desktop's own fonts, so a printer offers the installed
// families, and the program's Japanese faces by the names it keeps them
// under (they resolve to the IPA fonts). No printer offers nothing.
QStringList printerFontNames(const printing::PrinterDevice *printer);
