#pragma once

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

namespace job {

// What a job does through the editor window. A hook left empty ends the
// job with a message that the window is not available.
struct JobDispatcherHooks
{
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

} // namespace job
