#pragma once

#include <QStringList>

namespace platform::printing {
class PrinterDevice;
}

namespace page {

// The fonts a printer offers: printing goes through the desktop's own fonts,
// so the program's Japanese faces by the names it keeps them under (they
// resolve to the IPA fonts) and then every installed family that can set
// Japanese, each once. Nothing without a printer.
QStringList offeredFontNames(const platform::printing::PrinterDevice *printer);

// The fonts a printer offers as the editor lists them: vertical faces ("@")
// left out, sorted.
QStringList editorFontNames(const platform::printing::PrinterDevice *printer);

// A list of fonts as the font box keeps it: vertical faces left out,
// sorted, each name once.
QStringList fontBoxList(const QStringList &names);

} // namespace page
