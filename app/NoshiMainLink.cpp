/*
 * One object serves two roles for the main window. It is the MainWindowLink of the settings
 * windows and the MainPrintControls of the printer and sheet dialogs. Every method asks the
 * registry for the loaded MainWindow again, so nothing is held across a close. With no window
 * loaded, writes are dropped. Reads give fixed answers: empty strings and lists, false, row -1, or
 * the placement of a default-constructed EditorPrintOptions.
 */
#include "app/NoshiMainLink.h"

#include "app/AppNamespace.h"
#include "main_window/MainWindow.h"
#include "platform/ui/WindowRegistry.h"

namespace app {

NoshiMainLink::NoshiMainLink(WindowRegistry &windows)
    : m_windows(windows)
{
}

MainWindow *NoshiMainLink::main() const
{
    return m_windows.loaded<MainWindow>();
}

bool NoshiMainLink::isMainWindowLoaded() const
{
    return main() != nullptr;
}

QStringList NoshiMainLink::sizeListItems() const
{
    const MainWindow *w = main();
    return w ? w->sizeNames() : QStringList();
}

QString NoshiMainLink::sizeText() const
{
    const MainWindow *w = main();
    return w ? w->sizeName() : QString();
}

int NoshiMainLink::sizeSelection() const
{
    const MainWindow *w = main();
    // With no window, -1 means no selected row, as Qt's list and combo widgets report it. A caller
    // must check for it before using the value as an index.
    return w ? w->sizeRow() : -1;
}

void NoshiMainLink::appendSizeName(const QString &name)
{
    if (MainWindow *w = main())
        w->appendSizeName(name);
}

void NoshiMainLink::refillSizeList(const QStringList &names)
{
    if (MainWindow *w = main())
        w->refillSizeNames(names);
}

QStringList NoshiMainLink::inscriptionListItems() const
{
    const MainWindow *w = main();
    return w ? w->inscriptionItems() : QStringList();
}

QString NoshiMainLink::inscriptionText() const
{
    const MainWindow *w = main();
    return w ? w->inscriptionText() : QString();
}

void NoshiMainLink::appendInscription(const QString &inscription)
{
    if (MainWindow *w = main())
        w->appendInscription(inscription);
}

void NoshiMainLink::refillInscriptionList(const QStringList &inscriptions)
{
    if (MainWindow *w = main())
        w->refillInscriptions(inscriptions);
}

bool NoshiMainLink::sizeClassControl(SizeClassControl control) const
{
    const MainWindow *w = main();
    // The && short-circuits, so with no window every size class reads as not chosen and the window
    // is never dereferenced.
    return w && w->sizeClassChosen(control);
}

void NoshiMainLink::setSizeClassControl(SizeClassControl control, bool value)
{
    if (MainWindow *w = main())
        w->chooseSizeClass(control, value);
}

QString NoshiMainLink::fontName() const
{
    const MainWindow *w = main();
    return w ? w->fontName() : QString();
}

void NoshiMainLink::setFontName(const QString &fontName)
{
    if (MainWindow *w = main())
        w->setFontName(fontName);
}

bool NoshiMainLink::paperSizeNotice() const
{
    const MainWindow *w = main();
    // tellPaperSize in the header forwards here, so both interfaces read the same field of the
    // window's printOptions().
    return w && w->printOptions().tellPaperSize;
}

void NoshiMainLink::setPaperSizeNotice(bool checked)
{
    if (MainWindow *w = main())
        w->setTellPaperSize(checked);
}

bool NoshiMainLink::driverDependent() const
{
    const MainWindow *w = main();
    // leaveDriverPaper forwards here. With no window this gives false, while placement below falls
    // back to a default-constructed EditorPrintOptions instead.
    return w && w->printOptions().leaveDriverPaper;
}

void NoshiMainLink::setDriverDependent(bool checked)
{
    if (MainWindow *w = main())
        w->setLeaveDriverPaper(checked);
}

page::StripPlacement NoshiMainLink::placement() const
{
    const MainWindow *w = main();
    // The no-window answer is whatever EditorPrintOptions holds by default, the same fallback
    // MainWindowPrintControls uses.
    return w ? w->printOptions().placement : page::EditorPrintOptions{}.placement;
}

void NoshiMainLink::setPlacement(page::StripPlacement placement)
{
    if (MainWindow *w = main())
        w->setPlacement(placement);
}

QString NoshiMainLink::statusText() const
{
    const MainWindow *w = main();
    return w ? w->statusText() : QString();
}

void NoshiMainLink::setStatusText(const QString &text)
{
    if (MainWindow *w = main())
        w->setStatusText(text);
}

} // namespace app
