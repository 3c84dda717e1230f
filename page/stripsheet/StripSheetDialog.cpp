#include "page/stripsheet/StripSheetDialog.h"

#include "core/MainSettings.h"
#include "core/ProgramState.h"
#include "page/PageHalfRenderer.h"
#include "platform/ui/UpDown.h"
#include "page/printer/NamedControl.h"
#include "page/UserMessageBox.h"
#include "page/printer/MainPrintControls.h"
#include "page/printer/OffsetFrame.h"
#include "page/PageModel.h"
#include "page/stripsheet/StripSheetPrinter.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/base/VbNumbers.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/WindowRegistry.h"
#include "page/PageNamespace.h"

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

namespace page {

namespace {

const QString CorrectionXKey = QStringLiteral("PrOffsetT3X");
const QString CorrectionYKey = QStringLiteral("PrOffsetT3Y");

QLineEdit *makeBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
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
    if (!vb::isNumeric(text))
        return std::nullopt;
    return vb::val(text);
}

} // namespace

// What the three dialogs differ in besides their sheet's row.
struct StripSheetDialog::Design
{
    QString option2Caption;
    QString label1Caption;
    QString rangeText; // the design text of both range boxes
};

const StripSheetDialog::Design &StripSheetDialog::designOf(StripSheetKind kind)
{
    static const Design one{QStringLiteral("１枚の短冊に印刷(N)"), QStringLiteral("行目(W)"), QStringLiteral("1")};
    static const Design five{QStringLiteral("指定した短冊に印刷(&N)"), QStringLiteral("行目(&S)"), QString()};
    static const Design six{one.option2Caption, one.label1Caption, QString()};
    switch (kind) {
    case StripSheetKind::Three: return one;
    case StripSheetKind::Five: return five;
    case StripSheetKind::Six: break;
    }
    return six;
}

