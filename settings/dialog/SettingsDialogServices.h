#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace page {
class EditorDialogs;
}

namespace platform {
class FontLibrary;
class InputBoxes;
class MessageBoxes;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace core {
class MainWindowLink;
}

namespace settings {

// Everything the settings dialog works with, owned by the application.
struct SettingsDialogServices
{
    core::ProgramState &state;
    core::MainWindowLink &mainWindow;
    platform::MessageBoxes &messages;
    // The colour dialog of the grey-ink colour and the save dialog of the
    // company names.
    page::EditorDialogs &dialogs;
    // The input box of "新規フォルダ(&N)".
    platform::InputBoxes &inputs;
    // The fonts of the company-name boxes.
    platform::FontLibrary &fonts;
    // "ﾍﾙﾌﾟ(&H)": the program's help, over the dialog. Empty does nothing.
    std::function<void(QWidget *owner)> showHelp = {};
    // "プリンタの設定(&U)": the printer settings dialog, modal over the
    // dialog. Empty does nothing.
    std::function<void(QWidget *owner)> showPrinterSetup = {};
    // Where the company-name save dialog starts while no folder for saved
    // files is registered.
    QString documentsFolder = {};
};

} // namespace settings
