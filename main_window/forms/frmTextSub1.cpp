/*
 * Builds the name options dialog in three frames: furigana, an address block with postal code, TEL
 * and FAX, and an object file name with a browse button. The postal code, TEL and FAX check boxes
 * each put a mark in front of the text of their own box. The browse button asks the optional
 * chooseObjectFile service for a path, then puts it in Text3 and in the main window's status text.
 * Each time the dialog is shown, the furigana frame is enabled only while the main window's Combo3
 * shows the first name style.
 */
#include "main_window/forms/frmTextSub1.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/NoshiMain.h"
#include "main_window/forms/FormControls.h"
#include "main_window/MainWindowNamespace.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mainwindow {

using formcontrols::make;
using formcontrols::twips;

frmTextSub1::frmTextSub1(NoshiMain &main, InputFormServices services)
    : InputFormDialog(main, std::move(services), Caption)
{
    setObjectName(QStringLiteral("frmTextSub1"));
    setSizeTwips(7800, 5160);
    createFuriganaFrame();
    createAddressFrame();
    createObjectFrame();
    createButtons(6480, 240);
}

void frmTextSub1::createFuriganaFrame()
{
    Frame1 = make<QGroupBox>(this, QStringLiteral("Frame1"), twips(120, 120, 6195, 780),
                             QStringLiteral("ふり仮名"));
    Text6 = make<QLineEdit>(Frame1, QStringLiteral("Text6"), twips(1440, 300, 4575, 345));
    Text6->setFont(formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25));
    Label1 = formcontrols::label(Frame1, QStringLiteral("Label1"), QStringLiteral("ふり仮名(&F)"), Text6,
                                 twips(120, 300, 1260, 345));
}

void frmTextSub1::createAddressFrame()
{
    Frame2 = make<QGroupBox>(this, QStringLiteral("Frame2"), twips(120, 1020, 6195, 2460),
                             QStringLiteral("住　所"));
    const QFont font = formcontrols::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 9.75);
    // Rows are 420 twips apart from 300: row 4 starts at 1980 and ends at 2310, inside the frame's
    // height of 2460.
    const auto row = [&](int i) { return 300 + i * 420; };
    const auto box = [&](const QString &name, int i) {
        auto *edit = make<QLineEdit>(Frame2, name, twips(1440, row(i), 4575, 330));
        edit->setFont(font);
        return edit;
    };
    // The rows run postal code, two address lines, TEL, then FAX; each left rectangle uses the
    // same row, so each label or check box lines up with its box.
    Text2 = box(QStringLiteral("Text2"), 0);
    Text5[0] = box(QStringLiteral("Text5(0)"), 1);
    Text5[1] = box(QStringLiteral("Text5(1)"), 2);
    Text1 = box(QStringLiteral("Text1"), 3);
    Text9 = box(QStringLiteral("Text9"), 4);
    const QRect left[] = {twips(120, row(0), 1260, 330), twips(120, row(1), 1260, 330),
                          twips(120, row(2), 1260, 330), twips(120, row(3), 1260, 330),
                          twips(120, row(4), 1260, 330)};
    // Rows 0, 3 and 4 take check boxes in place of labels, because those rows can have a mark put
    // in front of their text.
    Check1 = make<QCheckBox>(Frame2, QStringLiteral("Check1"), left[0], QStringLiteral("郵便番号(&Z)"));
    Label2 = formcontrols::label(Frame2, QStringLiteral("Label2"), QStringLiteral("住　　所(&A)"), Text5[0], left[1]);
    Label3 = formcontrols::label(Frame2, QStringLiteral("Label3"), QStringLiteral("住　　所(&S)"), Text5[1], left[2]);
    Check2 = make<QCheckBox>(Frame2, QStringLiteral("Check2"), left[3], QStringLiteral("ＴＥＬ(&T)"));
    Check3 = make<QCheckBox>(Frame2, QStringLiteral("Check3"), left[4], QStringLiteral("ＦＡＸ(&F)"));
    connectPrefix(Check1, Text2, QStringLiteral("〒"));
    connectPrefix(Check2, Text1, QStringLiteral("ＴＥＬ "));
    connectPrefix(Check3, Text9, QStringLiteral("ＦＡＸ "));
}

void frmTextSub1::createObjectFrame()
{
    Frame3 = make<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 3600, 6195, 1020),
                             QStringLiteral("オブジェクトの挿入"));
    Text3 = make<QLineEdit>(Frame3, QStringLiteral("Text3"), twips(1440, 300, 3495, 330));
    Label4 = formcontrols::label(Frame3, QStringLiteral("Label4"), QStringLiteral("ファイル名(&O)"), Text3,
                                 twips(120, 300, 1260, 330));
    Command3 = make<QPushButton>(Frame3, QStringLiteral("Command3"), twips(5040, 270, 1035, 390),
                                 QStringLiteral("参照(&B)"));
    // Keeps this button from becoming the dialog's default when it has focus, so Enter does not
    // open the browse dialog.
    Command3->setAutoDefault(false);
    connect(Command3, &QPushButton::clicked, this, &frmTextSub1::command3Click);
}

// Checking a box puts its mark in front of the text, each time it becomes
// checked; clearing it changes nothing.
void frmTextSub1::connectPrefix(QCheckBox *check, QLineEdit *box, const QString &prefix)
{
    // The lambda holds the box pointer and a copy of the prefix. Checking, clearing and checking
    // again turns "123-4567" into "〒123-4567" and then into "〒〒123-4567".
    connect(check, &QCheckBox::toggled, this, [box, prefix](bool checked) {
        if (checked)
            box->setText(prefix + box->text());
    });
}

// The chosen path is only remembered; a cancelled choice changes nothing.
void frmTextSub1::command3Click()
{
    // The service is optional; without it the button does nothing.
    if (!services().chooseObjectFile)
        return;
    const QString chosen = services().chooseObjectFile(this);
    if (chosen.isEmpty())
        return;
    // The path goes into Text3 as it was returned; nothing checks that the file exists.
    Text3->setText(chosen);
    mainWindow().setStatusText(chosen);
}

// Each time the form is shown: furigana only for one name.
void frmTextSub1::showEvent(QShowEvent *event)
{
    InputFormDialog::showEvent(event);
    // The style is read on each show, so a change made on the main window while the dialog is
    // hidden takes effect the next time it opens. Any style other than NameStyleTexts[0] disables
    // the furigana.
    const bool oneLine = mainWindow().Combo3->currentText() == NoshiMain::NameStyleTexts[0];
    Frame1->setEnabled(oneLine);
    Label1->setEnabled(oneLine);
}

} // namespace mainwindow
