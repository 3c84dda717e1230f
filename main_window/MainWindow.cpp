#include "main_window/MainWindow.h"

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/SetupDataFile.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/PictureBox.h"
#include "main_window/ScreenTwips.h"
#include "main_window/SettingsSummary.h"
#include "main_window/StartBanner.h"
#include "core/StepFailures.h"
#include "platform/base/ProgramFolders.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterDevice.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ScreenFit.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>

#include <utility>

using platform::EnterAsTab;
using platform::MsgIcon;
using platform::ScreenFit;
namespace printing = platform::printing;
using core::buildPaperKindCatalogue;
using core::loadSettingsFirstPart;
using core::loadSettingsPrinterOffsets;
using core::loadSettingsSizeClasses;
using core::MainWindowSettings;
using core::ProgramState;
using core::readSetupDataFile;
using core::SetupDataFile;
using core::SetupDataReadResult;
using core::skipOnFailure;

namespace mainwindow {

const QStringList &MainWindow::windowsClosedBeforeExit()
{
    static const QStringList names{
        QStringLiteral("frmTextSub0"), QStringLiteral("frmTextSub1"),  QStringLiteral("frmTextSub2"),
        QStringLiteral("frmTextSub3"), QStringLiteral("Noshisettei"),  QStringLiteral("frmNoshiPreView"),
        QStringLiteral("NoshiLike"),   QStringLiteral("frmSplash"), QStringLiteral("frmSetupWiz7"), QStringLiteral("frmSetupWiz6"),
        QStringLiteral("frmSetupWiz2"), QStringLiteral("frmSetupWiz3"), QStringLiteral("frmSetupWiz5"),
        QStringLiteral("DialogUpdate")};
    return names;
}

MainWindow::MainWindow(MainWindowServices services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("NoshiMain"));
    setWindowTitle(DesignCaption);
    resize(ScreenTwips::toPixels(DesignWidthTwips), ScreenTwips::toPixels(DesignHeightTwips));
    setMinimumWidth(ScreenTwips::toPixels(MinimumWidthTwips));
    createControls();
    connectHandlers();
    EnterAsTab::installOn(this);
    loadStep();
    // A stored place or the place it is shown at is kept, the frame the
    // window manager gives included, once shown and once framed.
    ScreenFit::fitWhenShown(this, [this] { fitToScreen(fittedFramePlace()); });
}

MainWindow::~MainWindow()
{
    // The window may go while it is shown. Its controls outlive this body
    // (the base class deletes them), and hiding or deleting them can still
    // fire their signals: nothing of theirs may reach a handler from here
    // on, and a preview asked for meanwhile never runs.
    ++m_previewHolds;
    m_area->removeEventFilter(this);
    for (QObject *control : findChildren<QObject *>())
        control->disconnect(this);
    // The preview boxes lay out with the fonts, which go before the child widgets.
    delete std::exchange(m_headingPreviewBox, nullptr);
    delete std::exchange(m_namePreviewBox, nullptr);
}

// The load step. The single-instance guard has run before the window is
// made; core::PaperKindLastIndex is the catalogue's constant. Each step
// that fails is skipped and the next one runs.
void MainWindow::loadStep()
{
    skipOnFailure([this] { loadSettingsIntoControls(); });
    skipOnFailure([this] { decideOperatingSystem(); });
    skipOnFailure([this] { preparePreviewBoxes(); });
    skipOnFailure([this] { selectSizeClasses(); });
    skipOnFailure([this] { loadPreviewPicture(); });
    skipOnFailure([this] { readDataFile(); });
    skipOnFailure([this] { fillSizeList(); });
    skipOnFailure([this] { fillInscriptionList(); });
    skipOnFailure([this] { fillNameStyles(); });
    skipOnFailure([this] {
        m_services.printer.selectSavedFirst(state().savedPrinterName);
        if (m_services.printer.namesKnown())
            showPrinters();
        else
            showOfferedPrinters();
    });
    buildPaperKindCatalogue(state().catalogue);
    setWindowTitle(Caption);
}

void MainWindow::loadSettingsIntoControls()
{
    loadSettingsFirstPart(m_services.settings, m_windowSettings, state());
    applySettingsToControls();
}

