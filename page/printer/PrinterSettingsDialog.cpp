/*
 * Builds and runs the modal printer settings dialog that the window registry knows as frmPrinterP.
 * The constructor builds the five frames and two buttons, fills them from ProgramState, the main
 * window link and the current printer, and only then connects the handlers. Each handler writes at
 * once into the shared services: the offsets into ProgramState, the placement and the two
 * paper-notice flags into the main window link, and a chosen paper into PrinterPaperChoices.
 * showPrinterPaperInfo is the single refresh of the paper frame and runs again after every printer
 * change. showPrinterDialog opens the dialog modally and returns the pointer to normal once the
 * dialog is showing.
 */
#include "page/printer/PrinterSettingsDialog.h"

#include "core/CommonTexts.h"
#include "core/MainWindowLink.h"
#include "core/ProgramState.h"
#include "page/printer/NamedControl.h"
#include "page/printer/OffsetFrame.h"
#include "page/printer/PaperInfo.h"
#include "page/printer/PaperPrintersOnlyNote.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterDevice.h"
#include "platform/printing/PrinterPaperChoices.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::EnterAsTab;
using platform::VbNumbers;
using platform::WindowRegistry;
namespace printing = platform::printing;
using core::CommonTexts;
using core::ProgramState;

namespace page {

using core::StripPlacement;

namespace {

// driverSettingsCommand puts this into the properties note when the driver settings come back not
// available, unanswered or without papers. Nothing in this file clears it afterwards.
const QString NotShownText = QStringLiteral("表示できません。");

// Why the printer's driver settings are not shown: the print system did not
// answer in its time, or did not tell the printer's papers.
QString propertiesNotShownText(const QString &deviceName, const QString &reason)
{
    // The device name goes in the first line. The reason follows the newline unchanged: either the
    // print system's no-answer text or PapersNotToldText.
    return QStringLiteral("プリンタ「%1」のプロパティを表示できません。\n").arg(deviceName) + reason;
}

// This is the reason given when the page setup answers NotTold.
const QString PapersNotToldText = QStringLiteral("印刷システムからプリンタの用紙を読み取れませんでした。");

// Where the user sets up a printer's own properties on this system.
QString printerPropertiesText(const platform::OsInfo &os)
{
    // The running system's pretty name fills %1. The whole text becomes the tooltip of the printer
    // frame.
    return QStringLiteral("プリンタのプロパティ：%1の場合は、システム設定の「プリンタ」"
                          "（またはCUPSの管理画面 http://localhost:631/）から設定してください。")
        .arg(os.prettyName);
}

// The box is editable so that setEditText can show the current printer or paper even when it
// matches no item. NoInsert keeps typed text out of the list. The width is held to about 24
// characters, whatever the length of the items.
QComboBox *makeEditableList(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(24);
    return box;
}

// A whole number of millimetres from an offset box: a fraction rounds half
// to even; a text that is no number or leaves 16 bits gives nothing.
std::optional<int16_t> offsetOf(const QString &text)
{
    // A VbError from the conversion becomes an empty optional, and offsetChanged then keeps the
    // last good value. For example, "2.5" gives 2, "3.5" gives 4, and "abc" or "40000" gives
    // nothing.
    try {
        return VbNumbers::cint(text);
    } catch (const VbNumbers::VbError &) {
        return std::nullopt;
    }
}

} // namespace

PrinterSettingsDialog::PrinterSettingsDialog(page::PrinterDialogServices services, QWidget *parent)
    : QDialog(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmPrinterP"));
    setWindowTitle(Caption);
    // This fixed-size hint, together with SetFixedSize in buildControls, keeps the dialog from
    // being resized.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    buildControls();
    EnterAsTab::installOn(this);
    // Loading must run before connectControls. The setText and setChecked calls made while loading
    // would otherwise fire the handlers and write the values they just read back into the
    // services.
    loadStep();
    connectControls();
}

PrinterSettingsDialog::~PrinterSettingsDialog() = default;

// ---- building

void PrinterSettingsDialog::buildControls()
{
    auto *frames = new QVBoxLayout;
    frames->addWidget(buildPrinterFrame());
    frames->addWidget(buildPaperFrame());
    auto *lower = new QHBoxLayout;
    lower->addWidget(buildOffsetFrame());
    auto *right = new QVBoxLayout;
    right->addWidget(buildPlacementFrame());
    right->addWidget(buildPaperNoticeFrame());
    lower->addLayout(right);
    frames->addLayout(lower);

    m_okButton = page::namedControl<QPushButton>(QStringLiteral("Command1"), QStringLiteral("OK"), this);
    m_okButton->setDefault(true);
    m_cancelButton
        = page::namedControl<QPushButton>(QStringLiteral("Command5"), QStringLiteral("ｷｬﾝｾﾙ"), this);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *whole = new QHBoxLayout(this);
    whole->addLayout(frames, 1);
    whole->addLayout(buttons);
    // SetFixedSize sizes the dialog to its layout's size hint and stops the user from resizing it.
    // Labels filled in later therefore change the window's size instead of being cut off.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox *PrinterSettingsDialog::buildPrinterFrame()
{
    m_printerFrame
        = page::namedControl<QGroupBox>(QStringLiteral("Frame1"), QStringLiteral("プリンタ"), this);
    m_printerFrame->setToolTip(printerPropertiesText(m_services.os));
    m_printerNameLabel
        = page::namedControl<QLabel>(QStringLiteral("Label1"), QStringLiteral("名前(&N)："), m_printerFrame);
    m_printerBox = makeEditableList(QStringLiteral("Combo3"), m_printerFrame);
    m_printerNameLabel->setBuddy(m_printerBox);
    m_propertiesButton = page::namedControl<QPushButton>(QStringLiteral("Command3"),
                                                         QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."), m_printerFrame);
    // This label stays empty until driverSettingsCommand writes NotShownText into it.
    m_propertiesNote = page::namedControl<QLabel>(QStringLiteral("Label4"), QString(), m_printerFrame);
    // showPrinterPaperInfo fills this label with the copies text for the device.
    m_maxCopiesLabel = page::namedControl<QLabel>(QStringLiteral("Label6"), QString(), m_printerFrame);
    // This is a hidden parallel list. Item i holds, as item data, the paper code for m_paperBox
    // item i, which lets paperChosen turn the index the user picked into a code. Both lists are
    // filled from one papers list in the same order.
    m_paperCodeBox = page::namedControl<QComboBox>(QStringLiteral("Combo1"), m_printerFrame);
    m_paperCodeBox->setVisible(false);

    auto *grid = new QGridLayout(m_printerFrame);
    grid->addWidget(m_printerNameLabel, 0, 0);
    grid->addWidget(m_printerBox, 0, 1);
    grid->addWidget(m_propertiesButton, 0, 2);
    grid->addWidget(m_maxCopiesLabel, 1, 1);
    grid->addWidget(m_propertiesNote, 1, 2);
    grid->setColumnStretch(1, 1);
    return m_printerFrame;
}

QGroupBox *PrinterSettingsDialog::buildPaperFrame()
{
    m_paperFrame
        = page::namedControl<QGroupBox>(QStringLiteral("Frame2"), QStringLiteral("プリンタの用紙"), this);
    m_paperSizeLabel
        = page::namedControl<QLabel>(QStringLiteral("Label2"), QStringLiteral("サイズ(&Z)："), m_paperFrame);
    m_paperBox = makeEditableList(QStringLiteral("Combo2"), m_paperFrame);
    m_paperSizeLabel->setBuddy(m_paperBox);
    m_paperSourceCaption
        = page::namedControl<QLabel>(QStringLiteral("Label3"), QStringLiteral("給紙方法："), m_paperFrame);
    m_paperSourceLabel = page::namedControl<QLabel>(QStringLiteral("Label7"), QString(), m_paperFrame);
    m_orientationLabel = page::namedControl<QLabel>(QStringLiteral("Label8"), QString(), m_paperFrame);

    auto *grid = new QGridLayout(m_paperFrame);
    grid->addWidget(m_paperSizeLabel, 0, 0);
    grid->addWidget(m_paperBox, 0, 1);
    grid->addWidget(m_paperSourceCaption, 1, 0);
    grid->addWidget(m_paperSourceLabel, 1, 1);
    grid->addWidget(m_orientationLabel, 2, 1);
    grid->setColumnStretch(1, 1);
    return m_paperFrame;
}

QGroupBox *PrinterSettingsDialog::buildOffsetFrame()
{
    // OffsetFrame creates the two text boxes and their up-down controls under these object names.
    // The text boxes are fetched back below through acrossBox and downBox.
    auto *frame = new page::OffsetFrame({QStringLiteral("Text1"), QStringLiteral("UpDown1"),
                                         QStringLiteral("Text3"), QStringLiteral("UpDown2")},
                                        this);
    frame->setObjectName(QStringLiteral("Frame3"));
    m_offsetFrame = frame;
    m_offsetNote = page::namedControl<QLabel>(QStringLiteral("Label21"),
                                              QStringLiteral("印字位置を調整します"), frame);
    frame->addNote(m_offsetNote);
    // The note is created without a parent, and addNoteBelow puts it into the frame. It stays
    // hidden until showPrinterPaperInfo finds a device that takes no position corrections.
    m_paperPrintersOnlyNote = new QLabel(PaperPrintersOnlyText);
    m_paperPrintersOnlyNote->setObjectName(QStringLiteral("PaperPrintersOnlyNote"));
    m_paperPrintersOnlyNote->setWordWrap(true);
    m_paperPrintersOnlyNote->setVisible(false);
    frame->addNoteBelow(m_paperPrintersOnlyNote);
    m_acrossOffsetBox = frame->acrossBox();
    m_downOffsetBox = frame->downBox();
    return m_offsetFrame;
}

QGroupBox *PrinterSettingsDialog::buildPlacementFrame()
{
    m_placementFrame
        = page::namedControl<QGroupBox>(QStringLiteral("Frame4"), QStringLiteral("短冊の置く位置"), this);
    m_guideRightOption = page::namedControl<QRadioButton>(
        QStringLiteral("Option5"), QStringLiteral("用紙ガイドの右側"), m_placementFrame);
    // GuideRight is checked from the start, and loadStep then replaces it with the stored
    // placement.
    m_guideRightOption->setChecked(true);
    m_guideLeftOption = page::namedControl<QRadioButton>(
        QStringLiteral("Option6"), QStringLiteral("用紙ガイドの左側"), m_placementFrame);
    m_trayCentreOption = page::namedControl<QRadioButton>(
        QStringLiteral("Option4"), QStringLiteral("用紙トレイの中央"), m_placementFrame);
    auto *row = new QHBoxLayout(m_placementFrame);
    row->addWidget(m_guideRightOption);
    row->addWidget(m_guideLeftOption);
    row->addWidget(m_trayCentreOption);
    return m_placementFrame;
}

QGroupBox *PrinterSettingsDialog::buildPaperNoticeFrame()
{
    m_paperNoticeFrame
        = page::namedControl<QGroupBox>(QStringLiteral("Frame5"), QStringLiteral("用紙サイズの通知"), this);
    m_tellPaperSizeBox = page::namedControl<QCheckBox>(
        QStringLiteral("Check3"), QStringLiteral("プリンタへ短冊サイズを通知する"), m_paperNoticeFrame);
    // This box starts checked, and loadStep overwrites it with the stored flag.
    m_tellPaperSizeBox->setChecked(true);
    m_tellPaperSizeBox->setToolTip(CommonTexts::PaperSizeNoticeToolTip);
    m_leaveDriverPaperBox = page::namedControl<QCheckBox>(
        QStringLiteral("Check1"), QStringLiteral("プリンタドライバに依存する"), m_paperNoticeFrame);
    m_driverNote = page::namedControl<QLabel>(
        QStringLiteral("Label5"),
        QStringLiteral("設定の結果はプリンタ メーカーが提供するドライバによって異なります"),
        m_paperNoticeFrame);
    m_driverNote->setWordWrap(true);
    // A quiet note: the palette's dimmed text, readable on any palette.
    QPalette note = m_driverNote->palette();
    note.setColor(QPalette::WindowText, note.color(QPalette::Disabled, QPalette::WindowText));
    m_driverNote->setPalette(note);
    auto *column = new QVBoxLayout(m_paperNoticeFrame);
    column->addWidget(m_tellPaperSizeBox);
    column->addWidget(m_leaveDriverPaperBox);
    column->addWidget(m_driverNote);
    return m_paperNoticeFrame;
}

void PrinterSettingsDialog::connectControls()
{
    // activated fires only on a choice made by the user. The clear, addItem and setCurrentIndex
    // calls in fillPrinterBox and showPrinterPaperInfo therefore never re-enter printerChosen or
    // paperChosen.
    connect(m_printerBox, &QComboBox::activated, this, &PrinterSettingsDialog::printerChosen);
    connect(m_propertiesButton, &QPushButton::clicked, this, &PrinterSettingsDialog::driverSettingsCommand);
    connect(m_paperBox, &QComboBox::activated, this, &PrinterSettingsDialog::paperChosen);
    // textChanged also fires on setText. This is why offsetChanged re-enters itself when it writes
    // "0" into an empty box.
    connect(m_acrossOffsetBox, &QLineEdit::textChanged, this, &PrinterSettingsDialog::offsetChanged);
    connect(m_downOffsetBox, &QLineEdit::textChanged, this, &PrinterSettingsDialog::offsetChanged);
    const std::pair<QRadioButton *, StripPlacement> placements[] = {
        {m_trayCentreOption, StripPlacement::TrayCentre},
        {m_guideRightOption, StripPlacement::GuideRight},
        {m_guideLeftOption, StripPlacement::GuideLeft},
    };
    for (const auto &[option, placement] : placements) {
        // toggled fires both for the option turning off and for the one turning on. Only the one
        // turning on writes, so each choice by the user stores the placement once.
        connect(option, &QRadioButton::toggled, this, [this, placement](bool on) {
            if (on)
                m_services.main.setPlacement(placement);
        });
    }
    connect(m_tellPaperSizeBox, &QCheckBox::toggled, this, &PrinterSettingsDialog::tellPaperSizeClicked);
    connect(m_leaveDriverPaperBox, &QCheckBox::toggled, this,
            &PrinterSettingsDialog::leaveDriverPaperClicked);
    connect(m_okButton, &QPushButton::clicked, this, &PrinterSettingsDialog::okCommand);
    // Cancel only closes the dialog. Every change was already written as it was made, and none of
    // them is undone.
    connect(m_cancelButton, &QPushButton::clicked, this, &PrinterSettingsDialog::close);
}

// ---- load: the handlers are connected only afterwards, so that showing
// the values changes none of them

void PrinterSettingsDialog::loadStep()
{
    const ProgramState &state = m_services.state;
    m_acrossOffsetBox->setText(QString::number(state.printerOffsetXMm));
    m_downOffsetBox->setText(QString::number(state.printerOffsetYMm));

    const StripPlacement placement = m_services.main.placement();
    // With no stored placement, none of the three options may look chosen. An auto-exclusive radio
    // button cannot be unchecked directly, so exclusivity is lifted around each setChecked(false).
    if (placement == StripPlacement::None) {
        for (QRadioButton *option : {m_trayCentreOption, m_guideRightOption, m_guideLeftOption}) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    } else {
        // Exactly one of these three comparisons is true, so each call leaves the group with one
        // option checked.
        m_trayCentreOption->setChecked(placement == StripPlacement::TrayCentre);
        m_guideRightOption->setChecked(placement == StripPlacement::GuideRight);
        m_guideLeftOption->setChecked(placement == StripPlacement::GuideLeft);
    }
    m_tellPaperSizeBox->setChecked(m_services.main.paperSizeNotice());
    m_leaveDriverPaperBox->setChecked(m_services.main.driverDependent());

    // The printer has to be settled first, because showPrinterPaperInfo reads the paper details
    // from whatever device is current after fillPrinterBox.
    fillPrinterBox();
    showPrinterPaperInfo();
}

// The installed printers; the current one stays current when it is among
// them, else the first becomes current.
void PrinterSettingsDialog::fillPrinterBox()
{
    printing::CurrentPrinter &printer = m_services.printer;
    printer.openStandInAgain();
    const QString current = printer.deviceName();
    // The same printers as the main window's box offers.
    const QStringList names = printer.offeredPrinters();
    m_printerBox->clear();
    m_printerIndex = 0;
    for (int i = 0; i < names.size(); ++i) {
        m_printerBox->addItem(names.at(i));
        if (names.at(i) == current)
            m_printerIndex = i;
    }
    // When the current printer is not in the list, index 0 wins. For example, with current "A" and
    // list {"B","C"}, m_printerIndex stays 0 and "B" is selected. With an empty list, nothing is
    // selected and the box shows no item.
    if (!names.isEmpty() && names.at(m_printerIndex) != current)
        printer.select(names.at(m_printerIndex));
    m_printerBox->setCurrentIndex(names.isEmpty() ? -1 : m_printerIndex);
    // The box shows the name the printer object reports after any select, rather than the list
    // item itself.
    m_printerBox->setEditText(printer.deviceName());
}

// ---- the printer

void PrinterSettingsDialog::printerChosen(int index)
{
    // A negative index or an empty edit text means no printer is named, so nothing is selected.
    if (m_printerBox->currentText().isEmpty() || index < 0)
        return;
    printing::CurrentPrinter &printer = m_services.printer;
    if (printer.select(m_printerBox->itemText(index)))
        m_printerIndex = index;
    else
        m_printerBox->setEditText(
            printer.deviceName()); // gone since the list was filled: the current one stays
    // This runs in both branches, so the paper frame always matches the printer that is current
    // now.
    showPrinterPaperInfo();
}

void PrinterSettingsDialog::driverSettingsCommand()
{
    printing::CurrentPrinter &printer = m_services.printer;
    if (printing::PrinterDevice *device = printer.device()) {
        // When no driverSettings function was supplied, a default-built result takes the place of
        // the call.
        const printing::PageSetupResult result
            = m_services.driverSettings ? m_services.driverSettings(*device, this) : printing::PageSetupResult{};
        using Outcome = printing::PageSetupResult::Outcome;
        // All three failure outcomes mark the properties note. Only NoAnswer and NotTold also
        // raise a message box, each with its own reason.
        if (result.outcome == Outcome::NotAvailable || result.outcome == Outcome::NoAnswer
            || result.outcome == Outcome::NotTold)
            m_propertiesNote->setText(NotShownText);
        if (result.outcome == Outcome::NoAnswer || result.outcome == Outcome::NotTold) {
            const QString &reason
                = result.outcome == Outcome::NoAnswer ? printing::PrintFailure::NoAnswer : PapersNotToldText;
            m_services.messages.tell(platform::MsgIcon::Exclamation, Caption,
                                     propertiesNotShownText(device->deviceName(), reason), this);
        } else if (result.outcome == Outcome::Accepted && result.paperCode) {
            m_services.papers.choose(device->deviceName(), *result.paperCode);
        }
    }
    // Read the printer the box names anew, with what was just set for it:
    // by its name, as the printers the print system lists now may be others
    // (none but the PDF printer when it has stopped).
    if (m_printerIndex < m_printerBox->count())
        printer.select(m_printerBox->itemText(m_printerIndex));
    showPrinterPaperInfo();
}

// ---- the paper frame

void PrinterSettingsDialog::showPrinterPaperInfo()
{
    // Everything is cleared and re-enabled first. Each early return below then leaves empty,
    // dimmed fields instead of the previous printer's values.
    m_paperCodeBox->clear();
    m_paperBox->clear();
    m_paperSourceLabel->clear();
    m_orientationLabel->clear();
    m_paperFrame->setEnabled(true);
    for (QLabel *label : {m_paperSizeLabel, m_paperSourceCaption, m_paperSourceLabel, m_orientationLabel})
        label->setEnabled(true);

    const printing::PrinterDevice *device = m_services.printer.device();
    // The corrections stay as typed for the paper printers; the note says
    // why a PDF does not move.
    m_paperPrintersOnlyNote->setVisible(device && !device->takesPositionCorrections());
    // When there is no device, the whole paper frame is disabled, not only its labels.
    if (!device) {
        m_paperFrame->setEnabled(false);
        dimPaperLabels();
        return;
    }
    // One deduplicated list fills both boxes, which keeps the indices of m_paperCodeBox and
    // m_paperBox aligned.
    const QList<printing::SupportedPaper> papers = page::PaperInfo::distinctPapers(device->supportedPapers());
    if (papers.isEmpty()) {
        dimPaperLabels();
        return;
    }
    for (const printing::SupportedPaper &paper : papers)
        m_paperCodeBox->addItem(page::PaperInfo::paperCodeName(paper.code), paper.code);
    m_maxCopiesLabel->setText(page::PaperInfo::maxCopiesText(device->maxCopies()));
    m_paperSourceLabel->setText(page::PaperInfo::paperSourceText(device->paperSource()));
    m_orientationLabel->setText(page::PaperInfo::orientationText(device->orientation()));
    for (const printing::SupportedPaper &paper : papers)
        m_paperBox->addItem(paper.name);
    // Adding the first item makes it current and puts its name in the edit text. showCurrentPaper
    // then overwrites that text with the paper the device actually holds.
    showCurrentPaper();
}

void PrinterSettingsDialog::showCurrentPaper()
{
    const printing::PrinterDevice *device = m_services.printer.device();
    if (!device)
        return;
    // A VbError raised while measuring the page or building its text leaves the edit text as the
    // list set it and dims the paper labels.
    try {
        const QSize mm = page::PaperInfo::physicalPageMm(*device);
        m_paperBox->setEditText(
            page::PaperInfo::currentPaperText(device->paperSize(), mm.width(), mm.height()));
    } catch (const VbNumbers::VbError &) {
        dimPaperLabels();
    }
}

void PrinterSettingsDialog::dimPaperLabels()
{
    for (QLabel *label : {m_paperSizeLabel, m_paperSourceCaption, m_paperSourceLabel, m_orientationLabel})
        label->setEnabled(false);
}

// The chosen paper becomes this program's paper on the printer, now and
// whenever the printer is chosen again; the print system's defaults for the
// printer, shared with other programs and users, stay as they are.
void PrinterSettingsDialog::paperChosen(int index)
{
    // The hidden code box is moved to the same index and then read. Its text is empty for index -1
    // or an empty list, and that stops the handler here.
    m_paperCodeBox->setCurrentIndex(index);
    if (m_paperCodeBox->currentText().isEmpty() || m_printerBox->currentText().isEmpty())
        return;
    printing::PrinterDevice *device = m_services.printer.device();
    if (!device)
        return;
    // The code was stored as item data when showPrinterPaperInfo filled the list.
    const int code = m_paperCodeBox->currentData().toInt();
    // Only a paper the device accepts is recorded under its device name. showCurrentPaper runs in
    // either case, so a refused paper shows the device's unchanged paper again.
    if (device->setPaperSize(code))
        m_services.papers.choose(device->deviceName(), code);
    showCurrentPaper();
}

// ---- offsets, placement and paper boxes

void PrinterSettingsDialog::offsetChanged()
{
    // Each write is a change of its own and runs this again first.
    if (m_acrossOffsetBox->text().isEmpty())
        m_acrossOffsetBox->setText(QStringLiteral("0"));
    // Writing "0" re-enters this handler, which stores 0 before the outer call goes on. The outer
    // call then parses the same texts again.
    if (m_downOffsetBox->text().isEmpty())
        m_downOffsetBox->setText(QStringLiteral("0"));
    // Each box is parsed separately. A bad text such as "1a" keeps that offset at its previous
    // value, while the other box still stores its own.
    const std::pair<QLineEdit *, int16_t *> boxes[] = {
        {m_acrossOffsetBox, &m_services.state.printerOffsetXMm},
        {m_downOffsetBox, &m_services.state.printerOffsetYMm},
    };
    for (const auto &[box, offset] : boxes) {
        if (const std::optional<int16_t> value = offsetOf(box->text()))
            *offset = *value;
    }
}

void PrinterSettingsDialog::tellPaperSizeClicked(bool checked)
{
    // The flag is stored at once. Checking this box unchecks the other one, whose own handler then
    // stores false, so the two are never both on. Unchecking leaves the other box as it is.
    m_services.main.setPaperSizeNotice(checked);
    if (checked)
        m_leaveDriverPaperBox->setChecked(false);
}

void PrinterSettingsDialog::leaveDriverPaperClicked(bool checked)
{
    // This mirrors tellPaperSizeClicked, with the roles of the two boxes swapped.
    m_services.main.setDriverDependent(checked);
    if (checked)
        m_tellPaperSizeBox->setChecked(false);
}

void PrinterSettingsDialog::okCommand()
{
    // Both flags were already written when they changed. This repeats them once more before
    // closing.
    m_services.main.setPaperSizeNotice(m_tellPaperSizeBox->isChecked());
    m_services.main.setDriverDependent(m_leaveDriverPaperBox->isChecked());
    close();
}

// ---- the window

void PrinterSettingsDialog::reject()
{
    // Esc goes through close, so closeEvent ends the dialog the same way Cancel does.
    close();
}

void PrinterSettingsDialog::closeEvent(QCloseEvent *event)
{
    // This ends the exec loop in showPrinterDialog. The result is Rejected for OK as well, so a
    // caller cannot tell the two buttons apart by it.
    done(QDialog::Rejected);
    event->accept();
}

void PrinterSettingsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // This covers the first showing. changeEvent covers later activations.
    emit activated();
}

void PrinterSettingsDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

// ---- opening

void definePrinterDialog(WindowRegistry &windows, PrinterDialogServices services)
{
    // The lambda copies services by value. Each dialog it creates gets its own copy, which still
    // refers to the same application objects.
    windows.define<PrinterSettingsDialog>([services] { return new PrinterSettingsDialog(services); });
}

void showPrinterDialog(WindowRegistry &windows, QWidget *owner)
{
    // The pointer is normal once the dialog shows, whoever set the hourglass
    // (the menus set their own around this call).
    const auto normalPointer = [] {
        // This unwinds every override cursor on the stack, including any set by callers, not only
        // the one set below.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // touch returns the registry's dialog, or null. The QPointer becomes null if that dialog is
    // destroyed.
    QPointer<PrinterSettingsDialog> dialog = windows.touch<PrinterSettingsDialog>();
    if (dialog) {
        if (owner)
            dialog->setParent(owner, dialog->windowFlags());
        const QMetaObject::Connection shown
            = QObject::connect(dialog, &PrinterSettingsDialog::activated, dialog, normalPointer);
        dialog->exec();
        QObject::disconnect(shown);
    }
    // This runs even when no dialog came back, so the wait cursor set above never stays.
    normalPointer();
}

} // namespace page
