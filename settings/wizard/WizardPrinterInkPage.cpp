#include "settings/wizard/WizardPrinterInkPage.h"

#include "core/ColorValue.h"
#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/MessageBoxes.h"
#include "settings/MainWindowLink.h"
#include "settings/SettingsNamespace.h"
#include "settings/wizard/ColorSwatch.h"
#include "settings/wizard/WizardText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace settings {

namespace {

QLabel *inkSample(QWidget *parent, const char *name, const QString &text)
{
    auto *label = new QLabel(settings::oneCharacterPerLine(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    // On a Base background Qt would paint the text in the Text role; the
    // ink colour goes into WindowText.
    label->setForegroundRole(QPalette::WindowText);
    return label;
}

} // namespace

WizardPrinterInkPage::WizardPrinterInkPage(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::PrinterInk)
{
    Command2 = backButton();
    Command1 = nextButton();
    Command16 = cancelButton();
    Command9 = helpButton();
    createPrinterFrame();
    createColorFrame();
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Frame1);
    column->addWidget(Frame2, 1);
    loadStep();
    connectHandlers();
}

void WizardPrinterInkPage::createPrinterFrame()
{
    Frame1 = new QGroupBox(
        QStringLiteral("使用するプリンタ　ここでの設定は、印刷テスト後「ﾌﾟﾘﾝﾀの設定」で変更できます。"),
        body());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label8 = new QLabel(QStringLiteral("プリンタ名(&U)"), Frame1);
    Label8->setObjectName(QStringLiteral("Label8"));
    Combo5 = new QComboBox(Frame1);
    Combo5->setObjectName(QStringLiteral("Combo5"));
    Label8->setBuddy(Combo5);
    Option1 = new QRadioButton(QStringLiteral("インクジェットプリンタ"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("レーザープリンタ"), Frame1);
    Option2->setObjectName(QStringLiteral("Option2"));
    Check1 = new QCheckBox(QStringLiteral("使用するプリンタは、短冊を用紙トレイ中央にセットする"), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check3 = new QCheckBox(
        QStringLiteral("プリンタへ短冊サイズを通知する　　　（プリンタのメーカー仕様により異なります）"),
        Frame1);
    Check3->setObjectName(QStringLiteral("Check3"));
    Check3->setToolTip(QStringLiteral("ご使用のプリンタの仕様によりことなります。"));
    CheckHanshiban = new QCheckBox(QStringLiteral("半紙判をA４プリンタで印刷する"), Frame1);
    CheckHanshiban->setObjectName(QStringLiteral("CheckHanshiban"));
    CheckHanshiban->setEnabled(false);

    auto *grid = new QGridLayout(Frame1);
    grid->addWidget(Label8, 0, 0);
    grid->addWidget(Combo5, 0, 1, 1, 2);
    grid->addWidget(Option1, 1, 1);
    grid->addWidget(Option2, 1, 2);
    grid->addWidget(Check1, 2, 0, 1, 3);
    grid->addWidget(Check3, 3, 0, 1, 3);
    grid->addWidget(CheckHanshiban, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
}

void WizardPrinterInkPage::createColorFrame()
{
    Frame2 = new QGroupBox(QStringLiteral("薄墨印刷　文字色の登録"), body());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *swatches = new QGridLayout;
    for (int i = 0; i < SwatchCount; ++i) {
        PictureUcolor[i] = new settings::ColorSwatch(Frame2);
        PictureUcolor[i]->setObjectName(QStringLiteral("PictureUcolor(%1)").arg(i));
        swatches->addWidget(PictureUcolor[i], i / 6, i % 6);
    }
    Label1 = new QLabel(QStringLiteral("選択された薄墨印刷の文字色"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Picture2 = new QWidget(Frame2);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAutoFillBackground(true);
    Picture2->setMinimumHeight(16);
    Text1 = inkSample(Frame2, "Text1", QStringLiteral("粗供養"));
    Text2 = inkSample(Frame2, "Text2", QStringLiteral("志"));
    Command3 = new QPushButton(QStringLiteral("OK"), Frame2);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setVisible(false);

    auto *left = new QVBoxLayout;
    left->addLayout(swatches);
    left->addWidget(Label1);
    left->addWidget(Picture2);
    left->addStretch(1);
    auto *row = new QHBoxLayout(Frame2);
    row->addLayout(left, 1);
    row->addWidget(Text1);
    row->addWidget(Text2);
}

void WizardPrinterInkPage::loadStep()
{
    const QColor ink = QColor::fromRgb(colorvalue::toQRgb(services().state.GrayInkColor));
    QPalette bar = Picture2->palette();
    bar.setColor(QPalette::Window, ink);
    Picture2->setPalette(bar);

    const QString face = fonts::resolveFamily(services().state.WizardFontName);
    for (const auto &[box, points] : {std::pair{Text1, 20.25}, std::pair{Text2, 27.75}}) {
        QFont font(face);
        font.setPointSizeF(points);
        box->setFont(font);
    }
    setSampleColor(ink);
    for (int i = 0; i < SwatchCount; ++i)
        PictureUcolor[i]->setColor(QColor::fromRgb(colorvalue::toQRgb(SwatchColors[i])));
    fillPrinterBox();
    Check3->setChecked(services().mainWindow.paperSizeNotice());
}

// The box shows the printer that is current, and that printer stays
// current: a printer chosen since start-up is not undone.
void WizardPrinterInkPage::fillPrinterBox()
{
    Combo5->clear();
    Combo5->addItems(services().printer.installedPrinters());
    Combo5->setCurrentIndex(Combo5->findText(services().printer.deviceName(), Qt::MatchExactly));
}

void WizardPrinterInkPage::connectHandlers()
{
    connect(Combo5, &QComboBox::activated, this, &WizardPrinterInkPage::combo5Click);
    connect(Check3, &QCheckBox::toggled, this,
            [this](bool checked) { services().mainWindow.setPaperSizeNotice(checked); });
    connect(Option1, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            printerKindClick(false);
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            printerKindClick(true);
    });
    for (int i = 0; i < SwatchCount; ++i)
        connect(PictureUcolor[i], &settings::ColorSwatch::clicked, this, [this, i] { swatchClick(i); });
    connect(Command3, &QPushButton::clicked, this, &WizardPrinterInkPage::command3Click);
}

void WizardPrinterInkPage::setSampleColor(const QColor &color)
{
    for (QLabel *box : {Text1, Text2}) {
        QPalette ink = box->palette();
        ink.setColor(QPalette::WindowText, color);
        box->setPalette(ink);
    }
}

void WizardPrinterInkPage::combo5Click(int index)
{
    const QString name = Combo5->itemText(index);
    if (!name.isEmpty())
        services().printer.select(name);
}

// The kind of printer only sets the box nothing reads; the paper-size
// notice goes to the main window again.
void WizardPrinterInkPage::printerKindClick(bool laser)
{
    Check1->setChecked(laser);
    services().mainWindow.setPaperSizeNotice(Check3->isChecked());
}

void WizardPrinterInkPage::swatchClick(int index)
{
    QPalette bar = Picture2->palette();
    bar.setColor(QPalette::Window, PictureUcolor[index]->color());
    Picture2->setPalette(bar);
    Command3->click();
}

void WizardPrinterInkPage::command3Click()
{
    const QColor chosen = Picture2->palette().color(QPalette::Window);
    services().state.GrayInkColor = colorvalue::fromQRgb(chosen.rgb());
    setSampleColor(chosen);
    Command1->setFocus();
}

bool WizardPrinterInkPage::canMoveOn()
{
    if (services().state.GrayInkColor != 0)
        return true;
    services().messages.tell(MsgIcon::Information, commontexts::InputCheckTitle,
                             QStringLiteral("薄墨で印刷する色が選択されていません。"), this);
    return false;
}

} // namespace settings
