// The main window's frame (resizing, the scrolling side panel), its
// activation and its exit.

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "core/SetupDataFile.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindow.h"
#include "main_window/ScreenTwips.h"
#include "core/StepFailures.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/ScreenFit.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

#include <cmath>
#include <utility>

using platform::MsgIcon;
using platform::ScreenFit;
using platform::VbNumbers;
using core::MainWindowSettings;
using core::ProgramState;
using core::saveMainSettings;
using core::SetupDataFile;
using core::setupDataFileNeedsWriting;
using core::writeSetupDataFile;
using core::skipOnFailure;

namespace mainwindow {

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_exitRunning
        && !m_unloaded)
        activationSteps();
}

// The frame rule follows the area: a resized window reaches it through the
// scroll area, and a cramped window's area keeps its size.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Resize)
        frameRule();
    return QMainWindow::eventFilter(watched, event);
}

// The window is at least as tall as its bars and the entries need under the
// desktop's font, and its area never cuts the entries: a window made smaller
// scrolls. On a screen too small for that size (a small screen, or the
// desktop's scale on a laptop's), the window takes no more than the screen
// and its area is as large as a window that shows the side panel and the
// summary list. A stored place, or a window's place as it is shown, is kept
// on the screen.
void MainWindow::fitToScreen(QPoint place)
{
    const QSize entries(ScreenTwips::toPixels(EntriesWidthTwips), ScreenTwips::toPixels(EntriesHeightTwips));
    const QSize tallEnough(
        0, menuBar()->sizeHint().height() + entries.height() + m_statusBar->sizeHint().height());
    // Whether the area scrolls depends on the design size only, never on a
    // size this window was already held to.
    const QSize design
        = QSize(ScreenTwips::toPixels(DesignWidthTwips), ScreenTwips::toPixels(DesignHeightTwips))
              .expandedTo(tallEnough);
    const QSize wanted = size().expandedTo(tallEnough);
    const QScreen *screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(place, design);
    // The window manager's frame once it has framed the window; before
    // that (as the window is loaded and shown) the frame it will get.
    const QMargins frameMargins = ScreenFit::frameMargins(*this);
    const QSize margins(frameMargins.left() + frameMargins.right(), frameMargins.top() + frameMargins.bottom());
    const bool cramped = available.width() < design.width() + margins.width()
                         || available.height() < design.height() + margins.height();
    m_area->setMinimumSize(cramped ? QSize(ScreenTwips::toPixels(ScrolledAreaWidthTwips),
                                           ScreenTwips::toPixels(ScrolledAreaHeightTwips))
                                   : entries);
    setMinimumWidth(cramped ? 0 : ScreenTwips::toPixels(MinimumWidthTwips));
    if (isMaximized() || isFullScreen())
        return;
    const QRect frame = ScreenTwips::fittedOnScreen(QRect(place, wanted + margins), available);
    // The window's own geometry, so that it stands the same whether or not
    // it is framed yet.
    setGeometry(frame.marginsRemoved(frameMargins));
    m_fittedFrame = frameMargins;
}

// Where the window's frame stands as it was last fitted: before the window
// manager frames the window, its frame is only the one it was fitted for.
QPoint MainWindow::fittedFramePlace() const
{
    return geometry().topLeft() - QPoint(m_fittedFrame.left(), m_fittedFrame.top());
}

// The side panel takes the width beyond 10000 twips; its scroll range is
// that width in whole millimetres. The list below takes the window's width
// less 6 mm and its height less 7755 twips. A size that comes out negative
// is not set and the control keeps its size. The window's size here is the
// area's, with the menu and status bars: when the area scrolls it is larger
// than the window.
void MainWindow::frameRule()
{
    const double windowWidth = ScreenTwips::toTwips(m_area->width());
    const double windowHeight = ScreenTwips::toTwips(m_area->height() + height() - m_scroll->height());
    const double panelWidth = windowWidth - 10000;
    if (panelWidth >= 0)
        m_sidePanel->resize(ScreenTwips::toPixels(panelWidth), m_sidePanel->height());
    m_sidePanelScrollBar->resize(m_sidePanel->width(), m_sidePanelScrollBar->height());

    const int range = std::max(0,
                               static_cast<int>(VbNumbers::roundHalfEven(
                                   ScreenTwips::toTwips(m_sidePanel->width()) / ScreenTwips::TwipsPerMm)));
    m_sidePanelScrollBar->setRange(0, range);
    m_sidePanelScrollBar->setPageStep(range / 10);
    m_sidePanelScrollBar->setSingleStep(range / 10);

    const double listWidth = windowWidth - 6 * ScreenTwips::TwipsPerMm;
    // Whatever the bars' heights, the list ends inside the area.
    const int listHeight
        = std::min(ScreenTwips::toPixels(windowHeight - 7755), m_area->height() - m_summaryList->y());
    m_summaryList->resize(listWidth >= 0 ? ScreenTwips::toPixels(listWidth) : m_summaryList->width(),
                          listHeight >= 0 ? listHeight : m_summaryList->height());
}

