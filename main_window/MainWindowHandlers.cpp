// Handlers of the main window's entry controls. Each is connected to a
// signal that fires for the user's action and for a write from code alike,
// except the list choices, which run on the user's pick only.

#include "core/ProgramState.h"
#include "core/CommonTexts.h"
#include "layout/JointNamesLimit.h"
#include "core/Copies.h"
#include "core/StepFailures.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindow.h"
#include "main_window/MainWindowJob.h"
#include "page/editor/EditorFontNames.h"
#include "core/StepFailures.h"
#include "main_window/aux/CharacterCodes.h"
#include "main_window/aux/EnlargedView.h"
#include "main_window/menus/MainMenuCommands.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>

#include <utility>

using platform::MsgIcon;
using platform::UpDown;
namespace printing = platform::printing;
using core::CommonTexts;
using core::Copies;
using core::findRegisteredSize;
using core::JobMode;
using core::NameStyleCount;
using core::ProgramState;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SizeNameMatch;
using core::skipOnFailure;
using layout::limitsJointNamesToThree;

namespace mainwindow {

namespace {

const QString &CheckTitle = CommonTexts::InputCheckTitle;

// The hourglass while a long step runs, back to normal at every end.
class BusyCursor
{
public:
    // The constructor pushes one wait cursor onto the application's override-cursor stack and the
    // destructor pops one, so leaving the scope by return or exception brings back the earlier
    // cursor.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

void MainWindow::connectHandlers()
{
    connectEntryHandlers();
    connectOptionHandlers();
    connectButtonHandlers();
    // The menu's print and edit items start the same job modes as the print and edit buttons.
    connect(m_menu.print, &QAction::triggered, this, [this] { startJob(JobMode::PrintDirect); });
    connect(m_menu.editAndPrint, &QAction::triggered, this, [this] { startJob(JobMode::OpenEditor); });
    connect(m_menu.greyInk, &QAction::triggered, this, &MainWindow::greyInkItemClicked);
    connect(m_menu.exit, &QAction::triggered, this, &MainWindow::exitCommand);
    new MainMenuCommands(*this, m_menu, m_services);
    connect(m_sidePanelScrollBar, &QScrollBar::valueChanged, this, &MainWindow::scrollSidePanel);
}

void MainWindow::connectEntryHandlers()
{
    connect(m_sizeBox, &QComboBox::activated, this, &MainWindow::sizeChosen);
    // editTextChanged fires on each keystroke and on every setEditText from cancel, completion or
    // a write-back; held previews fold those into one rebuild.
    connect(m_inscriptionBox, &QComboBox::editTextChanged, this, &MainWindow::headingPreview);
    connect(m_nameStyleBox, &QComboBox::activated, this, &MainWindow::nameStyleClicked);
    connect(m_fontBox, &QComboBox::activated, this, &MainWindow::fontChosen);
    connect(m_fontBox, &DropDownComboBox::dropDown, this, &MainWindow::fontListOpening);
    connect(m_printerBox, &QComboBox::activated, this, &MainWindow::printerChosen);
    // Box and spinner feed each other: typed text moves the spinner when it yields a spinner
    // value, and a spinner step rewrites the box as that number.
    connect(m_copiesBox, &QLineEdit::textChanged, this, &MainWindow::copiesTextChanged);
    connect(m_copiesSpinner, &UpDown::changed, this, &MainWindow::copiesSpinnerChanged);
    connect(m_nameBox, &QLineEdit::textChanged, this, &MainWindow::namePreview);
    connect(m_greyInkBox, &QCheckBox::toggled, this, &MainWindow::greyInkClicked);
    connect(m_tellPaperSizeBox, &QCheckBox::toggled, this, &MainWindow::tellPaperSizeClicked);
    connect(m_leaveDriverPaperBox, &QCheckBox::toggled, this, &MainWindow::leaveDriverPaperClicked);
    connect(m_headingBoldBox, &QCheckBox::toggled, this, &MainWindow::headingPreview);
    connect(m_nameBoldBox, &QCheckBox::toggled, this, &MainWindow::namePreview);
}

void MainWindow::connectOptionHandlers()
{
    // An option runs its handler when it becomes the chosen one of its group.
    for (QRadioButton *option :
         {m_headingStandardOption, m_headingLargerOption, m_headingSmallerOption, m_headingLargestOption}) {
        // One change in an exclusive group toggles two options, the old one off and the new one
        // on; acting only on the new one keeps it to one preview.
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                headingPreview();
        });
    }
    for (QRadioButton *option :
         {m_nameStandardOption, m_nameLargerOption, m_nameSmallerOption, m_nameLargestOption}) {
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                namePreview();
        });
    }
}

