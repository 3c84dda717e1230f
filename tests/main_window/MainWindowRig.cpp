/*
 * Test fixture for the main-window tests: it keeps the folders, settings store, fake printers,
 * message recorder, window registry and hooks, and builds the main window's services from them. A
 * test sets those members first, then calls load() or open(), and checks the results afterwards
 * through storedSetting() and dataFilePath(). The file also holds combo-box helpers, a
 * modal-dialog runner, a colour contrast ratio and a scoped dark palette.
 */
#include "MainWindowRig.h"

#include "main_window/InputForms.h"
#include "main_window/aux/UpdateDialog.h"
#include "platform/printing/RecordingPrinter.h"

#include <QComboBox>
#include <QFile>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

using platform::DesktopServices;
using platform::ProgramFolders;
using platform::SettingsStore;
namespace printing = platform::printing;
using core::SettingsSection;

using namespace mainwindow;

// Opens a recording printer under whatever name is asked, so any name in printers.names can be
// opened.
std::unique_ptr<printing::PrinterDevice> FakePrinters::open(const QString &deviceName)
{
    printing::RecordingPrinter::Config config;
    config.name = deviceName;
    return std::make_unique<printing::RecordingPrinter>(config);
}

// All paths sit under dir, and settings wraps the store. One printer, "Recorder", is installed by
// default, and the desktop folder is created up front.
MainWindowRig::MainWindowRig()
    : dataFolder(dir.filePath(QStringLiteral("data")))
    , desktopFolder(dir.filePath(QStringLiteral("Desktop")))
    , store(std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("config"))))
    , settings(std::make_unique<SettingsSection>(*store))
{
    printers.names = {QStringLiteral("Recorder")};
    QDir().mkpath(desktopFolder);
}

DesktopServices MainWindowRig::desktopServices()
{
    // Hands out pointers to the rig's own members, so the rig must outlive the services built from
    // them.
    return {.urls = &urls,
            .programs = &programs,
            .clipboard = &clipboard,
            .desktopFolder = desktopFolder,
            .executablePath = executablePath};
}

MainWindowRig::~MainWindowRig()
{
    // Destroys the registry's windows first, while the state, settings and printer they were built
    // on still exist.
    windows.reset();
}

void MainWindowRig::storeSettings(const QMap<QString, QString> &values)
{
    for (auto it = values.begin(); it != values.end(); ++it)
        settings->save(it.key(), it.value());
    // sync() writes the values out so that a fresh store on the same folder reads them.
    settings->sync();
}

QString MainWindowRig::storedSetting(const QString &key) const
{
    SettingsStore fresh(dir.filePath(QStringLiteral("config")));
    return SettingsSection(fresh).get(key, QStringLiteral("<none>"));
}

QString MainWindowRig::dataFilePath() const
{
    return dataFolder + QStringLiteral("/VozovevData.LOG");
}

void MainWindowRig::copyFixtureDataFile()
{
    QDir().mkpath(dataFolder);
    // QFile::copy doesn't overwrite an existing file. The permissions are then set to owner
    // read-write.
    QFile::copy(QStringLiteral(HF_FIXTURES_DIR "/VozovevData.LOG"), dataFilePath());
    QFile::setPermissions(dataFilePath(), QFile::ReadOwner | QFile::WriteOwner);
}

MainWindow *MainWindowRig::load()
{
    // Folders and the current printer are rebuilt on every load, so changes a test makes to
    // printers take effect.
    folders = std::make_unique<ProgramFolders>(dir.filePath(QStringLiteral("program")), dataFolder);
    printer = std::make_unique<printing::CurrentPrinter>(printers);
    // The input forms are wired in only when withInputForms is set.
    if (withInputForms) {
        wireInputFormHooks(hooks, windows, *folders);
        defineInputForms(windows, formServices);
    }
    defineUpdateDialog(windows, state, messages, *folders, desktopServices());
    windows.define<MainWindow>([this] {
        MainWindowServices services{
            .state = state,
            .settings = *settings,
            .folders = *folders,
            .printer = *printer,
            .messages = messages,
            .windows = windows,
            .fonts = fonts,
            .detectOs = [this] { return os; },
            .printerFonts = [this](const printing::PrinterDevice *) { return printerFonts; },
            .hooks = hooks,
            .desktop = desktopServices(),
            .choosePictureFile = choosePictureFile,
        };
        return new MainWindow(services);
    });
    // Returns the main window the registry holds, built by the factory defined above.
    return windows.touch<MainWindow>();
}

MainWindow *MainWindowRig::open()
{
    MainWindow *window = load();
    window->show();
    window->activateWindow();
    // A window that never becomes active only logs a warning; the test carries on.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    return window;
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void pick(QComboBox *box, const QString &item)
{
    // findText gives -1 for an absent item, which clears the selection and emits activated(-1).
    const int index = box->findText(item);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The zero-delay timer fires inside the modal's own event loop that trigger starts. QPointer
// guards against inside deleting the dialog, and any dialog still visible is closed. Returns
// whether a modal appeared at all.
bool whileModal(const std::function<void()> &trigger, const std::function<void(QWidget *)> &inside)
{
    bool came = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        came = true;
        inside(modal);
        if (modal && modal->isVisible())
            modal->close();
    });
    trigger();
    QCoreApplication::processEvents();
    return came;
}

namespace {

double relativeLuminance(const QColor &colour)
{
    // Each sRGB channel is linearised; low values are scaled linearly, the rest through the 2.4
    // power curve.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The lighter luminance plus 0.05 over the darker plus 0.05 gives 1 to 21; for white on black
    // that is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

DarkPalette::DarkPalette()
    : m_before(QApplication::palette())
{
    QPalette dark;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xee, 0xee, 0xee);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::Button, window);
        // Disabled window text and text are greyed, while button text stays light in every group.
        dark.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? QColor(0x9a, 0x9a, 0x9a) : text);
        dark.setColor(group, QPalette::Text, group == QPalette::Disabled ? QColor(0x9a, 0x9a, 0x9a) : text);
        dark.setColor(group, QPalette::ButtonText, text);
    }
    QApplication::setPalette(dark);
}

DarkPalette::~DarkPalette()
{
    QApplication::setPalette(m_before);
}
