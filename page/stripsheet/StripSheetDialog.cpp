/*
 * Builds and runs the strip-sheet print dialog for three sheet kinds that share one class and
 * differ only by a design record and a sheet row. The constructor builds the range, copies and
 * (for rows with their own correction boxes) correction frames, greys the range boxes and loads
 * saved corrections. Printing fills empty boxes, gathers a StripSheetPrintInput and hands it to
 * StripSheetPrinter, with messages and progress fed back into the dialog. A refused range or copy
 * count keeps the dialog open; any other outcome closes it, and every close saves the own
 * corrections. showStripSheetDialog finds the window by kind name, runs it modal and reports
 * whether sheetPrinted fired.
 */
#include "page/stripsheet/StripSheetDialog.h"

#include "core/Copies.h"
#include "core/MainSettings.h"
#include "core/MainWindowLink.h"
#include "core/ProgramState.h"
#include "page/editor/UserMessageBox.h"
#include "page/model/PageHalfRenderer.h"
#include "page/model/PageModel.h"
#include "page/printer/NamedControl.h"
#include "page/printer/OffsetFrame.h"
#include "page/stripsheet/StripSheetPrinter.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/WindowRegistry.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using core::Copies;
using platform::FontSubstitutes;
using platform::UpDown;
using platform::VbNumbers;
using platform::WindowRegistry;
namespace printing = platform::printing;

namespace page {

namespace {

// Settings keys for the across and down corrections of a row with its own correction boxes; read
// in the constructor, written in unloadStep.
const QString CorrectionXKey = QStringLiteral("PrOffsetT3X");
const QString CorrectionYKey = QStringLiteral("PrOffsetT3Y");

QLineEdit *makeBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    // Wide enough for a sign and four digits plus 12 pixels of margin, so a full value shows in
    // whatever font the box has.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-0000")) + 12);
    return box;
}

UpDown *makeSpinner(const QString &name, int minimum, int maximum, int value, QWidget *parent)
{
    auto *spinner = new UpDown(minimum, maximum, 1, value, parent);
    spinner->setObjectName(name);
    return spinner;
}

// A correction typed in millimetres; none for a text that is no number.
std::optional<double> correctionOf(const QString &text)
{
    // A text that is not numeric, such as "" or "abc", gives no value rather than 0; "2.5" gives
    // 2.5.
    if (!VbNumbers::isNumeric(text))
        return std::nullopt;
    return VbNumbers::val(text);
}

} // namespace

// What the three dialogs differ in besides their sheet's row.
struct StripSheetDialog::Design
{
    QString someStripsCaption;
    QString firstStripCaption;
    QString rangeText; // the design text of both range boxes
};

const StripSheetDialog::Design &StripSheetDialog::designOf(StripSheetKind kind)
{
    // The three-strip design prefills both range boxes with "1" and has no mnemonic ampersands;
    // five has mnemonics and empty boxes; six borrows three's captions with empty boxes. The
    // statics are built once, so the returned reference stays valid.
    static const Design one{QStringLiteral("１枚の短冊に印刷(N)"), QStringLiteral("行目(W)"),
                            QStringLiteral("1")};
    static const Design five{QStringLiteral("指定した短冊に印刷(&N)"), QStringLiteral("行目(&S)"), QString()};
    static const Design six{one.someStripsCaption, one.firstStripCaption, QString()};
    // Six breaks out to the shared return, so any value not listed also gets the six design.
    switch (kind) {
    case StripSheetKind::Three:
        return one;
    case StripSheetKind::Five:
        return five;
    case StripSheetKind::Six:
        break;
    }
    return six;
}

