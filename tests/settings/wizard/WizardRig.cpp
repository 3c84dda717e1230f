/*
 * Builds a test harness for the setup wizard: two fake printer names, a current printer over them,
 * and a program state whose paper-kind catalogue is filled in. The wizard pages are then defined
 * in the window registry from the services() bundle of the rig's members. Tests open pages through
 * the registry, read which ones are visible with openPages, and drive them with press.
 */
#include "tests/settings/wizard/WizardRig.h"

#include "settings/wizard/SetupWizard.h"

#include <QCoreApplication>
#include <QPushButton>

namespace printing = platform::printing;
using core::buildPaperKindCatalogue;

using namespace settings;

// Counts each showing and keeps the offered names. An unset face answers as a cancel; a set one
// keeps the starting colour.
std::optional<page::FontDialogValues> ScriptedFontDialog::chooseFont(const page::FontDialogValues &start,
                                                                     const QStringList &names, QWidget *)
{
    ++shown;
    offered = names;
    if (!face)
        return std::nullopt;
    return page::FontDialogValues{.fontName = *face, .color = start.color};
}

WizardRig::WizardRig()
{
    printers.names = {QStringLiteral("Alpha"), QStringLiteral("Beta")};
    // The names are set first, so the current printer is made over both of them.
    printer = std::make_unique<printing::CurrentPrinter>(printers);
    buildPaperKindCatalogue(state.catalogue);
    settings::defineSetupWizard(windows, services());
}

WizardRig::~WizardRig()
{
    windows.reset();
}

settings::WizardServices WizardRig::services()
{
    return settings::WizardServices{
        .state = state,
        .printer = *printer,
        .messages = messages,
        .windows = windows,
        .dialogs = dialogs,
        .mainWindow = link,
        .fontNames = [] { return QStringList{QStringLiteral("ＭＳ 明朝"), QStringLiteral("ＭＳ ゴシック")}; },
        .showHelpFile = [this](QWidget *) { ++helpShown; },
    };
}

QStringList WizardRig::openPages() const
{
    using P = settings::WizardPage;
    QStringList names;
    // Walking the pages in flow order keeps the names in that order. Pages never loaded, or loaded
    // but hidden, are skipped.
    for (P page : {P::Start, P::Font, P::PrinterInk, P::Sizes, P::Inscriptions, P::Summary}) {
        const QString name = QString::fromLatin1(settings::wizardPageEntry(page).windowName);
        if (const QWidget *window = windows.loaded(name); window && window->isVisible())
            names.append(name);
    }
    return names;
}

void WizardRig::press(QWidget *page, const char *button)
{
    auto *found = page->findChild<QPushButton *>(QString::fromLatin1(button));
    // Stops the test and names the page and the button, rather than calling click on a null
    // pointer.
    if (!found)
        qFatal("%s has no button %s", qPrintable(page->objectName()), button);
    found->click();
    // Lets queued reactions to the click run before the test checks what happened.
    QCoreApplication::processEvents();
}
