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
#include "main_window/MainWindowNamespace.h"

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

namespace mainwindow {

namespace {

const QString &CheckTitle = commontexts::InputCheckTitle;

// The hourglass while a long step runs, back to normal at every end.
class BusyCursor
{
public:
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
    connect(mnuFilePrint, &QAction::triggered, this, [this] { startJob(JobMode::PrintDirect); });
    connect(mnuEditNew, &QAction::triggered, this, [this] { startJob(JobMode::OpenEditor); });
    connect(mnuFilePrintColor, &QAction::triggered, this, &MainWindow::mnuFilePrintColorClick);
    connect(mnuFileExit, &QAction::triggered, this, &MainWindow::exitCommand);
    new MainMenuCommands(*this, menu, m_services);
    connect(FlatScrollBar1, &QScrollBar::valueChanged, this, &MainWindow::scrollSidePanel);
}

void MainWindow::connectEntryHandlers()
{
    connect(Combo1, &QComboBox::activated, this, &MainWindow::combo1Click);
    connect(Combo2, &QComboBox::editTextChanged, this, &MainWindow::headingPreview);
    connect(Combo3, &QComboBox::activated, this, &MainWindow::combo3Click);
    connect(Combo4, &QComboBox::activated, this, &MainWindow::combo4Click);
    connect(Combo4, &DropDownComboBox::dropDown, this, &MainWindow::combo4DropDown);
    connect(Combo5, &QComboBox::activated, this, &MainWindow::combo5Click);
    connect(Text1, &QLineEdit::textChanged, this, &MainWindow::text1Change);
    connect(UpDown2, &UpDown::changed, this, &MainWindow::upDown2Change);
    connect(Text2, &QLineEdit::textChanged, this, &MainWindow::namePreview);
    connect(Check1, &QCheckBox::toggled, this, &MainWindow::check1Click);
    connect(Check3, &QCheckBox::toggled, this, &MainWindow::check3Click);
    connect(Check4, &QCheckBox::toggled, this, &MainWindow::check4Click);
    connect(CheckOBold, &QCheckBox::toggled, this, &MainWindow::headingPreview);
    connect(CheckNBold, &QCheckBox::toggled, this, &MainWindow::namePreview);
}

void MainWindow::connectOptionHandlers()
{
    // An option runs its handler when it becomes the chosen one of its group.
    for (QRadioButton *option : {Option11, Option22, Option33, OptionOB}) {
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                headingPreview();
        });
    }
    for (QRadioButton *option : {Option1, Option2, Option3, OptionNB}) {
        connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen)
                namePreview();
        });
    }
}

void MainWindow::connectButtonHandlers()
{
    connect(Command7, &QPushButton::clicked, this, [this] { startJob(JobMode::PrintDirect); });
    connect(Command1, &QPushButton::clicked, this, [this] { startJob(JobMode::OpenEditor); });
    connect(Command3, &QPushButton::clicked, this, &MainWindow::command3Click);
    connect(Command5, &QPushButton::clicked, this, &MainWindow::command5Click);
    connect(Command6, &QPushButton::clicked, this, &MainWindow::command6Click);
    connect(Command9, &QPushButton::clicked, this, &MainWindow::namePreview);
    connect(Picture3, &QToolButton::clicked, this, &MainWindow::picture3Click);
}

void MainWindow::headingPreview()
{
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
    if (m_previewHolds == 0 || --m_previewHolds > 0)
        return;
    if (std::exchange(m_headingPreviewPending, false))
        headingPreview();
    if (std::exchange(m_namePreviewPending, false))
        namePreview();
}

// Grey ink: the menu's check mark follows the box; both previews follow.
void MainWindow::check1Click()
{
    mnuFilePrintColor->setChecked(Check1->isChecked());
    headingPreview();
    namePreview();
}

// The name's Shift-JIS codes into the status bar (emptied without a name),
// then the name enlarged in the inscription font.
void MainWindow::picture3Click()
{
    setStatusText(charactercodes::shiftJisLine(Text2->text()));
    OpenEnlargedView(this, Text2->text(), Combo4->currentText());
}

void MainWindow::mnuFilePrintColorClick()
{
    Check1->setChecked(mnuFilePrintColor->isChecked());
    mnuFilePrintColor->setChecked(Check1->isChecked());
}

// Telling the driver the strip size and leaving the paper to the driver
// exclude each other.
void MainWindow::check3Click()
{
    if (Check3->isChecked())
        Check4->setChecked(false);
}

void MainWindow::check4Click()
{
    if (Check4->isChecked())
        Check3->setChecked(false);
}

void MainWindow::combo1Click()
{
    setStatusText(QString());
    headingPreview();
    namePreview();
    skipOnFailure([this] { ShowSettingsSummary(); });
}

