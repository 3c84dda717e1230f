#pragma once

#include "layout/LayoutInputs.h"
#include "layout/LayoutWriteBack.h"

#include <QString>

#include <functional>

namespace page {
class PageModel;
}

namespace platform::printing {
class CurrentPrinter;
}

namespace platform {
class FontLibrary;
class MessageBoxes;
class ProgramFolders;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace mainwindow {

// What a job does through windows that live outside the main window: the
// input forms and the editor window. A form hook left empty reads the
// forms' design contents and drops what would be written back into them;
// an editor hook left empty ends the job with a message that the window is
// not available.
struct JobDispatcherHooks
{
    // Copies the input forms' boxes as they stand now into the inputs
    // (design contents for a form that is not loaded); read once, into the
    // job's request.
    std::function<void(layout::LayoutInputs &)> readInputForms;
    // Writes a text into a box of an input form.
    std::function<void(layout::LayoutControl, const QString &)> writeFormControl;
    // The file the name options form embeds into the name half; empty for none.
    std::function<QString()> insertedObjectFile;

    // The editor's page, the editor object made (unseen) when there is none.
    std::function<page::PageModel &()> touchPage;
    // Shows the editor window modeless.
    std::function<void()> showEditor;
    // The editor is open with changes the user has not saved.
    std::function<bool()> editorHasUnsavedChanges;
    // The print dialog of a B5 sheet of strips, shown modal, with the
    // main window's copies.
    std::function<void(const QString &kindName, const QString &copiesText)> showStripSheetDialog;
};

// Everything the job dispatcher works with, owned by the application.
struct JobDispatcherServices
{
    core::ProgramState &state;
    platform::printing::CurrentPrinter &printer;
    platform::MessageBoxes &messages;
    const platform::ProgramFolders &folders;
    platform::FontLibrary &fonts;
    JobDispatcherHooks hooks = {};
};

} // namespace mainwindow
