/*
 * Every MainWindowLink call goes to whatever link() picks at the moment of the call. That is the
 * main window the registry reports as loaded, or else one shared core::AbsentMainWindowLink. The
 * choice is made again on every call, so a window that closes between two calls is no longer
 * reached. No method here keeps its own pointer to the window.
 */
#include "app/LoadedMainWindowLink.h"

#include "main_window/MainWindow.h"
#include "platform/ui/WindowRegistry.h"

namespace app {

namespace {

// One object for the whole program, shared by every LoadedMainWindowLink. It lives at namespace
// scope so that link() can hand out a reference that outlives the call.
core::AbsentMainWindowLink absentMainWindow;

} // namespace

LoadedMainWindowLink::LoadedMainWindowLink(platform::WindowRegistry &windows)
    : m_windows(windows)
{
}

// The registry is asked on each call rather than once in the constructor, so the answer follows
// the window being loaded or closed.
mainwindow::MainWindow *LoadedMainWindowLink::loadedMainWindow() const
{
    return m_windows.loaded<mainwindow::MainWindow>();
}

// The loaded MainWindow is returned as a core::MainWindowLink, so it is one itself. All the public
// methods go through here and never test for null themselves.
core::MainWindowLink &LoadedMainWindowLink::link() const
{
    if (mainwindow::MainWindow *main = loadedMainWindow())
        return *main;
    return absentMainWindow;
}

bool LoadedMainWindowLink::isMainWindowLoaded() const
{
    // Even this question is passed on, so the answer comes from whichever object link() picked.
    return link().isMainWindowLoaded();
}

QStringList LoadedMainWindowLink::sizeListItems() const
{
    return link().sizeListItems();
}
QString LoadedMainWindowLink::sizeText() const
{
    return link().sizeText();
}
int LoadedMainWindowLink::sizeSelection() const
{
    return link().sizeSelection();
}
void LoadedMainWindowLink::appendSizeName(const QString &name)
{
    link().appendSizeName(name);
}
void LoadedMainWindowLink::refillSizeList(const QStringList &names)
{
    link().refillSizeList(names);
}

QStringList LoadedMainWindowLink::inscriptionListItems() const
{
    return link().inscriptionListItems();
}
QString LoadedMainWindowLink::inscriptionText() const
{
    return link().inscriptionText();
}
void LoadedMainWindowLink::appendInscription(const QString &inscription)
{
    link().appendInscription(inscription);
}
void LoadedMainWindowLink::refillInscriptionList(const QStringList &inscriptions)
{
    link().refillInscriptionList(inscriptions);
}

bool LoadedMainWindowLink::sizeClassControl(core::SizeClassControl control) const
{
    return link().sizeClassControl(control);
}
void LoadedMainWindowLink::setSizeClassControl(core::SizeClassControl control, bool value)
{
    link().setSizeClassControl(control, value);
}

QString LoadedMainWindowLink::fontName() const
{
    return link().fontName();
}
void LoadedMainWindowLink::setFontName(const QString &fontName)
{
    link().setFontName(fontName);
}

bool LoadedMainWindowLink::paperSizeNotice() const
{
    return link().paperSizeNotice();
}
void LoadedMainWindowLink::setPaperSizeNotice(bool checked)
{
    link().setPaperSizeNotice(checked);
}
bool LoadedMainWindowLink::driverDependent() const
{
    return link().driverDependent();
}
void LoadedMainWindowLink::setDriverDependent(bool checked)
{
    link().setDriverDependent(checked);
}

core::StripPlacement LoadedMainWindowLink::placement() const
{
    return link().placement();
}
void LoadedMainWindowLink::setPlacement(core::StripPlacement placement)
{
    link().setPlacement(placement);
}

QString LoadedMainWindowLink::statusText() const
{
    return link().statusText();
}
void LoadedMainWindowLink::setStatusText(const QString &text)
{
    link().setStatusText(text);
}

} // namespace app