// Each unit of the scroll position moves the frame one millimetre left.
void MainWindow::scrollSidePanel(int position)
{
    m_sidePanelFrames->move(ScreenTwips::toPixels(200 - ScreenTwips::TwipsPerMm * position),
                            m_sidePanelFrames->y());
}

void MainWindow::exitCommand()
{
    close();
}

// Every way of closing comes here. The program's other windows close first,
// each in turn; one that refuses (its user cancelled a save question) keeps
// the main window open too, so that nothing it still holds is left behind
// unsaved. Only then are the settings and the data file written.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (m_jobRunning) {
        m_closeAfterJob = true;
        event->ignore();
        return;
    }
    // A second request while the exit runs is ignored; the first decides.
    if (m_exitRunning) {
        event->ignore();
        return;
    }
    m_exitRunning = true;
    const bool othersClosed = closeOtherWindows();
    m_exitRunning = false;
    if (!othersClosed) {
        event->ignore();
        return;
    }
    unloadStep();
    event->accept();
}

bool MainWindow::closeOtherWindows()
{
    bool allClosed = false;
    skipOnFailure([&] { allClosed = m_services.windows.unloadInOrder(windowsClosedBeforeExit()).isEmpty(); });
    return allClosed;
}

void MainWindow::unloadStep()
{
    m_unloaded = true;
    skipOnFailure([this] { saveSettings(); });
    skipOnFailure([this] { writeDataFile(); });
}

void MainWindow::saveSettings()
{
    m_windowSettings = settingsFromControls();
    saveMainSettings(m_services.settings, m_windowSettings, state());
    // Also what was kept during the run (the printers' paper choices) and
    // could not be written then; a failure is told once, here.
    if (!m_services.settings.sync()) {
        m_services.messages.tell(MsgIcon::Critical, ProgramState::ApplicationTitle,
                                 m_services.settings.failure(), this);
    }
}

MainWindowSettings MainWindow::settingsFromControls()
{
    MainWindowSettings w = m_windowSettings;
    w.windowState = isMinimized()   ? MainWindowSettings::Minimised
                    : isMaximized() ? MainWindowSettings::Maximised
                                    : MainWindowSettings::Normal;
    w.mainLeft = ScreenTwips::toTwips(pos().x());
    w.mainTop = ScreenTwips::toTwips(pos().y());
    w.mainWidth = ScreenTwips::toTwips(width());
    w.mainHeight = ScreenTwips::toTwips(height());
    w.fontName = m_fontBox->currentText();
    const auto chosenClass = [](std::initializer_list<QRadioButton *> group) {
        int sizeClass = 1;
        for (QRadioButton *option : group) {
            if (option->isChecked())
                return sizeClass;
            ++sizeClass;
        }
        return 0;
    };
    w.nameSizeClass
        = chosenClass({m_nameStandardOption, m_nameLargerOption, m_nameSmallerOption, m_nameLargestOption});
    w.headingSizeClass = chosenClass(
        {m_headingStandardOption, m_headingLargerOption, m_headingSmallerOption, m_headingLargestOption});
    w.trayCentre = m_trayCentreOption->isChecked();
    w.guideRight = m_guideRightOption->isChecked();
    w.guideLeft = m_guideLeftOption->isChecked();
    w.tellPaperSize = m_tellPaperSizeBox->isChecked();
    w.leaveDriverPaper = m_leaveDriverPaperBox->isChecked();
    w.headingBold = m_headingBoldBox->isChecked();
    w.nameBold = m_nameBoldBox->isChecked();
    w.currentPrinterName = printerNameToSave();
    return w;
}

// The current printer's name; but while the first printer only stands in
// for a saved printer that is missing in this run (a queue not set up
// again yet), or while the print system has not yet told the printers and
// no printer is current, the saved name is kept for the next start.
QString MainWindow::printerNameToSave() const
{
    if (!m_printersChosen) {
        // The printer made current without them (one that needs no print
        // system, or the saved one standing in) is the one the box names.
        const platform::printing::CurrentPrinter &printer = m_services.printer;
        return printer.currentKnown() ? printer.deviceName() : state().savedPrinterName;
    }
    const QString current = m_services.printer.deviceName();
    if (m_savedPrinterMissing && current == m_standInPrinter)
        return state().savedPrinterName;
    return current;
}

// The tables are written whenever they were read whole or changed in this
// run; a failed write leaves the old file and is reported.
void MainWindow::writeDataFile()
{
    if (!setupDataFileNeedsWriting(state()))
        return;
    const QString error = writeSetupDataFile(state(), SetupDataFile::filePath(m_services.folders));
    if (!error.isEmpty())
        m_services.messages.tell(MsgIcon::Critical, ProgramState::ApplicationTitle, error, this);
}

} // namespace mainwindow