void MainWindow::connectButtonHandlers()
{
    connect(m_printButton, &QPushButton::clicked, this, [this] { startJob(JobMode::PrintDirect); });
    connect(m_editButton, &QPushButton::clicked, this, [this] { startJob(JobMode::OpenEditor); });
    connect(m_cancelButton, &QPushButton::clicked, this, &MainWindow::cancelClicked);
    connect(m_headingOptionsButton, &QPushButton::clicked, this, &MainWindow::headingOptionsClicked);
    connect(m_nameOptionsButton, &QPushButton::clicked, this, &MainWindow::nameOptionsClicked);
    connect(m_namePreviewButton, &QPushButton::clicked, this, &MainWindow::namePreview);
    connect(m_enlargedNameButton, &QToolButton::clicked, this, &MainWindow::enlargedNameClicked);
}

void MainWindow::headingPreview()
{
    // While previews are held the request is only remembered, and releasePreviews runs it once,
    // however many changes came in between.
    if (previewsHeld()) {
        m_headingPreviewPending = true;
        return;
    }
    if (m_services.hooks.headingPreview)
        skipOnFailure([this] { m_services.hooks.headingPreview(*this); });
}

void MainWindow::namePreview()
{
    if (previewsHeld()) {
        m_namePreviewPending = true;
        return;
    }
    if (m_services.hooks.namePreview)
        skipOnFailure([this] { m_services.hooks.namePreview(*this); });
}

void MainWindow::holdPreviews()
{
    ++m_previewHolds;
}

void MainWindow::releasePreviews()
{
    // Holds are counted so that nested pairs work, and a release with no hold is ignored. Example:
    // hold, hold, three heading changes, then a release leaves one hold; the next release reaches
    // zero and runs the heading preview once.
    if (m_previewHolds == 0 || --m_previewHolds > 0)
        return;
    // std::exchange reads and clears each flag in one step, so the next hold starts with nothing
    // pending.
    if (std::exchange(m_headingPreviewPending, false))
        headingPreview();
    if (std::exchange(m_namePreviewPending, false))
        namePreview();
}

// Grey ink: the menu's check mark follows the box; both previews follow.
void MainWindow::greyInkClicked()
{
    // QAction::setChecked does not emit triggered, so this does not call greyInkItemClicked back.
    m_menu.greyInk->setChecked(m_greyInkBox->isChecked());
    headingPreview();
    namePreview();
}

// The name's Shift-JIS codes into the status bar (emptied without a name),
// then the name enlarged in the inscription font.
void MainWindow::enlargedNameClicked()
{
    setStatusText(CharacterCodes::shiftJisLine(m_nameBox->text()));
    openEnlargedView(this, m_nameBox->text(), m_fontBox->currentText());
}

void MainWindow::greyInkItemClicked()
{
    // Setting the box runs greyInkClicked through toggled only when the box's state changes; the
    // next line copies the box back, so the menu matches it even when the box did not change.
    m_greyInkBox->setChecked(m_menu.greyInk->isChecked());
    m_menu.greyInk->setChecked(m_greyInkBox->isChecked());
}

// Telling the driver the strip size and leaving the paper to the driver
// exclude each other.
void MainWindow::tellPaperSizeClicked()
{
    // Unchecking the other box runs its handler, which does nothing for an unchecked box, so the
    // pair does not bounce.
    if (m_tellPaperSizeBox->isChecked())
        m_leaveDriverPaperBox->setChecked(false);
}

