/*
 * Builds the name-options form from three frames: the furigana box, the address block and the
 * object-file line with its browse button, followed by the shared buttons. entries() reads every
 * box on demand. The postal-code, TEL and FAX check boxes only put a mark in front of their box's
 * text. The file chooser is handed in at construction and may be empty, in which case browsing
 * does nothing. setFuriganaApplies only enables or disables the furigana frame.
 */
#include "main_window/forms/NameOptionsDialog.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/forms/FormControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using layout::NameOptionsForm;

namespace mainwindow {

NameOptionsDialog::NameOptionsDialog(QWidget *owner, FileChooser chooseObjectFile)
    : InputFormDialog(owner, Caption)
    , m_chooseObjectFile(std::move(chooseObjectFile))
{
    setObjectName(QStringLiteral("frmTextSub1"));
    setSizeTwips(7800, 5160);
    createFuriganaFrame();
    createAddressFrame();
    createObjectFrame();
    createButtons(6480, 240);
    // Last, as in every form, so that the frames widened for their captions move the buttons made
    // just before.
    fitCaptionsToText();
}

void NameOptionsDialog::createFuriganaFrame()
{
    // Kept as a member so that setFuriganaApplies can enable or disable the whole frame.
    m_furiganaFrame = FormControls::make<QGroupBox>(
        this, QStringLiteral("Frame1"), FormControls::twips(120, 120, 6195, 780), QStringLiteral("ふり仮名"));
    m_furiganaBox = FormControls::make<QLineEdit>(m_furiganaFrame, QStringLiteral("Text6"),
                                                  FormControls::twips(1440, 300, 4575, 345));
    m_furiganaBox->setFont(FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25));
    FormControls::label(m_furiganaFrame, QStringLiteral("Label1"), QStringLiteral("ふり仮名(&F)"),
                        m_furiganaBox, FormControls::twips(120, 300, 1260, 345));
}

void NameOptionsDialog::createAddressFrame()
{
    auto *frame = FormControls::make<QGroupBox>(
        this, QStringLiteral("Frame2"), FormControls::twips(120, 1020, 6195, 2460), QStringLiteral("住　所"));
    const QFont font = FormControls::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 9.75);
    // Rows start at 300 and are 420 twips apart, so the five rows stand at 300, 720, 1140, 1560
    // and 1980, and the last 330-twip box ends at 2310, inside the 2460-twip frame.
    const auto row = [&](int i) { return 300 + i * 420; };
    const auto box = [&](const QString &name, int i) {
        auto *edit = FormControls::make<QLineEdit>(frame, name, FormControls::twips(1440, row(i), 4575, 330));
        edit->setFont(font);
        return edit;
    };
    m_postalCodeBox = box(QStringLiteral("Text2"), 0);
    m_addressBoxes[0] = box(QStringLiteral("Text5(0)"), 1);
    m_addressBoxes[1] = box(QStringLiteral("Text5(1)"), 2);
    m_telBox = box(QStringLiteral("Text1"), 3);
    m_faxBox = box(QStringLiteral("Text9"), 4);
    const QRect left[]
        = {FormControls::twips(120, row(0), 1260, 330), FormControls::twips(120, row(1), 1260, 330),
           FormControls::twips(120, row(2), 1260, 330), FormControls::twips(120, row(3), 1260, 330),
           FormControls::twips(120, row(4), 1260, 330)};
    // Postal code, TEL and FAX get a check box in the label column instead of a label, so their
    // captions carry the shortcuts.
    auto *postalCodeCheck = FormControls::make<QCheckBox>(frame, QStringLiteral("Check1"), left[0],
                                                          QStringLiteral("郵便番号(&Z)"));
    FormControls::label(frame, QStringLiteral("Label2"), QStringLiteral("住　　所(&A)"), m_addressBoxes[0],
                        left[1]);
    FormControls::label(frame, QStringLiteral("Label3"), QStringLiteral("住　　所(&S)"), m_addressBoxes[1],
                        left[2]);
    auto *telCheck = FormControls::make<QCheckBox>(frame, QStringLiteral("Check2"), left[3],
                                                   QStringLiteral("ＴＥＬ(&T)"));
    auto *faxCheck = FormControls::make<QCheckBox>(frame, QStringLiteral("Check3"), left[4],
                                                   QStringLiteral("ＦＡＸ(&F)"));
    connectPrefix(postalCodeCheck, m_postalCodeBox, QStringLiteral("〒"));
    connectPrefix(telCheck, m_telBox, QStringLiteral("ＴＥＬ "));
    // For example, checking TEL with "123" in its box gives "ＴＥＬ 123"; clearing the check and
    // checking it again gives "ＴＥＬ ＴＥＬ 123".
    connectPrefix(faxCheck, m_faxBox, QStringLiteral("ＦＡＸ "));
}

void NameOptionsDialog::createObjectFrame()
{
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame3"),
                                                FormControls::twips(120, 3600, 6195, 1020),
                                                QStringLiteral("オブジェクトの挿入"));
    m_objectFileBox = FormControls::make<QLineEdit>(frame, QStringLiteral("Text3"),
                                                    FormControls::twips(1440, 300, 3495, 330));
    FormControls::label(frame, QStringLiteral("Label4"), QStringLiteral("ファイル名(&O)"), m_objectFileBox,
                        FormControls::twips(120, 300, 1260, 330));
    auto *browse = FormControls::make<QPushButton>(frame, QStringLiteral("Command3"),
                                                   FormControls::twips(5040, 270, 1035, 390),
                                                   QStringLiteral("参照(&B)"));
    // So that Enter, which moves on like Tab, does not press the browse button.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &NameOptionsDialog::chooseObjectFile);
}

// Checking a box puts its mark in front of the text, each time it becomes
// checked; clearing it changes nothing.
void NameOptionsDialog::connectPrefix(QCheckBox *check, QLineEdit *box, const QString &prefix)
{
    connect(check, &QCheckBox::toggled, this, [box, prefix](bool checked) {
        if (checked)
            box->setText(prefix + box->text());
    });
}

// The chosen path is only remembered; a cancelled choice changes nothing.
void NameOptionsDialog::chooseObjectFile()
{
    // An empty hook leaves the box and the main window untouched.
    if (!m_chooseObjectFile)
        return;
    const QString chosen = m_chooseObjectFile(this);
    if (chosen.isEmpty())
        return;
    m_objectFileBox->setText(chosen);
    // The signal follows the box, so a listener that reads entries() already sees the new path.
    emit objectFileChosen(chosen);
}

NameOptionsForm NameOptionsDialog::entries() const
{
    // The file path is read from the box, so a path typed by hand counts the same as a chosen one.
    return {.furigana = m_furiganaBox->text(),
            .postalCode = m_postalCodeBox->text(),
            .addressLines = {m_addressBoxes[0]->text(), m_addressBoxes[1]->text()},
            .telephone = m_telBox->text(),
            .fax = m_faxBox->text(),
            .embeddedFilePath = m_objectFileBox->text()};
}

void NameOptionsDialog::setFuriganaApplies(bool applies)
{
    // Disabling the frame greys out its box and label but keeps their text, which entries() still
    // returns.
    m_furiganaFrame->setEnabled(applies);
}

} // namespace mainwindow