StripSheetDialog::StripSheetDialog(StripSheetKind kind, StripSheetServices services, QWidget *parent)
    : QDialog(parent)
    , m_services(std::move(services))
    , m_row(stripSheetRow(kind))
{
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // Widgets must exist before connectControls wires them. All-strips is checked before the
    // toggled connection exists, so no signal fires and rangeChosen(false) is called here to grey
    // the range boxes.
    buildControls(designOf(kind));
    connectControls();
    rangeChosen(false);
    if (ownCorrection()) {
        // Saved values replace the "0" set in buildCorrectionFrame; a missing key keeps "0".
        m_correctionAcrossBox->setText(m_services.settings.get(CorrectionXKey, QStringLiteral("0")));
        m_correctionDownBox->setText(m_services.settings.get(CorrectionYKey, QStringLiteral("0")));
    }
}

StripSheetDialog::~StripSheetDialog() = default;

bool StripSheetDialog::ownCorrection() const
{
    // Rows without own boxes print with the program-wide printer offsets instead.
    return m_row.correction == StripSheetRow::Correction::OwnBoxes;
}

// ---- building

void StripSheetDialog::buildControls(const Design &design)
{
    auto *frames = new QVBoxLayout;
    frames->addWidget(buildRangeFrame(design));
    frames->addWidget(buildCopiesFrame());
    // Without this frame the three correction pointers stay null, which is why every use of them
    // is guarded by ownCorrection().
    if (ownCorrection())
        frames->addWidget(buildCorrectionFrame());
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setVisible(false);
    frames->addWidget(m_progressBar);

    m_printButton = new QPushButton(QStringLiteral("印刷(&P)"), this);
    m_printButton->setObjectName(QStringLiteral("Command1"));
    // Enter presses print.
    m_printButton->setDefault(true);
    m_printerSetupButton = new QPushButton(QStringLiteral("ﾌﾟﾘﾝﾀの設定(&U)"), this);
    m_printerSetupButton->setObjectName(QStringLiteral("Command3"));
    m_cancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    m_cancelButton->setObjectName(QStringLiteral("Command2"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_printButton);
    buttons->addWidget(m_printerSetupButton);
    buttons->addWidget(m_cancelButton);
    buttons->addStretch();

    auto *whole = new QHBoxLayout(this);
    whole->addLayout(frames, 1);
    whole->addLayout(buttons);
    // The window is held at its layout's size, so showing or hiding the progress bar resizes it.
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox *StripSheetDialog::buildRangeFrame(const Design &design)
{
    m_rangeFrame = new QGroupBox(QStringLiteral("印刷"), this);
    m_rangeFrame->setObjectName(QStringLiteral("Frame1"));
    m_allStripsOption = new QRadioButton(QStringLiteral("すべての短冊に印刷(&F)"), m_rangeFrame);
    m_allStripsOption->setObjectName(QStringLiteral("Option1"));
    m_allStripsOption->setChecked(true);
    m_someStripsOption = new QRadioButton(design.someStripsCaption, m_rangeFrame);
    m_someStripsOption->setObjectName(QStringLiteral("Option2"));
    m_firstStripBox = makeBox(QStringLiteral("Text1"), design.rangeText, m_rangeFrame);
    // Both spinners run from 1 to the row's strip count, e.g. 1..6 for a six-strip row.
    m_firstStripSpinner = makeSpinner(QStringLiteral("UpDown1"), 1, m_row.strips, 1, m_rangeFrame);
    m_firstStripLabel
        = namedControl<QLabel>(QStringLiteral("Label1"), design.firstStripCaption, m_rangeFrame);
    m_firstStripLabel->setBuddy(m_firstStripBox);
    m_rangeDashLabel = namedControl<QLabel>(QStringLiteral("Label3"), QStringLiteral("～"), m_rangeFrame);
    m_lastStripBox = makeBox(QStringLiteral("Text3"), design.rangeText, m_rangeFrame);
    m_lastStripSpinner = makeSpinner(QStringLiteral("UpDown3"), 1, m_row.strips, 1, m_rangeFrame);
    m_lastStripLabel
        = namedControl<QLabel>(QStringLiteral("Label2"), QStringLiteral("行目(&E)"), m_rangeFrame);
    m_lastStripLabel->setBuddy(m_lastStripBox);

    auto *range = new QHBoxLayout;
    // Indents the range boxes under the option captions.
    range->addSpacing(20);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_firstStripBox, m_firstStripSpinner, m_firstStripLabel, m_rangeDashLabel, m_lastStripBox,
             m_lastStripSpinner, m_lastStripLabel})
        range->addWidget(control);
    range->addStretch();
    auto *column = new QVBoxLayout(m_rangeFrame);
    column->addWidget(m_allStripsOption);
    column->addWidget(m_someStripsOption);
    column->addLayout(range);
    return m_rangeFrame;
}

