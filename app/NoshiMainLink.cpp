#include "app/NoshiMainLink.h"

#include "app/AppNamespace.h"
#include "main_window/NoshiMain.h"
#include "platform/ui/WindowRegistry.h"

namespace app {

NoshiMainLink::NoshiMainLink(WindowRegistry &windows)
    : m_windows(windows)
{
}

NoshiMain *NoshiMainLink::main() const
{
    return m_windows.loaded<NoshiMain>();
}

bool NoshiMainLink::isMainWindowLoaded() const
{
    return main() != nullptr;
}

QStringList NoshiMainLink::sizeListItems() const
{
    const NoshiMain *w = main();
    return w ? w->sizeNames() : QStringList();
}

QString NoshiMainLink::sizeText() const
{
    const NoshiMain *w = main();
    return w ? w->sizeName() : QString();
}

int NoshiMainLink::sizeSelection() const
{
    const NoshiMain *w = main();
    return w ? w->sizeRow() : -1;
}

void NoshiMainLink::appendSizeName(const QString &name)
{
    if (NoshiMain *w = main())
        w->appendSizeName(name);
}

void NoshiMainLink::refillSizeList(const QStringList &names)
{
    if (NoshiMain *w = main())
        w->refillSizeNames(names);
}

QStringList NoshiMainLink::inscriptionListItems() const
{
    const NoshiMain *w = main();
    return w ? w->inscriptionItems() : QStringList();
}

QString NoshiMainLink::inscriptionText() const
{
    const NoshiMain *w = main();
    return w ? w->inscriptionText() : QString();
}

void NoshiMainLink::appendInscription(const QString &inscription)
{
    if (NoshiMain *w = main())
        w->appendInscription(inscription);
}

void NoshiMainLink::refillInscriptionList(const QStringList &inscriptions)
{
    if (NoshiMain *w = main())
        w->refillInscriptions(inscriptions);
}

bool NoshiMainLink::sizeClassControl(SizeClassControl control) const
{
    const NoshiMain *w = main();
    return w && w->sizeClassChosen(control);
}

void NoshiMainLink::setSizeClassControl(SizeClassControl control, bool value)
{
    if (NoshiMain *w = main())
        w->chooseSizeClass(control, value);
}

QString NoshiMainLink::fontName() const
{
    const NoshiMain *w = main();
    return w ? w->fontName() : QString();
}

void NoshiMainLink::setFontName(const QString &fontName)
{
    if (NoshiMain *w = main())
        w->setFontName(fontName);
}

bool NoshiMainLink::paperSizeNotice() const
{
    const NoshiMain *w = main();
    return w && w->printOptions().tellPaperSize;
}

void NoshiMainLink::setPaperSizeNotice(bool checked)
{
    if (NoshiMain *w = main())
        w->setTellPaperSize(checked);
}

bool NoshiMainLink::driverDependent() const
{
    const NoshiMain *w = main();
    return w && w->printOptions().leaveDriverPaper;
}

void NoshiMainLink::setDriverDependent(bool checked)
{
    if (NoshiMain *w = main())
        w->setLeaveDriverPaper(checked);
}

page::StripPlacement NoshiMainLink::placement() const
{
    const NoshiMain *w = main();
    return w ? w->printOptions().placement : page::EditorPrintOptions{}.placement;
}

void NoshiMainLink::setPlacement(page::StripPlacement placement)
{
    if (NoshiMain *w = main())
        w->setPlacement(placement);
}

QString NoshiMainLink::statusText() const
{
    const NoshiMain *w = main();
    return w ? w->statusText() : QString();
}

void NoshiMainLink::setStatusText(const QString &text)
{
    if (NoshiMain *w = main())
        w->setStatusText(text);
}

} // namespace app
