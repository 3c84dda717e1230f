#pragma once

#include <QStringList>

namespace printing {
class PrinterDevice;
}

namespace page {

// The fonts a printer offers as the editor lists them: the program's
// Japanese faces and the system's font families, vertical faces ("@")
// left out, sorted. Nothing without a printer.
QStringList editorFontNames(const printing::PrinterDevice *printer);

// A list of fonts as the font box keeps it: vertical faces left out,
// sorted, each name once.
QStringList fontBoxList(const QStringList &names);

} // namespace page