QGroupBox *StripSheetDialog::buildCopiesFrame()
{
    m_copiesFrame = new QGroupBox(QStringLiteral("印刷部数"), this);
    m_copiesFrame->setObjectName(QStringLiteral("Frame2"));
    m_copiesLabel
        = namedControl<QLabel>(QStringLiteral("Label9"), QStringLiteral("印刷部数(&C)"), m_copiesFrame);
    m_copiesBox = makeBox(QStringLiteral("Text2"), QStringLiteral("1"), m_copiesFrame);
    QFont font(FontSubstitutes::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSizeF(11.25);
    m_copiesBox->setFont(font);
    m_copiesBox->setToolTip(Copies::BoxToolTip);
    m_copiesLabel->setBuddy(m_copiesBox);
    m_copiesSpinner = makeSpinner(QStringLiteral("UpDown2"), Copies::Minimum, Copies::SheetMaximum,
                                  Copies::Minimum, m_copiesFrame);
    auto *row = new QHBoxLayout(m_copiesFrame);
    row->addWidget(m_copiesLabel);
    row->addWidget(m_copiesBox);
    row->addWidget(m_copiesSpinner);
    row->addStretch();
    return m_copiesFrame;
}

QGroupBox *StripSheetDialog::buildCorrectionFrame()
{
    auto *frame = new OffsetFrame({QStringLiteral("Text4"), QStringLiteral("UpDown4"),
                                   QStringLiteral("Text5"), QStringLiteral("UpDown5")},
                                  this);
    frame->setObjectName(QStringLiteral("Frame3"));
    m_correctionFrame = frame;
    m_correctionAcrossBox = frame->acrossBox();
    m_correctionDownBox = frame->downBox();
    // Start values; the constructor overwrites them with saved ones.
    m_correctionAcrossBox->setText(QStringLiteral("0"));
    m_correctionDownBox->setText(QStringLiteral("0"));
    return m_correctionFrame;
}

void StripSheetDialog::connectControls()
{
    connect(m_printButton, &QPushButton::clicked, this, &StripSheetDialog::printStripSheet);
    connect(m_cancelButton, &QPushButton::clicked, this, &StripSheetDialog::close);
    connect(m_printerSetupButton, &QPushButton::clicked, this, &StripSheetDialog::printerSetupCommand);
    connect(m_someStripsOption, &QRadioButton::toggled, this, &StripSheetDialog::rangeChosen);
    // Only the first box is watched; edits to the last box are not checked against it.
    connect(m_firstStripBox, &QLineEdit::textChanged, this, &StripSheetDialog::firstStripChanged);
    // Each spinner is given its text box as buddy.
    m_firstStripSpinner->setBuddy(m_firstStripBox);
    m_lastStripSpinner->setBuddy(m_lastStripBox);
    m_copiesSpinner->setBuddy(m_copiesBox);
}

// ---- handlers

void StripSheetDialog::rangeChosen(bool someStrips)
{
    // Enabled boxes take the dialog's Base colour as background, disabled ones its Button colour,
    // so greyed boxes look like the frame.
    for (QLineEdit *box : {m_firstStripBox, m_lastStripBox}) {
        box->setEnabled(someStrips);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base, palette().color(someStrips ? QPalette::Base : QPalette::Button));
        box->setPalette(colours);
    }
    for (QLabel *label : {m_firstStripLabel, m_lastStripLabel, m_rangeDashLabel})
        label->setEnabled(someStrips);
}

