#pragma once

#include "tests/main_window/MainWindowRig.h"

#include "core/ProgramState.h"
#include "page/EditorDialogs.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/WindowRegistry.h"
#include "settings/wizard/WizardFlow.h"
#include "settings/wizard/WizardMainLink.h"
#include "settings/wizard/WizardServices.h"

#include <memory>
#include <optional>

// The main window as the wizard sees it: its font box, its two paper
// boxes (setting the notice clears the other, as there), its status text.
class FakeMainLink : public settings::WizardMainLink
{
public:
    bool loaded = true;
    QString font;
    bool check3 = false;
    bool check4 = false;
    QString status;

    bool isMainWindowLoaded() const override { return loaded; }
    QString fontName() const override { return loaded ? font : QString(); }
    void setFontName(const QString &name) override;
    bool paperSizeNotice() const override { return loaded && check3; }
    void setPaperSizeNotice(bool checked) override;
    void setStatusText(const QString &text) override;
};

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

    ProgramState state;
    FakePrinters printers;
    std::unique_ptr<printing::CurrentPrinter> printer;
    ScriptedMessageBoxes messages;
    FakeMainLink link;
    ScriptedFontDialog dialogs;
    int helpShown = 0;
    WindowRegistry windows;
};
