/*
 * Builds the heading options form: two frames of text rows for the titles and the two-line
 * heading, a frame of special headings shown disabled, a read-only help text and the buttons.
 * entries reads the four boxes for the layout, and writeBack puts layout texts into the same four
 * boxes. OK and unload report through headingOptionsChanged whether the two-line heading and the
 * title hold text.
 */
#include "main_window/forms/HeadingOptionsDialog.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/forms/FormControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

using layout::HeadingOptionsForm;
using layout::LayoutControl;

namespace mainwindow {

namespace {

// One row of a frame: label, box and the picture button right of it.
struct BoxRow
{
    // The row's entry; the label's shortcut focuses it.
    QLineEdit *box;
    // The button the frame connects to the box's enlarged view.
    QToolButton *picture;
};

// Lays out one row in twips, rows 420 apart from 300 down; e.g. row 1 sits at 720, with the label
// at 120, the box at 1320 and the picture at 5595, all 345 high.
BoxRow makeRow(QGroupBox *frame, int row, const QString &labelText, const char *boxName,
               const char *labelName, const char *pictureName, const QFont &font)
{
    const double top = 300 + row * 420;
    auto *box = FormControls::make<QLineEdit>(frame, QLatin1String(boxName),
                                              FormControls::twips(1320, top, 4215, 345));
    box->setFont(font);
    FormControls::label(frame, QLatin1String(labelName), labelText, box,
                        FormControls::twips(120, top, 1140, 345));
    auto *picture = FormControls::make<QToolButton>(frame, QLatin1String(pictureName),
                                                    FormControls::twips(5595, top, 345, 345));
    // The style's file-contents icon marks the button, and NoFocus keeps tabbing on the boxes.
    picture->setIcon(picture->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    picture->setFocusPolicy(Qt::NoFocus);
    return {box, picture};
}

} // namespace

// The frames and the help box are made before the help is filled and the captions fitted, since
// both of those work on the controls made first.
HeadingOptionsDialog::HeadingOptionsDialog(QWidget *owner)
    : InputFormDialog(owner, Caption)
{
    setObjectName(QStringLiteral("frmTextSub0"));
    setSizeTwips(7800, 7680);
    createTitleFrame();
    createTwoLineFrame();
    createSpecialFrame();
    m_helpText = FormControls::make<QTextEdit>(this, QStringLiteral("RichTextBox1"),
                                               FormControls::twips(120, 3720, 6195, 3780));
    m_helpText->setReadOnly(true);
    createButtons(6480, 240);
    fillHelpText();
    fitCaptionsToText();
}

void HeadingOptionsDialog::createTitleFrame()
{
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame1"),
                                                FormControls::twips(120, 120, 6195, 1200),
                                                QStringLiteral("表書きの肩書き(&Z)"));
    // The title boxes use the gothic face at 11.25 pt; the two-line heading frame uses the
    // proportional gothic at the same size.
    const QFont font = FormControls::japaneseFont(QStringLiteral("ＭＳ ゴシック"), 11.25);
    // Row 0 is the right side and row 1 the left, so right sits above left.
    const BoxRow right = makeRow(frame, 0, QStringLiteral("肩書（右）"), "Text4", "Label1", "Picture1", font);
    connectEnlargedView(right.picture, right.box);
    // The boxes are kept for entries, writeBack and the two has-checks.
    m_titleRightBox = right.box;
    const BoxRow left = makeRow(frame, 1, QStringLiteral("肩書（左）"), "Text5", "Label2", "Picture2", font);
    connectEnlargedView(left.picture, left.box);
    m_titleLeftBox = left.box;
}

void HeadingOptionsDialog::createTwoLineFrame()
{
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame2"),
                                                FormControls::twips(120, 1440, 6195, 1200),
                                                QStringLiteral("表書き２行印刷(&A)"));
    const QFont font = FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25);
    const BoxRow right
        = makeRow(frame, 0, QStringLiteral("表書き（右）"), "Text1", "Label3", "Picture3", font);
    connectEnlargedView(right.picture, right.box);
    m_headingRightBox = right.box;
    const BoxRow left
        = makeRow(frame, 1, QStringLiteral("表書き（左）"), "Text2", "Label4", "Picture4", font);
    connectEnlargedView(left.picture, left.box);
    m_headingLeftBox = left.box;
}

void HeadingOptionsDialog::createSpecialFrame()
{
    auto *frame = FormControls::make<QGroupBox>(this, QStringLiteral("Frame3"),
                                                FormControls::twips(120, 2760, 6195, 840),
                                                QStringLiteral("特殊な表書き(&Q)"));
    auto *towel = FormControls::make<QCheckBox>(frame, QStringLiteral("Check1"),
                                                FormControls::twips(120, 360, 2880, 300),
                                                QStringLiteral("半紙判　タオル(&H)　"));
    auto *handTowel = FormControls::make<QCheckBox>(frame, QStringLiteral("Check2"),
                                                    FormControls::twips(3120, 360, 2880, 300),
                                                    QStringLiteral("切手判　お手拭(&K)"));
    // Shown for what the sample pages offer; nothing enables them.
    towel->setEnabled(false);
    handTowel->setEnabled(false);
}