// The last strip never lies before the first (compared as texts, which for
// one-digit strip numbers is their order), and the last strip's spinner
// starts at the first.
void StripSheetDialog::firstStripChanged()
{
    // With first "2" and last "10", "10" sorts before "2" as text, so the last box becomes "2".
    if (m_lastStripBox->text() < m_firstStripBox->text())
        m_lastStripBox->setText(m_firstStripBox->text());
    try {
        // cint throws VbError for a non-number. The lower end is capped at the maximum: first 9 on
        // a 6-strip row gives 6..6, first 3 gives 3..6.
        const int first = VbNumbers::cint(m_firstStripBox->text());
        m_lastStripSpinner->setRange(std::min(first, m_lastStripSpinner->maximum()),
                                     m_lastStripSpinner->maximum());
    } catch (const VbNumbers::VbError &) {
        // No number: the spinner keeps its lower end.
    }
}

void StripSheetDialog::printerSetupCommand()
{
    // With no callback set, the button does nothing.
    if (m_services.showPrinterSetup)
        m_services.showPrinterSetup(this);
}

void StripSheetDialog::fillRangeBoxes()
{
    // All-strips overwrites whatever the boxes hold with the full range, e.g. "1" and "6"; the
    // checks below then make sure no box reaches the printer empty.
    if (m_allStripsOption->isChecked()) {
        m_firstStripBox->setText(QStringLiteral("1"));
        m_lastStripBox->setText(QString::number(m_row.strips));
    }
    if (m_firstStripBox->text().isEmpty())
        m_firstStripBox->setText(QStringLiteral("1"));
    // An empty last box copies the first, printing a single strip.
    if (m_lastStripBox->text().isEmpty())
        m_lastStripBox->setText(m_firstStripBox->text());
    if (m_copiesBox->text().isEmpty())
        m_copiesBox->setText(QStringLiteral("1"));
}

void StripSheetDialog::printStripSheet()
{
    fillRangeBoxes();
    StripSheetPrintInput input;
    input.copiesText = m_copiesBox->text();
    input.firstText = m_firstStripBox->text();
    input.lastText = m_lastStripBox->text();
    // Rows with own boxes use what is typed there, a non-number giving no correction; others take
    // the program state's printer offsets.
    if (ownCorrection()) {
        input.correctionXMm = correctionOf(m_correctionAcrossBox->text());
        input.correctionYMm = correctionOf(m_correctionDownBox->text());
    } else {
        input.correctionXMm = m_services.state.printerOffsetXMm;
        input.correctionYMm = m_services.state.printerOffsetYMm;
    }
    // Whether the printer is told the paper size follows the main window's setting.
    input.tellPaperSize = m_services.main.paperSizeNotice();

    PrintFeedback feedback;
    // Both callbacks capture this; they are only used inside the print call below, while the
    // dialog exists.
    feedback.message = [this](const UserMessage &message) { tellUser(m_services.messages, message, this); };
    feedback.progress = [this](int value) { m_progressBar->setValue(value); };
    // One step per copy; a copies text that gives no count yields a range of 0..1.
    m_progressBar->setRange(0, StripSheetPrinter::copiesOf(input.copiesText).value_or(1));
    m_progressBar->setVisible(true);

    // With no page provider or no page, the bar is hidden again and the dialog stays open without
    // printing.
    const PageModel *page = m_services.page ? m_services.page() : nullptr;
    if (!page) {
        m_progressBar->setVisible(false);
        return;
    }
    m_services.printer.openStandInAgain();
    // The document name is set only when a device exists.
    if (printing::PrinterDevice *device = m_services.printer.device())
        device->setDocumentName(page->documentTitle());
    PageHalfRenderer halves(*page, m_services.fonts);
    StripSheetPrinter printer(m_services.printer.device(), halves, feedback);
    const PagePrintResult result = printer.print(m_row, input);
    m_progressBar->setVisible(false);
    // Only a result counted as printed raises sheetPrinted, which showStripSheetDialog turns into
    // its return value.
    if (result.printed())
        emit sheetPrinted();
    // A refusal leaves the dialog open for the user to correct the boxes.
    if (result.outcome == PagePrintResult::Outcome::CopiesRefused
        || result.outcome == PagePrintResult::Outcome::RangeRefused)
        return;
    // Every other outcome, failures included, closes the dialog.
    close();
}

