/*
 * Builds the seven-name form: a frame of name boxes, each with a label and a picture button for
 * the enlarged view, a spacing frame with two radio buttons and a hidden knot frame, then the
 * shared buttons. The main window reads the boxes through names() and entries(), and opens or
 * closes names 4 to 7 with the two size calls. "OK" puts a blank into two-character names and
 * emits the count from highestNameGiven before the base step hides the form. Unloading emits a
 * count of 0.
 */
#include "main_window/forms/JointNamesDialog.h"

#include "layout/LayoutText.h"
#include "main_window/forms/FormControls.h"
#include "main_window/forms/TextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

using layout::JointNamesForm;
using layout::LayoutText;

namespace mainwindow {

namespace {

// Each name box takes at most this many characters as TextBox counts them, and the limit holds
// only for typing.
constexpr int NameMaxCharacters = 10;
// One label per name, at index i - 1 for name i; the letter after & is the label's keyboard
// shortcut for its box.
const QString NameLabels[] = {QStringLiteral("（１）名書き(&A)"), QStringLiteral("（２）名書き(&B)"),
                              QStringLiteral("（３）名書き(&C)"), QStringLiteral("（４）名書き(&D)"),
                              QStringLiteral("（５）名書き(&E)"), QStringLiteral("（６）名書き(&F)"),
                              QStringLiteral("（７）名書き(&G)")};

} // namespace

int JointNamesDialog::highestNameGiven(const QStringList &names)
{
    // Scanning from the end makes the first non-empty name met the highest one: for seven names
    // where only names 1 and 3 are given, i stops at 3 and the empty name 2 is counted too.
    for (qsizetype i = names.size(); i > 0; --i) {
        if (!names[i - 1].isEmpty())
            return int(i);
    }
    // An all-empty list, or an empty list, gives 0.
    return 0;
}

JointNamesDialog::JointNamesDialog(QWidget *owner)
    : InputFormDialog(owner, Caption)
{
    setObjectName(QStringLiteral("frmTextSub3"));
    setSizeTwips(7800, 4500);
    createNames();
    createSpacing();
    createKnot();
    createButtons(6480, 240);
    // This runs last because it widens the frames that already exist and moves the buttons right
    // of them, so the buttons must be made before it.
    fitCaptionsToText();
}

void JointNamesDialog::createNames()
{
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame1"),
                                                FormControls::twips(120, 60, 6195, 3300));
    const QFont font = FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25);
    for (int i = 1; i <= NameCount; ++i) {
        // Rows are 435 twips apart from 240: name 7 starts at 2850, and its 360-twip box ends at
        // 3210, inside the frame's 3300-twip height.
        const double top = 240 + (i - 1) * 435;
        auto *box = FormControls::make<TextBox>(frame, QStringLiteral("txtName(%1)").arg(i),
                                                FormControls::twips(1800, top, 3600, 360));
        box->setMaxCharacters(NameMaxCharacters);
        box->setFont(font);
        m_nameBoxes[i - 1] = box;
        m_nameLabels[i - 1] = FormControls::label(frame, QStringLiteral("Label%1").arg(i), NameLabels[i - 1],
                                                  box, FormControls::twips(120, top, 1620, 360));
        auto *picture = FormControls::make<QToolButton>(frame, QStringLiteral("Picture%1").arg(i),
                                                        FormControls::twips(5520, top, 360, 360));
        picture->setIcon(picture->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        // With no focus, the picture buttons stay out of the tab chain, so Enter, acting like Tab,
        // goes from one name box straight to the next.
        picture->setFocusPolicy(Qt::NoFocus);
        connectEnlargedView(picture, box);
    }
}

void JointNamesDialog::createSpacing()
{
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame2"),
                                                FormControls::twips(120, 3420, 6195, 600));
    auto *label
        = FormControls::make<QLabel>(frame, QStringLiteral("Label8"),
                                     FormControls::twips(120, 180, 1200, 300), QStringLiteral("行　間(&L)"));
    auto *standard = FormControls::make<QRadioButton>(frame, QStringLiteral("Option3"),
                                                      FormControls::twips(1800, 180, 1500, 300),
                                                      QStringLiteral("標　準"));
    m_narrowSpacing = FormControls::make<QRadioButton>(
        frame, QStringLiteral("Option4"), FormControls::twips(3420, 180, 1500, 300), QStringLiteral("狭い"));
    label->setBuddy(standard);
    standard->setChecked(true);
}

void JointNamesDialog::createKnot()
{
    // Kept for the readers, which always find "結び切り"; nothing shows it.
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame3"),
                                                FormControls::twips(120, 4080, 6195, 600));
    FormControls::make<QLabel>(frame, QStringLiteral("Label9"), FormControls::twips(120, 180, 1800, 300),
                               QStringLiteral("のし紙の種類(&M)"));
    FormControls::make<QRadioButton>(frame, QStringLiteral("Option1"),
                                     FormControls::twips(2040, 180, 1500, 300), QStringLiteral("蝶結び"));
    auto *knotTied = FormControls::make<QRadioButton>(frame, QStringLiteral("Option2"),
                                                      FormControls::twips(3660, 180, 1500, 300),
                                                      QStringLiteral("結び切り"));
    knotTied->setChecked(true);
    frame->hide();
}

QStringList JointNamesDialog::names() const
{
    QStringList result;
    // Always seven entries in box order, empty texts included, which is the shape highestNameGiven
    // expects.
    for (const TextBox *box : m_nameBoxes)
        result << box->text();
    return result;
}

JointNamesForm JointNamesDialog::entries() const
{
    JointNamesForm read;
    for (int i = 0; i < NameCount; ++i)
        read.names[i] = m_nameBoxes[i]->text();
    read.narrowSpacing = m_narrowSpacing->isChecked();
    return read;
}

void JointNamesDialog::setNamesFourToSevenEnabled(bool enabled)
{
    // Indices 3 to 6 are names 4 to 7; disabling keeps their text, and entries() still reads it.
    for (int i = 3; i < NameCount; ++i) {
        m_nameBoxes[i]->setEnabled(enabled);
        m_nameLabels[i]->setEnabled(enabled);
    }
}

void JointNamesDialog::enableAllSevenNames()
{
    setNamesFourToSevenEnabled(true);
}

void JointNamesDialog::limitJointNamesToThree()
{
    setNamesFourToSevenEnabled(false);
    m_narrowSpacing->setChecked(true);
}

// Names up to the highest one given are counted, the empty ones among them
// too; a name of two characters gets a blank between them (once: with it
// the name has three).
void JointNamesDialog::okClick()
{
    const int count = highestNameGiven(names());
    // Only names up to the count are touched; in the example of names 1 and 3, name 2 is empty, so
    // it gives no two characters and is left alone.
    for (int i = 0; i < count; ++i) {
        const QStringList characters = LayoutText::characters(m_nameBoxes[i]->text());
        if (characters.size() == 2)
            m_nameBoxes[i]->setText(characters[0] + u' ' + characters[1]);
    }
    emit jointNameCountChanged(count);
    InputFormDialog::okClick();
}

// The names are lost with the form; the count follows, so that no empty
// columns stand for names that no longer exist.
void JointNamesDialog::unloadStep()
{
    emit jointNameCountChanged(0);
}

void JointNamesDialog::showEvent(QShowEvent *event)
{
    InputFormDialog::showEvent(event);
    // The first name gets the focus each time the form is shown, after the base step has centred
    // it on its first show.
    m_nameBoxes[0]->setFocus();
}

} // namespace mainwindow
