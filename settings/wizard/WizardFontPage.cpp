/*
 * Builds wizard page 1, where the user picks the inscription font and sees it in samples. The
 * chosen name lives in the shared program state as wizardFontName, which the printer-ink page
 * later reads for its samples. loadStep seeds it from the main window, chooseFont replaces it
 * through the font dialog, and canMoveOn refuses while it is empty. A visible box drives the
 * across sample and a hidden box drives the downward samples.
 */
#include "settings/wizard/WizardFontPage.h"

#include "core/CommonTexts.h"
#include "core/MainWindowLink.h"
#include "core/ProgramState.h"
#include "page/editor/EditorDialogs.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/ui/MessageBoxes.h"
#include "settings/wizard/HeadingBand.h"
#include "settings/wizard/WizardText.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using platform::FontSubstitutes;
using platform::MsgIcon;
using core::CommonTexts;

namespace settings {

namespace {

constexpr double SamplePoints = 20;

QFont faceAt(const QString &faceName, double points)
{
    QFont font(FontSubstitutes::resolveFamily(faceName));
    font.setPointSizeF(points);
    return font;
}

// A narrow sample: one character a line, centred, reading top to bottom.
QLabel *downSample(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Centred across and started at the top, so the one-character lines stack down from the
    // label's top edge.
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
    // Controls come first, because loadStep writes into the boxes and samples they create.
    createControls();
    loadStep();
}

// A const method that hands out a writable reference into the shared state. Assigning through it
// changes what every page reads.
QString &WizardFontPage::wizardFontName() const
{
    return services().state.wizardFontName;
}

void WizardFontPage::createControls()
{
    m_fontFrame = new QGroupBox(QStringLiteral("書体（フォント）の選択"), body());
    m_fontFrame->setObjectName(QStringLiteral("Frame1"));
    m_fontFrame->setToolTip(QStringLiteral("書体は必ず固定長のフォントを選択してください。"));
    m_chosenLabel = new QLabel(QStringLiteral("選択された書体（フォント）"), m_fontFrame);
    m_chosenLabel->setObjectName(QStringLiteral("Label1"));
    m_fontNameBox = new QLineEdit(m_fontFrame);
    m_fontNameBox->setObjectName(QStringLiteral("Text9"));
    m_fontNameBox->setReadOnly(true);
    m_fontNameBox->setFont(faceAt(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    m_changeFontButton = new QPushButton(QStringLiteral("ﾌｫﾝﾄの変更(&F)"), m_fontFrame);
    m_changeFontButton->setObjectName(QStringLiteral("Command1"));
    m_changeFontButton->setAutoDefault(false);
    auto *fontRow = new QGridLayout(m_fontFrame);
    fontRow->addWidget(m_chosenLabel, 0, 0, 1, 2);
    fontRow->addWidget(m_fontNameBox, 1, 0);
    fontRow->addWidget(m_changeFontButton, 1, 1);
    fontRow->setColumnStretch(0, 1);

    m_sampleFrame = new QGroupBox(QStringLiteral("サンプル"), body());
    m_sampleFrame->setObjectName(QStringLiteral("Frame2"));
    m_acrossSample = new QLineEdit(m_sampleFrame);
    m_acrossSample->setObjectName(QStringLiteral("Text4"));
    m_acrossSample->setReadOnly(true);
    m_ochugenSample = downSample(m_sampleFrame, "Text1");
    m_oseiboSample = downSample(m_sampleFrame, "Text2");
    m_characterSample = downSample(m_sampleFrame, "Text3");
    // Parented to the page, not the sample frame, and kept hidden. It only carries the font name
    // that the downward samples use.
    m_sampleFontBox = new QLineEdit(this);
    m_sampleFontBox->setObjectName(QStringLiteral("Text5"));
    m_sampleFontBox->setVisible(false);
    auto *samples = new QGridLayout(m_sampleFrame);
    samples->addWidget(m_acrossSample, 0, 0, 1, 4);
    samples->addWidget(m_ochugenSample, 1, 0);
    samples->addWidget(m_oseiboSample, 1, 1);
    samples->addWidget(m_characterSample, 1, 2);
    samples->setColumnStretch(3, 1);

    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_fontFrame);
    column->addWidget(m_sampleFrame, 1);

    connect(m_changeFontButton, &QPushButton::clicked, this, &WizardFontPage::fontClick);
}

// The main window's font box is the wizard's font; an empty box shows the
// default face but leaves the wizard without a font.
void WizardFontPage::loadStep()
{
    wizardFontName() = services().mainWindow.fontName();
    // With an empty stored name, canMoveOn refuses until the dialog has set a font.
    const QString shown = wizardFontName().isEmpty() ? DefaultFace : wizardFontName();
    m_fontNameBox->setText(shown);
    // The downward samples take the name through withoutVerticalMark, while the across sample
    // keeps the name as shown.
    m_sampleFontBox->setText(FontSubstitutes::withoutVerticalMark(shown));
    setSamples();
}

void WizardFontPage::setSamples()
{
    m_acrossSample->setFont(faceAt(m_fontNameBox->text(), SamplePoints));
    m_acrossSample->setText(AcrossSample);
    // One font serves all three downward labels. oneCharacterPerLine splits each text so it reads
    // top to bottom.
    const QFont down = faceAt(m_sampleFontBox->text(), SamplePoints);
    const std::pair<QLabel *, QString> samples[] = {{m_ochugenSample, QStringLiteral("御中元")},
                                                    {m_oseiboSample, QStringLiteral("御歳暮")},
                                                    {m_characterSample, QStringLiteral("亜　字")}};
    for (const auto &[box, text] : samples) {
        box->setFont(down);
        box->setText(settings::oneCharacterPerLine(text));
    }
}

void WizardFontPage::fontClick()
{
    // A cancelled dialog leaves only the across sample blank.
    if (!chooseFont())
        m_acrossSample->setText(QStringLiteral(" "));
}

bool WizardFontPage::chooseFont()
{
    // fontNames is an optional callback; without it the dialog gets an empty list.
    const QStringList names = services().fontNames ? services().fontNames() : QStringList();
    // The dialog starts from the visible box, which may hold DefaultFace rather than a stored
    // font.
    const std::optional<page::FontDialogValues> chosen = services().dialogs.chooseFont(
        page::FontDialogValues{.fontName = m_fontNameBox->text()}, names, this);
    if (!chosen)
        return false;
    // The stored name, both boxes and the main window all get the stripped name. From here on, the
    // across and down samples use the same name.
    wizardFontName() = FontSubstitutes::withoutVerticalMark(chosen->fontName);
    m_fontNameBox->setText(wizardFontName());
    m_sampleFontBox->setText(wizardFontName());
    setSamples();
    nextButton()->setFocus();
    // The band keeps its lines, so each successful choice adds one more copy of the note.
    headingBand().addNote(ChoiceNote);
    // Written at once, not on leaving the page; ending the wizard later only empties the status
    // text and does not undo this.
    services().mainWindow.setFontName(wizardFontName());
    return true;
}

bool WizardFontPage::canMoveOn()
{
    // Checks the stored name, not the box, so the default face shown on load does not count as a
    // choice.
    if (!wizardFontName().isEmpty())
        return true;
    services().messages.tell(MsgIcon::Critical, CommonTexts::InputCheckTitle,
                             QStringLiteral("フォントを選択して下さい。"), this);
    return false;
}

} // namespace settings
