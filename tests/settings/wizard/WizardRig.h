#pragma once

#include "tests/main_window/MainWindowRig.h"

#include "core/ProgramState.h"
#include "page/editor/EditorDialogs.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/WindowRegistry.h"
#include "settings/wizard/WizardFlow.h"
#include "settings/testsupport/RecordingMainWindowLink.h"
#include "settings/wizard/WizardServices.h"

#include <memory>
#include <optional>

// The font dialog answers with the face scripted (nothing: cancelled) and
// keeps the list it was offered.
class ScriptedFontDialog : public page::EditorDialogs
{
public:
    std::optional<QString> face;
    QStringList offered;
    int shown = 0;

    std::optional<QString> chooseFile(const page::FileDialogRequest &, QWidget *) override { return {}; }
    std::optional<page::FontDialogValues> chooseFont(const page::FontDialogValues &start, const QStringList &names,
                                                     QWidget *) override;
    std::optional<QRgb> chooseColor(QRgb, QWidget *) override { return {}; }
};

// The wizard's pages over a fake main window, two installed printers, a
// state with the catalogue built and answered message boxes.
class WizardRig
{
public:
    WizardRig();
    ~WizardRig();

    settings::WizardServices services();

    // Opens a page modeless, as a move to it would.
    template <class W>
    W *open(settings::WizardPage page)
    {
        return qobject_cast<W *>(settings::openWizardPage(windows, page));
    }
    // The wizard windows that stand open, in flow order.
    QStringList openPages() const;
    // Presses a button of an open page by its name.
    void press(QWidget *page, const char *button);

    core::ProgramState state;
    FakePrinters printers;
    std::unique_ptr<platform::printing::CurrentPrinter> printer;
    platform::ScriptedMessageBoxes messages;
    settings::RecordingMainWindowLink link;
    ScriptedFontDialog dialogs;
    int helpShown = 0;
    platform::WindowRegistry windows;
};