// ---- the window

void StripSheetDialog::setCopiesText(const QString &copiesText)
{
    m_copiesBox->setText(copiesText);
}

void StripSheetDialog::reject()
{
    // Routing Esc through close makes it pass through closeEvent, so corrections are saved as with
    // any other close.
    close();
}

// Every way of closing unloads the dialog.
void StripSheetDialog::closeEvent(QCloseEvent *event)
{
    // Corrections are saved first, then done(Rejected) ends the exec loop; the result is Rejected
    // even after printing, so callers learn of printing from sheetPrinted, not from exec.
    unloadStep();
    done(QDialog::Rejected);
    event->accept();
}

void StripSheetDialog::unloadStep()
{
    // Rows without own boxes have null correction boxes and nothing to save.
    if (!ownCorrection())
        return;
    m_services.settings.save(CorrectionXKey, m_correctionAcrossBox->text());
    m_services.settings.save(CorrectionYKey, m_correctionDownBox->text());
}

// ---- opening

namespace {

// Maps a kind to the registry name of its window class; a value not listed maps to the six-strip
// window.
QString windowNameOf(StripSheetKind kind)
{
    switch (kind) {
    case StripSheetKind::Three:
        return WindowRegistry::nameOf<ThreeStripSheetDialog>();
    case StripSheetKind::Five:
        return WindowRegistry::nameOf<FiveStripSheetDialog>();
    case StripSheetKind::Six:
        break;
    }
    return WindowRegistry::nameOf<SixStripSheetDialog>();
}

} // namespace

bool showStripSheetDialog(WindowRegistry &windows, const QString &kindName, const QString &copiesText)
{
    // An unknown kind name opens nothing and returns false.
    const std::optional<StripSheetKind> kind = stripSheetKindOf(kindName);
    if (!kind)
        return false;
    // qobject_cast gives null when the registry's window is not a StripSheetDialog; QPointer goes
    // null if the dialog is destroyed.
    QPointer<StripSheetDialog> dialog = qobject_cast<StripSheetDialog *>(windows.touch(windowNameOf(*kind)));
    if (!dialog)
        return false;
    bool printed = false;
    // printed is captured by reference; this is valid because exec blocks until the dialog has
    // closed.
    QObject::connect(dialog, &StripSheetDialog::sheetPrinted, dialog, [&printed] { printed = true; });
    dialog->setCopiesText(copiesText);
    dialog->exec();
    return printed;
}

void defineStripSheetDialogs(WindowRegistry &windows, StripSheetServices services)
{
    // Each factory holds its own copy of services; the references inside still point at the same
    // application objects.
    windows.define<ThreeStripSheetDialog>([services] { return new ThreeStripSheetDialog(services); });
    windows.define<FiveStripSheetDialog>([services] { return new FiveStripSheetDialog(services); });
    windows.define<SixStripSheetDialog>([services] { return new SixStripSheetDialog(services); });
}

ThreeStripSheetDialog::ThreeStripSheetDialog(page::StripSheetServices services, QWidget *parent)
    : StripSheetDialog(page::StripSheetKind::Three, std::move(services), parent)
{
    // Matches the WindowName class info declared for this class.
    setObjectName(QStringLiteral("frmVozovev3"));
}

FiveStripSheetDialog::FiveStripSheetDialog(page::StripSheetServices services, QWidget *parent)
    : StripSheetDialog(page::StripSheetKind::Five, std::move(services), parent)
{
    setObjectName(QStringLiteral("frmVozovev5"));
}

SixStripSheetDialog::SixStripSheetDialog(page::StripSheetServices services, QWidget *parent)
    : StripSheetDialog(page::StripSheetKind::Six, std::move(services), parent)
{
    setObjectName(QStringLiteral("frmVozovev6"));
}

} // namespace page
