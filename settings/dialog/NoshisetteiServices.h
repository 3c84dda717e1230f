#pragma once

#include <functional>

class CompanyNameTab;
class InputBoxes;
class MainWindowLink;
class MessageBoxes;
class PrintPositionTab;
class ProgramState;
class QWidget;

namespace page {
class EditorDialogs;
}

// Everything the settings dialog works with, owned by the application.
struct NoshisetteiServices
{
    ProgramState &state;
    MainWindowLink &mainWindow;
    MessageBoxes &messages;
    // The colour dialog of the grey-ink colour.
    page::EditorDialogs &dialogs;
    // The input box of "新規フォルダ(&N)".
    InputBoxes &inputs;
    // "ﾍﾙﾌﾟ(&H)": the program's help, over the dialog. Empty does nothing.
    std::function<void(QWidget *owner)> showHelp = {};
    // Tabs 0 and 3, made into the given tab page; empty for a stand-in.
    std::function<PrintPositionTab *(QWidget *page)> makePrintPositionTab = {};
    std::function<CompanyNameTab *(QWidget *page)> makeCompanyNameTab = {};
};
