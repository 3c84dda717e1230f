/*
 * Builds and runs the modal dialog frmPrinterP, which chooses the printer and its paper, the
 * printer offsets, where the strip is placed and how the strip's paper size reaches the printer.
 * The constructor creates the frames, fills them from ProgramState, the main window link and the
 * current printer, and connects the handlers only after that. Every handler writes straight into
 * the shared services, so closing the dialog by any route keeps what was changed.
 * ShowPrinterPaperInfo refills the paper frame after every printer change. showPrinterDialog opens
 * the dialog modally under the wait cursor and restores the normal pointer once it is active.
 */
#include "page/printer/frmPrinterP.h"

#include "core/ProgramState.h"
#include "platform/ui/UpDown.h"
#include "page/printer/NamedControl.h"
#include "page/printer/MainPrintControls.h"
#include "page/printer/OffsetFrame.h"
#include "page/printer/PaperInfo.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PrinterPaperChoices.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/WindowRegistry.h"
#include "page/PageNamespace.h"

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

namespace page {

using page::StripPlacement;

namespace {

// driverSettingsCommand writes this into Label4 when the driver settings are not available.
const QString NotShownText = QStringLiteral("表示できません。");

// The list is editable so that setEditText can show a printer or paper that is not among the
// items. NoInsert stops typed text from being added to the list.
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
    // A VbError from the conversion becomes an empty optional, so offsetChanged keeps the previous
    // value. For example, "2.5" gives 2 and "3.5" gives 4.
    try {
        return vb::cint(text);
    } catch (const vb::VbError &) {
        return std::nullopt;
    }
}

} // namespace

frmPrinterP::frmPrinterP(page::PrinterDialogServices services, QWidget *parent)
    : QDialog(parent)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("frmPrinterP"));
    setWindowTitle(Caption);
    // The fixed-size hint, together with SetFixedSize in buildControls, keeps the dialog at its
    // layout's size.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    buildControls();
    EnterAsTab::installOn(this);
    // Loading comes before connectControls. The setText and setChecked calls made during loading
    // therefore fire no handler and write nothing back.
    loadStep();
    connectControls();
}

frmPrinterP::~frmPrinterP() = default;

// ---- building

