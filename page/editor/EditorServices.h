#pragma once

#include "page/model/PagePrintPlan.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform::printing {
class CurrentPrinter;
class PrinterDevice;
}

namespace platform {
class FontLibrary;
class MessageBoxes;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace page {

class EditorDialogs;
class PageModel;

// What the editor does through windows that live above it (the main window)
// or do not exist yet. A hook left empty does nothing; the options default.
struct EditorHooks
{
    // The main window's font box, copied into the editor's at load.
    std::function<QString()> mainFontName;
    // The main window's printing options, which the editor's print reads.
    std::function<PrintOptions()> printOptions;
    // The main window's progress bar: its value after each copy of a print
    // of a page a direct print composed, and hiding it.
    std::function<void(int value)> progress;
    std::function<void()> hideProgressBar;
    // The strip-sheet print dialog of a B5 sheet kind, shown modal; it takes
    // the main window's copies box into its own. Answers whether anything
    // was printed. Left empty, the editor says it cannot print that kind.
    std::function<bool(const QString &kindName)> printStripSheet;
    // The printer settings dialog, the help file, the editing hints and the
    // about box, each modal over the editor.
    std::function<void(QWidget *owner)> showPrinterSetup;
    std::function<void(QWidget *owner)> showHelp;
    std::function<void(QWidget *owner)> showEditingHints;
    std::function<void(QWidget *owner)> showAbout;
    // Makes the main window visible (after the editor's close command).
    std::function<void()> showMainWindow;
};

// Everything the editor window works with, owned by the application.
struct EditorServices
{
    core::ProgramState &state;
    platform::printing::CurrentPrinter &printer;
    platform::FontLibrary &fonts;
    platform::MessageBoxes &messages;
    EditorDialogs &dialogs;
    // The user's documents folder, where the file dialogs start when no
    // folder is registered.
    QString documentsFolder;
    // The fonts the current printer offers; the system's fonts if empty.
    std::function<QStringList(const platform::printing::PrinterDevice *)> printerFonts = {};
    // The beep of a refused size; the system's beep if empty.
    std::function<void()> beep = {};
    EditorHooks hooks = {};
};

} // namespace page