const QList<HeadingOptionsDialog::HelpLine> &HeadingOptionsDialog::helpLines()
{
    // Built once on the first call and shared by every dialog; the second field marks a bold line.
    static const QList<HelpLine> lines{
        {QStringLiteral("　■肩書の入力文字数によってフォントサイズが異なります。"), true},
        {QStringLiteral("　"), true},
        {QStringLiteral("　　５文字まで　　フォントサイズ　大"), false},
        {QStringLiteral("　　６文字から　　フォントサイズ　中"), false},
        {QStringLiteral("　　９文字から　　フォントサイズ　小"), false},
        {QStringLiteral("　（全角／半角スペースも１文字分です。）"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　■文字間にスペースを挿入する場合は、入力文字数に注意してください。"), true},
        {QStringLiteral("　　全体の文字数によりフォントサイズが変わります。"), true},
        {QStringLiteral("　　フォントサイズを変えたくない場合は、編集印刷でスペースを挿入します。"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　　フォントサイズを小さくしたい場合は、入力した肩書の語尾にスペースを"), false},
        {QStringLiteral("　　挿入して、文字数を増やします。"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　　フォントサイズを大きくしたい場合は、編集印刷でフォントサイズを変更します。"),
         false},
        {QStringLiteral("　　"), false},
        {QStringLiteral("　　編集印刷でフォントサイズを大幅に変更した場合は、「表書き」の印字位置"), false},
        {QStringLiteral("　　が左右に移動します。下記の調整を行います。"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　［　移動したい文字の前の行に空白の行を挿入（Enter Keyで改行）することで"), false},
        {QStringLiteral("     印字位置を（左）に移動できます。］"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　［　移動したい文字の前の行を削除（BS Key）することで、印字位置を（右）に"), false},
        {QStringLiteral("　　　移動できます。］"), false},
        {QStringLiteral("　"), false},
        {QStringLiteral("　■特殊な表書きのサンプルファイルが登録されていますが、ユーザー様ご自身で"), true},
        {QStringLiteral("　　作成してください。　ファイル名は[Sample1.nd2]です。"), true},
        {QStringLiteral("　"), true},
    };
    return lines;
}

// The help text at 9 pt, line by line; the first line's leading blank is
// regular, its text bold.
void HeadingOptionsDialog::fillHelpText()
{
    // Writes through a cursor on the help box's document, adding one block per line.
    QTextCursor cursor(m_helpText->document());
    QTextCharFormat format;
    // The family comes through japaneseFont, so the face name is resolved as elsewhere; the size
    // is set on the format itself.
    format.setFontFamilies({FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9).family()});
    format.setFontPointSize(9);
    const QList<HelpLine> &lines = helpLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString text = lines[i].text;
        // The format is reused from line to line, so the weight is set again for every line after
        // this split.
        if (i == 0) {
            format.setFontWeight(QFont::Normal);
            cursor.insertText(text.left(1), format);
            text = text.mid(1);
        }
        format.setFontWeight(lines[i].bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(text, format);
        // A block break between lines but none after the last, so the text does not end in an
        // empty paragraph.
        if (i + 1 < lines.size())
            cursor.insertBlock();
    }
    // Returning to the start makes the help open at its top.
    m_helpText->moveCursor(QTextCursor::Start);
}

HeadingOptionsForm HeadingOptionsDialog::entries() const
{
    // Designated initialisers: any field of HeadingOptionsForm not named here keeps its default.
    return {.titleRight = m_titleRightBox->text(),
            .titleLeft = m_titleLeftBox->text(),
            .headingRight = m_headingRightBox->text(),
            .headingLeft = m_headingLeftBox->text()};
}

bool HeadingOptionsDialog::writeBack(LayoutControl control, const QString &text)
{
    // Only the four heading controls map to boxes; any other control gives false and changes
    // nothing.
    QLineEdit *box = control == LayoutControl::TitleRight ? m_titleRightBox
        : control == LayoutControl::TitleLeft             ? m_titleLeftBox
        : control == LayoutControl::TwoLineHeadingRight   ? m_headingRightBox
        : control == LayoutControl::TwoLineHeadingLeft    ? m_headingLeftBox
                                                          : nullptr;
    if (!box)
        return false;
    box->setText(text);
    return true;
}

bool HeadingOptionsDialog::hasTitle() const
{
    // Either side counts as soon as it holds any text, a single space included.
    return !m_titleRightBox->text().isEmpty() || !m_titleLeftBox->text().isEmpty();
}

bool HeadingOptionsDialog::hasTwoLineHeading() const
{
    return !m_headingRightBox->text().isEmpty() || !m_headingLeftBox->text().isEmpty();
}

void HeadingOptionsDialog::okClick()
{
    // The two-line heading comes first and the title second; the signal is sent before the base OK
    // handling runs.
    emit headingOptionsChanged(hasTwoLineHeading(), hasTitle());
    InputFormDialog::okClick();
}

void HeadingOptionsDialog::unloadStep()
{
    // On unload, both are reported as off, whatever the boxes hold.
    emit headingOptionsChanged(false, false);
}

} // namespace mainwindow
