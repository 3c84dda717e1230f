/*
 * Builds wizard page 2: the printer in use, some printer options and the colour for gray-ink
 * printing. Loading reads the stored ink, the font chosen on page 1, the installed printers and
 * the main window's paper-size notice. Handlers are connected only after loading, so loading fires
 * none of them. A swatch click goes through the chosen-ink bar and the hidden OK button into the
 * stored colour. canMoveOn refuses while no colour is stored.
 */
#include "settings/wizard/WizardPrinterInkPage.h"

#include "core/ColorValue.h"
#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/ui/MessageBoxes.h"
#include "core/MainWindowLink.h"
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

using platform::FontSubstitutes;
using platform::MsgIcon;
using core::ColorValue;
using core::CommonTexts;

namespace settings {

namespace {

QLabel *inkSample(QWidget *parent, const char *name, const QString &text)
{
    // The text is split one character a line, so the sample reads downward.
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
    // Both frames must exist before the column adds them and before loadStep fills their controls.
    createPrinterFrame();
    createColorFrame();
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_printerFrame);
    column->addWidget(m_inkFrame, 1);
    // loadStep runs before connectHandlers; otherwise setChecked on the notice box would fire
    // toggled and write the value straight back to the main window.
    loadStep();
    connectHandlers();
}

void WizardPrinterInkPage::createPrinterFrame()
{
    m_printerFrame = new QGroupBox(
        QStringLiteral("使用するプリンタ　ここでの設定は、印刷テスト後「ﾌﾟﾘﾝﾀの設定」で変更できます。"),
        body());
    m_printerFrame->setObjectName(QStringLiteral("Frame1"));
    m_printerLabel = new QLabel(QStringLiteral("プリンタ名(&U)"), m_printerFrame);
    m_printerLabel->setObjectName(QStringLiteral("Label8"));
    m_printerBox = new QComboBox(m_printerFrame);
    m_printerBox->setObjectName(QStringLiteral("Combo5"));
    m_printerLabel->setBuddy(m_printerBox);
    m_inkjetOption = new QRadioButton(QStringLiteral("インクジェットプリンタ"), m_printerFrame);
    m_inkjetOption->setObjectName(QStringLiteral("Option1"));
    // Checked before any handler is connected, so the default kind does not run printerKindClick
    // during construction.
    m_inkjetOption->setChecked(true);
    m_laserOption = new QRadioButton(QStringLiteral("レーザープリンタ"), m_printerFrame);
    m_laserOption->setObjectName(QStringLiteral("Option2"));
    m_centredTrayBox = new QCheckBox(QStringLiteral("使用するプリンタは、短冊を用紙トレイ中央にセットする"),
                                     m_printerFrame);
    m_centredTrayBox->setObjectName(QStringLiteral("Check1"));
    m_paperSizeNoticeBox = new QCheckBox(
        QStringLiteral("プリンタへ短冊サイズを通知する　　　（プリンタのメーカー仕様により異なります）"),
        m_printerFrame);
    m_paperSizeNoticeBox->setObjectName(QStringLiteral("Check3"));
    m_paperSizeNoticeBox->setToolTip(CommonTexts::PaperSizeNoticeToolTip);
    m_hanshibanBox = new QCheckBox(QStringLiteral("半紙判をA４プリンタで印刷する"), m_printerFrame);
    m_hanshibanBox->setObjectName(QStringLiteral("CheckHanshiban"));
    m_hanshibanBox->setEnabled(false);

    auto *grid = new QGridLayout(m_printerFrame);
    grid->addWidget(m_printerLabel, 0, 0);
    grid->addWidget(m_printerBox, 0, 1, 1, 2);
    grid->addWidget(m_inkjetOption, 1, 1);
    grid->addWidget(m_laserOption, 1, 2);
    grid->addWidget(m_centredTrayBox, 2, 0, 1, 3);
    grid->addWidget(m_paperSizeNoticeBox, 3, 0, 1, 3);
    grid->addWidget(m_hanshibanBox, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
}

void WizardPrinterInkPage::createColorFrame()
{
    m_inkFrame = new QGroupBox(QStringLiteral("薄墨印刷　文字色の登録"), body());
    m_inkFrame->setObjectName(QStringLiteral("Frame2"));
    auto *swatches = new QGridLayout;
    for (int i = 0; i < SwatchCount; ++i) {
        m_swatches[i] = new settings::ColorSwatch(m_inkFrame);
        m_swatches[i]->setObjectName(QStringLiteral("PictureUcolor(%1)").arg(i));
        // Six swatches a row, so swatch 7 lands in row 1, column 1.
        swatches->addWidget(m_swatches[i], i / 6, i % 6);
    }
    m_chosenLabel = new QLabel(QStringLiteral("選択された薄墨印刷の文字色"), m_inkFrame);
    m_chosenLabel->setObjectName(QStringLiteral("Label1"));
    // A plain widget whose Window palette colour is the chosen ink; autoFillBackground makes it
    // paint that colour.
    m_chosenInk = new QWidget(m_inkFrame);
    m_chosenInk->setObjectName(QStringLiteral("Picture2"));
    m_chosenInk->setAutoFillBackground(true);
    m_chosenInk->setMinimumHeight(16);
    m_sosokuyoSample = inkSample(m_inkFrame, "Text1", QStringLiteral("粗供養"));
    m_kokorozashiSample = inkSample(m_inkFrame, "Text2", QStringLiteral("志"));
    m_okButton = new QPushButton(QStringLiteral("OK"), m_inkFrame);
    m_okButton->setObjectName(QStringLiteral("Command3"));
    // Hidden; swatch clicks press it in code to take the colour.
    m_okButton->setVisible(false);

    auto *left = new QVBoxLayout;
    left->addLayout(swatches);
    left->addWidget(m_chosenLabel);
    left->addWidget(m_chosenInk);
    left->addStretch(1);
    auto *row = new QHBoxLayout(m_inkFrame);
    row->addLayout(left, 1);
    row->addWidget(m_sosokuyoSample);
    row->addWidget(m_kokorozashiSample);
}

void WizardPrinterInkPage::loadStep()
{
    // The stored value goes through ColorValue::toQRgb. The bar and the samples start from this
    // stored colour.
    const QColor ink = QColor::fromRgb(ColorValue::toQRgb(services().state.grayInkColor));
    QPalette bar = m_chosenInk->palette();
    bar.setColor(QPalette::Window, ink);
    m_chosenInk->setPalette(bar);

    // The samples use the font that page 1 stored, resolved through FontSubstitutes, at 20.25 and
    // 27.75 points.
    const QString face = FontSubstitutes::resolveFamily(services().state.wizardFontName);
    for (const auto &[box, points] :
         {std::pair{m_sosokuyoSample, 20.25}, std::pair{m_kokorozashiSample, 27.75}}) {
        QFont font(face);
        font.setPointSizeF(points);
        box->setFont(font);
    }
    setSampleColor(ink);
    for (int i = 0; i < SwatchCount; ++i)
        m_swatches[i]->setColor(QColor::fromRgb(ColorValue::toQRgb(SwatchColors[i])));
    fillPrinterBox();
    // Per the main-window link, this read gives false while no main window is loaded.
    m_paperSizeNoticeBox->setChecked(services().mainWindow.paperSizeNotice());
}

// The box shows the printer that is current, and that printer stays
// current: a printer chosen since start-up is not undone.
void WizardPrinterInkPage::fillPrinterBox()
{
    m_printerBox->clear();
    m_printerBox->addItems(services().printer.installedPrinters());
    // findText gives -1 for a device name that is not in the list, which leaves the box with no
    // current item. The current printer itself is not changed here.
    m_printerBox->setCurrentIndex(m_printerBox->findText(services().printer.deviceName(), Qt::MatchExactly));
}

void WizardPrinterInkPage::connectHandlers()
{
    // activated fires only on a user choice, not on the setCurrentIndex in fillPrinterBox.
    connect(m_printerBox, &QComboBox::activated, this, &WizardPrinterInkPage::printerChosen);
    connect(m_paperSizeNoticeBox, &QCheckBox::toggled, this,
            [this](bool checked) { services().mainWindow.setPaperSizeNotice(checked); });
    // toggled also fires for the button turning off; acting only on true calls printerKindClick
    // once per switch.
    connect(m_inkjetOption, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            printerKindClick(false);
    });
    connect(m_laserOption, &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            printerKindClick(true);
    });
    for (int i = 0; i < SwatchCount; ++i)
        connect(m_swatches[i], &settings::ColorSwatch::clicked, this, [this, i] { swatchClick(i); });
    connect(m_okButton, &QPushButton::clicked, this, &WizardPrinterInkPage::takeChosenInk);
}

