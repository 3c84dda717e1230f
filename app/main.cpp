#include "app/Program.h"
#include "app/QtTranslations.h"
#include "platform/printing/HeapTuning.h"
#include "platform/printing/PrintSystemThreads.h"
#include "platform/ui/FileIcon.h"
#include "platform/ui/FirstDrawn.h"
#include "platform/ui/SingleInstanceGuard.h"
#include "platform/vertical/FontSetupPreload.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

#include <csignal>

using platform::fileIconReadWhenDrawn;
using platform::FontSetupPreload;
using platform::keepLargeBuffersOnHeap;
using platform::SingleInstanceGuard;
using platform::whenFirstWindowDrawn;
using platform::printing::PrintSystemThreads;

using namespace app;

int main(int argc, char *argv[])
{
    // A write past a file-size limit then fails with EFBIG and is told as a
    // full disk is, instead of ending the program before the data file is
    // saved.
    std::signal(SIGXFSZ, SIG_IGN);
    // Before Qt allocates anything: printing many copies depends on it.
    keepLargeBuffersOnHeap();
    // Read while the application connects to the desktop; the first window
    // needs it for its first text.
    FontSetupPreload fontSetup;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hoshifudekan"));
    QApplication::setOrganizationName(QStringLiteral("Hoshifude"));
    QApplication::setDesktopFileName(QStringLiteral("jp.hoshifude.hoshifudekan"));
    // The desktop theme's icon, else the one installed beside the program.
    // Looked up once the first window is on screen: searching the icon theme
    // and handing the window manager every size of the icon would hold that
    // window up, and its drawing shows no icon.
    whenFirstWindowDrawn([] {
        const QString installedIcon
            = QDir(QApplication::applicationDirPath())
                  .absoluteFilePath(
                      QStringLiteral("../share/icons/hicolor/256x256/apps/jp.hoshifude.hoshifudekan.png"));
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("jp.hoshifude.hoshifudekan"),
                                                     fileIconReadWhenDrawn(installedIcon, QSize(256, 256))));
    });
    // Before any window exists, so that every standard dialog speaks Japanese.
    installJapaneseQtTranslations(app);
    fontSetup.wait();
    const int code = runProgram(SingleInstanceGuard::defaultServerName(QApplication::applicationName()));
    // Everything is saved by now. A question to the print system that has
    // not come back must not have the libraries it is in unloaded under it.
    return PrintSystemThreads::endProgram(code);
}