void MainWindow::leaveDriverPaperClicked()
{
    if (m_leaveDriverPaperBox->isChecked())
        m_tellPaperSizeBox->setChecked(false);
}

void MainWindow::sizeChosen()
{
    setStatusText(QString());
    headingPreview();
    namePreview();
    skipOnFailure([this] { showSettingsSummary(); });
}

void MainWindow::nameStyleClicked()
{
    // The summary is shown first, so it appears even when a check below stops the handler.
    skipOnFailure([this] { showSettingsSummary(); });
    const int style = m_nameStyleBox->currentIndex();
    // An index outside the style list, such as -1 for an emptied box, changes nothing more.
    if (style < 0 || style >= NameStyleCount)
        return;
    const RegisteredSizeTable &sizes = state().sizes;
    m_selection.nameStyle = static_cast<int16_t>(style);
    m_selection.sizeIndex = static_cast<int16_t>(
        findRegisteredSize(sizes, m_sizeBox->currentText(), style, SizeNameMatch::Trimmed));
    // An index at or past the table's count means the size name matched no registered size for
    // this style; no name form opens then.
    if (m_selection.sizeIndex >= sizes.count()) {
        m_services.messages.tell(MsgIcon::Critical, CheckTitle, CommonTexts::SizeNotFound, this);
        return;
    }
    chooseNameStyle();
}

void MainWindow::chooseNameStyle()
{
    const QString text = m_nameStyleBox->currentText();
    const MainWindowHooks &hooks = m_services.hooks;
    // The style is told by its text, not its row, and a text matching none of the three changes
    // nothing; the last two styles disable the name box and open their form through a hook.
    if (text == NameStyleTexts[0]) {
        enableNameBox(true);
        namePreview();
        m_nameBox->setFocus();
    } else if (text == NameStyleTexts[1]) {
        enableNameBox(false);
        if (hooks.showTwoLineNameForm)
            skipOnFailure([&] { hooks.showTwoLineNameForm(*this); });
        namePreview();
    } else if (text == NameStyleTexts[2]) {
        // nameStyleClicked checks the index against the table before calling this, so at() finds
        // the entry; allSeven is true unless the catalogue limits this size to three joint names.
        const RegisteredSize &size = state().sizes.at(m_selection.sizeIndex);
        const bool allSeven = !limitsJointNamesToThree(state().catalogue, size);
        enableNameBox(false);
        if (hooks.showJointNamesForm)
            skipOnFailure([&] { hooks.showJointNamesForm(*this, allSeven); });
        namePreview();
    }
}

