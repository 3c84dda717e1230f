/*
 * Passes the font box's printer font query to the page editor's font names.
 */
#include "main_window/PrinterFonts.h"

#include "page/EditorFontNames.h"

QStringList printerFontNames(const printing::PrinterDevice *printer)
{
    return page::offeredFontNames(printer);
}
