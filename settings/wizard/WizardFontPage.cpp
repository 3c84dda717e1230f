#include "settings/wizard/WizardFontPage.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "page/EditorDialogs.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/ui/MessageBoxes.h"
#include "settings/MainWindowLink.h"
#include "settings/SettingsNamespace.h"
#include "settings/wizard/HeadingBand.h"
#include "settings/wizard/WizardText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace settings {

namespace {

constexpr double SamplePoints = 20;

QFont faceAt(const QString &faceName, double points)
{
    QFont font(fonts::resolveFamily(faceName));
    font.setPointSizeF(points);
    return font;
}

// A narrow sample: one character a line, centred, reading top to bottom.
QLabel *downSample(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFrameShape(QFrame::StyledPanel);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    return label;
}

} // namespace

WizardFontPage::WizardFontPage(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Font)
{
    Command2 = backButton();
    Command4 = nextButton();
    Command16 = cancelButton();
    Command9 = helpButton();
    createControls();
    loadStep();
}

QString &WizardFontPage::wizardFontName() const
{
    return services().state.WizardFontName;
}

void WizardFontPage::createControls()
{
    Frame1 = new QGroupBox(QStringLiteral("書体（フォント）の選択"), body());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setToolTip(QStringLiteral("書体は必ず固定長のフォントを選択してください。"));
    Label1 = new QLabel(QStringLiteral("選択された書体（フォント）"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Text9 = new QLineEdit(Frame1);
    Text9->setObjectName(QStringLiteral("Text9"));
    Text9->setReadOnly(true);
    Text9->setFont(faceAt(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    Command1 = new QPushButton(QStringLiteral("ﾌｫﾝﾄの変更(&F)"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    auto *fontRow = new QGridLayout(Frame1);
    fontRow->addWidget(Label1, 0, 0, 1, 2);
    fontRow->addWidget(Text9, 1, 0);
    fontRow->addWidget(Command1, 1, 1);
    fontRow->setColumnStretch(0, 1);

    Frame2 = new QGroupBox(QStringLiteral("サンプル"), body());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Text4 = new QLineEdit(Frame2);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setReadOnly(true);
    Text1 = downSample(Frame2, "Text1");
    Text2 = downSample(Frame2, "Text2");
    Text3 = downSample(Frame2, "Text3");
    Text5 = new QLineEdit(this);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setVisible(false);
    auto *samples = new QGridLayout(Frame2);
    samples->addWidget(Text4, 0, 0, 1, 4);
    samples->addWidget(Text1, 1, 0);
    samples->addWidget(Text2, 1, 1);
    samples->addWidget(Text3, 1, 2);
    samples->setColumnStretch(3, 1);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(Frame1);
    column->addWidget(Frame2, 1);

    connect(Command1, &QPushButton::clicked, this, &WizardFontPage::fontClick);
}

// The main window's font box is the wizard's font; an empty box shows the
// default face but leaves the wizard without a font.
void WizardFontPage::loadStep()
{
    wizardFontName() = services().mainWindow.fontName();
    const QString shown = wizardFontName().isEmpty() ? DefaultFace : wizardFontName();
    Text9->setText(shown);
    Text5->setText(fonts::withoutVerticalMark(shown));
    setSamples();
}

void WizardFontPage::setSamples()
{
    Text4->setFont(faceAt(Text9->text(), SamplePoints));
    Text4->setText(AcrossSample);
    const QFont down = faceAt(Text5->text(), SamplePoints);
    const std::pair<QLabel *, QString> samples[] = {{Text1, QStringLiteral("御中元")},
                                                    {Text2, QStringLiteral("御歳暮")},
                                                    {Text3, QStringLiteral("亜　字")}};
    for (const auto &[box, text] : samples) {
        box->setFont(down);
        box->setText(settings::oneCharacterPerLine(text));
    }
}

void WizardFontPage::fontClick()
{
    // A cancelled dialog leaves only the across sample blank.
    if (!chooseFont())
        Text4->setText(QStringLiteral(" "));
}

bool WizardFontPage::chooseFont()
{
    const QStringList names = services().fontNames ? services().fontNames() : QStringList();
    const std::optional<page::FontDialogValues> chosen
        = services().dialogs.chooseFont(page::FontDialogValues{.fontName = Text9->text()}, names, this);
    if (!chosen)
        return false;
    wizardFontName() = fonts::withoutVerticalMark(chosen->fontName);
    Text9->setText(wizardFontName());
    Text5->setText(wizardFontName());
    setSamples();
    Command4->setFocus();
    Picture1->addNote(ChoiceNote);
    services().mainWindow.setFontName(wizardFontName());
    return true;
}

bool WizardFontPage::canMoveOn()
{
    if (!wizardFontName().isEmpty())
        return true;
    services().messages.tell(MsgIcon::Critical, commontexts::InputCheckTitle,
                             QStringLiteral("フォントを選択して下さい。"), this);
    return false;
}

} // namespace settings
