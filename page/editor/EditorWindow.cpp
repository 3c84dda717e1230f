#include "page/editor/EditorWindow.h"

#include "core/CommonTexts.h"
#include "core/Copies.h"
#include "core/LargestPaper.h"
#include "core/ProgramState.h"
#include "page/editor/EditorLayout.h"
#include "page/editor/PageSurface.h"
#include "page/editor/UserMessageBox.h"
#include "page/model/HalfShift.h"
#include "page/model/PageHalfRenderer.h"
#include "page/model/PagePrinter.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

using platform::MsgAnswer;
using platform::MsgIcon;
using platform::WindowRegistry;
using core::CommonTexts;
using core::Copies;
using core::NameStyleCount;
using core::PrintRoute;
using core::printRouteOf;
using core::ProgramState;
using core::RegisteredSizeTable;

namespace page {

using page::PageHalf;
using page::SaveOutcome;

namespace {

constexpr int ClockIntervalMs = 1000;
// The size of the spacer lines a job centres a composed half with.
constexpr double SpacerPoints = 4.0;

const QString HeadingChangedQuestion = QStringLiteral("表書きは変更されています。ファイルに保存しますか？");

} // namespace

EditorWindow::EditorWindow(const page::EditorServices &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_state(services.state)
    , m_page(services.state)
    , m_files({services.state, m_page, services.dialogs, services.messages, services.documentsFolder, this,
               [this] { layoutWindow(); },
               [this] {
                   return page::measuredSpacerLines(m_services.fonts, CommonTexts::SpacerFontName,
                                                    SpacerPoints);
               }})
{
    setObjectName(QStringLiteral("frmNoshiPreView"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    buildControls();
    connectControls();
    loadStep();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &EditorWindow::watchActivation);
    m_clock.start(ClockIntervalMs);
    showClock();
    // Un-maximized, the window returns to the size it holds now: give it most
    // of the screen rather than Qt's default, which a window manager may
    // shrink to a sliver.
    resize(screen()->availableGeometry().size() * 3 / 4);
    setWindowState(Qt::WindowMaximized);
}

EditorWindow::~EditorWindow()
{
    // The views go before the page they show.
    delete m_client;
}

// ---- load, activation, showing

// Each step that fails is skipped.
void EditorWindow::loadStep()
{
    layoutWindow();
    fillPrinterBox();
    if (m_services.hooks.mainFontName)
        m_fontBox->setEditText(m_services.hooks.mainFontName());
    showEditorState();
}

void EditorWindow::fillPrinterBox()
{
    const QSignalBlocker quiet(m_printerBox);
    m_printerBox->clear();
    m_printerBox->addItems(m_services.printer.installedPrinters());
    m_printerBox->setCurrentIndex(m_printerBox->findText(m_services.printer.deviceName()));
}

bool EditorWindow::hasUnsavedEdits() const
{
    return isVisible() && (m_page.headingChanged() || m_page.nameChanged());
}

void EditorWindow::showComposedPage()
{
    m_page.clearChangedFlags();
    // The new page may be of another width or height than the last.
    layoutWindow();
    // The page has the focus, not the tool bar's first box, so the window's
    // shortcuts (Ctrl+A among them) work at once.
    focusHalf(PageHalf::Heading);
    if (isMinimized())
        showMaximized();
    show();
    raise();
    activateWindow();
}

// The changed flags stay as they are: an edit is asked about at the close
// until it is saved or the user lets it go.
void EditorWindow::activation()
{
    {
        const QSignalBlocker quiet(m_printerBox);
        m_printerBox->setCurrentIndex(m_printerBox->findText(m_services.printer.deviceName()));
    }
    m_commandBar->update();
    m_formatBar->update();
    m_page.placeNameHalfBelowHeading();
    m_page.headingHalf().edit().setSelStart(0);
    m_page.nameHalf().edit().setSelStart(0);
    for (PageHalf half : {PageHalf::Heading, PageHalf::Name})
        m_surface->view(half)->update();
}

// The window becomes the program's active window when the focus comes to
// it from another window of the program; coming back from one of its own
// modal dialogs or from another program is no new activation.
void EditorWindow::watchActivation(QWindow *focusWindow)
{
    if (!focusWindow)
        return;
    // A menu or drop-down list of this window is part of it: the window
    // does not become active again when it closes.
    if (focusWindow->type() == Qt::Popup || focusWindow->type() == Qt::ToolTip)
        return;
    const bool here = focusWindow == windowHandle();
    if (here && m_lastFocus == FocusOrigin::OtherWindow)
        activation();
    if (here)
        m_lastFocus = FocusOrigin::ThisWindow;
    else if (focusWindow->modality() != Qt::NonModal)
        m_lastFocus = FocusOrigin::ModalDialog;
    else
        m_lastFocus = FocusOrigin::OtherWindow;
}

bool EditorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layoutWindow();
    return QMainWindow::eventFilter(watched, event);
}

// ---- layout and scrolling

void EditorWindow::layoutWindow()
{
    const int toolBarsHeight = m_commandBar->sizeHint().height() + m_formatBar->sizeHint().height();
    const int width = m_client->width();
    m_commandBar->setGeometry(0, 0, width, m_commandBar->sizeHint().height());
    m_formatBar->setGeometry(0, m_commandBar->sizeHint().height(), width, m_formatBar->sizeHint().height());
    const int statusHeight = m_statusBar->sizeHint().height();
    m_statusBar->setGeometry(0, m_client->height() - statusHeight, width, statusHeight);

    const int scrollExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    page::EditorLayoutInput in;
    in.innerWidthMm = m_surface->millimetres(width);
    in.innerHeightMm = m_surface->millimetres(m_client->height());
    in.toolBarsHeightMm = m_surface->millimetres(toolBarsHeight);
    in.vScrollWidthMm = m_surface->millimetres(scrollExtent);
    in.hScrollHeightMm = m_surface->millimetres(scrollExtent);
    in.bottomMarkHeightMm = page::PageSurface::CentreMarkHeightMm;
    in.headingWidthMm = m_page.headingHalf().width();
    in.paperHeightMm = m_page.pageSize().paperHeightMm;
    in.boxWidthMm = m_page.pageSize().boxWidthMm;
    const page::EditorLayout layout = page::computeEditorLayout(in);

    const auto place = [this](QWidget *widget, const QRectF &mm) {
        widget->setGeometry(m_surface->pixels(mm.left()), m_surface->pixels(mm.top()),
                            std::max(0, m_surface->pixels(mm.width())),
                            std::max(0, m_surface->pixels(mm.height())));
    };
    place(m_surface, layout.surface);
    m_page.setHalvesLeft(float(layout.halvesLeft));
    m_surface->setMarksLeft(layout.halvesLeft);
    m_surface->setBottomMarkTop(layout.bottomMarkTop);
    place(m_verticalScroll, layout.vScroll);
    place(m_horizontalScroll, layout.hScroll);
    m_verticalScroll->raise();
    m_horizontalScroll->raise();
    applyScrollRange(m_verticalScroll, layout.vRange.max, layout.vRange.step);
    applyScrollRange(m_horizontalScroll, layout.hRange.max, layout.hRange.step);
}

// A range whose end lies below 0 runs from 0 at the top down to that end.
void EditorWindow::applyScrollRange(QScrollBar *bar, int max, std::optional<int> step)
{
    if (max >= 0) {
        bar->setInvertedAppearance(false);
        bar->setInvertedControls(false);
        bar->setRange(0, max);
    } else {
        bar->setInvertedAppearance(true);
        bar->setInvertedControls(true);
        bar->setRange(max, 0);
    }
    if (step) {
        bar->setPageStep(*step);
        bar->setSingleStep(*step);
    }
}

void EditorWindow::horizontalScroll(int value)
{
    const double left = page::halvesLeftForScroll(value);
    m_page.setHalvesLeft(float(left));
    m_surface->setMarksLeft(left);
}

void EditorWindow::verticalScroll(int value)
{
    m_page.scrollVertically(value);
}

// ---- the editor's state on screen

void EditorWindow::showEditorState()
{
    setWindowTitle(m_page.caption().isEmpty() ? DesignCaption : m_page.caption());
    m_panels[0]->setText(m_page.statusText());
    if (m_copiesBox->text() != m_page.copiesText())
        m_copiesBox->setText(m_page.copiesText());
}

void EditorWindow::showClock()
{
    m_panels[1]->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    m_panels[2]->setText(QTime::currentTime().toString(QStringLiteral("H:mm")));
}

void EditorWindow::statusBarToggled(bool shown)
{
    m_statusBar->setVisible(shown);
}

// ---- printer and copies

void EditorWindow::printerChosen()
{
    const QString name = m_printerBox->currentText();
    if (!name.isEmpty())
        m_services.printer.select(name);
}

// A spinner that follows its box does not write back into it, so the
// text being typed stays as typed.
void EditorWindow::copiesBoxChanged(const QString &text)
{
    m_page.setCopiesText(text);
    if (const std::optional<int> value = Copies::spinnerValueFor(text)) {
        const QSignalBlocker quiet(m_copiesSpinner);
        m_copiesSpinner->setValue(*value);
    }
}

void EditorWindow::copiesSpinnerChanged(int value)
{
    m_copiesBox->setText(QString::number(value));
}

// The page prints for the size it was composed for, whatever job the main
// window ran since. A strip no paper can take is refused before anything is
// sent, and nothing counts as printed.
void EditorWindow::printCommand()
{
    const page::PageSize &size = m_page.pageSize();
    if (!core::fitsPaper(size.paperWidthMm, size.paperHeightMm)) {
        m_services.messages.tell(MsgIcon::Critical, CommonTexts::InputCheckTitle,
                                 CommonTexts::stripNotPrintable(size.paperWidthMm, size.paperHeightMm), this);
        return;
    }
    if (m_copiesBox->text().isEmpty())
        m_copiesBox->setText(QStringLiteral("1"));
    const QString &kind = size.kindName;
    const PrintRoute route = printRouteOf(m_state.catalogue, kind);
    if (route == PrintRoute::StripSheet) {
        printStripSheet(kind);
        return;
    }
    printPage(route);
    m_copiesBox->setText(QStringLiteral("1"));
}

void EditorWindow::printStripSheet(const QString &kindName)
{
    if (m_services.hooks.hideProgressBar)
        m_services.hooks.hideProgressBar();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (!m_services.hooks.printStripSheet) {
        m_services.messages.tell(MsgIcon::Information, CommonTexts::NotAvailableTitle,
                                 CommonTexts::notAvailable(CommonTexts::StripSheetPrintWindow), this);
        return;
    }
    // Once the sheet is printed from here, closing no longer asks to save;
    // a dialog closed without printing keeps the edits guarded.
    if (m_services.hooks.printStripSheet(kindName))
        m_page.setEditJobMarker(QString());
}

void EditorWindow::printPage(PrintRoute route)
{
    page::PageHalfRenderer halves(m_page, m_services.fonts);
    page::PrintFeedback feedback;
    feedback.message
        = [this](const page::UserMessage &message) { page::tellUser(m_services.messages, message, this); };
    feedback.progress = m_services.hooks.progress;
    m_services.printer.openStandInAgain();
    page::PagePrinter printer(m_services.printer.device(), halves, feedback);
    printer.printPage(printInput(route));
}

// The page prints the copies of the editor's own box, whatever job composed
// it (a direct print composes into a page of its own). A box that holds no
// number is refused by the page printer.
page::PagePrintInput EditorWindow::printInput(PrintRoute route) const
{
    const page::PrintOptions options
        = m_services.hooks.printOptions ? m_services.hooks.printOptions() : page::PrintOptions{};
    page::PagePrintInput input
        = page::pagePrintInput(m_state, m_page.pageSize(), m_page.composition().mode, options,
                               Copies::fromText(m_copiesBox->text()).value_or(0), route);
    input.documentName = m_page.documentTitle();
    return input;
}

// ---- tool bar and other commands

void EditorWindow::toolBarButton(QAction *button)
{
    const QString key = button->data().toString();
    if (key == QStringLiteral("開く"))
        m_files.openNameFile();
    else if (key == QStringLiteral("上書き保存"))
        m_files.saveNameFile();
    else if (key == QStringLiteral("印刷"))
        printCommand();
    else if (key == QStringLiteral("切り取り"))
        cutCommand();
    else if (key == QStringLiteral("ｺﾋﾟｰ"))
        copyCommand();
    else if (key == QStringLiteral("貼り付け"))
        pasteCommand();
    else if (key == QStringLiteral("元に戻す"))
        undoFocusedControl();
}

void EditorWindow::refreshCommand()
{
    m_page.headingHalf().edit().setSelStart(0);
    m_page.nameHalf().edit().setSelStart(0);
    focusHalf(PageHalf::Heading);
}

void EditorWindow::printerSetup()
{
    if (m_services.hooks.showPrinterSetup)
        m_services.hooks.showPrinterSetup(this);
}

void EditorWindow::helpContents()
{
    if (m_services.hooks.showHelp)
        m_services.hooks.showHelp(this);
}

void EditorWindow::editingHints()
{
    if (m_services.hooks.showEditingHints)
        m_services.hooks.showEditingHints(this);
}

void EditorWindow::aboutBox()
{
    if (m_services.hooks.showAbout)
        m_services.hooks.showAbout(this);
}

// ---- closing

void EditorWindow::closeCommand()
{
    m_page.headingHalf().edit().setSelLength(0);
    m_page.nameHalf().edit().setSelLength(0);
    close();
    if (m_services.hooks.showMainWindow)
        m_services.hooks.showMainWindow();
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (!closePrompts()) {
        event->ignore();
        return;
    }
    m_page.unload();
    event->accept();
}

// While the page comes from an edit job, each changed half is offered for
// saving. Cancel keeps the window; so does a save that did not happen, so
// that no edit is lost on the way out.
bool EditorWindow::closePrompts()
{
    if (m_page.editJobMarker().isEmpty())
        return true;
    if (m_page.nameChanged()) {
        const QString question = QStringLiteral("名書き「　") + m_page.dialogFileName()
            + QStringLiteral("　」をファイルに保存しますか？");
        if (!askToSave(question, &page::EditorFileCommands::saveNameFile, QStringLiteral("名書き")))
            return false;
    }
    if (m_page.headingChanged()) {
        if (!askToSave(HeadingChangedQuestion, &page::EditorFileCommands::saveHeadingFile,
                       QStringLiteral("表書き")))
            return false;
    }
    return true;
}

bool EditorWindow::askToSave(const QString &question, SaveOutcome (page::EditorFileCommands::*save)(),
                             const QString &half)
{
    const MsgAnswer answer
        = m_services.messages.askYesNoCancel(MsgIcon::Information, CommonTexts::SaveTitle, question, this);
    if (answer == MsgAnswer::Cancel)
        return false;
    if (answer == MsgAnswer::No)
        return true;
    if ((m_files.*save)() == SaveOutcome::Saved)
        return true;
    m_services.messages.tell(MsgIcon::Exclamation, CommonTexts::SaveTitle,
                             half + QStringLiteral("は保存されていません。編集画面は閉じずに残します。"),
                             this);
    return false;
}

void defineEditorWindow(WindowRegistry &windows, const EditorServices &services)
{
    windows.define<EditorWindow>([services] { return new EditorWindow(services); });
}

} // namespace page
