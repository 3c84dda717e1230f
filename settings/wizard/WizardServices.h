#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace page {
class EditorDialogs;
}

namespace platform::printing {
class CurrentPrinter;
}

namespace platform {
class MessageBoxes;
class WindowRegistry;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace core {
class MainWindowLink;
}

namespace settings {

// Everything the set-up wizard's pages work with, owned by the application.
// The pages open one another through the window registry and reach the
// main window only through the link.
struct WizardServices
{
    core::ProgramState &state;
    platform::printing::CurrentPrinter &printer;
    platform::MessageBoxes &messages;
    platform::WindowRegistry &windows;
    // The font dialog of the font page.
    page::EditorDialogs &dialogs;
    core::MainWindowLink &mainWindow;
    // The fonts the font dialog lists: the printer's and the screen's.
    std::function<QStringList()> fontNames;
    // "ﾍﾙﾌﾟ(&H)": opens the program's help; empty does nothing.
    std::function<void(QWidget *owner)> showHelpFile;
};

} // namespace settings