void WizardPrinterInkPage::setSampleColor(const QColor &color)
{
    for (QLabel *box : {m_sosokuyoSample, m_kokorozashiSample}) {
        QPalette ink = box->palette();
        ink.setColor(QPalette::WindowText, color);
        box->setPalette(ink);
    }
}

void WizardPrinterInkPage::printerChosen(int index)
{
    // An empty item text leaves the current printer as it is.
    const QString name = m_printerBox->itemText(index);
    if (!name.isEmpty())
        services().printer.select(name);
}

// The kind of printer only sets the box nothing reads; the paper-size
// notice goes to the main window again.
void WizardPrinterInkPage::printerKindClick(bool laser)
{
    m_centredTrayBox->setChecked(laser);
    services().mainWindow.setPaperSizeNotice(m_paperSizeNoticeBox->isChecked());
}

void WizardPrinterInkPage::swatchClick(int index)
{
    QPalette bar = m_chosenInk->palette();
    // The bar takes the swatch's colour first, because takeChosenInk reads the colour back from
    // the bar.
    bar.setColor(QPalette::Window, m_swatches[index]->color());
    m_chosenInk->setPalette(bar);
    m_okButton->click();
}

void WizardPrinterInkPage::takeChosenInk()
{
    const QColor chosen = m_chosenInk->palette().color(QPalette::Window);
    // Stored in the shared state at once, before any move to another page.
    services().state.grayInkColor = ColorValue::fromQRgb(chosen.rgb());
    setSampleColor(chosen);
    nextButton()->setFocus();
}

bool WizardPrinterInkPage::canMoveOn()
{
    // Refuses while the stored value is 0, with an information message rather than the critical
    // one the font page uses.
    if (services().state.grayInkColor != 0)
        return true;
    services().messages.tell(MsgIcon::Information, CommonTexts::InputCheckTitle,
                             QStringLiteral("薄墨で印刷する色が選択されていません。"), this);
    return false;
}

} // namespace settings