void frmPrinterP::buildControls()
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

    Command1 = page::namedControl<QPushButton>(QStringLiteral("Command1"), QStringLiteral("OK"), this);
    Command1->setDefault(true);
    Command5 = page::namedControl<QPushButton>(QStringLiteral("Command5"), QStringLiteral("ｷｬﾝｾﾙ"), this);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command5);
    buttons->addStretch();

    auto *whole = new QHBoxLayout(this);
    whole->addLayout(frames, 1);
    whole->addLayout(buttons);
    // SetFixedSize sizes the dialog to its size hint and forbids resizing. Text filled into the
    // labels later changes the window's size.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox *frmPrinterP::buildPrinterFrame()
{
    Frame1 = page::namedControl<QGroupBox>(QStringLiteral("Frame1"), QStringLiteral("プリンタ"), this);
    Frame1->setToolTip(QStringLiteral(
        "プリンタのプロパティ：Windows2000/XPの場合は、コントロールパネル・プリンタとＦＡＸから設定してください。"));
    Label1 = page::namedControl<QLabel>(QStringLiteral("Label1"), QStringLiteral("名前(&N)："), Frame1);
    Combo3 = makeEditableList(QStringLiteral("Combo3"), Frame1);
    Label1->setBuddy(Combo3);
    Command3 = page::namedControl<QPushButton>(QStringLiteral("Command3"), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ(&P)..."), Frame1);
    // Label4 stays empty until driverSettingsCommand reports that the settings cannot be shown.
    Label4 = page::namedControl<QLabel>(QStringLiteral("Label4"), QString(), Frame1);
    Label6 = page::namedControl<QLabel>(QStringLiteral("Label6"), QString(), Frame1);
    // Combo1 is hidden. Its item i carries the paper code of Combo2's item i as item data, and
    // both lists are filled from one list in the same order.
    Combo1 = page::namedControl<QComboBox>(QStringLiteral("Combo1"), Frame1);
    Combo1->setVisible(false);

    auto *grid = new QGridLayout(Frame1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo3, 0, 1);
    grid->addWidget(Command3, 0, 2);
    grid->addWidget(Label6, 1, 1);
    grid->addWidget(Label4, 1, 2);
    grid->setColumnStretch(1, 1);
    return Frame1;
}

QGroupBox *frmPrinterP::buildPaperFrame()
{
    Frame2 = page::namedControl<QGroupBox>(QStringLiteral("Frame2"), QStringLiteral("プリンタの用紙"), this);
    Label2 = page::namedControl<QLabel>(QStringLiteral("Label2"), QStringLiteral("サイズ(&Z)："), Frame2);
    Combo2 = makeEditableList(QStringLiteral("Combo2"), Frame2);
    Label2->setBuddy(Combo2);
    Label3 = page::namedControl<QLabel>(QStringLiteral("Label3"), QStringLiteral("給紙方法："), Frame2);
    Label7 = page::namedControl<QLabel>(QStringLiteral("Label7"), QString(), Frame2);
    Label8 = page::namedControl<QLabel>(QStringLiteral("Label8"), QString(), Frame2);

    auto *grid = new QGridLayout(Frame2);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(Combo2, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Label7, 1, 1);
    grid->addWidget(Label8, 2, 1);
    grid->setColumnStretch(1, 1);
    return Frame2;
}

QGroupBox *frmPrinterP::buildOffsetFrame()
{
    auto *frame = new page::OffsetFrame({QStringLiteral("Text1"), QStringLiteral("UpDown1"), QStringLiteral("Text3"),
                                         QStringLiteral("UpDown2")},
                                        this);
    frame->setObjectName(QStringLiteral("Frame3"));
    Frame3 = frame;
    Label21 = page::namedControl<QLabel>(QStringLiteral("Label21"), QStringLiteral("印字位置を調整します"), frame);
    frame->addNote(Label21);
    // The offset frame's own controls are copied into this dialog's members, so the handlers can
    // reach the two text boxes as Text1 and Text3.
    Label25 = frame->Label25;
    Text1 = frame->across;
    UpDown1 = frame->acrossSpinner;
    Label27 = frame->Label27;
    Label26 = frame->Label26;
    Text3 = frame->down;
    UpDown2 = frame->downSpinner;
    Label28 = frame->Label28;
    return Frame3;
}

QGroupBox *frmPrinterP::buildPlacementFrame()
{
    Frame4 = page::namedControl<QGroupBox>(QStringLiteral("Frame4"), QStringLiteral("短冊の置く位置"), this);
    Option5 = page::namedControl<QRadioButton>(QStringLiteral("Option5"), QStringLiteral("用紙ガイドの右側"), Frame4);
    // Option5 is the default until loadStep checks the stored placement.
    Option5->setChecked(true);
    Option6 = page::namedControl<QRadioButton>(QStringLiteral("Option6"), QStringLiteral("用紙ガイドの左側"), Frame4);
    Option4 = page::namedControl<QRadioButton>(QStringLiteral("Option4"), QStringLiteral("用紙トレイの中央"), Frame4);
    auto *row = new QHBoxLayout(Frame4);
    row->addWidget(Option5);
    row->addWidget(Option6);
    row->addWidget(Option4);
    return Frame4;
}

QGroupBox *frmPrinterP::buildPaperNoticeFrame()
{
    Frame5 = page::namedControl<QGroupBox>(QStringLiteral("Frame5"), QStringLiteral("用紙サイズの通知"), this);
    Check3 = page::namedControl<QCheckBox>(QStringLiteral("Check3"), QStringLiteral("プリンタへ短冊サイズを通知する"), Frame5);
    // Check3 starts checked, and loadStep replaces that with the stored flag.
    Check3->setChecked(true);
    Check3->setToolTip(QStringLiteral("ご使用のプリンタの仕様によりことなります。"));
    Check1 = page::namedControl<QCheckBox>(QStringLiteral("Check1"), QStringLiteral("プリンタドライバに依存する"), Frame5);
    Label5 = page::namedControl<QLabel>(QStringLiteral("Label5"),
                       QStringLiteral("設定の結果はプリンタ メーカーが提供するドライバによって異なります"), Frame5);
    Label5->setWordWrap(true);
    // A quiet note: the palette's dimmed text, readable on any palette.
    QPalette note = Label5->palette();
    note.setColor(QPalette::WindowText, note.color(QPalette::Disabled, QPalette::WindowText));
    Label5->setPalette(note);
    auto *column = new QVBoxLayout(Frame5);
    column->addWidget(Check3);
    column->addWidget(Check1);
    column->addWidget(Label5);
    return Frame5;
}

void frmPrinterP::connectControls()
{
    // activated fires only on a choice made by the user. Refilling Combo3 or Combo2 in code
    // therefore never calls these handlers.
    connect(Combo3, &QComboBox::activated, this, &frmPrinterP::printerChosen);
    connect(Command3, &QPushButton::clicked, this, &frmPrinterP::driverSettingsCommand);
    connect(Combo2, &QComboBox::activated, this, &frmPrinterP::paperChosen);
    // textChanged fires on every setText as well, which includes the "0" written by offsetChanged
    // itself.
    connect(Text1, &QLineEdit::textChanged, this, &frmPrinterP::offsetChanged);
    connect(Text3, &QLineEdit::textChanged, this, &frmPrinterP::offsetChanged);
    const std::pair<QRadioButton *, StripPlacement> placements[] = {
        {Option4, StripPlacement::TrayCentre},
        {Option5, StripPlacement::GuideRight},
        {Option6, StripPlacement::GuideLeft},
    };
    for (const auto &[option, placement] : placements) {
        // Both the option turning off and the one turning on send toggled. Only the one turning on
        // stores the placement.
        connect(option, &QRadioButton::toggled, this, [this, placement](bool on) {
            if (on)
                m_services.main.setPlacement(placement);
        });
    }
    connect(Check3, &QCheckBox::toggled, this, &frmPrinterP::check3Click);
    connect(Check1, &QCheckBox::toggled, this, &frmPrinterP::check1Click);
    connect(Command1, &QPushButton::clicked, this, &frmPrinterP::okCommand);
    // Cancel only closes, and nothing written so far is undone.
    connect(Command5, &QPushButton::clicked, this, &frmPrinterP::close);
}

// ---- load: the handlers are connected only afterwards, so that showing
// the values changes none of them

void frmPrinterP::loadStep()
{
    const ProgramState &state = m_services.state;
    Text1->setText(QString::number(state.PrinterOffsetXMm));
    Text3->setText(QString::number(state.PrinterOffsetYMm));

    const StripPlacement placement = m_services.main.placement();
    // With no stored placement, all three options are unchecked. Auto-exclusivity is lifted around
    // each call, because an exclusive radio button cannot be unchecked directly.
    if (placement == StripPlacement::None) {
        for (QRadioButton *option : {Option4, Option5, Option6}) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    } else {
        Option4->setChecked(placement == StripPlacement::TrayCentre);
        Option5->setChecked(placement == StripPlacement::GuideRight);
        Option6->setChecked(placement == StripPlacement::GuideLeft);
    }
    Check3->setChecked(m_services.main.tellPaperSize());
    Check1->setChecked(m_services.main.leaveDriverPaper());

    // fillPrinterBox settles the current printer before ShowPrinterPaperInfo reads that printer's
    // device.
    fillPrinterBox();
    ShowPrinterPaperInfo();
}

// The installed printers; the current one stays current when it is among
// them, else the first becomes current.
void frmPrinterP::fillPrinterBox()
{
    printing::CurrentPrinter &printer = m_services.printer;
    const QString current = printer.deviceName();
    const QStringList names = printer.installedPrinters();
    Combo3->clear();
    PrinterListIndex = 0;
    for (int i = 0; i < names.size(); ++i) {
        Combo3->addItem(names.at(i));
        if (names.at(i) == current)
            PrinterListIndex = i;
    }
    // When the current printer is absent from the list, the first one is selected. For example,
    // with current "A" and list {"B","C"}, "B" becomes current. An empty list selects nothing.
    if (!names.isEmpty() && names.at(PrinterListIndex) != current)
        printer.select(names.at(PrinterListIndex));
    Combo3->setCurrentIndex(names.isEmpty() ? -1 : PrinterListIndex);
    // The box shows the name the printer object holds after any select.
    Combo3->setEditText(printer.deviceName());
}

// ---- the printer

void frmPrinterP::printerChosen(int index)
{
    // An empty edit text or a negative index names no printer, and nothing changes.
    if (Combo3->currentText().isEmpty() || index < 0)
        return;
    printing::CurrentPrinter &printer = m_services.printer;
    if (printer.select(Combo3->itemText(index)))
        PrinterListIndex = index;
    else
        Combo3->setEditText(printer.deviceName()); // gone since the list was filled: the current one stays
    // This runs whether or not the select succeeded, so the paper frame follows the printer that
    // is actually current.
    ShowPrinterPaperInfo();
}

void frmPrinterP::driverSettingsCommand()
{
    printing::CurrentPrinter &printer = m_services.printer;
    if (printing::PrinterDevice *device = printer.device()) {
        const printing::PageSetupResult result = m_services.driverSettings(*device, this);
        // A NotAvailable result marks Label4. An accepted result that names a paper stores that
        // paper for this device, the same store that paperChosen writes.
        if (result.outcome == printing::PageSetupResult::Outcome::NotAvailable)
            Label4->setText(NotShownText);
        else if (result.outcome == printing::PageSetupResult::Outcome::Accepted && result.paperCode)
            m_services.papers.choose(device->deviceName(), *result.paperCode);
    }
    // Read the printer anew, with what was just set for it.
    const QStringList names = printer.installedPrinters();
    // The printer is found by its position in the installed list as read now. While the list is
    // unchanged, that is the printer the box shows.
    if (PrinterListIndex < names.size())
        printer.select(names.at(PrinterListIndex));
    ShowPrinterPaperInfo();
}

// ---- the paper frame

void frmPrinterP::ShowPrinterPaperInfo()
{
    // All paper fields are cleared and re-enabled first. Each early return below then leaves them
    // empty rather than showing the previous printer.
    Combo1->clear();
    Combo2->clear();
    Label7->clear();
    Label8->clear();
    Frame2->setEnabled(true);
    for (QLabel *label : {Label2, Label3, Label7, Label8})
        label->setEnabled(true);

    const printing::PrinterDevice *device = m_services.printer.device();
    if (!device) {
        // When there is no device, the whole paper frame is disabled as well as the labels.
        Frame2->setEnabled(false);
        dimPaperLabels();
        return;
    }
    // The device's list is used as it is. Both boxes get one entry per listed paper, in the same
    // order.
    const QList<printing::SupportedPaper> papers = device->supportedPapers();
    if (papers.isEmpty()) {
        dimPaperLabels();
        return;
    }
    for (const printing::SupportedPaper &paper : papers)
        Combo1->addItem(page::paperinfo::paperCodeName(paper.code), paper.code);
    Label6->setText(page::paperinfo::maxCopiesText(device->maxCopies()));
    Label7->setText(page::paperinfo::paperSourceText(device->paperSource()));
    Label8->setText(page::paperinfo::orientationText(device->orientation()));
    for (const printing::SupportedPaper &paper : papers)
        Combo2->addItem(paper.name);
    // Adding the first item put its name in Combo2's edit text. ShowCurrentPaper replaces that
    // with the paper the device holds now.
    ShowCurrentPaper();
}

void frmPrinterP::ShowCurrentPaper()
{
    const printing::PrinterDevice *device = m_services.printer.device();
    if (!device)
        return;
    // A VbError while measuring the page or building its text leaves the edit text unchanged and
    // dims the labels.
    try {
        const QSize mm = page::paperinfo::physicalPageMm(*device);
        Combo2->setEditText(page::paperinfo::currentPaperText(device->paperSize(), mm.width(), mm.height()));
    } catch (const vb::VbError &) {
        dimPaperLabels();
    }
}

void frmPrinterP::dimPaperLabels()
{
    for (QLabel *label : {Label2, Label3, Label7, Label8})
        label->setEnabled(false);
}

// The chosen paper becomes this program's paper on the printer, now and
// whenever the printer is chosen again; the print system's defaults for the
// printer, shared with other programs and users, stay as they are.
void frmPrinterP::paperChosen(int index)
{
    // Combo1 is moved to the index picked in Combo2. Its text is empty for index -1, and that
    // stops the handler.
    Combo1->setCurrentIndex(index);
    if (Combo1->currentText().isEmpty() || Combo3->currentText().isEmpty())
        return;
    printing::PrinterDevice *device = m_services.printer.device();
    if (!device)
        return;
    const int code = Combo1->currentData().toInt();
    // Only a paper the device accepts is stored for its name. ShowCurrentPaper then shows whatever
    // paper the device holds.
    if (device->setPaperSize(code))
        m_services.papers.choose(device->deviceName(), code);
    ShowCurrentPaper();
}

// ---- offsets, placement and paper boxes

void frmPrinterP::offsetChanged()
{
    // Each write is a change of its own and runs this again first.
    if (Text1->text().isEmpty())
        Text1->setText(QStringLiteral("0"));
    // Writing "0" re-enters this handler before the outer call continues. The texts are then
    // parsed again by the outer call.
    if (Text3->text().isEmpty())
        Text3->setText(QStringLiteral("0"));
    // Each box is parsed separately. A text that does not convert leaves only its own offset
    // unchanged.
    const std::pair<QLineEdit *, int16_t *> boxes[] = {
        {Text1, &m_services.state.PrinterOffsetXMm},
        {Text3, &m_services.state.PrinterOffsetYMm},
    };
    for (const auto &[box, offset] : boxes) {
        if (const std::optional<int16_t> value = offsetOf(box->text()))
            *offset = *value;
    }
}

void frmPrinterP::check3Click(bool checked)
{
    // The flag is stored at once. Checking Check3 unchecks Check1, and Check1's handler then
    // stores false, so the two are never on together.
    m_services.main.setTellPaperSize(checked);
    if (checked)
        Check1->setChecked(false);
}

void frmPrinterP::check1Click(bool checked)
{
    // This mirrors check3Click, with the roles of the two boxes swapped.
    m_services.main.setLeaveDriverPaper(checked);
    if (checked)
        Check3->setChecked(false);
}

void frmPrinterP::okCommand()
{
    // Both flags were already stored as they changed. These calls repeat them before the dialog
    // closes.
    m_services.main.setTellPaperSize(Check3->isChecked());
    m_services.main.setLeaveDriverPaper(Check1->isChecked());
    close();
}

// ---- the window

void frmPrinterP::reject()
{
    // Esc goes through close, just as Cancel does.
    close();
}

void frmPrinterP::closeEvent(QCloseEvent *event)
{
    // This ends exec in showPrinterDialog with Rejected, whichever button closed the dialog.
    done(QDialog::Rejected);
    event->accept();
}

void frmPrinterP::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // This covers the first showing. changeEvent covers later activations.
    emit activated();
}

void frmPrinterP::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit activated();
}

// ---- opening

MainPrintControls::~MainPrintControls() = default;

void definePrinterDialog(WindowRegistry &windows, PrinterDialogServices services)
{
    // The lambda holds its own copy of services, and each new dialog copies it again. The
    // references inside still reach the same application objects.
    windows.define<frmPrinterP>([services] { return new frmPrinterP(services); });
}

void showPrinterDialog(WindowRegistry &windows, QWidget *owner)
{
    // The pointer is normal once the dialog shows, whoever set the hourglass
    // (the menus set their own around this call).
    const auto normalPointer = [] {
        // Every override cursor on the stack is removed, including any set by the caller's menus.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // touch returns the registry's dialog or null. The QPointer becomes null if that dialog is
    // destroyed.
    QPointer<frmPrinterP> dialog = windows.touch<frmPrinterP>();
    if (dialog) {
        if (owner)
            dialog->setParent(owner, dialog->windowFlags());
        const QMetaObject::Connection shown =
            QObject::connect(dialog, &frmPrinterP::activated, dialog, normalPointer);
        dialog->exec();
        QObject::disconnect(shown);
    }
    // This runs even without a dialog, so the wait cursor set above is always removed.
    normalPointer();
}

} // namespace page
