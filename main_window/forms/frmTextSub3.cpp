/*
 * Builds the joint-names dialog: name boxes numbered 1 to NameCount, a line-spacing choice and a
 * hidden knot frame. On OK, the names up to the last non-empty one are counted, each two-character
 * name gets a blank in its middle, and the count is written as text into the main window's Text3;
 * unloading writes 0. Callers can call LimitJointNamesToThree, which disables boxes 4 onward and
 * selects narrow spacing, or call enableAllSevenNames, which enables those boxes again.
 */
#include "main_window/forms/frmTextSub3.h"

#include "layout/LayoutText.h"
#include "main_window/NoshiMain.h"
#include "main_window/forms/FormControls.h"
#include "main_window/forms/TextBox.h"
#include "main_window/MainWindowNamespace.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

namespace mainwindow {

using formcontrols::make;
using formcontrols::twips;

namespace {

// Set on each name box when it is created.
constexpr int NameMaxCharacters = 10;
// Indexed from 0 while the boxes are numbered from 1, so box i takes NameLabels[i - 1].
const QString NameLabels[] = {
    QStringLiteral("（１）名書き(&A)"), QStringLiteral("（２）名書き(&B)"), QStringLiteral("（３）名書き(&C)"),
    QStringLiteral("（４）名書き(&D)"), QStringLiteral("（５）名書き(&E)"), QStringLiteral("（６）名書き(&F)"),
    QStringLiteral("（７）名書き(&G)")};

} // namespace

// Scans from the end and returns the 1-based position of the last non-empty name, or 0 when every
// name is empty or the list is empty. For example, {"A", "", "B", "", ...} gives 3.
int frmTextSub3::highestNameGiven(const QStringList &names)
{
    for (qsizetype i = names.size(); i > 0; --i) {
        if (!names[i - 1].isEmpty())
            return int(i);
    }
    return 0;
}

frmTextSub3::frmTextSub3(NoshiMain &main, InputFormServices services)
    : InputFormDialog(main, std::move(services), Caption)
{
    setObjectName(QStringLiteral("frmTextSub3"));
    setSizeTwips(7800, 4500);
    createNames();
    createSpacing();
    createKnot();
    createButtons(6480, 240);
}

void frmTextSub3::createNames()
{
    Frame1 = make<QGroupBox>(this, QStringLiteral("Frame1"), twips(120, 60, 6195, 3300));
    const QFont font = formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25);
    for (int i = 1; i <= NameCount; ++i) {
        // Rows are 435 twips apart from 240: name 7 starts at 2850 and ends at 3210, inside the
        // frame's height of 3300.
        const double top = 240 + (i - 1) * 435;
        txtName[i] = make<TextBox>(Frame1, QStringLiteral("txtName(%1)").arg(i), twips(1800, top, 3600, 360));
        txtName[i]->setMaxCharacters(NameMaxCharacters);
        txtName[i]->setFont(font);
        Label[i] = formcontrols::label(Frame1, QStringLiteral("Label%1").arg(i), NameLabels[i - 1], txtName[i],
                                       twips(120, top, 1620, 360));
        Picture[i] = make<QToolButton>(Frame1, QStringLiteral("Picture%1").arg(i), twips(5520, top, 360, 360));
        Picture[i]->setIcon(Picture[i]->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        Picture[i]->setFocusPolicy(Qt::NoFocus);
        connectEnlargedView(Picture[i], txtName[i]);
    }
}

void frmTextSub3::createSpacing()
{
    Frame2 = make<QGroupBox>(this, QStringLiteral("Frame2"), twips(120, 3420, 6195, 600));
    Label8 = make<QLabel>(Frame2, QStringLiteral("Label8"), twips(120, 180, 1200, 300),
                          QStringLiteral("行　間(&L)"));
    Option3 = make<QRadioButton>(Frame2, QStringLiteral("Option3"), twips(1800, 180, 1500, 300),
                                 QStringLiteral("標　準"));
    Option4 = make<QRadioButton>(Frame2, QStringLiteral("Option4"), twips(3420, 180, 1500, 300),
                                 QStringLiteral("狭い"));
    Label8->setBuddy(Option3);
    // Standard spacing is chosen until LimitJointNamesToThree selects the narrow one.
    Option3->setChecked(true);
}

void frmTextSub3::createKnot()
{
    // Kept for the readers, which always find "結び切り"; nothing shows it.
    Frame3 = make<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 4080, 6195, 600));
    Label9 = make<QLabel>(Frame3, QStringLiteral("Label9"), twips(120, 180, 1800, 300),
                          QStringLiteral("のし紙の種類(&M)"));
    Option1 = make<QRadioButton>(Frame3, QStringLiteral("Option1"), twips(2040, 180, 1500, 300),
                                 QStringLiteral("蝶結び"));
    Option2 = make<QRadioButton>(Frame3, QStringLiteral("Option2"), twips(3660, 180, 1500, 300),
                                 QStringLiteral("結び切り"));
    Option2->setChecked(true);
    Frame3->hide();
}

QStringList frmTextSub3::names() const
{
    QStringList result;
    // Element 0 is box 1, so the count that highestNameGiven returns matches the box numbers that
    // okClick loops over.
    for (int i = 1; i <= NameCount; ++i)
        result << txtName[i]->text();
    return result;
}

void frmTextSub3::setNamesFourToSevenEnabled(bool enabled)
{
    // Disabling keeps the boxes' text, and names() still reads them, so a disabled box that holds
    // text is still counted on OK.
    for (int i = 4; i <= NameCount; ++i) {
        txtName[i]->setEnabled(enabled);
        Label[i]->setEnabled(enabled);
    }
}

void frmTextSub3::enableAllSevenNames()
{
    setNamesFourToSevenEnabled(true);
}

void frmTextSub3::LimitJointNamesToThree()
{
    setNamesFourToSevenEnabled(false);
    // Also selects narrow spacing; enableAllSevenNames does not switch the spacing back.
    Option4->setChecked(true);
}

// Names up to the highest one given are counted, the empty ones among them
// too; a name of two characters gets a blank between them (once: with it
// the name has three).
void frmTextSub3::okClick()
{
    // With "山田", "" and "佐藤" and the rest empty, count is 3, and the empty name 2 is among the
    // three.
    const int count = highestNameGiven(names());
    for (int i = 1; i <= count; ++i) {
        // Counts characters as layouttext::characters splits them, not by QString length. "山田"
        // becomes "山 田"; that name then has three characters, so a second OK leaves it unchanged.
        const QStringList characters = layouttext::characters(txtName[i]->text());
        if (characters.size() == 2)
            txtName[i]->setText(characters[0] + u' ' + characters[1]);
    }
    // The count is written before the base handler runs.
    setJointNameCount(count);
    InputFormDialog::okClick();
}

// The names are lost with the form; the count follows, so that no empty
// columns stand for names that no longer exist.
void frmTextSub3::unloadStep()
{
    setJointNameCount(0);
}

void frmTextSub3::setJointNameCount(int count)
{
    // The count is stored as decimal text, for example "3".
    mainWindow().Text3->setText(QString::number(count));
}

void frmTextSub3::showEvent(QShowEvent *event)
{
    InputFormDialog::showEvent(event);
    // Each time the dialog is shown, typing starts in the first name box.
    txtName[1]->setFocus();
}

} // namespace mainwindow