// The values read go into the controls one by one; each write runs the
// control's own handler, as a user's change would.
void MainWindow::applySettingsToControls()
{
    const MainWindowSettings &w = m_windowSettings;
    fitToScreen(QPoint(ScreenTwips::toPixels(w.mainLeft), ScreenTwips::toPixels(w.mainTop)));
    if (w.windowState == MainWindowSettings::Maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    m_fontBox->setEditText(w.fontName);
    m_trayCentreOption->setChecked(w.trayCentre);
    m_guideRightOption->setChecked(w.guideRight);
    m_guideLeftOption->setChecked(w.guideLeft);
    m_tellPaperSizeBox->setChecked(w.tellPaperSize);
    m_leaveDriverPaperBox->setChecked(w.leaveDriverPaper);
    m_headingBoldBox->setChecked(w.headingBold);
    m_nameBoldBox->setChecked(w.nameBold);
}

void MainWindow::decideOperatingSystem()
{
    state().os = m_services.detectOs();
    loadSettingsPrinterOffsets(m_services.settings, state());
}

void MainWindow::preparePreviewBoxes()
{
    m_headingPreviewBox->hide();
    m_namePreviewBox->hide();
    m_headingPreviewBox->model()->setVertical(true);
    m_namePreviewBox->model()->setVertical(true);
}

void MainWindow::selectSizeClasses()
{
    loadSettingsSizeClasses(m_windowSettings);
    QRadioButton *const nameOptions[]
        = {m_nameStandardOption, m_nameLargerOption, m_nameSmallerOption, m_nameLargestOption};
    QRadioButton *const headingOptions[]
        = {m_headingStandardOption, m_headingLargerOption, m_headingSmallerOption, m_headingLargestOption};
    if (m_windowSettings.nameSizeClass >= 1 && m_windowSettings.nameSizeClass <= 4)
        nameOptions[m_windowSettings.nameSizeClass - 1]->setChecked(true);
    if (m_windowSettings.headingSizeClass >= 1 && m_windowSettings.headingSizeClass <= 4)
        headingOptions[m_windowSettings.headingSizeClass - 1]->setChecked(true);
}

void MainWindow::loadPreviewPicture()
{
    // A picture that does not load leaves the built-in one; the path is kept.
    if (!m_windowSettings.previewPictureFile.isEmpty())
        m_banner->loadPicture(m_windowSettings.previewPictureFile);
}

void MainWindow::readDataFile()
{
    const SetupDataReadResult read = readSetupDataFile(state(), SetupDataFile::filePath(m_services.folders));
    // A damaged file is kept as it is until the user changes the tables;
    // the user is told how much of it could be used.
    if (!read.message.isEmpty())
        m_services.messages.tell(MsgIcon::Exclamation, ProgramState::ApplicationTitle, read.message);
}

namespace {

// Replaces a box's list without touching its text; then sets the text,
// which runs the box's change handler when the text differs.
void replaceList(QComboBox *box, const QStringList &items, const QString &text)
{
    const QString before = box->currentText();
    {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(items);
        box->setCurrentIndex(-1);
        box->setEditText(before);
    }
    box->setEditText(text);
}

} // namespace

void MainWindow::fillSizeList()
{
    QStringList names;
    for (int i = 0; i < state().sizes.count(); ++i)
        names << state().sizes.at(i).style(0).sizeName;
    replaceList(m_sizeBox, names, m_sizeBox->currentText());
}

void MainWindow::fillInscriptionList()
{
    QStringList items{PlainInscription};
    for (int i = 0; i < state().inscriptions.count(); ++i)
        items << state().inscriptions.at(i);
    replaceList(m_inscriptionBox, items, QString());
}

void MainWindow::fillNameStyles()
{
    replaceList(m_nameStyleBox, {NameStyleTexts[0], NameStyleTexts[1], NameStyleTexts[2]}, NameStyleTexts[0]);
    const QSignalBlocker quiet(m_nameStyleBox);
    m_nameStyleBox->setCurrentIndex(0);
}

// The printer saved by name has become current (the last of that name), else
// the first installed printer; the first run, with no name saved, starts on
// the user's default printer. The box shows the installed printers and it.
void MainWindow::showPrinters()
{
    printing::CurrentPrinter &printer = m_services.printer;
    const QStringList installed = printer.installedPrinters();
    replaceList(m_printerBox, installed, printer.deviceName());
    const QString &saved = state().savedPrinterName;
    const int chosen = printer.savedIndex();
    m_savedPrinterMissing = !saved.isEmpty() && !installed.contains(saved);
    m_standInPrinter = printer.deviceName();
    m_printersChosen = true;
    if (chosen >= 0) {
        const QSignalBlocker quiet(m_printerBox);
        m_printerBox->setCurrentIndex(chosen);
    }
}

// Until the print system tells its printers, the box offers the saved
// printer and those that need no print system, and names the saved one;
// with none saved, the one a print goes to unless the print system answers.
void MainWindow::showOfferedPrinters()
{
    const printing::PrinterDevice *named = m_services.printer.namedUntilChosen();
    replaceList(m_printerBox, m_services.printer.offeredPrinters(),
                named ? named->deviceName() : state().savedPrinterName);
}

// Each activation: the printer box, the banner while no preview shows,
// the once-per-run offer of the set-up wizard, the font name without its
// "@", the summary. Each step that fails is skipped.
void MainWindow::activationSteps()
{
    // Until the printers are known, nothing here waits for them; the box
    // names the printer a print would go to once that is known.
    const bool printersShown = m_services.printer.namesKnown();
    skipOnFailure([this] { showCurrentPrinter(); });
    skipOnFailure([this] {
        if (m_headingPreviewBox->isHidden())
            drawStartBanner();
    });
    skipOnFailure([this] {
        if (!m_setupWizardOffered && state().sizes.count() == 0) {
            // Marked before the offer, so it comes once per run whatever the user does.
            m_setupWizardOffered = true;
            if (m_services.hooks.offerSetupWizard)
                m_services.hooks.offerSetupWizard(*this);
        }
    });
    skipOnFailure([this] {
        if (m_fontBox->currentText().startsWith(u'@'))
            m_fontBox->setEditText(m_fontBox->currentText().mid(1));
    });
    skipOnFailure([this, printersShown] {
        if (printersShown)
            showSettingsSummary();
    });
}

void MainWindow::showCurrentPrinter()
{
    if (m_services.printer.currentKnown())
        m_printerBox->setEditText(m_services.printer.deviceName());
    else if (const printing::PrinterDevice *named = m_services.printer.namedUntilChosen())
        m_printerBox->setEditText(named->deviceName());
}

void MainWindow::printersKnown()
{
    // Shown once. A print that asked for the printer before made the same
    // choice; it is only shown here, never made again under that print.
    if (m_unloaded || m_printersChosen)
        return;
    skipOnFailure([this] { showPrinters(); });
    skipOnFailure([this] { m_printerBox->setEditText(m_services.printer.deviceName()); });
    skipOnFailure([this] {
        if (m_headingPreviewBox->isHidden())
            drawStartBanner();
    });
    skipOnFailure([this] { showSettingsSummary(); });
}

void MainWindow::printersUnanswered()
{
    if (m_unloaded || m_printersChosen || m_services.printer.namesKnown())
        return;
    // Their time is over: the choice is made without waiting longer.
    skipOnFailure([this] { m_printerBox->setEditText(m_services.printer.deviceName()); });
    skipOnFailure([this] {
        if (m_headingPreviewBox->isHidden())
            drawStartBanner();
    });
}

// Showing never waits for a print system that has not answered yet: the
// printers' arrival shows them again. Before that, a printer that needs no
// print system is shown once it is current; one standing in is not.
const printing::PrinterDevice *MainWindow::shownPrinter() const
{
    const printing::CurrentPrinter &printer = m_services.printer;
    if (printer.namesKnown() || (printer.currentKnown() && !printer.standsIn()))
        return printer.device();
    return nullptr;
}

void MainWindow::showSettingsSummary()
{
    m_summaryList->clear();
    const SummarySelection selection
        = selectSummarySize(state().sizes, m_sizeBox->currentText(), m_nameStyleBox->currentIndex());
    m_selection = selection;
    const printing::PrinterDevice *printer = shownPrinter();
    const PrinterOffsets offsets = !printer || printer->takesPositionCorrections() ? PrinterOffsets::Applied
                                                                                  : PrinterOffsets::NotApplied;
    m_summaryList->addItems(settingsSummaryLines(state(), selection, offsets));
    const QString objectFile =
        m_services.hooks.insertedObjectFile ? m_services.hooks.insertedObjectFile(*this) : QString();
    m_summaryList->addItem(objectSummaryLine(objectFile));
}

void MainWindow::drawStartBanner()
{
    m_banner->clearDrawing();
    m_banner->setTextColor(palette().color(QPalette::WindowText));
    // With no printer saved, the banner names the printer the box names
    // while the print system has yet to answer.
    const printing::PrinterDevice *printer = shownPrinter();
    if (!printer)
        printer = m_services.printer.namedUntilChosen();
    for (const QString &line : startBannerLines(state().os, printer))
        m_banner->printLine(line);
}

void MainWindow::setStatusText(const QString &text)
{
    if (auto *panel = m_statusBar->findChild<QLabel *>(QStringLiteral("sbStatusBarPanel1")))
        panel->setText(text);
}

QString MainWindow::statusText() const
{
    const auto *panel = m_statusBar->findChild<QLabel *>(QStringLiteral("sbStatusBarPanel1"));
    return panel ? panel->text() : QString();
}

} // namespace mainwindow