StripSheetDialog::StripSheetDialog(StripSheetKind kind, StripSheetServices services, QWidget *parent)
    : QDialog(parent)
    , m_services(std::move(services))
    , m_row(stripSheetRow(kind))
{
    setWindowTitle(Caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    buildControls(designOf(kind));
    connectControls();
    rangeChosen(false);
    if (ownCorrection()) {
        Text4->setText(m_services.settings.get(CorrectionXKey, QStringLiteral("0")));
        Text5->setText(m_services.settings.get(CorrectionYKey, QStringLiteral("0")));
    }
}

StripSheetDialog::~StripSheetDialog() = default;

bool StripSheetDialog::ownCorrection() const
{
    return m_row.correction == StripSheetRow::Correction::OwnBoxes;
}

// ---- building

void StripSheetDialog::buildControls(const Design &design)
{
    auto *frames = new QVBoxLayout;
    frames->addWidget(buildRangeFrame(design));
    frames->addWidget(buildCopiesFrame());
    if (ownCorrection())
        frames->addWidget(buildCorrectionFrame());
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setVisible(false);
    frames->addWidget(ProgressBar1);

    Command1 = new QPushButton(QStringLiteral("印刷(&P)"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    Command3 = new QPushButton(QStringLiteral("ﾌﾟﾘﾝﾀの設定(&U)"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command2);
    buttons->addStretch();

    auto *whole = new QHBoxLayout(this);
    whole->addLayout(frames, 1);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);
}

QGroupBox *StripSheetDialog::buildRangeFrame(const Design &design)
{
    Frame1 = new QGroupBox(QStringLiteral("印刷"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1 = new QRadioButton(QStringLiteral("すべての短冊に印刷(&F)"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(design.option2Caption, Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Text1 = makeBox(QStringLiteral("Text1"), design.rangeText, Frame1);
    UpDown1 = makeSpinner(QStringLiteral("UpDown1"), 1, m_row.strips, 1, Frame1);
    Label1 = namedControl<QLabel>(QStringLiteral("Label1"), design.label1Caption, Frame1);
    Label1->setBuddy(Text1);
    Label3 = namedControl<QLabel>(QStringLiteral("Label3"), QStringLiteral("～"), Frame1);
    Text3 = makeBox(QStringLiteral("Text3"), design.rangeText, Frame1);
    UpDown3 = makeSpinner(QStringLiteral("UpDown3"), 1, m_row.strips, 1, Frame1);
    Label2 = namedControl<QLabel>(QStringLiteral("Label2"), QStringLiteral("行目(&E)"), Frame1);
    Label2->setBuddy(Text3);

    auto *range = new QHBoxLayout;
    range->addSpacing(20);
    for (QWidget *control : std::initializer_list<QWidget *>{Text1, UpDown1, Label1, Label3, Text3, UpDown3, Label2})
        range->addWidget(control);
    range->addStretch();
    auto *column = new QVBoxLayout(Frame1);
    column->addWidget(Option1);
    column->addWidget(Option2);
    column->addLayout(range);
    return Frame1;
}

QGroupBox *StripSheetDialog::buildCopiesFrame()
{
    Frame2 = new QGroupBox(QStringLiteral("印刷部数"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Label9 = namedControl<QLabel>(QStringLiteral("Label9"), QStringLiteral("印刷部数(&C)"), Frame2);
    Text2 = makeBox(QStringLiteral("Text2"), QStringLiteral("1"), Frame2);
    QFont font(fonts::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSizeF(11.25);
    Text2->setFont(font);
    Text2->setToolTip(QStringLiteral("印刷部数を入力してください。"));
    Label9->setBuddy(Text2);
    UpDown2 = makeSpinner(QStringLiteral("UpDown2"), 1, 1000, 1, Frame2);
    auto *row = new QHBoxLayout(Frame2);
    row->addWidget(Label9);
    row->addWidget(Text2);
    row->addWidget(UpDown2);
    row->addStretch();
    return Frame2;
}

QGroupBox *StripSheetDialog::buildCorrectionFrame()
{
    auto *frame = new OffsetFrame({QStringLiteral("Text4"), QStringLiteral("UpDown4"), QStringLiteral("Text5"),
                                   QStringLiteral("UpDown5")},
                                  this);
    frame->setObjectName(QStringLiteral("Frame3"));
    Frame3 = frame;
    Label25 = frame->Label25;
    Text4 = frame->across;
    UpDown4 = frame->acrossSpinner;
    Label27 = frame->Label27;
    Label26 = frame->Label26;
    Text5 = frame->down;
    UpDown5 = frame->downSpinner;
    Label28 = frame->Label28;
    Text4->setText(QStringLiteral("0"));
    Text5->setText(QStringLiteral("0"));
    return Frame3;
}

void StripSheetDialog::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &StripSheetDialog::PrintStripSheet);
    connect(Command2, &QPushButton::clicked, this, &StripSheetDialog::close);
    connect(Command3, &QPushButton::clicked, this, &StripSheetDialog::printerSetupCommand);
    connect(Option2, &QRadioButton::toggled, this, &StripSheetDialog::rangeChosen);
    connect(Text1, &QLineEdit::textChanged, this, &StripSheetDialog::text1Change);
    UpDown1->setBuddy(Text1);
    UpDown3->setBuddy(Text3);
    UpDown2->setBuddy(Text2);
}

// ---- handlers

void StripSheetDialog::rangeChosen(bool someStrips)
{
    for (QLineEdit *box : {Text1, Text3}) {
        box->setEnabled(someStrips);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Base, palette().color(someStrips ? QPalette::Base : QPalette::Button));
        box->setPalette(colours);
    }
    for (QLabel *label : {Label1, Label2, Label3})
        label->setEnabled(someStrips);
}

// The last strip never lies before the first (compared as texts, which for
// one-digit strip numbers is their order), and the last strip's spinner
// starts at the first.
void StripSheetDialog::text1Change()
{
    if (Text3->text() < Text1->text())
        Text3->setText(Text1->text());
    try {
        const int first = vb::cint(Text1->text());
        UpDown3->setRange(std::min(first, UpDown3->maximum()), UpDown3->maximum());
    } catch (const vb::VbError &) {
        // No number: the spinner keeps its lower end.
    }
}

void StripSheetDialog::printerSetupCommand()
{
    if (m_services.showPrinterSetup)
        m_services.showPrinterSetup(this);
}

void StripSheetDialog::fillRangeBoxes()
{
    if (Option1->isChecked()) {
        Text1->setText(QStringLiteral("1"));
        Text3->setText(QString::number(m_row.strips));
    }
    if (Text1->text().isEmpty())
        Text1->setText(QStringLiteral("1"));
    if (Text3->text().isEmpty())
        Text3->setText(Text1->text());
    if (Text2->text().isEmpty())
        Text2->setText(QStringLiteral("1"));
}

void StripSheetDialog::PrintStripSheet()
{
    fillRangeBoxes();
    StripSheetPrintInput input;
    input.copiesText = Text2->text();
    input.firstText = Text1->text();
    input.lastText = Text3->text();
    if (ownCorrection()) {
        input.correctionXMm = correctionOf(Text4->text());
        input.correctionYMm = correctionOf(Text5->text());
    } else {
        input.correctionXMm = m_services.state.PrinterOffsetXMm;
        input.correctionYMm = m_services.state.PrinterOffsetYMm;
    }
    input.tellPaperSize = m_services.main.tellPaperSize();

    PrintFeedback feedback;
    feedback.message = [this](const UserMessage &message) {
        tellUser(m_services.messages, message, this);
    };
    feedback.progress = [this](int value) { ProgressBar1->setValue(value); };
    ProgressBar1->setRange(0, StripSheetPrinter::copiesOf(input.copiesText).value_or(1));
    ProgressBar1->setVisible(true);

    const PageModel *page = m_services.page ? m_services.page() : nullptr;
    if (!page) {
        ProgressBar1->setVisible(false);
        return;
    }
    if (printing::PrinterDevice *device = m_services.printer.device())
        device->setDocumentName(page->documentTitle());
    PageHalfRenderer halves(*page, m_services.fonts);
    StripSheetPrinter printer(m_services.printer.device(), halves, feedback);
    const PagePrintResult result = printer.print(m_row, input);
    m_services.state.job.CopyCounter = static_cast<int16_t>(result.copyCounter);
    ProgressBar1->setVisible(false);
    if (result.printed())
        emit sheetPrinted();
    // A refusal leaves the dialog open for the user to correct the boxes.
    if (result.outcome == PagePrintResult::Outcome::CopiesRefused
        || result.outcome == PagePrintResult::Outcome::RangeRefused)
        return;
    close();
}

// ---- the window

void StripSheetDialog::reject()
{
    close();
}

// Every way of closing unloads the dialog.
void StripSheetDialog::closeEvent(QCloseEvent *event)
{
    unloadStep();
    done(QDialog::Rejected);
    event->accept();
}

void StripSheetDialog::unloadStep()
{
    if (!ownCorrection())
        return;
    m_services.settings.save(CorrectionXKey, Text4->text());
    m_services.settings.save(CorrectionYKey, Text5->text());
}

// ---- opening

namespace {

QString windowNameOf(StripSheetKind kind)
{
    switch (kind) {
    case StripSheetKind::Three: return WindowRegistry::nameOf<frmVozovev3>();
    case StripSheetKind::Five: return WindowRegistry::nameOf<frmVozovev5>();
    case StripSheetKind::Six: break;
    }
    return WindowRegistry::nameOf<frmVozovev6>();
}

} // namespace

bool showStripSheetDialog(WindowRegistry &windows, const QString &kindName, const QString &copiesText)
{
    const std::optional<StripSheetKind> kind = stripSheetKindOf(kindName);
    if (!kind)
        return false;
    QPointer<StripSheetDialog> dialog = qobject_cast<StripSheetDialog *>(windows.touch(windowNameOf(*kind)));
    if (!dialog)
        return false;
    bool printed = false;
    QObject::connect(dialog, &StripSheetDialog::sheetPrinted, dialog, [&printed] { printed = true; });
    dialog->Text2->setText(copiesText);
    dialog->exec();
    return printed;
}

void defineStripSheetDialogs(WindowRegistry &windows, StripSheetServices services)
{
    windows.define<frmVozovev3>([services] { return new frmVozovev3(services); });
    windows.define<frmVozovev5>([services] { return new frmVozovev5(services); });
    windows.define<frmVozovev6>([services] { return new frmVozovev6(services); });
}

frmVozovev3::frmVozovev3(page::StripSheetServices services, QWidget *parent)
    : StripSheetDialog(page::StripSheetKind::Three, std::move(services), parent)
{
    setObjectName(QStringLiteral("frmVozovev3"));
}

frmVozovev5::frmVozovev5(page::StripSheetServices services, QWidget *parent)
    : StripSheetDialog(page::StripSheetKind::Five, std::move(services), parent)
{
    setObjectName(QStringLiteral("frmVozovev5"));
}

frmVozovev6::frmVozovev6(page::StripSheetServices services, QWidget *parent)
    : StripSheetDialog(page::StripSheetKind::Six, std::move(services), parent)
{
    setObjectName(QStringLiteral("frmVozovev6"));
}

} // namespace page