void MainWindow::enableNameBox(bool enabled)
{
    m_nameLabel->setEnabled(enabled);
    m_nameBox->setEnabled(enabled);
    // A disabled box is greyed with the palette's own colours, so that its
    // text stays readable under a dark palette too.
    const QPalette standard = QApplication::palette(m_nameBox);
    // Only this box's palette changes, each time from the application's standard one, so enabling
    // the box again brings back the standard colours.
    QPalette palette = m_nameBox->palette();
    palette.setColor(QPalette::Base, enabled ? standard.color(QPalette::Base) : standard.color(QPalette::Window));
    palette.setColor(QPalette::Text, standard.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    m_nameBox->setPalette(palette);
}

void MainWindow::fontChosen()
{
    // A name picked with a leading '@' is written back without it, so the previews and later reads
    // of the box get the plain name.
    if (m_fontBox->currentText().startsWith(u'@'))
        m_fontBox->setEditText(m_fontBox->currentText().mid(1));
    m_headingPreviewBox->model()->setDefaultFontName(m_fontBox->currentText());
    m_namePreviewBox->model()->setDefaultFontName(m_fontBox->currentText());
    headingPreview();
    namePreview();
}

// The font list is filled at its first opening in a run, from the fonts
// of the printer current then.
void MainWindow::fontListOpening()
{
    // A filled list returns at once, without the busy cursor.
    if (m_fontBox->count() > 0)
        return;
    BusyCursor busy;
    const printing::PrinterDevice *device = m_services.printer.device();
    const QStringList offered =
        m_services.printerFonts ? m_services.printerFonts(device) : page::offeredFontNames(device);
    QStringList names;
    // Names starting with '@' and repeats are dropped, then the rest are sorted. Example: "B",
    // "@B", "A", "B" offered give the list "A", "B".
    for (const QString &name : offered) {
        if (!name.startsWith(u'@') && !names.contains(name))
            names << name;
    }
    names.sort();
    // setCurrentIndex(-1) empties the edit text, so the typed text is saved and put back; the
    // blocker keeps the box silent meanwhile.
    const QString text = m_fontBox->currentText();
    const QSignalBlocker quiet(m_fontBox);
    m_fontBox->addItems(names);
    m_fontBox->setCurrentIndex(-1);
    m_fontBox->setEditText(text);
}

void MainWindow::printerChosen()
{
    const QString name = m_printerBox->currentText();
    if (name.isEmpty())
        return;
    // The missing-printer flag is cleared only when the selection succeeds; the summary is shown
    // either way.
    if (m_services.printer.select(name))
        m_savedPrinterMissing = false;
    // Whether the printer offsets apply goes with the printer.
    skipOnFailure([this] { showSettingsSummary(); });
}

void MainWindow::copiesTextChanged()
{
    if (const std::optional<int> value = Copies::spinnerValueFor(m_copiesBox->text()))
        m_copiesSpinner->setValue(*value);
}

void MainWindow::copiesSpinnerChanged()
{
    m_copiesBox->setText(QString::number(m_copiesSpinner->value()));
}

void MainWindow::startJob(JobMode mode)
{
    // With no job hook the command does nothing and the running flag is never set.
    if (!m_services.hooks.runJob)
        return;
    // A close asked while the job runs (say while it tells why a print
    // failed) is carried out once it has ended: the window stays under it.
    m_jobRunning = true;
    skipOnFailure([this, mode] {
        // One MainWindowJob per run reads the request, serves as the job's window for the hook,
        // then writes the outcome back.
        MainWindowJob window(*this);
        window.apply(m_services.hooks.runJob(window.readRequest(mode), window));
    });
    m_jobRunning = false;
    // With no printer saved and the print system silent, the print made
    // the PDF printer current.
    skipOnFailure([this] { showCurrentPrinter(); });
    // Clearing and queueing the deferred close makes it run after this handler returns, not inside
    // it.
    if (std::exchange(m_closeAfterJob, false))
        QMetaObject::invokeMethod(this, &MainWindow::close, Qt::QueuedConnection);
}

// Clears the job: the input forms and their entries go, grey ink off, the
// boxes emptied, the previews hidden and the banner back.
void MainWindow::cancelClicked()
{
    m_services.windows.unloadInOrder({QStringLiteral("frmTextSub0"), QStringLiteral("frmTextSub1"),
                                      QStringLiteral("frmTextSub2"), QStringLiteral("frmTextSub3")});
    // Unchecking a checked box runs greyInkClicked, so the menu item follows.
    m_greyInkBox->setChecked(false);
    for (QComboBox *box : {static_cast<QComboBox *>(m_sizeBox), static_cast<QComboBox *>(m_inscriptionBox),
                           static_cast<QComboBox *>(m_nameStyleBox)}) {
        // Only the index reset is blocked; the emptied edit text still signals, so the inscription
        // box's preview handler sees the empty text.
        box->setEditText(QString());
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
    }
    m_nameBox->clear();
    m_headingPreviewBox->hide();
    m_namePreviewBox->hide();
    setStatusText(QString());
    drawStartBanner();
}

void MainWindow::headingOptionsClicked()
{
    // The form is shown modal, so the preview runs after it closes and reflects what was set
    // there; it runs even with no hook.
    if (m_services.hooks.showHeadingOptionsForm)
        skipOnFailure([this] { m_services.hooks.showHeadingOptionsForm(*this); });
    headingPreview();
}

void MainWindow::nameOptionsClicked()
{
    if (m_services.hooks.showNameOptionsForm)
        skipOnFailure([this] { m_services.hooks.showNameOptionsForm(*this); });
    namePreview();
}

} // namespace mainwindow