void MainWindow::combo3Click()
{
    skipOnFailure([this] { ShowSettingsSummary(); });
    const int style = Combo3->currentIndex();
    if (style < 0 || style >= NameStyleCount)
        return;
    ProgramState &s = state();
    s.job.CurrentNameStyle = static_cast<int16_t>(style);
    s.job.CurrentSizeIndex = static_cast<int16_t>(
        FindRegisteredSize(s.sizes, Combo1->currentText(), style, SizeNameMatch::Trimmed));
    if (s.job.CurrentSizeIndex >= s.sizes.count()) {
        m_services.messages.tell(MsgIcon::Critical, CheckTitle,
                                 commontexts::SizeNotFound, this);
        return;
    }
    chooseNameStyle();
}

void MainWindow::chooseNameStyle()
{
    const QString text = Combo3->currentText();
    const MainWindowHooks &hooks = m_services.hooks;
    if (text == NameStyleTexts[0]) {
        enableNameBox(true);
        namePreview();
        Text2->setFocus();
    } else if (text == NameStyleTexts[1]) {
        enableNameBox(false);
        if (hooks.showTwoLineNameForm)
            skipOnFailure([&] { hooks.showTwoLineNameForm(*this); });
        namePreview();
    } else if (text == NameStyleTexts[2]) {
        const RegisteredSize &size = state().sizes.at(state().job.CurrentSizeIndex);
        const bool allSeven = !LimitsJointNamesToThree(state().catalogue, size);
        enableNameBox(false);
        if (hooks.showJointNamesForm)
            skipOnFailure([&] { hooks.showJointNamesForm(*this, allSeven); });
        namePreview();
    }
}

void MainWindow::enableNameBox(bool enabled)
{
    Label4->setEnabled(enabled);
    Text2->setEnabled(enabled);
    // A disabled box is greyed with the palette's own colours, so that its
    // text stays readable under a dark palette too.
    const QPalette standard = QApplication::palette(Text2);
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Base, enabled ? standard.color(QPalette::Base) : standard.color(QPalette::Window));
    palette.setColor(QPalette::Text, standard.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    Text2->setPalette(palette);
}

void MainWindow::combo4Click()
{
    if (Combo4->currentText().startsWith(u'@'))
        Combo4->setEditText(Combo4->currentText().mid(1));
    RichTextBox1->model()->setDefaultFontName(Combo4->currentText());
    RichTextBox2->model()->setDefaultFontName(Combo4->currentText());
    headingPreview();
    namePreview();
}

// The font list is filled at its first opening in a run, from the fonts
// of the printer current then.
void MainWindow::combo4DropDown()
{
    if (Combo4->count() > 0)
        return;
    BusyCursor busy;
    const printing::PrinterDevice *device = m_services.printer.device();
    const QStringList offered =
        m_services.printerFonts ? m_services.printerFonts(device) : page::offeredFontNames(device);
    QStringList names;
    for (const QString &name : offered) {
        if (!name.startsWith(u'@') && !names.contains(name))
            names << name;
    }
    names.sort();
    const QString text = Combo4->currentText();
    const QSignalBlocker quiet(Combo4);
    Combo4->addItems(names);
    Combo4->setCurrentIndex(-1);
    Combo4->setEditText(text);
}

void MainWindow::combo5Click()
{
    const QString name = Combo5->currentText();
    if (name.isEmpty())
        return;
    if (m_services.printer.select(name))
        m_savedPrinterMissing = false;
}

void MainWindow::text1Change()
{
    if (const std::optional<int> value = copies::spinnerValueFor(Text1->text()))
        UpDown2->setValue(*value);
}

void MainWindow::upDown2Change()
{
    Text1->setText(QString::number(UpDown2->value()));
}

void MainWindow::startJob(JobMode mode)
{
    state().job.CurrentJobMode = mode;
    if (m_services.hooks.dispatchJob)
        skipOnFailure([this] { m_services.hooks.dispatchJob(*this); });
}

// Clears the job: the input forms and their entries go, grey ink off, the
// boxes emptied, the previews hidden and the banner back.
void MainWindow::command3Click()
{
    m_services.windows.unloadInOrder({QStringLiteral("frmTextSub0"), QStringLiteral("frmTextSub1"),
                                      QStringLiteral("frmTextSub2"), QStringLiteral("frmTextSub3")});
    Check1->setChecked(false);
    for (QComboBox *box : {static_cast<QComboBox *>(Combo1), static_cast<QComboBox *>(Combo2),
                           static_cast<QComboBox *>(Combo3)}) {
        box->setEditText(QString());
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
    }
    Text2->clear();
    RichTextBox1->hide();
    RichTextBox2->hide();
    setStatusText(QString());
    DrawStartBanner();
}

void MainWindow::command5Click()
{
    if (m_services.hooks.showHeadingOptionsForm)
        skipOnFailure([this] { m_services.hooks.showHeadingOptionsForm(*this); });
    headingPreview();
}

void MainWindow::command6Click()
{
    if (m_services.hooks.showNameOptionsForm)
        skipOnFailure([this] { m_services.hooks.showNameOptionsForm(*this); });
    namePreview();
}

} // namespace mainwindow
